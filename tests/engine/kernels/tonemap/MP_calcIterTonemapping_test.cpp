// The iterative tone mapping: each flavour against the sequence of steps it
// is made of (mix shares, detail strengths and masks written out here), the
// tonal mask pass, the soft steps' neutral settings and the failure path.
#include "engine/kernels/common/MP_SoftSteps.h"
#include "engine/kernels/tonemap/TonemapIter.h"
#include "engine/kernels/tonemap/TonemapKernels.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace MP_calcIterTonemapping_test
{
using testsupport::ImageRGB16;

namespace
{
// Neither side is a multiple of 8, so a kernel loop that takes pixels in groups of eight has a
// remainder along rows and along columns.
constexpr int W = 37;
constexpr int H = 26;

// Writes six curve points into a row as x, y pairs: x runs 0, 0.2 .. 1 in the even entries, y
// fills the odd ones. The vector must hold at least six values, as the index is not checked;
// entries from 12 on keep what they had.
void SetSpline(MP_Params &p, int row, const std::vector<float> &y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * (float)k;
        p.p[row][2 * k + 1] = y[k];
    }
}

// Builds the caller's record. The memset clears the whole struct first, because a test below
// compares two records byte by byte and every entry not set here has to be 0.
MP_Params Record()
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.p[0][0] = 0.01f;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.25f;
    SetSpline(p, 5, {1, 1, 1, 1, 1, 1});
    p.p[6][1] = 100.0f;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 1.0f;
    return p;
}

class IterTonemapping : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        // The setting is engine-wide, so the old value is kept here and put back in TearDown.
        m_iLuminancePerPixel = MP_UI_GetLuminancePerPixel();
        MP_UI_SetLuminancePerPixel(0);
    }
    // Kept blocks and grown tables would serve later tests that count fresh
    // allocations.
    void TearDown() override
    {
        MP_FreeWorkMemory();
        MP_releaseGeometryTables();
        MP_UI_SetLuminancePerPixel(m_iLuminancePerPixel);
    }
    int m_iLuminancePerPixel = 0;
};

// The steps as the delivered configuration (4 iterations, strength 3,
// exponent 1) makes them, run by hand on a work image.
ImageRGB16 ByHand(const ImageRGB16 &src, const MP_Params &caller, bool brilliance)
{
    ImageRGB16 work(W, H, 3);
    std::vector<uint16_t> plane((size_t)W * H), a((size_t)W * H * 3), b((size_t)W * H * 3);
    // Maps the slider 0 .. 1 to 0.01 .. 1, so the intensity never gets to 0. The record's 0.6
    // gives 0.604.
    const float I = caller.p[1][0] * 0.99f + 0.01f;
    for (int i = 0; i < 4; ++i) {
        // Each round starts again from the caller's record, because the rows set for the mixing
        // pass and for the soft step overlap: row 1 is the caller's intensity for the first and
        // the detail strength for the second.
        MP_Params P = caller;
        // A flat curve gives every tone the same mix share, 0.25 or 0.4, in place of the caller's
        // own row 5.
        const float C = brilliance ? 0.25f : 0.4f;
        SetSpline(P, 5, {C, C, C, C, C, C});
        // The layer in row 6 is set to full opacity and the geometry in row 7 is cleared, so that
        // the caller's layer and geometry settings do not act inside the rounds.
        std::memset(P.p[6], 0, sizeof(P.p[6]));
        P.p[6][1] = 100.0f;
        std::memset(P.p[7], 0, sizeof(P.p[7]));
        // Only the first round reads the source; the later ones read and write the work image, so
        // each builds on the round before.
        EXPECT_EQ(MP_calcPixelTMiterpass(W, H, i == 0 ? src.data() : work.data(), work.data(), 6, 6, &P,
                                         plane.data(), a.data()),
                  MP_SUCCESS);
        // Grows linearly to the configured strength: 0.75, 1.5, 2.25 and 3 over the four rounds.
        P.p[0][0] = 0.75f * (float)(i + 1);
        std::memset(P.p[3], 0, sizeof(P.p[3]));
        P.p[3][1] = 100.0f;
        std::memset(P.p[4], 0, sizeof(P.p[4]));
        if (brilliance) {
            // 0.5 is the neutral setting of the soft steps, so this goes below it: 0.604 gives 0.5
            // - 0.0604 = 0.4396. The curve leaves out both ends of the tonal range and acts fully
            // in the middle.
            P.p[1][0] = 0.5f - std::min(0.5f, I * 0.1f);
            SetSpline(P, 2, {0, 0.8f, 1, 1, 0.8f, 0});
            EXPECT_EQ(MP_calcPixelSoftContrastIter(W, H, work.data(), work.data(), 6, 6, &P, plane.data(), a.data(),
                                                   b.data()),
                      MP_SUCCESS);
        } else {
            // Here the setting goes above neutral: 0.604 gives 0.5 + 0.302 = 0.802. The curve acts
            // fully in the shadows and fades to nothing in the highlights.
            P.p[1][0] = 0.5f + std::min(0.5f, I * 0.5f);
            SetSpline(P, 2, {1, 0.9f, 0.65f, 0.35f, 0.1f, 0});
            EXPECT_EQ(MP_calcPixelSoftDetailIter(W, H, work.data(), work.data(), 6, 6, &P, plane.data(), a.data(),
                                                 b.data()),
                      MP_SUCCESS);
        }
    }
    return work;
}

TEST_F(IterTonemapping, EachFlavourIsItsStepsAndLeavesSourceAndRecordAlone)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(W, H, 11);
    for (bool brilliance : {false, true}) {
        SCOPED_TRACE(brilliance ? "brilliance" : "contrast");
        const MP_Params caller = Record();
        const ImageRGB16 expected = ByHand(src, caller, brilliance);
        // Without this, a driver that merely copied the source could pass the comparison below.
        EXPECT_NE(expected.pixels, src.pixels);

        MP_Params params = caller;
        MP_Params prepared = caller; // the driver prepares its geometry row, as every driver does
        // Row 7 is the one row the driver may change in the caller's record. With the same
        // preparation applied to this copy, the memcmp below finds a change anywhere else.
        MP_prepareGeometrySets(W, H, 7, &prepared);
        ImageRGB16 source = src;
        ImageRGB16 dst(W, H, 3, 0xA5A5);
        MP_SetProgressMapping(-1, 0.2f, 0.4f);
        ASSERT_EQ((brilliance ? MP_calcPixelTMiterbrillance : MP_calcPixelTMitercontrast)(W, H, source.data(),
                                                                                          dst.data(), 6, 6, &params),
                  MP_SUCCESS);
        // Layer method 0, opacity 100, no sets, identity mask: a byte copy.
        EXPECT_EQ(dst.pixels, expected.pixels);
        EXPECT_EQ(source.pixels, src.pixels);
        EXPECT_EQ(std::memcmp(&params, &prepared, sizeof(params)), 0);
        // On success the offset has moved on by the whole slice, 0.2 + 0.4, and the scale is back
        // at its old value.
        EXPECT_FLOAT_EQ(MP_ProgressOffset, 0.6f);
        EXPECT_FLOAT_EQ(MP_ProgressScale, 0.4f);
    }
}

TEST_F(IterTonemapping, TonalMaskBlendsTowardTheSource)
{
    const ImageRGB16 src = testsupport::MakeFlatRGB16(W, H, 60000, 60000, 60000);
    // 100 of 65535 is about 0.0015, well inside the first stretch of the curve and far from the
    // last point, where the curves below differ.
    const ImageRGB16 dark = testsupport::MakeFlatRGB16(W, H, 100, 100, 100);
    const ImageRGB16 iterated = testsupport::MakeFlatRGB16(W, H, 1000, 2000, 3000);
    auto blend = [&](const ImageRGB16 &source, const std::vector<float> &y) {
        MP_Params p = Record();
        SetSpline(p, 5, y);
        ImageRGB16 image = iterated;
        MP_calcSplineMaskBlend(W, H, source.data(), image.data(), &p);
        return image;
    };
    EXPECT_EQ(blend(src, {1, 1, 1, 1, 1, 1}).pixels, iterated.pixels) << "all y above 0.999: no pass";
    // 0.999 is not above the limit, so one such point is enough to start the pass. The bright
    // source lies at about 0.92, between the last two points, and is so far from the iterated 1000
    // that even a tiny share of it shows.
    EXPECT_NE(blend(src, {1, 1, 1, 1, 1, 0.999f}).pixels, iterated.pixels) << "one y at 0.999: the pass runs";
    // Above 1 the table is clamped to 1 in the shadows, where the dark source lies.
    EXPECT_EQ(blend(dark, {1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 0.999f}).pixels, iterated.pixels) << "mask 1: the iterated pixel";
    EXPECT_EQ(blend(src, {0, 0, 0, 0, 0, 0}).pixels, src.pixels) << "mask 0: the source pixel";
}

TEST_F(IterTonemapping, SoftStepsAtNeutralStrengthOrZeroCurveChangeNothing)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(W, H, 5);
    std::vector<uint16_t> plane((size_t)W * H), a((size_t)W * H * 3), b((size_t)W * H * 3);
    for (bool detail : {false, true}) {
        for (bool zeroCurve : {false, true}) {
            SCOPED_TRACE(std::string(detail ? "detail" : "contrast") + (zeroCurve ? ", curve 0" : ", S = 0"));
            MP_Params p = Record();
            p.p[0][0] = 0.4f;
            // Only one factor is neutral at a time: either the setting is 0.5 under a full curve,
            // or the setting is strong at 0.9 under a curve of 0. Each must suppress the step by
            // itself.
            p.p[1][0] = zeroCurve ? 0.9f : 0.5f;
            SetSpline(p, 2, zeroCurve ? std::vector<float>{0, 0, 0, 0, 0, 0} : std::vector<float>{1, 1, 1, 1, 1, 1});
            std::memset(p.p[3], 0, sizeof(p.p[3]));
            p.p[3][1] = 100.0f;
            std::memset(p.p[4], 0, sizeof(p.p[4]));
            ImageRGB16 image = src;
            // With nullptr as the source, the step takes its input from the destination image.
            const int rc = detail ? MP_calcPixelSoftDetailIter(W, H, nullptr, image.data(), 6, 6, &p, plane.data(),
                                                               a.data(), b.data())
                                  : MP_calcPixelSoftContrastIter(W, H, nullptr, image.data(), 6, 6, &p, plane.data(),
                                                                 a.data(), b.data());
            ASSERT_EQ(rc, MP_SUCCESS);
            EXPECT_EQ(image.pixels, src.pixels);
        }
        // A strong step does change the picture.
        MP_Params p = Record();
        // The same call with neither factor neutral, which shows that the unchanged pictures above
        // do not come from a step that never acts.
        p.p[0][0] = 0.4f;
        p.p[1][0] = 1.0f;
        SetSpline(p, 2, {1, 1, 1, 1, 1, 1});
        std::memset(p.p[3], 0, sizeof(p.p[3]));
        p.p[3][1] = 100.0f;
        std::memset(p.p[4], 0, sizeof(p.p[4]));
        ImageRGB16 image = src;
        if (detail)
            MP_calcPixelSoftDetailIter(W, H, nullptr, image.data(), 6, 6, &p, plane.data(), a.data(), b.data());
        else
            MP_calcPixelSoftContrastIter(W, H, nullptr, image.data(), 6, 6, &p, plane.data(), a.data(), b.data());
        EXPECT_NE(image.pixels, src.pixels);
    }
}

TEST_F(IterTonemapping, RefusedBuffersFailWithDestinationAndSliceUnchanged)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(W, H, 2);
    // The driver has to fail with 0, 1, 2 and 3 requests granted, so it must need at least four
    // blocks.
    for (int allowed = 0; allowed < 4; ++allowed) {
        SCOPED_TRACE(allowed);
        MP_FreeWorkMemory(); // every block is asked for afresh
        MP_Params p = Record();
        ImageRGB16 dst(W, H, 3, 0xA5A5);
        MP_SetProgressMapping(-1, 0.25f, 0.5f);
        int rc;
        {
            const testalloc::FailNothrowArrays fail(allowed);
            rc = MP_calcPixelTMitercontrast(W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &p);
        }
        EXPECT_EQ(rc, MP_OUTOFMEMORY);
        EXPECT_EQ(dst.pixels, ImageRGB16(W, H, 3, 0xA5A5).pixels);
        // Unlike after a success, the offset stays at the start of the slice, 0.25, and does not
        // move on to 0.75.
        EXPECT_FLOAT_EQ(MP_ProgressOffset, 0.25f);
        EXPECT_FLOAT_EQ(MP_ProgressScale, 0.5f);
    }
}
} // namespace

} // namespace MP_calcIterTonemapping_test
