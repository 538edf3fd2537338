// Masked local contrast: with the mask shaped as local contrast shapes its
// own it gives local contrast's image; the mask display paints the mask the
// services build (detail, luminance term, blur, inversion) over the result;
// a display below 3/16384 is skipped; refused buffers leave the destination
// untouched and show nothing.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "tests/engine/kernels/contrast/LocalContrastTest.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace MP_calcPixelMaskLocalContrast_test
{
using testsupport::ImageRGB16;

namespace
{
// Runs masked local contrast on textured noise and checks its image against plain local contrast,
// or its displayed mask against one rebuilt from the engine's services. A test sets sliders in
// MaskControls, MaskRecord spreads them over the parameter record, and ApplyMasked runs the kernel
// on a copy of that record. ReferenceMask repeats the mask chain in the same order, but takes the
// luminance term and inversion flag from the test as expected values instead of deriving them from
// the sliders. By default the luminance slider is neutral at 0.5, and inversion and display are
// off.
struct MaskControls
{
    float strength = 0.6f;
    float detail = 0.5f;
    float blur = 0.2f;
    float lumAdd = 0.5f;
    float invert = 0.0f;
    float show = 0.0f;
};

std::unique_ptr<MP_Params> MaskRecord(int k, const MaskControls &c, float preview = 1.0f)
{
    auto p = RadiusRecord(k, preview);
    p->p[1][0] = c.strength;
    p->p[2][0] = c.detail;
    p->p[3][0] = c.blur;
    p->p[4][0] = c.lumAdd;
    p->p[5][0] = c.invert;
    p->p[6][0] = c.show;
    // The curve and the opacity follow the six sliders in slots 7 and 8; plain local contrast has
    // them in 2 and 3.
    std::copy(kFlatCurve, kFlatCurve + 12, p->p[7]);
    p->p[8][1] = 100.0f;
    return p;
}

int ApplyMasked(const ImageRGB16 &src, const MP_Params &base, ImageRGB16 &out)
{
    MP_Params params = base;
    out = ImageRGB16(src.width, src.height, 3);
    return MP_calcPixelMaskLocalContrast(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6,
                                         &params);
}

// The mask and luminance plane from the services the driver chains.
void ReferenceMask(const ImageRGB16 &src, const MP_Params &p, float lumTerm, int invert, std::vector<uint16_t> &lum,
                   std::vector<uint16_t> &mask)
{
    const int W = src.width, H = src.height;
    MP_Params local = DenoiseRecordOf(p);
    ImageRGB16 den(W, H, 3);
    ASSERT_EQ(MP_calcPixelDeNoiseMinMax(W, H, const_cast<uint16_t *>(src.data()), den.data(), 6, 6, &local),
              MP_SUCCESS);
    lum.assign((size_t)W * H, 0);
    mask.assign((size_t)W * H, 0);
    MP_MT_CalcGrey16Luminance(den.data(), nullptr, lum.data(), W, H, &p);
    // The third argument is a fixed 1, where plain local contrast passes its signed strength, so
    // the strength slider has no influence on this mask.
    MP_MT_CalcGrey16Refine(p.p[2][0], lumTerm, 1.0f, 1, 4, W, H, lum.data(), mask.data(), &p);
    // The slider spans 50 pixels at preview scale 1, so the default 0.2 blurs by 10. Below 0.001
    // both the blur and the stretch ahead of it drop out, leaving the single stretch that follows.
    const float rb = p.p[3][0] * 50.0f * p.previewscalingfactor;
    if (rb >= 0.001f) {
        MP_MT_CalcGrey16Normalize(mask.data(), W, H, &p);
        ASSERT_EQ(MP_CalcGrey16Blur(mask.data(), W, H, rb), MP_SUCCESS);
    }
    MP_MT_CalcGrey16Normalize(mask.data(), W, H, &p);
    MP_MT_CalcGrey16Invert(mask.data(), W, H, invert, &p);
}
} // namespace

using MaskLocalContrastTest = LocalContrastFixture;

TEST_F(MaskLocalContrastTest, LuminanceTermFollowsTheSignedSquare)
{
    // The pairs fit t * |t| with t = 2 * slider - 1: 0.25 gives t = -0.5 and so -0.25. A plain
    // square would lose the sign that tells dark from bright.
    const struct
    {
        float slider, l;
    } cases[] = {{0.0f, -1.0f}, {0.25f, -0.25f}, {0.5f, 0.0f}, {0.75f, 0.25f}, {1.0f, 1.0f}};
    for (const auto &c : cases)
        EXPECT_NEAR(MP_MaskLocalContrastLuminanceTerm(c.slider), c.l, 1e-6f) << c.slider;
}

TEST_F(MaskLocalContrastTest, MaskShapedAsLocalContrastsGivesLocalContrastsImage)
{
    // Detail 0.8, no luminance term, a blur of 20 px (0.4 x 50), no
    // inversion, no display, a positive strength: local contrast's own mask.
    const ImageRGB16 src = TexturedNoise(31, 21, 4);
    // Both values lie above 0.25, where the strength mapping crosses zero. Below it plain local
    // contrast inverts its mask and the two images would part.
    for (float strength : {0.3f, 0.9f}) {
        MaskControls c;
        c.strength = strength;
        c.detail = 0.8f;
        c.blur = 0.4f;
        auto masked = MaskRecord(4, c);
        auto plain = RadiusRecord(4);
        plain->p[1][0] = strength;
        std::copy(kFlatCurve, kFlatCurve + 12, plain->p[2]);
        plain->p[3][1] = 100.0f;
        ImageRGB16 a, b;
        ASSERT_EQ(ApplyMasked(src, *masked, a), MP_SUCCESS);
        MP_Params lc = *plain;
        b = ImageRGB16(src.width, src.height, 3);
        ASSERT_EQ(MP_calcPixelLocalContrast(src.width, src.height, const_cast<uint16_t *>(src.data()), b.data(), 6, 6,
                                            &lc),
                  MP_SUCCESS);
        EXPECT_EQ(MaxDiff(a, b), 0) << strength;
        // Equality alone would also hold if both kernels returned the source unchanged.
        EXPECT_GT(MaxDiff(a, src), 300) << strength;
    }
}

TEST_F(MaskLocalContrastTest, FullDisplayPaintsTheShapedMask)
{
    // "Maske anzeigen" 100 %: every pixel becomes (trunc(curve x 16383) x
    // mask) >> 14 in all channels, the curve flat at 1.
    struct Case
    {
        const char *what;
        // lumTerm and flag are what the neighbouring sliders must map to, written out so that the
        // reference does not lean on the kernel's own mapping. The flag flips between 0.59 and
        // 0.6.
        float lumAdd, lumTerm, invert;
        int flag;
        float blur;
    } cases[] = {
        {"pure texture", 0.5f, 0.0f, 0.0f, 0, 0.2f},
        {"bright areas added", 1.0f, 1.0f, 0.0f, 0, 0.2f},
        {"dark areas added", 0.0f, -1.0f, 0.0f, 0, 0.2f},
        {"just below inversion", 0.5f, 0.0f, 0.59f, 0, 0.2f},
        {"inverted", 0.5f, 0.0f, 0.6f, 1, 0.2f},
        {"no blur, one stretch", 0.5f, 0.0f, 0.0f, 0, 0.0f},
    };
    const ImageRGB16 src = TexturedNoise(27, 19, 6);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MaskControls controls;
        controls.lumAdd = c.lumAdd;
        controls.invert = c.invert;
        controls.blur = c.blur;
        controls.show = 1.0f;
        auto p = MaskRecord(3, controls);
        ImageRGB16 out;
        ASSERT_EQ(ApplyMasked(src, *p, out), MP_SUCCESS);
        std::vector<uint16_t> lum, mask;
        ReferenceMask(src, *p, c.lumTerm, c.flag, lum, mask);
        int worst = 0;
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x) {
                // The product stays within int: 16383 * 65535 is about 1.07e9. Full mask shows as
                // 65531, not 65535, because the factor is 16383 / 16384.
                const int grey = (16383 * mask[(size_t)y * src.width + x]) >> 14;
                for (int ch = 0; ch < 3; ++ch)
                    worst = std::max(worst, std::abs(out.at(x, y, ch) - grey));
            }
        EXPECT_LE(worst, 1);
    }
}

TEST_F(MaskLocalContrastTest, DisplayBelowThreeSixteenThousandthsIsSkipped)
{
    const ImageRGB16 src = TexturedNoise(23, 17, 2);
    MaskControls c;
    auto none = MaskRecord(3, c);
    // 0.0001 * 16384 = 1.6 is cut to 1, which is under the limit of 3.
    c.show = 0.0001f; // q = 1
    auto tiny = MaskRecord(3, c);
    c.show = 0.5f;
    auto half = MaskRecord(3, c);
    ImageRGB16 a, b, h;
    ASSERT_EQ(ApplyMasked(src, *none, a), MP_SUCCESS);
    ASSERT_EQ(ApplyMasked(src, *tiny, b), MP_SUCCESS);
    ASSERT_EQ(ApplyMasked(src, *half, h), MP_SUCCESS);
    EXPECT_EQ(MaxDiff(a, b), 0);
    // Shows that the display slider does act at one half; a kernel ignoring it would pass the
    // equality above.
    EXPECT_GT(MaxDiff(a, h), 1000);
}

TEST_F(MaskLocalContrastTest, RefusedBuffersLeaveTheDestinationAndShowNothing)
{
    const ImageRGB16 src = TexturedNoise(17, 13, 3);
    MaskControls c;
    c.show = 1.0f;
    auto p = MaskRecord(2, c);
    ImageRGB16 good;
    ASSERT_EQ(ApplyMasked(src, *p, good), MP_SUCCESS);
    // A flat value of 7 makes any write visible, and with the display at 100 % a mask painted
    // after a failure would show up too.
    const ImageRGB16 marker = testsupport::MakeFlatRGB16(src.width, src.height, 7, 7, 7);
    int refused = 0;
    // Each round allows one more allocation, so a later one is the first to be refused. The loop
    // ends at the first success, which must equal the undisturbed image; 12 is only a ceiling.
    for (int allowed = 0; allowed < 12; ++allowed) {
        MP_Params params = *p;
        ImageRGB16 out = marker;
        int rc;
        {
            // The inner block ends the guard's life before the comparisons below build their own
            // images and messages.
            const testalloc::FailNothrowArrays fail(allowed);
            rc = MP_calcPixelMaskLocalContrast(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(),
                                               6, 6, &params);
        }
        if (rc == MP_SUCCESS) {
            EXPECT_EQ(MaxDiff(out, good), 0) << allowed;
            break;
        }
        ++refused;
        EXPECT_EQ(rc, MP_OUTOFMEMORY) << allowed;
        EXPECT_EQ(MaxDiff(out, marker), 0) << allowed;
    }
    // If nothing were ever refused, the first round would succeed and the loop would pass without
    // testing a failure.
    EXPECT_GE(refused, 3); // the mask plane, the de-noised copy, the luminance plane at least
}

} // namespace MP_calcPixelMaskLocalContrast_test
