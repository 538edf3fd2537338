// Lens flare and lens glow: the snapped form exponent, intensity 0, the glow's
// value at the light source, the symmetry of both around a centred light
// without streaks, and the glow's failure with the destination untouched.
#include "engine/kernels/light/LightKernels.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <memory>

namespace LensLight_test
{
namespace
{
using testsupport::ImageRGB16;
using LensKernel = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// The defaults of the operator definitions.
std::unique_ptr<MP_Params> defaults(bool glow)
{
    // The slots the tests below vary are p[0][0] for intensity, p[2][0] for the form, p[4][0] for
    // the streak strength, p[5] for the light's position as a fraction of the image, and
    // p[6][2..4] for its colour.
    auto p = std::make_unique<MP_Params>();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.60f;
    p->p[1][0] = 0.50f;
    p->p[2][0] = 0.50f;
    p->p[3][0] = glow ? 0.20f : 0.15f;
    p->p[4][0] = glow ? 0.30f : 0.20f;
    p->p[5][0] = glow ? 0.50f : 0.75f;
    p->p[5][1] = glow ? 0.50f : 0.35f;
    p->p[6][2] = glow ? 0.90f : 1.0f;
    p->p[6][3] = glow ? 0.90f : 1.0f;
    p->p[6][4] = glow ? 0.70f : 1.0f;
    p->p[7][1] = 100.0f;
    return p;
}

// Takes the kernel as a pointer because flare and glow share one signature. The record is copied
// for the call, and the output starts as 0xA5A5 so that unwritten pixels show. A wrong return code
// is reported, but the image is still returned.
ImageRGB16 run(LensKernel kernel, const MP_Params &record, const ImageRGB16 &source, int expected = MP_SUCCESS)
{
    auto params = std::make_unique<MP_Params>(record);
    ImageRGB16 out(source.width, source.height, 3, 0xA5A5);
    EXPECT_EQ(kernel(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                     params.get()),
              expected);
    return out;
}

class LensLight : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(LensLight, FlareFormWithinAThousandthOfTheMiddleIsCircular)
{
    const ImageRGB16 source = testsupport::MakeGradientRGB16(64, 48, 20000, 12000);
    auto middle = defaults(false);
    auto near = defaults(false);
    // 0.5002 is 0.0002 from the middle and must snap to it; 0.51 below is ten times the thousandth
    // away and must keep its own exponent.
    near->p[2][0] = 0.5002f;
    auto off = defaults(false);
    off->p[2][0] = 0.51f;
    const ImageRGB16 circular = run(MP_calcPixelLensFlare, *middle, source);
    EXPECT_EQ(run(MP_calcPixelLensFlare, *near, source).pixels, circular.pixels);
    EXPECT_NE(run(MP_calcPixelLensFlare, *off, source).pixels, circular.pixels);
    // Without this check, a flare that drew nothing would also satisfy the equality above.
    EXPECT_NE(circular.pixels, source.pixels);
}

TEST_F(LensLight, IntensityZeroKeepsTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 30, 7);
    for (const bool glow : {false, true}) {
        SCOPED_TRACE(glow ? "glow" : "flare");
        auto p = defaults(glow);
        p->p[0][0] = 0.0f;
        const ImageRGB16 out = run(glow ? MP_calcPixelLensGlow : MP_calcPixelLensFlare, *p, source);
        EXPECT_TRUE(testsupport::ImagesNear(source, out, 1));
    }
}

TEST_F(LensLight, GlowAtTheLightSourceAddsTheFullGlow)
{
    // Black, streak strength 0 (fixed factor 0.5), white light at the centre:
    // F = 0.5^2 + 1 = 1.25, each channel 65535 * 0.6 / sqrt(3) * 1.25.
    const ImageRGB16 black(16, 12, 3, 0);
    auto p = defaults(true);
    p->p[4][0] = 0.0f;
    p->p[6][2] = p->p[6][3] = p->p[6][4] = 1.0f;
    // The default position of 0.5 puts the light at pixel (8, 6) of the 16 x 12 image. The formula
    // gives 22701.99 * 1.25 = 28377.49 there, which is stored as 28377.
    const ImageRGB16 out = run(MP_calcPixelLensGlow, *p, black);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out.at(8, 6, c), 28377);
    // The glow has to fall off with distance: the corner lies ten pixels from the light, (7, 6)
    // only one.
    EXPECT_LT(out.at(0, 0, 0), out.at(7, 6, 0));
}

TEST_F(LensLight, CentredLightWithoutStreaksIsMirrorSymmetric)
{
    // The light at pixel (16, 12): the image mirrored about it must be the
    // same where both columns (rows) lie inside.
    const ImageRGB16 source(32, 24, 3, 9000);
    for (const bool glow : {false, true}) {
        SCOPED_TRACE(glow ? "glow" : "flare");
        auto p = defaults(glow);
        p->p[4][0] = 0.0f;
        // The flare's default light sits at (0.75, 0.35), so both kernels get the centre
        // explicitly; the mirror axes below depend on it.
        p->p[5][0] = 0.5f;
        p->p[5][1] = 0.5f;
        p->p[2][0] = 0.3f; // a diamond-ish shape, exponent off 2
        const ImageRGB16 out = run(glow ? MP_calcPixelLensGlow : MP_calcPixelLensFlare, *p, source);
        EXPECT_NE(out.pixels, source.pixels);
        // Row 0 and column 0 are left out because their mirror images, row 24 and column 32, would
        // lie outside. Column 1 pairs with 31, and column 16 with itself.
        for (int y = 1; y < 24; ++y)
            for (int x = 1; x < 32; ++x)
                for (int c = 0; c < 3; ++c) {
                    ASSERT_EQ(out.at(x, y, c), out.at(32 - x, y, c)) << x << "," << y;
                    ASSERT_EQ(out.at(x, y, c), out.at(x, 24 - y, c)) << x << "," << y;
                }
    }
}

TEST_F(LensLight, GlowWithoutItsColumnTableFailsUntouched)
{
    const ImageRGB16 source = testsupport::MakeRampRGB16(24, 16);
    auto p = defaults(true);
    // Created before the allocation failure is armed, with a pattern that a partial write would
    // disturb. The inner block ends the failure before the final comparison.
    ImageRGB16 out(24, 16, 3, 0xA5A5);
    {
        const testalloc::FailNothrowArrays fail(0);
        EXPECT_EQ(MP_calcPixelLensGlow(24, 16, const_cast<uint16_t *>(source.data()), out.data(), 6, 6, p.get()),
                  MP_OUTOFMEMORY);
    }
    EXPECT_EQ(out.pixels, ImageRGB16(24, 16, 3, 0xA5A5).pixels);
}

} // namespace LensLight_test
