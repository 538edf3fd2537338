// The stencil navigator: a 306 x 206 label showing a 3:2 image in 300 x 200
// at (3, 3), beside a stencil view of a 1200 x 800 draw rectangle. Its
// clicks move the view (connected as the window connects them) and its
// marker shows what the view shows.
#include "tools/stencil/StencilRadarLabel.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tools/stencil/StencilLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include <cmath>
#include <vector>

namespace StencilRadarLabel_test
{
namespace
{
class CFakeRadarWindow : public IStencilViewWindow
{
public:
    SImageView StencilImage() const override { return m_Image; }
    bool IsMouseOverWindow() const override { return false; }
    bool IsNewStencilMode() const override { return false; }
    bool ShowSources() const override { return false; }
    const QPixmap *GetPixmap(int index) override { return index == 1 ? &m_Original : nullptr; }
    SStencilSettings NewStencilTemplate() const override { return SStencilSettings(); }
    int Quality() const override { return 0; }

    // Nothing here reads the pixels: a small plane stands for the image,
    // whose size alone decides how far the view may zoom.
    std::vector<uint16_t> m_aPixels = std::vector<uint16_t>(3);
    SImageView m_Image{m_aPixels.data(), QSize(6000, 4000)};
    QPixmap m_Original;
};

class StencilRadarLabelTest : public ::testing::Test
{
protected:
    StencilRadarLabelTest()
    {
        m_Window.m_Original = QPixmap(300, 200);
        m_Window.m_Original.fill(Qt::black);
        m_View.resize(1206, 806);
        m_Radar.resize(306, 206);
        QObject::connect(&m_Radar, &CStencilPainterRadarLabel::SigSetZoomCenter, &m_View,
                         &CStencilLabel::OnSetZoomCenter);
        QObject::connect(&m_Radar, &CStencilPainterRadarLabel::SigWheel, &m_View, &CStencilLabel::OnWheel);
        QObject::connect(&m_View, &CStencilLabel::SigUpdate, [this] { m_View.UpdateGeometry(); });
        m_View.UpdateGeometry();
        m_Radar.UpdateGeometry();
    }
    void Zoom(float zoom)
    {
        m_View.SetZoomClamped(zoom);
        m_View.UpdateGeometry();
    }
    // The view keeps its centre in single precision.
    void ExpectCentre(double x, double y)
    {
        EXPECT_NEAR(m_View.ZoomCenter().x(), x, 1e-6);
        EXPECT_NEAR(m_View.ZoomCenter().y(), y, 1e-6);
    }
    void Send(QEvent::Type type, QPoint p, Qt::MouseButtons buttons)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(p), m_Radar.mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&m_Radar, &event);
    }

    QApplication &m_App = testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope m_Screen{1920};
    CFakeRadarWindow m_Window;
    CStencilLabel m_View{m_Window, nullptr};
    CStencilPainterRadarLabel m_Radar{m_Window, m_View, nullptr};
};

TEST_F(StencilRadarLabelTest, ClicksAndDragsMoveTheView)
{
    EXPECT_EQ(m_Radar.TargetRect(), QRectF(3, 3, 300, 200));
    Zoom(4.0f);
    // The image's centre.
    Send(QEvent::MouseButtonPress, QPoint(153, 103), Qt::LeftButton);
    EXPECT_EQ(m_View.ZoomCenter(), QPointF(0.5, 0.5));
    // Dragging follows; after the release moves do nothing.
    Send(QEvent::MouseMove, QPoint(93, 63), Qt::LeftButton);
    ExpectCentre(0.3, 0.3);
    Send(QEvent::MouseButtonRelease, QPoint(93, 63), Qt::NoButton);
    EXPECT_FALSE(m_Radar.IsDragging());
    Send(QEvent::MouseMove, QPoint(153, 103), Qt::NoButton);
    ExpectCentre(0.3, 0.3);
    // The margin: beyond the edge, which the view stops at.
    Send(QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton);
    EXPECT_EQ(m_Radar.MapToImage(QPoint(0, 0)), QPointF(-3.0 / 300, -3.0 / 200));
    EXPECT_EQ(m_View.ZoomCenter(), QPointF(0.125, 0.125));
    EXPECT_EQ(m_View.VisibleRegion().topLeft(), QPointF(0, 0));
}

TEST_F(StencilRadarLabelTest, TheWheelZoomsTheView)
{
    QWheelEvent event(QPointF(10, 10), m_Radar.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&m_Radar, &event);
    EXPECT_FLOAT_EQ(m_View.Zoom(), 1.1f);
}

// The white pixels of the navigator.
std::vector<QPoint> WhitePixels(const QImage &image)
{
    std::vector<QPoint> white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::white))
                white.push_back(QPoint(x, y));
    return white;
}

TEST_F(StencilRadarLabelTest, TheMarkerShowsTheVisibleRegion)
{
    // Zoom 1: the whole image.
    EXPECT_EQ(m_Radar.RelativeToWidget(m_View.VisibleRegion()), QRectF(3, 3, 300, 200));
    EXPECT_FALSE(WhitePixels(m_Radar.grab().toImage()).empty());

    // Zoom 50: the region is 6 x 4 pixels, less one each, too small for a
    // rectangle: a cross of 6 pixels about its centre.
    Zoom(50.0f);
    const QRectF region = m_Radar.RelativeToWidget(m_View.VisibleRegion());
    EXPECT_FLOAT_EQ(region.width(), 6.0f);
    EXPECT_FLOAT_EQ(region.height(), 4.0f);
    const std::vector<QPoint> white = WhitePixels(m_Radar.grab().toImage());
    ASSERT_FALSE(white.empty());
    const QPointF centre = region.adjusted(0, 0, -1, -1).center();
    bool diagonal = false;
    for (const QPoint &p : white)
    {
        EXPECT_LE(std::abs(p.x() - centre.x()), 4.0) << p.x() << "," << p.y();
        EXPECT_LE(std::abs(p.y() - centre.y()), 4.0) << p.x() << "," << p.y();
        diagonal = diagonal || (std::abs(p.x() - centre.x()) >= 2.0 && std::abs(p.y() - centre.y()) >= 2.0);
    }
    EXPECT_TRUE(diagonal) << "an X, not a dot";

    // Without the original picture nothing is drawn.
    m_Window.m_Original = QPixmap();
    EXPECT_TRUE(WhitePixels(m_Radar.grab().toImage()).empty());
}
} // namespace
} // namespace StencilRadarLabel_test
