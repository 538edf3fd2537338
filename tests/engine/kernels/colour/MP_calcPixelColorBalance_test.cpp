// Colour balance: power curves whose exponents are balanced against each
// other, integer tables on the plain path, float tables when blending.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace MP_calcPixelColorBalance_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Reference for the exponents. A slider of 0, 0.5 or 1 gives 1.995, 1 or 0.005, then each channel
// loses half the summed distance of the other two from 1. Red at 1 with the others at 0.5 gives
// green 1 - 0.995 / 2 = 0.5025. The subtraction uses the unbalanced values throughout, so the
// channel order does not matter.
std::array<float, 3> Balanced(const float *s)
{
    float a[3];
    for (int c = 0; c < 3; ++c)
        a[c] = (1.0f - s[c]) * 1.99f + 0.005f;
    return {std::clamp(a[0] - (std::fabs(1.0f - a[1]) + std::fabs(1.0f - a[2])) * 0.5f, 0.0f, 4.0f),
            std::clamp(a[1] - (std::fabs(1.0f - a[0]) + std::fabs(1.0f - a[2])) * 0.5f, 0.0f, 4.0f),
            std::clamp(a[2] - (std::fabs(1.0f - a[0]) + std::fabs(1.0f - a[1])) * 0.5f, 0.0f, 4.0f)};
}
} // namespace

TEST(ColorBalance, ExponentsAndCurves)
{
    testsupport::EnsureEngineStarted();
    struct Case
    {
        const char *why;
        float s[3];
        float e[3]; // the balanced exponents
    };
    const Case cases[] = {
        {"middle sliders: exponents exactly 1", {0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}},
        {"red +100 %, others -100 %: red clamped to 0", {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 1.0f}},
        {"red +100 % alone moves green and blue too", {1.0f, 0.5f, 0.5f}, {0.005f, 0.5025f, 0.5025f}},
        {"blue -100 % alone", {0.5f, 0.5f, 0.0f}, {0.5025f, 0.5025f, 1.995f}},
    };
    ImageRGB16 src = testsupport::MakeNoiseRGB16(29, 7, 3);
    // Black is the one input where an exponent of 0 differs from a tiny one: 0^0 is 1, but 0^0.005
    // is 0.
    for (int c = 0; c < 3; ++c)
        src.at(0, 0, c) = 0; // a black pixel
    for (const Case &k : cases) {
        const std::array<float, 3> e = Balanced(k.s);
        // The hand-computed exponents check the reference first, so a mistake in Balanced is not
        // taken for one in the kernel. For red at 1 and the others at 0, red is 0.005 - 0.995 =
        // -0.99, clamped to 0.
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(e[c], k.e[c], 1e-5f) << k.why;
        // Opacity 100 goes through the integer tables, 40 through the float tables.
        for (const float opacity : {100.0f, 40.0f}) {
            auto p = Record(3);
            for (int c = 0; c < 3; ++c)
                p->p[c][0] = k.s[c];
            p->p[3][1] = opacity;
            const ImageRGB16 out = Apply(MP_calcPixelColorBalance, src, *p);
            const float o = opacity * 0.01f;
            for (int y = 0; y < src.height; ++y)
                for (int x = 0; x < src.width; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const uint16_t v = src.at(x, y, c);
                        const float effect = std::pow((float)v * 1.5259022e-05f, e[c]);
                        const uint16_t expected =
                            opacity == 100.0f ? Store(effect) : Store((1.0f - o) * Unit(v) + o * effect);
                        ASSERT_NEAR(out.at(x, y, c), expected, 1)
                            << k.why << " " << x << "," << y << " " << c << " at " << opacity;
                        // Exponent 1 may lose one unit to truncation but must never raise a value,
                        // which the tolerance above would let pass.
                        if (opacity == 100.0f && e[c] == 1.0f) {
                            ASSERT_TRUE(out.at(x, y, c) == v || out.at(x, y, c) + 1 == v) << k.why;
                        }
                        // A zero exponent sends the whole channel to full scale, so here the
                        // tolerance of 1 is tightened to equality.
                        if (opacity == 100.0f && e[c] == 0.0f) {
                            ASSERT_EQ(out.at(x, y, c), 65535) << k.why << ": x^0 = 1, black included";
                        }
                    }
        }
    }
}

} // namespace MP_calcPixelColorBalance_test
