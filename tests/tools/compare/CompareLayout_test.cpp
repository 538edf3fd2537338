// The compare view's geometry without pixels: offset ranges, centring,
// navigability, the radar's place and the lens's placement at the image
// edges and beside the cursor.
#include "tools/compare/CompareLayout.h"

#include <gtest/gtest.h>

namespace CompareLayout_test
{

namespace
{
// A layout as Update leaves it after the opening's layout and main render.
CCompareLayout MakeLayout(const QSize &widget, int zw, int zh, int type, double u = 0.5, double v = 0.5)
{
    CCompareLayout layout;
    SSuRe_ViewSettings settings;
    settings.m_iDisplayType = type;
    layout.SetSettings(settings);
    layout.SetImageSize(zw, zh);
    layout.SetWidgetSize(widget);
    layout.LayoutImage(u, v);
    layout.PlaceRadar();
    layout.UpdateVisible();
    SSuRe_MainRender render;
    layout.PrepareMainRender(render);
    layout.UpdateNavigable();
    return layout;
}

void SetZoom(CCompareLayout &layout, int mode, int strength = 4)
{
    SSuRe_ViewSettings settings = layout.Settings();
    settings.m_iZoomMode = mode;
    settings.m_iZoomStrength = strength;
    settings.m_bZoomEnabled = true;
    layout.SetSettings(settings);
}
} // namespace

TEST(CompareLayout, SmallSplitImageScrollsOnlyUntilItsEdgesReachTheSplitLine)
{
    // A 600 x 400 area: the widget adds the 6-pixel inset on each side.
    const CCompareLayout layout = MakeLayout(QSize(612, 412), 100, 80, 1);
    EXPECT_EQ(layout.Viewport(), QRect(0, 0, 200, 80));
    QPoint lo, hi;
    layout.GetOffsetRange(lo, hi);
    EXPECT_EQ(lo, QPoint(0, 0));
    EXPECT_EQ(hi, QPoint(100, 0));
    EXPECT_EQ(layout.Offset(), QPoint(50, 0));
    EXPECT_FALSE(layout.IsNavigable());
    // The viewport is centred in the area.
    EXPECT_EQ(layout.GetViewportOrigin(), QPoint((600 - 200) / 2 + 6, (400 - 80) / 2 + 6));
}

TEST(CompareLayout, SideBySideHalvesShowTheSameColumns)
{
    const CCompareLayout layout = MakeLayout(QSize(800, 600), 2000, 1500, 2);
    QPoint lo, hi;
    layout.GetOffsetRange(lo, hi);
    EXPECT_EQ(lo.x(), -1606);
    EXPECT_EQ(hi.x(), 0);
    EXPECT_TRUE(layout.IsNavigable());
    // Centred: each half (394 wide) shows column 1000 at its middle (197).
    EXPECT_EQ(layout.Offset().x(), 197 - 1000);
}

TEST(CompareLayout, CentreAtTheCornerIsClampedAndRepeatingItMovesNothing)
{
    CCompareLayout layout = MakeLayout(QSize(800, 600), 2000, 1500, 1);
    layout.SetCenter(1.0, 1.0);
    // The last pixel at the centre column; vertically the offset range stops.
    EXPECT_EQ(layout.Offset(), QPoint(394 - 1999, 588 - 1500));
    EXPECT_DOUBLE_EQ(layout.CenterU(), double(1999.0f / 2000.0f));
    const QPoint first = layout.Offset();
    layout.SetCenter(1.0, 1.0);
    EXPECT_EQ(layout.Offset(), first);
    // The stored centre is the point actually shown.
    layout.SetCenter(layout.CenterU(), layout.CenterV());
    EXPECT_EQ(layout.Offset(), first);
    layout.SetCenter(0.0, 0.0);
    EXPECT_EQ(layout.Offset(), QPoint(394, 0));
}

TEST(CompareLayout, FullyShownImagesBelowTwentyPixelsCountAsNavigable)
{
    struct SCase
    {
        int side;
        bool navigable;
    } const cases[] = {
        {19, true},  // 18/19 shown < 0.95
        {20, false}, // 19/20 = 0.95 exactly, in single precision
        {60, false},
    };
    for (const SCase &c : cases)
        EXPECT_EQ(MakeLayout(QSize(800, 600), c.side, c.side, 0).IsNavigable(), c.navigable) << c.side;
}

TEST(CompareLayout, RadarSitsOverTheOriginalsHalf)
{
    for (int type : {0, 1, 2, 3}) {
        const CCompareLayout layout = MakeLayout(QSize(800, 600), 4000, 3000, type);
        const int left = (type == 0 || type == 2) ? 562 : 42;
        EXPECT_EQ(layout.Radar(), QRect(left, 411, 196, 147)) << type;
        EXPECT_EQ(layout.RadarFrame(), QRect(left - 6, 405, 208, 159)) << type;
        // 42 pixels to the widget's bottom edge and to the nearer side.
        EXPECT_EQ(599 - layout.Radar().bottom(), 42);
    }
}

TEST(CompareLayout, RadarMarkerAndJumpFollowTheShownPart)
{
    CCompareLayout layout = MakeLayout(QSize(800, 600), 4000, 3000, 1, 0.0, 0.0);
    // Centred on the corner, the image starts at the split line: 394 of 4000
    // columns and 588 of 3000 rows are shown.
    EXPECT_EQ(layout.RadarView(), QRect(42, 411, 19, 29));
    // A point on the thumbnail centres the view on the image point under it.
    layout.JumpToRadarPoint(QPoint(42 + 98, 411 + 73));
    EXPECT_NEAR(layout.CenterU(), 0.5, 0.003);
    EXPECT_NEAR(layout.CenterV(), 0.5, 0.004);
    // Far beyond the thumbnail: the last pixel, vertically as far as the
    // offset range allows.
    layout.JumpToRadarPoint(QPoint(2000, 2000));
    QPoint lo, hi;
    layout.GetOffsetRange(lo, hi);
    EXPECT_EQ(layout.Offset(), QPoint(394 - 3999, lo.y()));
}

TEST(CompareLayout, RadarIsShownOnlyWithAThumbnailOnANavigableImage)
{
    CCompareLayout layout = MakeLayout(QSize(800, 600), 4000, 3000, 1);
    EXPECT_FALSE(layout.IsRadarShown());
    layout.SetRadarAvailable(true);
    EXPECT_TRUE(layout.IsRadarShown());
    CCompareLayout small = MakeLayout(QSize(800, 600), 100, 80, 1);
    small.SetRadarAvailable(true);
    EXPECT_FALSE(small.IsRadarShown());
}

TEST(CompareLayout, LensBesideTheCursorChangesSideWithHysteresis)
{
    CCompareLayout layout = MakeLayout(QSize(800, 600), 4000, 3000, 1);
    SetZoom(layout, 1);
    ASSERT_EQ(layout.LensSize().width(), 268);
    struct SStep
    {
        int x;
        int dirX;
    } const steps[] = {
        {400, 1}, {469, 1}, // 799 - 469 = 330 = LW + 62 still left on the right
        {470, -1}, {400, -1}, {330, -1}, // stays left while 330 remain
        {329, 1},
    };
    for (const SStep &s : steps) {
        ASSERT_TRUE(layout.PlaceLens(QPoint(s.x, 100))) << s.x;
        EXPECT_EQ(layout.LensDirX(), s.dirX) << s.x;
        const int expectedLeft = s.dirX > 0 ? s.x + 20 : s.x - 280 - 20;
        EXPECT_EQ(layout.LensFrame(), QRect(expectedLeft, 100 + 20, 280, layout.LensSize().height() + 12)) << s.x;
    }
}

TEST(CompareLayout, SplitLensAtTheLeftImageEdgeKeepsTheCursorPixelCentred)
{
    // 200 x 150 in a split view: the image's left edge is on screen at 300.
    CCompareLayout layout = MakeLayout(QSize(800, 600), 200, 150, 1);
    SetZoom(layout, 0);
    const QPoint origin = layout.GetViewportOrigin() + layout.Visible().topLeft();
    ASSERT_EQ(origin, QPoint(300, 225));
    const QPoint p = origin + QPoint(2, 75);
    ASSERT_TRUE(layout.PlaceLens(p));
    // The source is cut at column 0 ...
    EXPECT_DOUBLE_EQ(layout.LensRect().m_dLeft, 0.0);
    const QRect frame = layout.LensFrame();
    const QRect content = layout.LensContent();
    // ... and the content moved right, so checkerboard shows left of it.
    EXPECT_GT(content.left(), frame.left());
    // Column 2 lies within one magnified pixel of the lens centre.
    const int pixelLeft = content.left() + 6 + 2 * 4;
    const int lensCentre = frame.left() + 6 + 268 / 2;
    EXPECT_LE(std::abs(pixelLeft - lensCentre), 4);
    // The split line of the lens stays at its frame's centre.
    EXPECT_NEAR(content.left() + layout.LensSplit(), frame.left() + (268 - 1) / 2, 1);
}

TEST(CompareLayout, SideBySideLensAtTheEdgeMovesTheSourceInside)
{
    CCompareLayout layout = MakeLayout(QSize(800, 600), 200, 150, 2);
    SetZoom(layout, 0);
    const QPoint p = layout.GetViewportOrigin() + layout.Visible().topLeft() + QPoint(2, 75);
    ASSERT_TRUE(layout.PlaceLens(p));
    ASSERT_TRUE(layout.PlaceLens(p)); // the second placement knows its width
    const int sw = 67;                // round(268 / 4)
    EXPECT_DOUBLE_EQ(layout.LensRect().m_dLeft, 0.0);
    EXPECT_DOUBLE_EQ(layout.LensRect().m_dWidth, double(float(sw - 1) / 200.0f));
    EXPECT_EQ(layout.LensContent().width(), 268);
    EXPECT_EQ(layout.LensSplit(), 134);
}

TEST(CompareLayout, LensHidesOffThePictureAndReportsTheChangeOnce)
{
    CCompareLayout layout = MakeLayout(QSize(800, 600), 200, 150, 1);
    SetZoom(layout, 0);
    EXPECT_FALSE(layout.PlaceLens(QPoint(10, 10)));
    EXPECT_TRUE(layout.PlaceLens(QPoint(400, 300)));
    EXPECT_TRUE(layout.IsLensShown());
    EXPECT_TRUE(layout.PlaceLens(QPoint(10, 10))); // hidden: a change
    EXPECT_FALSE(layout.IsLensShown());
    EXPECT_FALSE(layout.PlaceLens(QPoint(10, 10)));
}

TEST(CompareLayout, PanFollowsTheMouseAndStopsAtTheEdge)
{
    CCompareLayout layout = MakeLayout(QSize(800, 600), 2000, 1500, 1);
    layout.BeginDrag(CCompareLayout::eDRAG_IMAGE, QPoint(400, 300));
    const QPoint start = layout.Offset();
    layout.PanTo(QPoint(400, 300)); // by (0, 0)
    EXPECT_EQ(layout.Offset(), start);
    layout.PanTo(QPoint(430, 290)); // right and up: more of the left, lower part
    EXPECT_EQ(layout.Offset(), start + QPoint(30, -10));
    layout.PanTo(QPoint(5000, 290));
    QPoint lo, hi;
    layout.GetOffsetRange(lo, hi);
    EXPECT_EQ(layout.Offset().x(), hi.x());
}

} // namespace CompareLayout_test
