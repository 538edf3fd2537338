// The page view's size from the screen: 70 % of the width at half that
// height, stepped down by 5 % of the width until it is lower than the
// screen, in single precision.
#include "app/desktop/PageViewSize.h"

#include <gtest/gtest.h>

namespace PageViewSize_test
{
TEST(PageViewSize, StepsDownUntilTheViewIsLowerThanTheScreen)
{
    const struct
    {
        QRect screen;
        QSize view;
        const char *why;
    } cases[] = {
        {QRect(0, 0, 1920, 1080), {1344, 672}, "the first step fits"},
        {QRect(0, 0, 3840, 2160), {2688, 1344}, "the same share on a screen of the same shape"},
        {QRect(0, 0, 3840, 1080), {2111, 1055}, "55 % after three single-precision steps is just below 0.55"},
        {QRect(0, 0, 5120, 1440), {2815, 1407}, "a wide screen of the same ratio truncates the same way"},
        {QRect(-1920, 200, 1920, 1080), {1344, 672}, "a screen left of the primary one: only its size counts"},
        {QRect(0, 0, 10000, 100), {999, 499}, "the share stops at 10 %, even when the view stays too high"},
        {QRect(), {0, 0}, "no screen"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PageViewSize(c.screen), c.view) << c.why;
}

} // namespace PageViewSize_test
