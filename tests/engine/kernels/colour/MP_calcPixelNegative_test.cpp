// Negative: the plain worker's exact complement and the blended worker's
// formula.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace MP_calcPixelNegative_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

TEST(Negative, TwiceGivesTheInputBackAndBlackBecomesWhite)
{
    testsupport::EnsureEngineStarted();
    const auto p = Record(0);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(37, 23, 4);
    const ImageRGB16 once = Apply(MP_calcPixelNegative, src, *p);
    // Applying the kernel twice would also return the input if it changed nothing, so one sample
    // is checked against its complement after a single run.
    EXPECT_EQ(once.at(5, 7, 1), 65535 - src.at(5, 7, 1));
    // Compared without tolerance: 65535 - (65535 - v) is v again in whole numbers, so nothing is
    // lost to rounding.
    EXPECT_EQ(Apply(MP_calcPixelNegative, once, *p).pixels, src.pixels);

    const ImageRGB16 black = testsupport::MakeFlatRGB16(3, 2, 0, 0, 0);
    EXPECT_EQ(Apply(MP_calcPixelNegative, black, *p).pixels, std::vector<uint16_t>(18, 65535));
}

TEST(Negative, HalfOpacityBlendsTheInverseWithTheSource)
{
    testsupport::EnsureEngineStarted();
    auto p = Record(0);
    p->p[0][1] = 50.0f;
    const ImageRGB16 src = testsupport::MakeRampRGB16(64, 3);
    const ImageRGB16 out = Apply(MP_calcPixelNegative, src, *p);
    // Percent to fraction in single precision, because the comparison below is exact and a
    // different last bit could move a sample by one.
    const float o = 50.0f * 0.01f;
    for (int x = 0; x < 64; ++x)
        for (int c = 0; c < 3; ++c) {
            const float v = Unit(src.at(x, 1, c));
            ASSERT_EQ(out.at(x, 1, c), Store((1.0f - o) * v + o * (1.0f - v))) << "x " << x << " channel " << c;
        }
}

} // namespace MP_calcPixelNegative_test
