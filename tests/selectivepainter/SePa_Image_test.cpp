// The painter's canvas: its layout in whole pixels, the zoom limits, steps
// and double click, the mappings to the picture, the brush position and
// outline area, the cursor, leaving, the mouse move's requests and the
// perspective guides drawn on a picture. The layout runs at the size the
// users meet (a view of 800 x 600, a picture of 4000 x 2000); the widget
// cases use a picture of 400 x 200 in a view of 80 x 60, which has the same
// proportions and zoom limits, on a desktop 1920 wide.
#include "SePaFakeWindow.h"

#include "selectivepainter/SePa_Image.h"
#include "selectivepainter/SePa_ImageLayout.h"

#include "gui/toolkit/GlobalCursorPos.h"
#include "gui/toolkit/MainWindowServices.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace SePa_Image_test
{
namespace
{
// Only the four inputs are set here; SePa_Relayout derives the other fields and also corrects
// fPntCenterRel in place, so a test reads back the centre that was really used.
SSePa_ImageLayout Layout(const QRect &draw, const QSize &picture, float zoom, const QPointF &center)
{
    SSePa_ImageLayout layout;
    layout.rectDraw = draw;
    layout.sizePicture = picture;
    layout.fZoom = zoom;
    layout.fPntCenterRel = center;
    SePa_Relayout(layout);
    return layout;
}

// The expected values are fractions of the picture, 0 to 1, not pixels, which is why the tolerance
// can be this small.
void ExpectArea(const Helper::CRectF &area, double x, double y, double w, double h)
{
    EXPECT_NEAR(area.x, x, 1e-9);
    EXPECT_NEAR(area.y, y, 1e-9);
    EXPECT_NEAR(area.width, w, 1e-9);
    EXPECT_NEAR(area.height, h, 1e-9);
}

// sendEvent delivers before it returns, so a test can check the result at once. The event carries
// no pressed button, so a pan in these tests depends on BeginDrag alone. The position may lie
// outside the widget.
void SendMove(QWidget *widget, const QPoint &position)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(position), widget->mapToGlobal(QPointF(position)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void SendDoubleClick(QWidget *widget, Qt::MouseButton button, const QPoint &position)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(position), widget->mapToGlobal(QPointF(position)),
                      button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The delta goes into the angle delta, where 120 is one notch and a positive value turns away from
// the user; the pixel delta stays null.
void SendWheel(QWidget *widget, const QPoint &position, int delta)
{
    QWheelEvent event(QPointF(position), widget->mapToGlobal(QPointF(position)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void SendLeave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// The window and the result must be filled before the view is shown, because Show renders the
// display image from them. The view holds a pointer to m_Window and is destroyed first, while the
// window and the simulated screen width still exist.
class SePaImage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        m_pScreen = std::make_unique<testsupport::CScreenWidthScope>(1920);
        SetResult({400, 200}, 2000);
        m_Window.m_Brush.InitRange(SePa_BrushSizeMaxFor(400, 200));
        m_pView = std::make_unique<CSePa_Image>(&m_Window, nullptr);
        Show({80, 60});
    }
    void TearDown() override
    {
        // Drops the cursor position a test may have set, so that it does not carry over into the
        // next test.
        SetGlobalCursorPos(std::nullopt);
        m_pView.reset();
        m_pScreen.reset();
    }
    // The painter's result (what the canvas shows) and the main window's
    // current result, both a flat grey.
    void SetResult(const QSize &size, uint16_t value)
    {
        Helper::CRGB48Buffer &result = m_Window.m_Painter.ResultImage();
        result.Create(size, Helper::eCP_ON_CREATE);
        // Three 16-bit values per pixel. The cast comes first so that the whole product is
        // computed in size_t.
        std::fill_n(result.GetData(), size_t(size.width()) * size.height() * 3, value);
        m_Host.m_ResultImage.assign(size_t(size.width()) * size.height() * 3, value);
        m_Host.m_iResultWidth = size.width();
        m_Host.m_iResultHeight = size.height();
    }
    void Show(const QSize &size)
    {
        // The expected pixel numbers hold only for exactly this size, so it is checked once the
        // window is exposed. A failed ASSERT leaves only this helper; a test that calls it again
        // goes on to its own checks.
        m_pView->resize(size);
        m_pView->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pView.get()));
        ASSERT_EQ(m_pView->size(), size);
        // Rendered explicitly, so that picture and layout match the new size without waiting for
        // an event.
        m_pView->RenderDisplayImage();
    }
    void SetMode(int mode, int block = eBLOCK_NONE)
    {
        // Calling this without a block also ends a stroke that an earlier call left open.
        m_Window.m_Painter.SetActive(mode, -1);
        m_Window.m_Painter.SetBlock(block);
    }

    std::unique_ptr<testsupport::CScreenWidthScope> m_pScreen;
    testsupport::CRecordingDockHost m_Host;
    CSePaFakeWindow m_Window;
    std::unique_ptr<CSePa_Image> m_pView;
};
} // namespace

TEST(SePaImageLayout, PlacesTheZoomedPictureAndKeepsTheViewInsideIt)
{
    const QRect view(0, 0, 800, 600);
    const QSize picture(4000, 2000);
    {
        SCOPED_TRACE("zoom 1: fitted and centred");
        // The fit takes the smaller ratio, min(800/4000, 600/2000) = 0.2, giving 800 x 400 with
        // (600 - 400)/2 = 100 pixels free above. The pan factors are view over shown picture:
        // 800/800 = 1 and 600/400 = 1.5.
        const SSePa_ImageLayout l = Layout(view, picture, 1.0f, {0.5, 0.5});
        EXPECT_EQ(l.rectImage, QRect(0, 100, 800, 400));
        ExpectArea(l.fRectZoomAera, 0, 0, 1, 1);
        EXPECT_FLOAT_EQ(l.fScale, 0.2f);
        EXPECT_DOUBLE_EQ(l.fPanFactorX, 1.0);
        EXPECT_DOUBLE_EQ(l.fPanFactorY, 1.5);
        EXPECT_EQ(l.fPntCenterRel, QPointF(0.5, 0.5));
    }
    {
        SCOPED_TRACE("zoom 5 at the left edge: the centre stops where the view meets the picture's edge");
        // The scale is 0.2 x 5 = 1, so the view covers 800/4000 = 0.2 of the width and 600/2000 =
        // 0.3 of the height. The centre can come no nearer to the left edge than half of that,
        // 0.1. Vertically the area starts at 0.5 - 0.15 = 0.35 and the picture at 300 - 0.5 x 2000
        // = -700.
        const SSePa_ImageLayout l = Layout(view, picture, 5.0f, {0.0, 0.5});
        EXPECT_NEAR(l.fPntCenterRel.x(), 0.1, 1e-12);
        EXPECT_NEAR(l.fPntCenterRel.y(), 0.5, 1e-12);
        EXPECT_EQ(l.rectImage, QRect(0, -700, 4000, 2000));
        ExpectArea(l.fRectZoomAera, 0, 0.35, 0.2, 0.3);
        EXPECT_FLOAT_EQ(l.fScale, 1.0f);
    }
    {
        SCOPED_TRACE("zoom 5 beyond the bottom right corner");
        // The limits mirror those at the other edges: 1 - 0.2/2 = 0.9 across and 1 - 0.3/2 = 0.85
        // down.
        const SSePa_ImageLayout l = Layout(view, picture, 5.0f, {1.5, 1.0});
        EXPECT_NEAR(l.fPntCenterRel.x(), 0.9, 1e-12);
        EXPECT_NEAR(l.fPntCenterRel.y(), 0.85, 1e-12);
        EXPECT_EQ(l.rectImage.right(), view.right());
        EXPECT_EQ(l.rectImage.bottom(), view.bottom());
    }
    {
        SCOPED_TRACE("a taller picture is centred across");
        // Here the height decides: min(800/400, 600/400) = 1.5 gives 600 x 600, with 100 pixels
        // free on either side. The fit enlarges small pictures too.
        const SSePa_ImageLayout l = Layout(view, QSize(400, 400), 1.0f, {0.2, 0.2});
        EXPECT_EQ(l.rectImage, QRect(100, 0, 600, 600));
        EXPECT_EQ(l.fPntCenterRel, QPointF(0.5, 0.5)) << "no zoom, no off-centre view";
    }
    // An empty view, an empty picture and a zoom of 0 each give an empty rectangle and area, but a
    // scale of 1 rather than 0.
    for (const SSePa_ImageLayout &l : {Layout(QRect(), picture, 1.0f, {0.5, 0.5}),
                                       Layout(view, QSize(), 1.0f, {0.5, 0.5}), Layout(view, picture, 0.0f, {0.5, 0.5})})
    {
        SCOPED_TRACE("nothing to show: the neutral results");
        EXPECT_TRUE(l.rectImage.isEmpty());
        EXPECT_EQ(l.fScale, 1.0f);
        ExpectArea(l.fRectZoomAera, 0, 0, 0, 0);
    }
}

TEST(SePaImageLayout, MapsWidgetPointsToThePicture)
{
    const QRect contents(0, 0, 800, 600);
    const QRect image(0, 100, 800, 400);
    const QSize picture(4000, 2000);
    struct Case
    {
        QPoint point;
        QPointF rel;
        QPoint pixel;
        const char *why;
    };
    // Relative values are measured from the picture's corner and may leave 0 to 1; only the pixel
    // is clamped. (400, 50) gives (50 - 100)/400 = -0.125, hence row 0. For (799, 599) the
    // expected values are 798/800 = 0.9975 and (598 - 100)/400 = 1.245, so the last column and row
    // of the contents count as the ones before them; 0.9975 x 4000 = 3990.
    const Case cases[] = {
        {{0, 100}, {0.0, 0.0}, {0, 0}, "the picture's top left corner"},
        {{400, 50}, {0.5, -0.125}, {2000, 0}, "above the picture: negative, clamped to the first row"},
        {{799, 599}, {0.9975, 1.245}, {3990, 1999}, "below it: clamped to the last row"},
        {{-1, 300}, {-1.0, -1.0}, {-1, -1}, "a negative coordinate is no point"},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.why);
        const QPointF rel = SePa_MapToImageRel(c.point, contents, image);
        EXPECT_NEAR(rel.x(), c.rel.x(), 1e-9);
        EXPECT_NEAR(rel.y(), c.rel.y(), 1e-9);
        EXPECT_EQ(SePa_MapToImagePixel(c.point, contents, image, picture), c.pixel);
    }
    EXPECT_EQ(SePa_MapToImageRel({10, 10}, contents, QRect()), QPointF(-1, -1)) << "nothing shown";
    EXPECT_EQ(SePa_MapToImagePixel({10, 10}, contents, image, QSize()), QPoint(-1, -1)) << "no picture";
}

TEST(SePaImageLayout, BrushAreaAndGuideOpacity)
{
    SSePa_BrushArea brush;
    brush.iBrushSize = 60;
    brush.fBrushSizeRel = 60.0f / 1414.0f;
    brush.pntViewPos = QPoint(300, 200);
    brush.pntImagePos = QPoint(1500, 500);
    brush.imgPreview = QImage(4, 4, QImage::Format_ARGB32);
    brush.bValid = true;
    // The square is centred on the view position: 300 - 10 and 200 - 10.
    EXPECT_EQ(SePa_BrushOutlineRect(brush, 0.2f), QRect(290, 190, 20, 20)) << "(60 + 40) x 0.2 round the brush";
    // bValid stays true; the missing preview alone is enough to leave the brush without an area.
    brush.imgPreview = QImage();
    EXPECT_TRUE(SePa_BrushOutlineRect(brush, 0.2f).isEmpty()) << "an invalid brush has no area";

    struct Case
    {
        int distance;
        float opacity;
    };
    // The values follow (distance - 50)/100, held between 0 and 0.5: 60 gives 0.1, 75 gives 0.25,
    // and from 100 on the opacity no longer grows.
    for (const Case &c : {Case{400, 0.5f}, Case{100, 0.5f}, Case{75, 0.25f}, Case{60, 0.1f}, Case{50, 0.0f},
                          Case{0, 0.0f}})
    {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(SePa_GuideOpacity(c.distance), c.opacity, 1e-6);
    }
}

TEST_F(SePaImage, ZoomLimitsAndSteps)
{
    // The fit is 80/400 = 0.2. One picture pixel per screen pixel therefore needs zoom 1/0.2 = 5,
    // and at the largest zoom of 50 a picture pixel covers 10 screen pixels.
    EXPECT_EQ(m_pView->ImageRect(), QRect(0, 10, 80, 40));
    EXPECT_FLOAT_EQ(m_pView->GetScale(), 0.2f);
    EXPECT_FLOAT_EQ(m_pView->GetMaxZoom(), 50.0f);
    EXPECT_FLOAT_EQ(m_pView->GetZoomForPixelRatio(1.0f), 5.0f);
    EXPECT_EQ(m_pView->GetZoomFraction(), 0.0f);

    QSignalSpy areas(m_pView.get(), &CSePa_Image::SigSetZoomAera);
    QSignalSpy updates(m_pView.get(), &CSePa_Image::SigUpdate);
    m_pView->OnZoomOut();
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 1.0f) << "no zoom below the fitted view";
    // The fraction is logarithmic: zoom = max to the power of the fraction, so ln 5 / ln 50 =
    // 0.4114 stands for zoom 5, and 0 and 1 stand for zoom 1 and 50.
    m_pView->SetZoomFraction(std::log(5.0f) / std::log(50.0f));
    EXPECT_NEAR(m_pView->GetZoom(), 5.0f, 1e-4);
    EXPECT_NEAR(m_pView->GetZoomFraction(), 0.4114, 1e-4);
    m_pView->SetZoom(m_pView->GetCenterRel(), 50.0f);
    m_pView->OnZoomIn();
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 50.0f) << "nor beyond the largest";
    EXPECT_FLOAT_EQ(m_pView->GetZoomFraction(), 1.0f);
    // The four zoom calls above add up to four area signals.
    ASSERT_EQ(areas.size(), 4);
    const auto area = areas.last().at(0).value<Helper::CRectF>();
    // At zoom 50 the picture is 80 x 50 = 4000 pixels wide, of which the view shows 80.
    EXPECT_NEAR(area.width, 80.0 / 4000.0, 1e-9) << "the radar learns the visible part";

    // What a zoom asks of the window depends on the armed tool.
    struct Case
    {
        int mode;
        quint32 flags;
    };
    for (const Case &c : {Case{eMODE_NONE, 0u}, Case{eMODE_SMOOTH, 0x04u}, Case{eMODE_PICK, 0x08u}, Case{eMODE_FILL, 0u}})
    {
        SetMode(c.mode);
        // Cleared after the mode change, so that the count covers the wheel step alone.
        updates.clear();
        m_pView->OnWheel(-120);
        ASSERT_EQ(updates.size(), 1);
        EXPECT_EQ(updates[0].at(0).toUInt(), c.flags) << c.mode;
    }
}

TEST_F(SePaImage, DoubleClickZoomsToOneToOneOnThePictureAndBack)
{
    // At zoom 1 the picture starts at y = 10, so y = 5 lies above it.
    SendDoubleClick(m_pView.get(), Qt::LeftButton, {40, 5});
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 1.0f) << "above the picture nothing happens";
    // Relative to the picture this is 20/80 = 0.25 and (30 - 10)/40 = 0.5. At zoom 5 the centre
    // may range from 0.1 to 0.9 across, so 0.25 is not pushed aside.
    SendDoubleClick(m_pView.get(), Qt::LeftButton, {20, 30});
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 5.0f);
    EXPECT_NEAR(m_pView->GetCenterRel().x(), 0.25, 1e-2) << "zoomed there";
    EXPECT_NEAR(m_pView->GetCenterRel().y(), 0.5, 1e-2);
    const QPointF center = m_pView->GetCenterRel();
    // At zoom 5 the picture fills the whole view, so this point lies on it, although at zoom 1 it
    // would be below.
    SendDoubleClick(m_pView.get(), Qt::RightButton, {70, 50});
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 1.0f);
    EXPECT_EQ(m_pView->GetCenterRel(), QPointF(0.5, 0.5)) << "the fitted view centres the picture again";
    m_pView->SetZoom(center, 5.0f);
    // This takes a position relative to the picture, not a widget point. On the way back to 1 it
    // has no effect on the result.
    m_pView->OnDoubleClick(QPointF(0.9, 0.9));
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 1.0f) << "any zoom but 1 goes back to 1";

    SetMode(eMODE_ADD);
    SendDoubleClick(m_pView.get(), Qt::LeftButton, {20, 30});
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 1.0f) << "the left button paints in a brush mode";
    SendDoubleClick(m_pView.get(), Qt::RightButton, {20, 30});
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 5.0f);
}

TEST_F(SePaImage, APerspectivePickBlocksTheZoomStepsButNotZoomMin)
{
    // Zoom 5 leaves room in both directions, so a step that got through would show either way.
    m_pView->SetZoom({0.5, 0.5}, 5.0f);
    m_Window.m_iPerspectivePick = 1;
    m_pView->OnZoomIn();
    m_pView->OnZoomOut();
    m_pView->OnWheel(120);
    m_pView->OnZoom1To1();
    SendWheel(m_pView.get(), {40, 30}, -120);
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 5.0f);
    m_pView->OnZoomMin();
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 1.0f);
    m_Window.m_iPerspectivePick = 0;
    // With the pick over, the same event works again: one notch up takes zoom 1 to 1.1.
    SendWheel(m_pView.get(), {40, 30}, 120);
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 1.1f);
    EXPECT_EQ(m_pView->BrushPos(), QPoint(40, 30)) << "the wheel moves the brush first";
}

TEST_F(SePaImage, PanningMovesThePictureWithTheMouseAndStopsAtTheEdge)
{
    m_pView->SetZoom({0.5, 0.5}, 5.0f);
    m_pView->BeginDrag({40, 30});
    SendMove(m_pView.get(), {30, 30});
    // At zoom 5 the picture is 80 x 5 = 400 pixels wide, so dragging 10 pixels to the left moves
    // the centre right by 10/400 = 0.025.
    EXPECT_NEAR(m_pView->GetCenterRel().x(), 0.5 + 10.0 / 80.0 / 5.0, 1e-6);
    SendMove(m_pView.get(), {0, 30});
    // A position of -1000 counts as 0, so the drag stays at 40 pixels in total and the centre at
    // 0.6.
    SendMove(m_pView.get(), {-1000, 30});
    EXPECT_NEAR(m_pView->GetCenterRel().x(), 0.5 + 40.0 / 80.0 / 5.0, 1e-6)
        << "the position counts only within the view";
    m_pView->EndDrag();
    m_pView->BeginDrag({79, 30});
    // Each round drags 79 pixels, or 79/400 = 0.1975, and takes a new grip. From 0.6 the second
    // round already passes the limit of 0.9; the others check that the centre stays there.
    for (int i = 0; i < 6; ++i)
    {
        SendMove(m_pView.get(), {0, 30});
        m_pView->BeginDrag({79, 30});
    }
    EXPECT_NEAR(m_pView->GetCenterRel().x(), 0.9, 1e-6);
    EXPECT_EQ(m_pView->ImageRect().right(), 79) << "the picture's right edge at the view's";
}

TEST_F(SePaImage, BrushFollowsTheMouseAndAStrokeAlongTheBorder)
{
    m_pView->SetCursorPos({20, 30});
    EXPECT_EQ(m_pView->BrushPos(), QPoint(20, 30));
    // The picture covers rows 10 to 49, so y = 5 is beside it. Without an open stroke the brush is
    // dropped, not clamped.
    m_pView->SetCursorPos({20, 5});
    EXPECT_EQ(m_pView->BrushPos(), QPoint(-1, -1)) << "no brush beside the picture";
    SetMode(eMODE_ADD, eBLOCK_DRAW);
    m_pView->SetCursorPos({20, 5});
    EXPECT_EQ(m_pView->BrushPos(), QPoint(20, 10)) << "a stroke follows along the border";
    // Both coordinates are clamped to the picture's rectangle: x from -5 to 0, y from 70 to the
    // last row, 49.
    m_pView->SetCursorPos({-5, 70});
    EXPECT_EQ(m_pView->BrushPos(), QPoint(0, 49));
    // Moving the brush does not count as a press.
    EXPECT_EQ(m_pView->LastPressPos(), QPoint(-1, -1));
}

TEST_F(SePaImage, MouseMoveAsksForTheToolsUpdate)
{
    struct Case
    {
        int mode;
        int pick;
        int count;
        quint32 flags;
        const char *why;
    };
    const Case cases[] = {
        {eMODE_ADD, 0, 1, 0x24, "brush preview and only its area repainted"},
        {eMODE_PICK, 0, 1, 0x08, "the pick preview"},
        {eMODE_FILL, 0, 1, 0, "a plain repaint"},
        {eMODE_NONE, 0, 0, 0, "nothing to show"},
        {eMODE_NONE, 2, 1, 0, "the perspective line follows"},
    };
    QSignalSpy updates(m_pView.get(), &CSePa_Image::SigUpdate);
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.why);
        SetMode(c.mode);
        m_Window.m_iPerspectivePick = c.pick;
        updates.clear();
        // Each case sends the same position, so the request does not depend on the mouse having
        // moved to a new point.
        SendMove(m_pView.get(), {20, 30});
        ASSERT_EQ(updates.size(), c.count);
        // With no signal there is no first entry to read.
        if (c.count)
        {
            EXPECT_EQ(updates[0].at(0).toUInt(), c.flags);
        }
    }
    EXPECT_EQ(m_pView->MousePos(), QPoint(20, 30));
    SendMove(m_pView.get(), {20, 55});
    EXPECT_EQ(m_pView->MousePos(), QPoint(-1, -1)) << "below the picture";
}

TEST_F(SePaImage, BrushAreaAndLeavingWithAStrokeOpen)
{
    SetMode(eMODE_ADD);
    m_pView->SetCursorPos({40, 30});
    // The outline is computed by the update, not by moving the brush, so BrushRectNew can be read
    // only after it.
    m_pView->Update(0x04);
    const SSePa_BrushArea &brush = m_Window.m_Painter.GetBrushArea();
    ASSERT_TRUE(brush.IsValid());
    const int a = int(std::lround((brush.iBrushSize + 40) * 0.2));
    EXPECT_EQ(m_pView->BrushRectNew().size(), QSize(a, a));
    // The region to repaint is 2 pixels larger than the outline on each side.
    EXPECT_EQ(m_pView->GetBrushRegion().boundingRect(), m_pView->BrushRectNew().adjusted(-2, -2, 2, 2));

    // An open stroke changes what leaving does: the brush stays and a plain repaint is asked for.
    // With the block removed below, the brush goes and the request is for its preview.
    m_Window.m_Painter.SetBlock(eBLOCK_DRAW);
    QSignalSpy updates(m_pView.get(), &CSePa_Image::SigUpdate);
    SendLeave(m_pView.get());
    EXPECT_EQ(m_pView->BrushPos(), QPoint(40, 30)) << "the stroke keeps its brush";
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0].at(0).toUInt(), 0u);

    m_Window.m_Painter.SetBlock(eBLOCK_NONE);
    updates.clear();
    SendLeave(m_pView.get());
    EXPECT_EQ(m_pView->BrushPos(), QPoint(-1, -1));
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0].at(0).toUInt(), 0x04u);
    // Leaving has cleared the position, but the outline rectangle follows only with this update.
    m_pView->Update(0x04);
    EXPECT_TRUE(m_pView->BrushRectNew().isEmpty()) << "no brush, no outline";
}

TEST_F(SePaImage, PickAndFillCursorsOverThePictureOnly)
{
    // Override cursors belong to the whole application. One left over from elsewhere would make
    // the later checks for none meaningless.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    SetMode(eMODE_PICK);
    // UpdateCursorShape works from the global cursor position, so the test sets that position
    // instead of sending a mouse move.
    SetGlobalCursorPos(m_pView->mapToGlobal(QPoint(40, 30)));
    m_pView->UpdateCursorShape();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), MainWindowServices::Get().pipetteCursor().shape());
    SetMode(eMODE_FILL);
    m_pView->UpdateCursorShape();
    // The second call checks for stacking: had it pushed another cursor, taking one back would
    // still leave one, and the check beside the picture would fail.
    m_pView->UpdateCursorShape();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor) << "changed, not stacked";
    SetGlobalCursorPos(m_pView->mapToGlobal(QPoint(40, 5)));
    m_pView->UpdateCursorShape();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "beside the picture the cursor is the normal one";
    SetGlobalCursorPos(m_pView->mapToGlobal(QPoint(40, 30)));
    // Sets the cursor again first, so that hiding has something to give back.
    m_pView->UpdateCursorShape();
    m_pView->hide();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "hiding gives it back";
}

TEST_F(SePaImage, ShowingTheOriginalTakesTheMainWindowsResultAndKeepsTheZoom)
{
    // At zoom 2 the view shows half the width, so the centre may go down to 0.25 and 0.3 is kept
    // as given.
    m_pView->SetZoom({0.3, 0.5}, 2.0f);
    const QRect rect = m_pView->ImageRect();
    // Only the main window's result changes. The painter's stays at 2000, so the pixel tells which
    // source was rendered: 0xFF00 >> 8 = 0xFF against 2000 >> 8 = 7.
    std::fill(m_Host.m_ResultImage.begin(), m_Host.m_ResultImage.end(), uint16_t(0xFF00));
    m_pView->SetShowOriginal(true);
    m_pView->RenderDisplayImage();
    EXPECT_EQ(m_pView->Image().pixel(10, 10), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(m_pView->ImageRect(), rect);
    // A width of 0 stands for no result; the last picture must then stay, still white.
    m_Host.m_iResultWidth = 0;
    m_pView->RenderDisplayImage();
    EXPECT_EQ(m_pView->Image().pixel(10, 10), qRgb(0xFF, 0xFF, 0xFF)) << "no source leaves the picture";
    m_pView->SetShowOriginal(false);
    m_pView->RenderDisplayImage();
    EXPECT_EQ(m_pView->Image().pixel(10, 10), qRgb(2000 >> 8, 2000 >> 8, 2000 >> 8));
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 2.0f);
}

// The guides on a picture of 800 x 400 (view 800 x 600, picture rect from y
// 100 to 499) with a vertical pick 40 pixels below the top edge: the top
// side is too close for guides, the bottom side gets them at 0.5.
TEST_F(SePaImage, PerspectiveGuidesFadeNearAnEdgeAndNeedRoom)
{
    // The 400 x 200 picture is enlarged by 2 to fill the width.
    Show({800, 600});
    ASSERT_EQ(m_pView->ImageRect(), QRect(0, 100, 800, 400));
    m_Window.m_iPerspectivePick = 2;
    SendMove(m_pView.get(), {400, 140});
    // Paints into an image of the view's size, so single pixels can be read without a screen grab.
    // The mouse position and the switches are read at each call, so every change needs a new shot.
    const auto paint = [&]() {
        QImage target(m_pView->size(), QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::black);
        QPainter painter(&target);
        m_pView->Paint(painter);
        return target;
    };
    const auto grey = [](const QImage &image, int x, int y) { return qGreen(image.pixel(x, y)); };
    QImage shot = paint();
    const int dark = 2000 >> 8;
    EXPECT_EQ(grey(shot, 400, 140), 255) << "the picked line";
    // Guide 2 of each side halfway to its edge: at y = 140 + 0.5 x 359 =
    // 320 below, antialiased over rows 319 and 320, which share its
    // opacity of 0.5; at y = 120 above, not drawn at all.
    const auto guide = [&](const QImage &image, int y) {
        // Adding both rows and taking off the background twice gives the guide's whole light,
        // however it is split between them: 0.5 x (255 - 7) = 124.
        return grey(image, 400, y - 1) + grey(image, 400, y) - 2 * dark;
    };
    EXPECT_NEAR(guide(shot, 320), 124, 16);
    EXPECT_EQ(guide(shot, 120), 0) << "side 0, 40 pixels from the edge: no guide";
    // A row between two guides shows the bare picture, so the light measured above comes from a
    // line and not from a brighter area.
    EXPECT_EQ(grey(shot, 400, 330), dark);

    m_Window.m_bGuidesV = false;
    shot = paint();
    EXPECT_EQ(guide(shot, 320), 0) << "switched off in the mask panel";
    m_Window.m_bGuidesV = true;

    Show({600, 300});
    ASSERT_EQ(m_pView->ImageRect(), QRect(0, 0, 600, 300));
    // From y = 100 the bottom edge is 299 - 100 = 199 pixels away, far enough for an opacity of
    // 0.5. If the guide is missing, the reason is the height and not the distance.
    SendMove(m_pView.get(), {300, 100});
    shot = paint();
    EXPECT_EQ(grey(shot, 300, 100), 255);
    // The same measure in column 300. Halfway down is 100 + 0.5 x 199 = 199.5, so a guide would
    // fall on rows 199 and 200.
    const auto row = [&](int y) { return grey(shot, 300, y - 1) + grey(shot, 300, y) - 2 * dark; };
    EXPECT_EQ(row(200), 0) << "300 pixels high: only the line, no guide halfway down";
}

} // namespace SePa_Image_test
