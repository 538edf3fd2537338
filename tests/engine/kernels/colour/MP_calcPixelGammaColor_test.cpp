// Channel gamma: each channel through its own power curve, plain and blended.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MP_calcPixelGammaColor_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Maps a slider to a power that stays above 0: slider 0 gives 1.995, 0.5 gives 1 and 1 gives
// 0.005. Moving the slider up therefore brightens, and black stays 0 because the exponent is
// positive.
float Exponent(float slider)
{
    return (1.0f - slider) * 1.99f + 0.005f;
}
// The table entry the kernel reads for the 16-bit value v.
float Power(uint16_t v, float e)
{
    return std::pow((float)v * 1.5259022e-05f, e);
}
} // namespace

TEST(GammaColor, MiddleSlidersKeepEveryValueOrOneLower)
{
    testsupport::EnsureEngineStarted();
    auto p = Record(3);
    for (int c = 0; c < 3; ++c)
        p->p[c][0] = 0.5f;
    // Makes sure the middle slider really is the identity, so that a difference below can only
    // come from scaling to 0..1 and back, where cutting may lose one step.
    ASSERT_EQ(Exponent(0.5f), 1.0f);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(37, 11, 4);
    const ImageRGB16 out = Apply(MP_calcPixelGammaColor, src, *p);
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_TRUE(out.pixels[i] == src.pixels[i] || out.pixels[i] + 1 == src.pixels[i]) << i;
}

TEST(GammaColor, MatchesPowerCurvesPlainAndBlended)
{
    testsupport::EnsureEngineStarted();
    const float sliders[3] = {0.1f, 0.5f, 0.95f};
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(23, 9, 7);
    // At 100 the power is stored directly, at 40 it is mixed with the source first. For a value
    // near 0.5 and slider 0.95 the exponent is 0.1045, the effect about 0.93 and the mix 0.6 * 0.5
    // + 0.4 * 0.93 = 0.67.
    for (const float opacity : {100.0f, 40.0f}) {
        auto p = Record(3);
        for (int c = 0; c < 3; ++c)
            p->p[c][0] = sliders[c];
        p->p[3][1] = opacity;
        const ImageRGB16 out = Apply(MP_calcPixelGammaColor, src, *p);
        const float o = opacity * 0.01f;
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const uint16_t v = src.at(x, y, c);
                    const float effect = Power(v, Exponent(sliders[c]));
                    const uint16_t expected =
                        opacity == 100.0f ? Store(effect) : Store((1.0f - o) * Unit(v) + o * effect);
                    ASSERT_NEAR(out.at(x, y, c), expected, 1) << x << "," << y << " " << c << " at " << opacity;
                }
    }
}

} // namespace MP_calcPixelGammaColor_test
