// Colour palette: hue-selective saturation in HSV.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace MP_calcPixelColorPalette_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Rows 0 to 7 are the hue sliders, with 0.5 as the neutral position; only row 0 is varied here.
// Row 8 holds the opacity in element 1.
std::unique_ptr<MP_Params> Palette(float red)
{
    auto p = Record(8);
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = 0.5f;
    p->p[0][0] = red;
    return p;
}
} // namespace

TEST(ColorPalette, NeutralWeights)
{
    testsupport::EnsureEngineStarted();
    struct Case
    {
        const char *why;
        uint16_t in[3];
        uint16_t out[3];
        int tolerance;
    };
    // Grey v: its zero spread becomes 0.001, so hue 0 and a trace of red.
    const uint16_t greyLess = (uint16_t)(int)((40000.0f / 65535.0f - 0.001f) * 65535.0f);
    // greyLess comes to 39934: 0.001 is about 65.5 steps, and the cast drops the fraction. Black
    // needs no tolerance, because a value of 0 gives 0 in every channel whatever the saturation
    // is.
    const Case cases[] = {
        {"coloured pixel kept", {50000, 20000, 7000}, {50000, 20000, 7000}, 1},
        {"grey becomes (v, v - 0.001, v - 0.001)", {40000, 40000, 40000}, {40000, greyLess, greyLess}, 1},
        {"black stays black", {0, 0, 0}, {0, 0, 0}, 0},
    };
    for (const Case &c : cases) {
        const ImageRGB16 out =
            Apply(MP_calcPixelColorPalette, testsupport::MakeFlatRGB16(3, 2, c.in[0], c.in[1], c.in[2]), *Palette(0.5f));
        for (int k = 0; k < 3; ++k)
            EXPECT_LE(std::abs(out.at(1, 1, k) - c.out[k]), c.tolerance) << c.why << " " << k;
    }
}

TEST(ColorPalette, RedSliderOnPureRed)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 red = testsupport::MakeFlatRGB16(3, 2, 65535, 0, 0);
    const ImageRGB16 stronger = Apply(MP_calcPixelColorPalette, red, *Palette(1.0f));
    EXPECT_EQ(stronger.pixels, red.pixels) << "saturation already 1";
    const ImageRGB16 weaker = Apply(MP_calcPixelColorPalette, red, *Palette(0.0f));
    // Saturation about 0.024: red stays full, green and blue nearly white.
    EXPECT_EQ(weaker.at(0, 0, 0), 65535);
    // With value 1 the two low channels are 1 - s, so s = 0.024 gives about 63960. The bounds
    // accept a saturation between roughly 0.016 and 0.039.
    for (int k = 1; k < 3; ++k) {
        EXPECT_GT(weaker.at(0, 0, k), 63000) << k;
        EXPECT_LT(weaker.at(0, 0, k), 64500) << k;
    }
    // A green pixel, far from the red reference, only feels a trace of it
    // (s^4 of about 0.02).
    const ImageRGB16 green = testsupport::MakeFlatRGB16(3, 2, 10000, 50000, 10000);
    const ImageRGB16 g = Apply(MP_calcPixelColorPalette, green, *Palette(0.0f));
    // The largest channel is the HSV value, which a saturation change leaves alone, so green must
    // match exactly. The other channels carry the change: 11500 instead of 10000 would mean a
    // saturation of 0.77 instead of 0.8.
    EXPECT_NEAR(g.at(0, 0, 0), 10000, 1500);
    EXPECT_EQ(g.at(0, 0, 1), 50000);
}

TEST(ColorPalette, BlendedMixesTheEffect)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(17, 6, 3);
    auto plain = Palette(0.9f);
    const ImageRGB16 full = Apply(MP_calcPixelColorPalette, src, *plain);
    auto half = Palette(0.9f);
    half->p[8][1] = 50.0f;
    const ImageRGB16 out = Apply(MP_calcPixelColorPalette, src, *half);
    // The full-strength output serves as the reference, so no HSV formula is repeated here. It is
    // already rounded to whole steps and the blended output is rounded again, hence 1.5 steps and
    // not an exact match.
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_NEAR(out.pixels[i], (src.pixels[i] + full.pixels[i]) * 0.5, 1.5) << i;
}

} // namespace MP_calcPixelColorPalette_test
