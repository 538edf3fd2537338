// The minimum crop of the source images: a rectangle grows by one pixel on
// each end per pass, an end stops at the border, and an image smaller than
// the minimum ends the widening at its full size instead of looping.
#include "mainwindow/SeriesCropRect.h"

#include <gtest/gtest.h>

#include <array>

namespace SeriesCropRect_test
{
TEST(WidenCropRect, GrowsShortSidesAroundTheirMiddleAndStopsAtTheBorders)
{
    using Rect = std::array<int, 4>; // left, right, top, bottom
    struct SCase
    {
        int width, height;
        Rect in, out;
        int result;
        const char *why;
    } const cases[] = {
        {4000, 3000, {1850, 2150, 1100, 1900}, {1750, 2250, 1100, 1900}, -9, "300 wide: 100 more on each end"},
        {4000, 3000, {0, 300, 0, 800}, {0, 500, 0, 800}, -9, "touching the left border: grows to the right only"},
        {4000, 3000, {3900, 4000, 100, 300}, {3500, 4000, 0, 500}, -9, "right and top borders stop their ends"},
        {300, 200, {0, 300, 0, 200}, {0, 300, 0, 200}, -9, "smaller than the minimum: ends at the full image"},
        {4000, 3000, {100, 900, 200, 800}, {100, 900, 200, 800}, 0, "large enough: unchanged"},
        {4000, 3000, {-20, 4100, -5, 3100}, {0, 4000, 0, 3000}, 0, "clamped into the image first"},
    };
    for (const SCase &c : cases)
    {
        Rect r = c.in;
        EXPECT_EQ(WidenCropRect(r[0], r[1], r[2], r[3], c.width, c.height), c.result) << c.why;
        EXPECT_EQ(r, c.out) << c.why;
    }
}

} // namespace SeriesCropRect_test
