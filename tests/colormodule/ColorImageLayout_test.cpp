// The colour window's image view geometry as plain functions: placing the
// picture, the mappings between the view, the picture and its pixels,
// panning, pick markers and the layer states that choose what the view
// shows (the zoom limits are the toolkit's, tested there). A view of 800 x 600 on a desktop
// 1920 wide unless a case says otherwise.
#include "colormodule/ColorImageLayout.h"

#include "colormodule/ColorLayerSettings.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ColorImageLayout_test
{
using namespace ColorModule;

namespace
{
const QRectF kView(0, 0, 800, 600);

// Fills in the four inputs and lets Relayout derive the rest. Relayout may also rewrite
// fPntCenterRel, so the centre a test reads back need not be the one it passed in.
SImageLayout Layout(QSize picture, float zoom, QPointF center)
{
    SImageLayout layout;
    layout.rectDraw = kView;
    layout.sizePicture = picture;
    layout.fZoom = zoom;
    layout.fPntCenterRel = center;
    Relayout(layout);
    return layout;
}

// The offsets are summed in single precision: a picture 4000 wide lands
// within a thousandth of a pixel.
void ExpectRect(const QRectF &actual, const QRectF &expected, double tolerance, const char *what)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << what;
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << what;
    EXPECT_NEAR(actual.width(), expected.width(), tolerance) << what;
    EXPECT_NEAR(actual.height(), expected.height(), tolerance) << what;
}

// The picture is first fitted into the view and then multiplied by the zoom. 400 x 100 fits 800 x
// 600 at scale 2, so zoom 2 gives scale 4 and a drawn size of 1600 x 400. A centre c puts the left
// edge at 400 - c * width: for 0.25 and 4000 that is -600. On an axis where the picture is no
// larger than the view, the centre is forced to 0.5.
TEST(ColorImageLayout, PlacesThePicture)
{
    testsupport::CScreenWidthScope width(1920);
    struct SCase
    {
        const char *why;
        QSize picture;
        float zoom;
        QPointF center;
        QRectF image;
        // The centre after Relayout. At zoom 5 the view covers 0.2 of the large picture, so the
        // centre has to stay within 0.1 to 0.9, and (0, 1) becomes (0.1, 0.9).
        QPointF clampedCenter;
        // The part of the picture that is visible, as fractions of the picture: the quarter case
        // shows 0.2 around 0.25 and so starts at 0.15.
        QRectF area;
        // Screen pixels per picture pixel, which differs from the zoom: 4000 pixels drawn 800 wide
        // are scale 0.2 at zoom 1.
        float scale;
    };
    const SCase cases[] = {
        {"no picture: nothing placed", QSize(0, 0), 1.0f, QPointF(0.5, 0.5), QRectF(0, 0, 0, 0), QPointF(0.5, 0.5),
         QRectF(0, 0, 0, 0), 1.0f},
        {"zoom 0: nothing placed", QSize(400, 400), 0.0f, QPointF(0.5, 0.5), QRectF(0, 0, 0, 0), QPointF(0.5, 0.5),
         QRectF(0, 0, 0, 0), 1.0f},
        {"smaller than the view: centred, centre forced", QSize(400, 400), 1.0f, QPointF(0.9, 0.1),
         QRectF(100, 0, 600, 600), QPointF(0.5, 0.5), QRectF(0, 0, 1, 1), 1.5f},
        {"fitted exactly", QSize(4000, 3000), 1.0f, QPointF(0.5, 0.5), QRectF(0, 0, 800, 600), QPointF(0.5, 0.5),
         QRectF(0, 0, 1, 1), 0.2f},
        {"1:1 around a quarter", QSize(4000, 3000), 5.0f, QPointF(0.25, 0.25), QRectF(-600, -450, 4000, 3000),
         QPointF(0.25, 0.25), QRectF(0.15, 0.15, 0.2, 0.2), 1.0f},
        {"a centre at the corner stops at the edge: no gap", QSize(4000, 3000), 5.0f, QPointF(0.0, 1.0),
         QRectF(0, -2400, 4000, 3000), QPointF(0.1, 0.9), QRectF(0, 0.8, 0.2, 0.2), 1.0f},
        {"wider than the view only: y centred", QSize(400, 100), 2.0f, QPointF(0.0, 0.0),
         QRectF(0, 100, 1600, 400), QPointF(0.25, 0.5), QRectF(0, 0, 0.5, 1), 4.0f},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        const SImageLayout l = Layout(c.picture, c.zoom, c.center);
        ExpectRect(l.rectImage, c.image, 1e-3, "picture rectangle");
        // Fractions of the picture need a tighter tolerance than screen pixels: 1e-6 of 4000
        // pixels is 0.004 of a pixel.
        ExpectRect(l.rectZoomArea, c.area, 1e-6, "zoom area");
        EXPECT_NEAR(l.fPntCenterRel.x(), c.clampedCenter.x(), 1e-6);
        EXPECT_NEAR(l.fPntCenterRel.y(), c.clampedCenter.y(), 1e-6);
        EXPECT_NEAR(l.fScale, c.scale, 1e-6);
    }
}

TEST(ColorImageLayout, Mappings)
{
    const QRect contents(0, 0, 800, 600);
    const QRectF image(100, 0, 600, 600);
    EXPECT_TRUE(IsInsideImage(QPointF(100, 0), contents, image));
    EXPECT_FALSE(IsInsideImage(QPointF(99, 300), contents, image)) << "beside the picture";
    // 600.4 becomes row 600, while the last row of contents 600 high is 599.
    EXPECT_FALSE(IsInsideImage(QPointF(400, 600.4), contents, image)) << "rounds onto the contents' edge";

    // (400 - 100) / 600 = 0.5: the picture's offset is taken off before dividing by its drawn
    // size.
    EXPECT_EQ(MapToImageRel(QPointF(400, 300), QRectF(contents), image), QPointF(0.5, 0.5));
    EXPECT_EQ(MapToImageRel(QPointF(50, 300), QRectF(contents), image), QPointF(-50.0 / 600.0, 0.5))
        << "beside the picture: outside 0..1";
    EXPECT_EQ(MapToImageRel(QPointF(-100, 900), QRectF(contents), image), QPointF(-100.0 / 600.0, 1.0))
        << "clamped into the contents first";
    // With no picture rectangle to divide by, the result is (-1, -1), the same value that
    // GetMarkerCenter below refuses as no pick.
    EXPECT_EQ(MapToImageRel(QPointF(1, 1), QRectF(contents), QRectF()), QPointF(-1, -1));

    const QSize picture(4, 2);
    EXPECT_EQ(MapRelToPixel(QPointF(0.0, 0.0), picture), QPoint(0, 0));
    // Fractions of a pixel are cut off, not rounded: 0.74 * 4 = 2.96 gives column 2, and 0.49 * 2
    // = 0.98 gives row 0.
    EXPECT_EQ(MapRelToPixel(QPointF(0.74, 0.49), picture), QPoint(2, 0));
    EXPECT_EQ(MapRelToPixel(QPointF(1.0, 1.0), picture), QPoint(3, 1)) << "clamped to the last pixel";
    EXPECT_EQ(MapRelToPixel(QPointF(-0.5, 2.0), picture), QPoint(0, 1));
    // An empty picture also yields (0, 0), so the result alone does not tell a caller that such a
    // pixel exists.
    EXPECT_EQ(MapRelToPixel(QPointF(0.5, 0.5), QSize()), QPoint(0, 0));
}

TEST(ColorImageLayout, PanMovesTheCentreAgainstTheDrag)
{
    testsupport::CScreenWidthScope width(1920);
    const SImageLayout l = Layout(QSize(4000, 3000), 5.0f, QPointF(0.5, 0.5));
    // Dragging by a tenth of the view moves the picture by a tenth of the
    // view, which at zoom 5 is a fiftieth of the picture.
    const QPointF center = PanCenter(l, QPointF(0.5, 0.5), QPointF(0.6, 0.4));
    // The drag of 0.1 of the view times the visible 0.2 of the picture is 0.02, subtracted from
    // the centre: 0.5 - 0.02 in x, and 0.5 + 0.02 in y, where the drag went up.
    EXPECT_NEAR(center.x(), 0.48, 1e-6);
    EXPECT_NEAR(center.y(), 0.52, 1e-6);
}

TEST(ColorImageLayout, MarkersOnlyInsideThePicture)
{
    testsupport::CScreenWidthScope width(1920);
    const SImageLayout l = Layout(QSize(400, 400), 1.0f, QPointF(0.5, 0.5));
    QPointF center;
    ASSERT_TRUE(GetMarkerCenter(l, QPointF(0.0, 0.0), center));
    EXPECT_EQ(center, QPointF(100.75, 0.75)) << "the middle of the first pixel at scale 1.5";
    // 0.999 * 400 = 399.6 is cut to pixel 399, the last one, and the marker sits half a scaled
    // pixel (0.75) into it.
    ASSERT_TRUE(GetMarkerCenter(l, QPointF(0.999, 0.5), center));
    EXPECT_EQ(center, QPointF(100 + 399 * 1.5 + 0.75, 200 * 1.5 + 0.75));
    EXPECT_FALSE(GetMarkerCenter(l, QPointF(-1, -1), center)) << "a layer that never picked";
    // MapRelToPixel would clamp 1.0 to the last pixel; markers need the stricter test, or a
    // position past the edge would be drawn on the border.
    EXPECT_FALSE(GetMarkerCenter(l, QPointF(1.0, 0.5), center)) << "exactly 1 lies past the picture";
    EXPECT_FALSE(GetMarkerCenter(Layout(QSize(), 1.0f, QPointF(0.5, 0.5)), QPointF(0.5, 0.5), center));
}

TEST(ColorImageLayout, ModesFromTheLayerStates)
{
    std::vector<SColorLayerSettings> layers(3);
    layers[1].m_bActive = true;
    layers[1].m_bShowModifiedMask = true;
    struct SCase
    {
        const char *why;
        // In order: the open layer, the layer picking a source and the layer picking a
        // destination, with -1 for none. The mask follows the open layer, so {1, 2, 0} still shows
        // the mask of layer 1 while layer 2 picks.
        SLayerStates states;
        bool src, dst, mask;
    };
    const SCase cases[] = {
        {"nothing open", {-1, -1, -1}, false, false, false},
        {"open, active, mask on", {1, -1, -1}, false, false, true},
        {"open but off: no mask", {0, -1, -1}, false, false, false},
        {"a source pick wins over a destination pick", {1, 2, 0}, true, false, true},
        {"a destination pick", {-1, -1, 2}, false, true, false},
    };
    // Layer 0 wants its mask shown but is not active, so the "open but off" case fails if
    // GetImageModes looks at the mask flag alone.
    layers[0].m_bShowModifiedMask = true;
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        const SImageModes modes = GetImageModes(c.states, layers);
        EXPECT_EQ(modes.bSrcPick, c.src);
        EXPECT_EQ(modes.bDstPick, c.dst);
        EXPECT_EQ(modes.bShowModifiedMask, c.mask);
    }
}
} // namespace

} // namespace ColorImageLayout_test
