// The view's zoom arithmetic: steps, wheel, fit, screen classes, the loupe's
// block and the status position.
#include "docks/imageview/ImageZoom.h"

#include <gtest/gtest.h>

namespace ImageZoom_test
{
TEST(ImageZoom, ButtonAndWheelStepsStayInRange)
{
    const CImageZoom zoom(1000);
    struct SCase
    {
        const char *what;
        int from;
        int expected;
    };
    // The next multiple of 25, the value itself excluded; below 25 the
    // lower multiple is 0, which the minimum lifts back to 5.
    for (const SCase &c : {SCase{"out 5", 5, 5}, SCase{"out 125", 125, 100}, SCase{"out 110", 110, 100},
                           SCase{"out 1000", 1000, 975}})
        EXPECT_EQ(zoom.ZoomOut(c.from), c.expected) << c.what;
    for (const SCase &c : {SCase{"in 100", 100, 125}, SCase{"in 110", 110, 125}, SCase{"in 5", 5, 25},
                           SCase{"in 990", 990, 1000}})
        EXPECT_EQ(zoom.ZoomIn(c.from), c.expected) << c.what;
    // Wheel: about 10 % a notch, but always at least one percent, so that
    // small zooms (int(5 * 1.101) == 5) do not stick.
    EXPECT_EQ(zoom.Wheel(10, -120), 9);
    EXPECT_EQ(zoom.Wheel(5, -120), 5);
    EXPECT_EQ(zoom.Wheel(5, 120), 6);
    EXPECT_EQ(zoom.Wheel(100, 120), 110);
    EXPECT_EQ(zoom.Wheel(100, 60), 100) << "less than a notch";
    EXPECT_EQ(zoom.Wheel(1000, 120), 1000);
}

TEST(ImageZoom, ScreenClassesGiveSizesAndMaximum)
{
    struct SCase
    {
        int screen;
        int edge;
        int maximum;
        int slider;
        int gap;
        int swatch;
    };
    for (const SCase &c : {SCase{1920, 40, 1000, 220, 200, 20}, SCase{2559, 40, 1000, 220, 200, 20},
                           SCase{2560, 40, 1500, 220, 200, 20}, SCase{3840, 48, 2000, 300, 240, 30}})
    {
        const SImageViewMetrics m = SImageViewMetrics::ForScreenWidth(c.screen);
        EXPECT_EQ(m.toolButtonEdge, c.edge) << c.screen;
        EXPECT_EQ(m.maximumZoom, c.maximum) << c.screen;
        EXPECT_EQ(m.zoomSliderWidth, c.slider) << c.screen;
        EXPECT_EQ(m.gapWidth, c.gap) << c.screen;
        EXPECT_EQ(m.swatchEdge, c.swatch) << c.screen;
    }
}

TEST(ImageZoom, FitTakesTheLimitingSide)
{
    const CImageZoom zoom(1000);
    // Width-bound: 1000 / 4000 = 0.25, times 99.
    EXPECT_EQ(zoom.Fit(QSize(1000, 800), QSize(4000, 2000), 100), 24);
    // Height-bound: 800 / 1600 = 0.5.
    EXPECT_EQ(zoom.Fit(QSize(1000, 800), QSize(1000, 1600), 100), 49);
    // A tiny picture is clamped to the maximum; nothing to fit keeps the value.
    EXPECT_EQ(zoom.Fit(QSize(1000, 800), QSize(10, 10), 100), 1000);
    EXPECT_EQ(zoom.Fit(QSize(1000, 800), QSize(-1, -1), 77), 77);
    EXPECT_EQ(zoom.Fit(QSize(0, 0), QSize(4000, 2000), 77), 77);
}

TEST(ImageZoom, LabelSizeAndScrollValuesTruncate)
{
    EXPECT_EQ(CImageZoom::LabelSize(QSize(4000, 2000), 24), QSize(960, 480));
    EXPECT_EQ(CImageZoom::LabelSize(QSize(333, 101), 33), QSize(109, 33));
    EXPECT_EQ(CImageZoom::ScrollValue(301, 0.5), 150);
    EXPECT_EQ(CImageZoom::DragValue(-20, 300, 100), 80);
    EXPECT_EQ(CImageZoom::DragValue(50, 0, 100), 0) << "no range: the bar stays at its minimum";
}

TEST(ImageZoom, LoupeBlockStaysInsideThePicture)
{
    const QSize picture(100, 80);
    EXPECT_EQ(LoupeBlockOrigin(0, 0, picture), QPoint(0, 0));
    EXPECT_EQ(LoupeBlockOrigin(99, 79, picture), QPoint(93, 73));
    EXPECT_EQ(LoupeBlockOrigin(50, 40, picture), QPoint(47, 37));
}

TEST(ImageZoom, StatusPositionIsAPixelOfTheLoadedFile)
{
    // Loaded at half size (divisor 2), 4000 wide, shown 1000 wide: pixel 10
    // covers file columns 80..87; its centre is 84.
    EXPECT_EQ(FilePixelPosition(10, 2, 4000, 1000), 84);
    EXPECT_EQ(FilePixelPosition(0, 1, 1000, 1000), 0);
    EXPECT_EQ(FilePixelPosition(5, 1, 1000, 0), 0);
}

} // namespace ImageZoom_test
