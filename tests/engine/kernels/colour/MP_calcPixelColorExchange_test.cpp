// Channel mixing: the three exchanges one after another, exact swaps at 1.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace MP_calcPixelColorExchange_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

TEST(ColorExchange, PlainMixes)
{
    testsupport::EnsureEngineStarted();
    struct Case
    {
        const char *why;
        float rg, rb, gb;
        int r, g, b; // expected, from the pixel (1000, 20000, 65535)
    };
    // The order of the exchanges shows in the fifth case. Red-blue first gives (65535, 20000,
    // 1000), then green-blue gives (65535, 1000, 20000). The other way round the result would be
    // (20000, 65535, 1000).
    const Case cases[] = {
        {"no mixing leaves the pixel", 0.0f, 0.0f, 0.0f, 1000, 20000, 65535},
        {"red-green at 1 swaps red and green exactly", 1.0f, 0.0f, 0.0f, 20000, 1000, 65535},
        {"red-green at 0.5: both the mean", 0.5f, 0.0f, 0.0f, 10500, 10500, 65535},
        {"red-green then red-blue at 1: blue, red, green", 1.0f, 1.0f, 0.0f, 65535, 1000, 20000},
        {"green-blue sees the blue of the red-blue step", 0.0f, 1.0f, 1.0f, 65535, 1000, 20000},
        {"fractions outside 0..1 are limited to it", 2.0f, -1.0f, 0.0f, 20000, 1000, 65535},
    };
    const ImageRGB16 src = testsupport::MakeFlatRGB16(3, 2, 1000, 20000, 65535);
    for (const Case &c : cases) {
        auto p = Record(3);
        p->p[0][0] = c.rg;
        p->p[1][0] = c.rb;
        p->p[2][0] = c.gb;
        const ImageRGB16 out = Apply(MP_calcPixelColorExchange, src, *p);
        // Whole images are compared without tolerance, so a swap or a mean that is off by one unit
        // fails.
        EXPECT_EQ(out.pixels, testsupport::MakeFlatRGB16(3, 2, c.r, c.g, c.b).pixels) << c.why;
    }
}

TEST(ColorExchange, BlendedMixesInUnitsAndBlends)
{
    testsupport::EnsureEngineStarted();
    auto p = Record(3);
    p->p[0][0] = 0.25f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.75f;
    p->p[3][1] = 40.0f;
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(19, 5, 9);
    const ImageRGB16 out = Apply(MP_calcPixelColorExchange, src, *p);
    // Written as a product to follow the percent conversion in single precision, since the
    // comparison below is exact.
    const float o = 40.0f * 0.01f;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 19; ++x) {
            const float r = Unit(src.at(x, y, 0)), g = Unit(src.at(x, y, 1)), b = Unit(src.at(x, y, 2));
            // Each line needs both old values, so the results get new names. From (0.2, 0.6, 1.0),
            // red-green at 0.25 gives r1 = 0.3 and g1 = 0.5, red-blue at 0.5 gives 0.65 for both,
            // and green-blue at 0.75 gives green 0.6125 and blue 0.5375.
            const float r1 = 0.75f * r + 0.25f * g, g1 = 0.75f * g + 0.25f * r;
            const float r2 = 0.5f * r1 + 0.5f * b, b1 = 0.5f * b + 0.5f * r1;
            const float mixed[3] = {r2, 0.25f * g1 + 0.75f * b1, 0.25f * b1 + 0.75f * g1};
            const float base[3] = {r, g, b};
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.at(x, y, c), Store((1.0f - o) * base[c] + o * mixed[c])) << x << "," << y << " " << c;
        }
}

} // namespace MP_calcPixelColorExchange_test
