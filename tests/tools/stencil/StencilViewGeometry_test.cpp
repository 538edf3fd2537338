// Where the stencil view places its image and how it zooms, on a 1920 pixel
// wide desktop (one image pixel grows to 10 screen pixels at most). Draw
// rectangles sit 3 pixels inside the contents, as in the view.
#include "tools/stencil/StencilViewGeometry.h"

#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace StencilViewGeometry_test
{
namespace
{
// Builds a geometry the way the view would: the contents are 6 larger than the draw rectangle in
// both directions, which leaves the border of 3 on each side. The frame is set before the zoom
// because the zoom limit depends on the image and draw sizes, and UpdateGeometry comes last so
// that the target rectangle belongs to both.
CStencilViewGeometry Placed(const QSize &image, const QSizeF &draw, float zoom)
{
    CStencilViewGeometry geometry;
    geometry.SetFrame(QRectF(QPointF(3, 3), draw), draw + QSizeF(6, 6), image);
    geometry.SetZoomClamped(zoom);
    geometry.UpdateGeometry();
    return geometry;
}

class StencilViewGeometryTest : public ::testing::Test
{
protected:
    // Constructed afresh for each test and destroyed after it, so the width of 1920 is in place
    // before any geometry is built.
    testsupport::CScreenWidthScope m_Screen{1920};
};

TEST_F(StencilViewGeometryTest, PlacementCentreLimitsAndEditability)
{
    // The expected values are worked out by hand. MaxZoom is 10 screen pixels over the fitted
    // scale, at least 1: 10 x 6000 / 1200 = 50, while 60 pixels on 1200 would give 0.5 and so stay
    // at 1. The letterboxed image is 0.15 x 6000 = 900 wide and starts at 3 + (1000 - 900) / 2 =
    // 53. centerLimits holds the smallest centre and the span above it, so a zero size pins the
    // centre.
    struct SCase
    {
        const char *why;
        QSize image;
        QSizeF draw;
        float zoom;
        QRectF target;
        QRectF centerLimits;
        bool editable;
        float maxZoom;
    };
    const SCase cases[] = {
        {"fills the rectangle; 800 x 0.009 = 7.2 pixels", QSize(6000, 4000), QSizeF(1200, 800), 1.0f,
         QRectF(3, 3, 1200, 800), QRectF(0.5, 0.5, 0, 0), true, 50.0f},
        {"zoomed in: the centre may move a quarter either way", QSize(6000, 4000), QSizeF(1200, 800), 2.0f,
         QRectF(3 - 600, 3 - 400, 2400, 1600), QRectF(0.25, 0.25, 0.5, 0.5), true, 50.0f},
        {"letterboxed and centred; 600 x 0.009 = 5.4 pixels", QSize(6000, 4000), QSizeF(1000, 600), 1.0f,
         QRectF(53, 3, 900, 600), QRectF(0.5, 0.5, 0, 0), false, 10.0f * 4000 / 600},
        {"a small image may grow to 10 screen pixels a pixel", QSize(600, 400), QSizeF(1200, 800), 1.0f,
         QRectF(3, 3, 1200, 800), QRectF(0.5, 0.5, 0, 0), true, 5.0f},
        {"an image smaller than a screen pixel a pixel never zooms below 1", QSize(60, 40), QSizeF(1200, 800), 3.0f,
         QRectF(3, 3, 1200, 800), QRectF(0.5, 0.5, 0, 0), true, 1.0f},
    };
    for (const SCase &c : cases)
    {
        const CStencilViewGeometry g = Placed(c.image, c.draw, c.zoom);
        // QRectF and QPointF compare with a small tolerance in Qt, so EXPECT_EQ also suits results
        // that were rounded on the way.
        EXPECT_EQ(g.TargetRect(), c.target) << c.why;
        EXPECT_EQ(g.SourceRect(), QRectF(QPointF(0, 0), QSizeF(c.image))) << c.why;
        EXPECT_EQ(g.CenterLimits(), c.centerLimits) << c.why;
        EXPECT_EQ(g.StencilsEditable(), c.editable) << c.why;
        EXPECT_FLOAT_EQ(g.MaxZoom(), c.maxZoom) << c.why;
    }
}

TEST_F(StencilViewGeometryTest, NothingIsPlacedWithoutImageOrDrawRectangle)
{
    // Either input being empty is enough to leave the geometry unplaced. The list lives as long as
    // the loop, so the reference to its elements stays valid.
    for (const CStencilViewGeometry &g :
         {Placed(QSize(0, 0), QSizeF(1200, 800), 1.0f), Placed(QSize(600, 400), QSizeF(0, 0), 1.0f)})
    {
        EXPECT_TRUE(g.TargetRect().isEmpty());
        EXPECT_TRUE(g.SourceRect().isEmpty());
        // An unplaced geometry answers with fixed values instead of dividing by an empty size.
        EXPECT_EQ(g.MapToImage(QPointF(0.5, 0.5)), QPointF(-1, -1));
        EXPECT_EQ(g.VisibleRegion(), QRectF(0, 0, 0, 0));
        EXPECT_FALSE(g.StencilsEditable());
        EXPECT_EQ(g.MaxZoom(), 1.0f);
    }
}

TEST_F(StencilViewGeometryTest, TheCentreIsLimitedSoTheImageCoversTheRectangle)
{
    CStencilViewGeometry g = Placed(QSize(6000, 4000), QSizeF(1200, 800), 2.0f);
    EXPECT_EQ(g.VisibleRegion(), QRectF(0.25, 0.25, 0.5, 0.5)) << "at the centre";
    // Beyond the image's edge the view stops at it.
    g.SetZoomCenter(QPointF(-0.01, 1.5));
    // SetZoomCenter may be given any point; the limits hold once UpdateGeometry has run. At zoom 2
    // half the image is visible, so each coordinate must stay within 0.25 to 0.75.
    g.UpdateGeometry();
    EXPECT_EQ(g.ZoomCenter(), QPointF(0.25, 0.75));
    EXPECT_EQ(g.VisibleRegion(), QRectF(0, 0.5, 0.5, 0.5));
    // The top of the view shows the image at 0.5 of its height, and 0.5 x 1600 = 800 pixels
    // therefore lie above the draw rectangle.
    EXPECT_EQ(g.TargetRect().topLeft(), QPointF(3, 3 - 800));
    // Not a number restarts in the middle.
    g.SetZoomCenter(QPointF(std::nan(""), 0.5));
    g.UpdateGeometry();
    EXPECT_EQ(g.ZoomCenter(), QPointF(0.5, 0.5));
}

TEST_F(StencilViewGeometryTest, MappingKeepsThePointerInsideTheContents)
{
    // MapToImage takes fractions of the contents, border included: 503 pixels from the left is
    // (503 - 53) / 900 = 0.5 of the image.
    const CStencilViewGeometry g = Placed(QSize(6000, 4000), QSizeF(1000, 600), 1.0f);
    // Contents 1006 x 606; the image lies at (53, 3) 900 x 600.
    EXPECT_EQ(g.MapToImage(QPointF(503.0 / 1006, 303.0 / 606)), QPointF(0.5, 0.5));
    EXPECT_EQ(g.MapToImage(QPointF(0, 0)), QPointF(-53.0 / 900, -3.0 / 600)) << "left of the image: below 0";
    EXPECT_EQ(g.VisibleRegion(), QRectF(0, 0, 1, 1)) << "the whole image is seen";
}

TEST_F(StencilViewGeometryTest, OpeningZoom)
{
    // A hint above 1 opens a tenth larger, 1.1 x 1.6667 = 1.8333, while a hint of 1 opens at
    // exactly 1. The last case shows that the hint itself is not limited by MaxZoom, only the zoom
    // set from it.
    struct SCase
    {
        QSize image;
        QSizeF draw;
        float hint, zoom;
    };
    const SCase cases[] = {
        {QSize(6000, 4000), QSizeF(1200, 800), 1.0f, 1.0f},
        {QSize(600, 400), QSizeF(1200, 800), 1.0f, 1.0f}, // 666.67 / 800 < 1
        {QSize(300, 200), QSizeF(600, 400), 666.6667f / 400, 1.1f * 666.6667f / 400},
        {QSize(30, 20), QSizeF(600, 400), 666.6667f / 400, 1.0f}, // MaxZoom 1 wins
    };
    for (const SCase &c : cases)
    {
        CStencilViewGeometry g = Placed(c.image, c.draw, 1.0f);
        EXPECT_FLOAT_EQ(g.InitialZoomHint(), c.hint) << c.image.width();
        g.InitZoom();
        EXPECT_FLOAT_EQ(g.Zoom(), c.zoom) << c.image.width();
    }
}

TEST_F(StencilViewGeometryTest, SliderWheelAndPan)
{
    CStencilViewGeometry g = Placed(QSize(6000, 4000), QSizeF(1200, 800), 1.0f);
    // Logarithmic: the middle of the slider is the square root of MaxZoom 50.
    g.SetZoomFromSlider(0.5f);
    EXPECT_NEAR(g.Zoom(), std::sqrt(50.0f), 1e-3);
    EXPECT_NEAR(g.ZoomSliderPosition(), 0.5f, 1e-5);
    // Positions past the end of the slider stop at MaxZoom.
    g.SetZoomFromSlider(2.0f);
    EXPECT_FLOAT_EQ(g.Zoom(), 50.0f);
    EXPECT_FLOAT_EQ(g.ZoomSliderPosition(), 1.0f);

    g.SetZoomClamped(1.0f);
    g.ApplyWheelZoom(1.0f / 1.1f);
    EXPECT_EQ(g.Zoom(), 1.0f) << "never below the whole image";
    g.ApplyWheelZoom(1.1f);
    EXPECT_FLOAT_EQ(g.Zoom(), 1.1f);
    // ApplyWheelZoom updates the placement itself, 1.1 x 1200 = 1320, without the UpdateGeometry
    // call that SetZoomClamped needs.
    EXPECT_FLOAT_EQ(g.TargetRect().width(), 1320.0f) << "placed again";

    // At zoom 2 a step of a quarter of the contents moves the centre an eighth.
    g.SetZoomClamped(2.0f);
    g.UpdateGeometry();
    // A positive step moves the centre towards the left: 0.5 - 0.25 / 2 = 0.375, still inside the
    // limits of zoom 2.
    g.Pan(QPointF(0.25, 0));
    EXPECT_DOUBLE_EQ(g.ZoomCenter().x(), 0.375);
    EXPECT_DOUBLE_EQ(g.ZoomCenter().y(), 0.5);
}
} // namespace
} // namespace StencilViewGeometry_test
