// The text shadow: the share of text in each pixel's 11 x 11 window darkens it.
#include "engine/view/MP_TextShadow.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <utility>

namespace MP_TextShadow_test
{
using namespace testsupport;

TEST(TextShadow, DarkensAroundTheTextByItsShareOfTheWindow)
{
    EnsureEngineStarted();
    // One text pixel at image (20, 20) in a 40 x 40 region at (0, 0).
    ImageRGB16 image = MakeFlatRGB16(40, 40, 1000, 2000, 40000);
    ImageRGB16 mask(40, 40, 3, 0);
    mask.at(20, 20, 0) = 0xFFFF;
    MP_MT_PaintTextShadow(image.data(), mask.data(), 40, 40, 40, 20, 20, 20, 20, 0, 40, 0, 40);
    // 1 of 121 window pixels is text: f = (int)(120 / 121 * 256) = 253.
    EXPECT_EQ(image.at(21, 20, 2), (40000 * 253) >> 8);
    EXPECT_EQ(image.at(19, 19, 0), (1000 * 253) >> 8);
    EXPECT_EQ(image.at(20, 20, 2), 40000) << "the text pixel itself is left for the text";
    EXPECT_EQ(image.at(26, 20, 2), 40000) << "6 away: outside every window and the work area";
    // The halo is symmetric: 5 away on every side still sees the text.
    for (const auto &[x, y] : {std::pair{15, 20}, std::pair{25, 20}, std::pair{20, 15}, std::pair{20, 25}})
        EXPECT_EQ(image.at(x, y, 2), (40000 * 253) >> 8) << x << ", " << y;
}

TEST(TextShadow, WorkAreaStopsAtTheRegionAndTheWindowAtTheMask)
{
    EnsureEngineStarted();
    // Region (10, 10)-(20, 20) of a 30 x 30 image; text at the region's left
    // edge, mask pixel (0, 5) = image (10, 15).
    ImageRGB16 image = MakeFlatRGB16(30, 30, 10000, 10000, 10000);
    ImageRGB16 mask(10, 10, 3, 0);
    mask.at(0, 5, 0) = 0xFFFF;
    MP_MT_PaintTextShadow(image.data(), mask.data(), 30, 10, 10, 10, 10, 15, 15, 10, 20, 10, 20);
    EXPECT_EQ(image.at(9, 15, 0), 10000) << "left of the region: outside the work area";
    // Image (11, 15): window columns 0..6, rows 0..9 of the mask (clipped):
    // area 70, one covered, f = (int)(69 / 70 * 256) = 252.
    EXPECT_EQ(image.at(11, 15, 0), (10000 * 252) >> 8);
}

} // namespace MP_TextShadow_test
