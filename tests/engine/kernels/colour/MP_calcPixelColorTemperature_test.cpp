// Colour temperature: balanced exponents of the slider, curves under a mask.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MP_calcPixelColorTemperature_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// A flat mask curve of height y over 0..1.
void FlatMask(MP_Params &p, float y)
{
    // Row 1 stores the curve as x, y pairs: the even elements are the positions 0, 0.2, ..., 1.0
    // and the odd ones the heights.
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = (float)i * 0.2f;
        p.p[1][2 * i + 1] = y;
    }
}
} // namespace

TEST(ColorTemperature, ExponentsOfTheSlider)
{
    struct Case
    {
        float position;
        float a[3];
    };
    // The exponents act on values in 0..1, so one above 1 darkens its channel and one below 1
    // brightens it. At position 0 a half-bright red falls to 0.5^1.525 = 0.35 while blue rises to
    // 0.5^0.525 = 0.70; position 1 goes the other way.
    const Case cases[] = {
        {0.353851852f, {1.0f, 1.0f, 1.0f}},
        {0.0f, {1.525f, 1.0f, 0.525f}},
        {1.0f, {0.54f, 0.83f, 1.31f}},
    };
    for (const Case &c : cases) {
        float a[3];
        MP_ColorTemperatureExponents(c.position, a);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(a[k], c.a[k], 1e-5f) << c.position << " " << k;
    }
}

TEST(ColorTemperature, DefaultOrZeroMaskKeepsTheImage)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(27, 9, 8);
    struct Case
    {
        const char *why;
        float position, mask;
    };
    // Two separate ways to get no effect: exponents of 1 under a full mask, and the strongest
    // exponents under a mask of 0. Each would hide a fault that the other one shows.
    for (const Case &c : {Case{"default position", 0.353851852f, 1.0f}, Case{"mask 0", 1.0f, 0.0f}}) {
        auto p = Record(2);
        p->p[0][0] = c.position;
        FlatMask(*p, c.mask);
        const ImageRGB16 out = Apply(MP_calcPixelColorTemperature, src, *p);
        for (size_t i = 0; i < src.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], src.pixels[i], 1) << c.why << " " << i;
    }
}

TEST(ColorTemperature, MatchesMaskedCurvesPlainAndBlended)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(25, 8, 2);
    // The two positions lie on either side of the neutral one at about 0.354, so both directions
    // of the slider are covered, each with and without blending.
    for (const float position : {0.0f, 0.8f})
        for (const float opacity : {100.0f, 40.0f}) {
            auto p = Record(2);
            p->p[0][0] = position;
            // A flat mask has the same height at every luminance, so the expected value can use
            // the constant 0.75 and needs no spline.
            FlatMask(*p, 0.75f);
            p->p[2][1] = opacity;
            float a[3];
            MP_ColorTemperatureExponents(position, a);
            const ImageRGB16 out = Apply(MP_calcPixelColorTemperature, src, *p);
            const float o = opacity * 0.01f;
            for (int y = 0; y < src.height; ++y)
                for (int x = 0; x < src.width; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const uint16_t v = src.at(x, y, c);
                        // 1.5259022e-05 is 1 / 65535. The mask mixes source and curve first and
                        // the opacity comes after it, so at 40 % the curve counts for 0.4 * 0.75 =
                        // 0.3 of the result.
                        const float effect =
                            0.25f * Unit(v) + 0.75f * std::pow((float)v * 1.5259022e-05f, a[c]);
                        const uint16_t expected =
                            opacity == 100.0f ? Store(effect) : Store((1.0f - o) * Unit(v) + o * effect);
                        ASSERT_NEAR(out.at(x, y, c), expected, 1)
                            << x << "," << y << " " << c << " at " << position << ", " << opacity;
                    }
        }
}

TEST(ColorTemperature, OvershootingMaskStaysInRange)
{
    testsupport::EnsureEngineStarted();
    auto p = Record(2);
    p->p[0][0] = 1.0f;
    FlatMask(*p, 3.0f);
    const ImageRGB16 out = Apply(MP_calcPixelColorTemperature, testsupport::MakeFlatRGB16(3, 3, 0, 40000, 65535), *p);
    // Red: 0 + 3 * (0^0.54 - 0) = 0; green and blue pushed past the ends are limited.
    EXPECT_EQ(out.at(1, 1, 0), 0);
    // Full blue maps to 1^1.31 = 1, so its difference from the source is 0 and even a mask of
    // height 3 must return 65535.
    EXPECT_EQ(out.at(1, 1, 2), 65535);
}

} // namespace MP_calcPixelColorTemperature_test
