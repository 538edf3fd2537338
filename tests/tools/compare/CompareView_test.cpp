// The compare view over a stand-in window: what each update flag renders and
// lays out, the radar's clicks, the lens while dragging, and panning with the
// mouse. Fixture: an 800 x 600 view of a 1600 x 1200 processed image (red)
// and an 800 x 600 original (green), so the picture is navigable and the
// radar sits at the lower left (display type 1).
#include "tools/compare/CompareView.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>

#include <vector>

namespace CompareView_test
{

namespace
{
std::vector<uint16_t> Plain(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> pixels(size_t(w) * h * 3);
    for (size_t i = 0; i < pixels.size(); i += 3) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
    }
    return pixels;
}

class CStandInWindow : public ISuRe_CompareHost
{
public:
    SSuRe_CompareParams m_Params;
    SSuRe_ViewSettings m_Settings;
    SSuRe_CompareParams &CompareParams() override { return m_Params; }
    SSuRe_ViewSettings ViewSettings() const override { return m_Settings; }
};

struct SViewFixture
{
    QApplication &app = testsupport::EnsureGuiApplication();
    std::vector<uint16_t> original = Plain(800, 600, 0, 0xFFFF, 0);
    std::vector<uint16_t> processed = Plain(1600, 1200, 0xFFFF, 0, 0);
    CStandInWindow window;
    CSuRe_Image view{window, nullptr};

    explicit SViewFixture(bool withProcessed = true)
    {
        testsupport::EnsureEngineStarted();
        SSideBySide &r = window.m_Params.m_Render;
        r.source = original.data();
        r.sourceWidth = 800;
        r.sourceHeight = 600;
        r.enlarged = withProcessed ? processed.data() : nullptr;
        r.enlargedWidth = 1600;
        r.enlargedHeight = 1200;
        view.resize(800, 600);
        view.Init();
    }
    void Open() { view.Update(0x3E); }
    void Send(QEvent::Type type, const QPoint &p, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                             ? Qt::MouseButtons()
                                             : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(p), view.mapToGlobal(QPointF(p)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    void Click(const QPoint &p, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, p, button);
        Send(QEvent::MouseButtonRelease, p, button);
    }
    // A point on the radar thumbnail, `d` pixels inside its top-left corner.
    QPoint OnRadar(int d) const { return view.Layout().Radar().topLeft() + QPoint(d, d); }
};
} // namespace

TEST(CompareView, OpeningUsesTheStartCentreAndLaterLayoutsKeepTheUsersCentre)
{
    SViewFixture f;
    f.window.m_Params.m_fStartCenterU = 0.25f;
    f.window.m_Params.m_fStartCenterV = 0.75f;
    f.Open();
    EXPECT_NEAR(f.view.Layout().CenterU(), 0.25, 1e-6);
    EXPECT_NEAR(f.view.Layout().CenterV(), 0.75, 1e-6);
    // Every picture of the opening, the main one the visible part's size.
    EXPECT_EQ(f.view.MainImage().size(), f.view.Layout().Visible().size());
    EXPECT_EQ(f.view.RadarImage().size(), QSize(196, 147));
    EXPECT_EQ(f.view.BackgroundImage().size(), QSize(788, 588));
    EXPECT_FALSE(f.view.LensBackgroundImage().isNull());
    EXPECT_TRUE(f.view.IsNavigable());
    // The engine drew the processed image right of the split (type 1).
    EXPECT_EQ(f.view.MainImage().pixel(f.view.MainImage().width() - 1, 0), 0xFFFF0000u);
    EXPECT_EQ(f.view.MainImage().pixel(0, 0), 0xFF00FF00u);

    f.view.SetCenter(0.6, 0.4);
    f.view.Update(0x10);
    const QPoint moved = f.view.Layout().Offset();
    // 0x10 only re-renders: a new type is laid out only with 0x02.
    f.window.m_Settings.m_iDisplayType = 2;
    f.view.Update(0x10);
    EXPECT_EQ(f.view.Layout().Image().width(), 1600);
    EXPECT_EQ(f.view.Layout().Offset(), moved);
    f.view.Update(0x12);
    EXPECT_EQ(f.view.Layout().Image().width(), 3200);
    EXPECT_NEAR(f.view.Layout().CenterU(), 0.6, 1e-3);
    EXPECT_NEAR(f.view.Layout().CenterV(), 0.4, 1e-3);
}

TEST(CompareView, RadarJumpsOnlyFromTheThumbnail)
{
    SViewFixture f;
    f.Open();
    ASSERT_TRUE(f.view.Layout().IsRadarShown());
    const QPoint start = f.view.Layout().Offset();
    // The 6-pixel border: no jump, no picture drag.
    f.Send(QEvent::MouseButtonPress, f.OnRadar(-3));
    EXPECT_EQ(f.view.Layout().DragMode(), 0);
    f.Send(QEvent::MouseMove, f.OnRadar(-3) + QPoint(40, 0));
    f.Send(QEvent::MouseButtonRelease, f.OnRadar(-3));
    EXPECT_EQ(f.view.Layout().Offset(), start);
    // A double click there (after its press, which jumps) does not recentre.
    f.Click(f.OnRadar(5));
    const QPoint jumped = f.view.Layout().Offset();
    ASSERT_NE(jumped, start);
    f.Send(QEvent::MouseButtonDblClick, f.OnRadar(5));
    f.Send(QEvent::MouseButtonRelease, f.OnRadar(5));
    EXPECT_EQ(f.view.Layout().Offset(), jumped);
    // The thumbnail itself: jump, then the radar drag follows the mouse.
    f.Send(QEvent::MouseButtonPress, f.OnRadar(1));
    EXPECT_EQ(f.view.Layout().DragMode(), 2);
    EXPECT_NEAR(f.view.Layout().CenterU(), 1.0 / 196.0, 0.01);
    f.Send(QEvent::MouseMove, f.view.Layout().Radar().center());
    EXPECT_NEAR(f.view.Layout().CenterU(), 0.5, 0.01);
    f.Send(QEvent::MouseButtonRelease, f.view.Layout().Radar().center());
    EXPECT_EQ(f.view.Layout().DragMode(), 0);
}

TEST(CompareView, WithoutProcessedPixelsThereIsNoRadar)
{
    SViewFixture f(false);
    f.Open();
    EXPECT_TRUE(f.view.RadarImage().isNull());
    EXPECT_FALSE(f.view.Layout().IsRadarShown());
    // Nor is the main picture rendered.
    EXPECT_TRUE(f.view.MainImage().isNull());
}

TEST(CompareView, LensIsHiddenWhileDragging)
{
    SViewFixture f;
    f.window.m_Settings.m_bZoomEnabled = true;
    f.Open();
    // Right of the split the picture is the processed red.
    const QPoint p(600, 250);
    f.Send(QEvent::MouseMove, p);
    ASSERT_TRUE(f.view.IsLensShown());
    ASSERT_FALSE(f.view.LensImage().isNull());
    const QPoint border = f.view.Layout().LensFrame().topLeft() + QPoint(3, 3);
    const QColor framed = f.view.grab().toImage().pixelColor(border);
    EXPECT_NE(framed, QColor(Qt::red));
    f.Send(QEvent::MouseButtonPress, p);
    EXPECT_EQ(f.view.grab().toImage().pixelColor(border), QColor(Qt::red));
    f.Send(QEvent::MouseButtonRelease, p);
    EXPECT_EQ(f.view.grab().toImage().pixelColor(border), framed);
    // Leaving the widget hides it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&f.view, &leave);
    EXPECT_FALSE(f.view.IsLensShown());
}

TEST(CompareView, AnyButtonPansAndADoubleClickRecentres)
{
    SViewFixture f;
    f.Open();
    const QPoint start = f.view.Layout().Offset();
    const QPoint p(300, 300);
    f.Send(QEvent::MouseButtonPress, p, Qt::RightButton);
    f.Send(QEvent::MouseMove, p); // by (0, 0)
    EXPECT_EQ(f.view.Layout().Offset(), start);
    f.Send(QEvent::MouseMove, p + QPoint(25, 15));
    EXPECT_EQ(f.view.Layout().Offset(), start + QPoint(25, 15));
    f.Send(QEvent::MouseButtonRelease, p + QPoint(25, 15), Qt::RightButton);
    EXPECT_EQ(f.view.Layout().DragMode(), 0);
    f.Send(QEvent::MouseButtonDblClick, p);
    EXPECT_DOUBLE_EQ(f.view.Layout().CenterU(), 0.5);
    EXPECT_DOUBLE_EQ(f.view.Layout().CenterV(), 0.5);
    EXPECT_EQ(f.view.Layout().Offset(), start);
}

} // namespace CompareView_test
