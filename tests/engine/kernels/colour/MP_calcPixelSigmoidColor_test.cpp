// Channel sigmoid: per-channel S-curves with fixed ends.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MP_calcPixelSigmoidColor_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// The curve in double: the kernel's float evaluation lies within a unit.
double Sigmoid(double x, double value, double spread)
{
    // A value of 0.5 gives exponent g = 1, which leaves the middle in place; a smaller value gives
    // g above 1 and darkens. The steepness s runs from 1 at spread 0 to 4 at spread 1.
    const double g = 1.5 - value, s = spread * 3.0 + 1.0;
    auto sig = [](double z) { return 1.0 / (1.0 + std::exp(-z)); };
    // Subtracting sig(-s) and dividing by the span pins the ends: x = 0 gives the argument -s and
    // so 0, x = 1 gives s and so 1.
    return (sig(s * (2.0 * std::pow(x, g) - 1.0)) - sig(-s)) / (sig(s) - sig(-s));
}
} // namespace

TEST(SigmoidColor, DefaultsKeepEndsAndMiddle)
{
    testsupport::EnsureEngineStarted();
    auto p = Record(6);
    for (int c = 0; c < 3; ++c)
        p->p[2 * c][0] = 0.5f;
    // Only the ends and the middle are compared, because the curve bends even at s = 1: there 0.25
    // maps to about 0.235.
    for (const uint16_t v : {0, 32768, 65535}) {
        const ImageRGB16 out = Apply(MP_calcPixelSigmoidColor, testsupport::MakeFlatRGB16(4, 3, v, v, v), *p);
        for (const uint16_t o : out.pixels)
            ASSERT_NEAR(o, v, 1) << v;
        if (v != 32768) {
            EXPECT_EQ(out.pixels, testsupport::MakeFlatRGB16(4, 3, v, v, v).pixels) << "ends stay exact";
        }
    }
}

TEST(SigmoidColor, FullSpreadPushesAwayFromTheMiddle)
{
    testsupport::EnsureEngineStarted();
    auto p = Record(6);
    for (int c = 0; c < 3; ++c) {
        p->p[2 * c][0] = 0.5f;
        p->p[2 * c + 1][0] = 1.0f;
    }
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(31, 9, 5);
    const ImageRGB16 out = Apply(MP_calcPixelSigmoidColor, src, *p);
    for (size_t i = 0; i < src.pixels.size(); ++i) {
        const uint16_t v = src.pixels[i];
        // Values from 30000 to 35535 go unchecked, a band symmetric about the middle, where the
        // curve crosses the identity and changes sides.
        if (v < 30000) {
            ASSERT_LE(out.pixels[i], v) << i;
        }
        if (v > 35535) {
            ASSERT_GE(out.pixels[i], v) << i;
        }
    }
    const ImageRGB16 ends = Apply(MP_calcPixelSigmoidColor, testsupport::MakeFlatRGB16(2, 2, 0, 65535, 0), *p);
    EXPECT_EQ(ends.pixels, testsupport::MakeFlatRGB16(2, 2, 0, 65535, 0).pixels);
}

TEST(SigmoidColor, MatchesTheCurvePlainAndBlended)
{
    testsupport::EnsureEngineStarted();
    // Each channel gets its own pair, with exponents 1.3, 1.0 and 0.6 and steepness 1, 2.2 and 4,
    // so mixed-up parameter rows would show.
    const float values[3] = {0.2f, 0.5f, 0.9f}, spreads[3] = {0.0f, 0.4f, 1.0f};
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(21, 8, 6);
    for (const float opacity : {100.0f, 40.0f}) {
        auto p = Record(6);
        for (int c = 0; c < 3; ++c) {
            p->p[2 * c][0] = values[c];
            p->p[2 * c + 1][0] = spreads[c];
        }
        p->p[6][1] = opacity;
        const ImageRGB16 out = Apply(MP_calcPixelSigmoidColor, src, *p);
        const double o = opacity * 0.01;
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double v = src.at(x, y, c) / 65535.0;
                    const double expected = ((1.0 - o) * v + o * Sigmoid(v, values[c], spreads[c])) * 65535.0;
                    // The expected value is not rounded, so the tolerance covers the conversion to
                    // a whole number as well as the float error.
                    ASSERT_NEAR(out.at(x, y, c), expected, 1.5) << x << "," << y << " " << c << " at " << opacity;
                }
    }
}

} // namespace MP_calcPixelSigmoidColor_test
