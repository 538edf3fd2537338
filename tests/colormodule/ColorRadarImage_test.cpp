// The radar and the histogram of the colour window. The radar is checked
// alone over a wide source (thumbnail, bands, frame, cross, mapping, clean-up)
// and inside an open window, where its presses and wheel steer the view.
// The histogram draws the window's result buffer.
#include "colormodule/ColorRadarImage.h"

#include "app/desktop/DesktopFunctions.h"
#include "colormodule/ColorImage.h"
#include "colormodule/ColorImageLayout.h"
#include "colormodule/ColorModule.h"
#include "colormodule/ColorSidePanels.h"
#include "engine/pipeline/MP_EngineStart.h"
#include "gui/toolkit/ColorModuleBlock.h"
#include "gui/toolkit/HelperExceptions.h"
#include "tests/colormodule/FakeColorModuleWindow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace ColorRadarImage_test
{
using namespace ColorModule;

namespace
{
// Not a colour any of the pictures draws: pixels left at it were not painted.
const QRgb kUnpainted = qRgb(1, 2, 3);

// A mouse event as the radar receives it; the radar passes every event on
// to its parent, so QTest's "not accepted" warning would only be noise.
void SendMouse(QWidget *widget, QEvent::Type type, const QPoint &position, Qt::MouseButtons buttons)
{
    // A Qt move event has no button that caused it, so it carries NoButton, and the buttons still
    // held travel in the separate buttons argument.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(position), widget->mapToGlobal(QPointF(position)), button, buttons,
                      Qt::NoModifier);
    // sendEvent delivers the event before it returns, so callers can check signals and state
    // straight away without running an event loop.
    QApplication::sendEvent(widget, &event);
}

// Draws a widget into a picture pre-filled with the marker colour. DrawChildren leaves out the
// window background, so pixels the widget does not paint itself keep the marker.
QImage Render(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(kUnpainted);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The main window's result: a flat colour of the given size, or none.
class CSource
{
public:
    CSource()
    {
        // The callback refers to this object and its buffer, so the source must stay where it is
        // until its destructor takes the callback out again.
        SetPostProcessingResultSource([this](int &w, int &h) -> uint16_t * {
            w = m_iWidth;
            h = m_iHeight;
            return m_Pixels.empty() ? nullptr : m_Pixels.data();
        });
    }
    ~CSource() { SetPostProcessingResultSource(nullptr); }
    void Set(int width, int height, uint16_t r, uint16_t g, uint16_t b)
    {
        m_iWidth = width;
        m_iHeight = height;
        // Resizing may keep old values, but the loop below overwrites every pixel, so a source can
        // be set again with another size or colour.
        m_Pixels.resize(size_t(width) * size_t(height) * 3);
        for (size_t i = 0; i < m_Pixels.size(); i += 3)
        {
            m_Pixels[i] = r;
            m_Pixels[i + 1] = g;
            m_Pixels[i + 2] = b;
        }
    }
    // Empties the buffer, so the callback returns null together with a size of zero, just as if
    // the main window had no result.
    void Remove()
    {
        m_Pixels.clear();
        m_iWidth = m_iHeight = 0;
    }
    std::vector<uint16_t> m_Pixels;
    int m_iWidth = 0;
    int m_iHeight = 0;
};

// Tests the radar alone, with a fake window behind its panel. The panel owns the radar, so
// m_pRadar is valid until TearDown resets the panel.
class RadarImage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        m_pPanel = std::make_unique<CRadarControls>(&m_Window, nullptr);
        m_pRadar = m_pPanel->RadarImage();
        m_Source.Set(4000, 1000, 0xC000, 0x2000, 0x2000);
        // The capture stays open for the whole test and is ended after the panel is destroyed,
        // which keeps its log out of the output. Tests of this fixture must not start another one.
        testing::internal::CaptureStdout();
    }
    void TearDown() override
    {
        m_pPanel.reset();
        testing::internal::GetCapturedStdout();
    }

    testsupport::CScreenWidthScope m_Width{1920};
    testsupport::CFakeMainWindowServices m_Services;
    // Declared before the panel that receives its address, so it also outlives the panel.
    testsupport::CFakeWindow m_Window;
    CSource m_Source;
    std::unique_ptr<CRadarControls> m_pPanel;
    CRadarImage *m_pRadar = nullptr;
};
} // namespace

TEST_F(RadarImage, AWideSourceIsCentredBetweenEqualBands)
{
    ASSERT_EQ(m_pRadar->size(), QSize(414, 311));
    // The 4000 x 1000 source is four times as wide as it is high. At the contents width of 414
    // that gives 103.5 rows, rounded to 104.
    m_pRadar->UpdateImage();
    // The thumbnail is made at the contents size, then fitted inside the
    // 3-pixel border.
    EXPECT_EQ(m_pRadar->Image().size(), QSize(414, 104));
    const QRectF rect = m_pRadar->ImageRect();
    // 408 is the widget width of 414 less the 3-pixel border on both sides. The wide picture fills
    // the draw rectangle sideways and leaves its spare room above and below.
    EXPECT_DOUBLE_EQ(rect.width(), 408.0);
    EXPECT_DOUBLE_EQ(rect.left(), 3.0);
    // The draw rectangle ends at 311 - 3 = 308, so equal distances to 3 at the top and to 308 at
    // the bottom mean that the picture is centred.
    EXPECT_NEAR(rect.top() - 3.0, 308.0 - rect.bottom(), 1e-9) << "centred vertically in the draw rectangle";

    // On screen: background bands of equal height above and below the
    // thumbnail, which the white frame outlines at the fitted zoom.
    const QImage shot = Render(m_pRadar);
    // Column 207 is the middle of the widget, and row 1 lies well inside the upper band. Its
    // colour is taken as the background, since the style decides what that is.
    const QRgb background = shot.pixel(207, 1);
    EXPECT_NE(background, kUnpainted) << "the radar fills its contents with the style's background";
    // Walks down the middle column until the background ends. The height check stops the loop if
    // the whole column is background, and the second loop does the same from below.
    int top = 0;
    while (top < shot.height() && shot.pixel(207, top) == background)
        ++top;
    int bottom = 0;
    while (bottom < shot.height() && shot.pixel(207, shot.height() - 1 - bottom) == background)
        ++bottom;
    // The fitted picture is about 102 pixels high, which leaves a little over 100 for each band.
    // The limit of 90 leaves room for rounding.
    EXPECT_GT(top, 90);
    EXPECT_LE(std::abs(top - bottom), 1) << top << " / " << bottom;
    EXPECT_EQ(shot.pixel(207, top), qRgb(255, 255, 255)) << "the frame's top edge";
    // Row 155 is the middle of the 311 rows. The source's 0xC000 and 0x2000 correspond to 192 and
    // 32 in 8 bits, so the limits of 150 and 60 tolerate scaling losses.
    const QColor inside(shot.pixel(207, 155));
    EXPECT_GT(inside.red(), 150);
    EXPECT_LT(inside.green(), 60);
}

TEST_F(RadarImage, TheFrameCoversThePictureAndShrinksToACross)
{
    m_pRadar->UpdateImage();
    const QRectF rect = m_pRadar->ImageRect();
    // No zoom area has been set yet, so the frame has to enclose the whole thumbnail. Its right
    // and bottom edges sit one pixel further in, or the line would fall outside the picture.
    const QRectF whole = m_pRadar->GetZoomAreaRect();
    EXPECT_DOUBLE_EQ(whole.left(), rect.left());
    EXPECT_DOUBLE_EQ(whole.top(), rect.top());
    EXPECT_DOUBLE_EQ(whole.right(), rect.right() - 1.0) << "on the last pixel column";
    EXPECT_DOUBLE_EQ(whole.bottom(), rect.bottom() - 1.0);

    // A quarter of the picture: still a rectangle.
    m_pRadar->OnSetZoomArea(QRectF(0.5, 0.5, 0.25, 0.25));
    QRectF frame = m_pRadar->GetZoomAreaRect();
    QImage shot = Render(m_pRadar);
    // The left edge is sampled halfway down, away from the corners. The centre is checked next, to
    // show that the frame is an outline and not a filled area.
    const QPoint leftEdge(int(frame.left()), int(frame.center().y()));
    EXPECT_EQ(shot.pixel(leftEdge), qRgb(255, 255, 255));
    EXPECT_NE(shot.pixel(frame.center().toPoint()), qRgb(255, 255, 255));

    // Below 5 x 5 pixels an X marks the centre instead.
    m_pRadar->OnSetZoomArea(QRectF(0.5, 0.5, 0.01, 0.01));
    frame = m_pRadar->GetZoomAreaRect();
    // One hundredth of the picture is about 4 x 1 pixels. The assertion makes sure the frame
    // really is below the limit before the shape of the cross is judged.
    ASSERT_LT(frame.height(), 5.0);
    shot = Render(m_pRadar);
    const QPoint centre = frame.center().toPoint();
    EXPECT_EQ(shot.pixel(centre), qRgb(255, 255, 255));
    // Two pixels along the diagonal must be white, while two pixels straight right or straight up
    // must not. That tells an X from an upright cross and from a filled spot.
    EXPECT_EQ(shot.pixel(centre + QPoint(2, 2)), qRgb(255, 255, 255)) << "on a diagonal";
    EXPECT_NE(shot.pixel(centre + QPoint(2, 0)), qRgb(255, 255, 255));
    EXPECT_NE(shot.pixel(centre + QPoint(0, -2)), qRgb(255, 255, 255));
}

TEST_F(RadarImage, PressesMapBesideThePictureOutsideZeroToOne)
{
    m_pRadar->UpdateImage();
    const QRectF rect = m_pRadar->ImageRect();
    // The spies are connected before the first press so that each emitted signal is counted from
    // the start.
    QSignalSpy centres(m_pRadar, &CRadarImage::SigSetZoomCenter);
    QSignalSpy updates(m_pRadar, &CRadarImage::SigUpdate);

    SendMouse(m_pRadar, QEvent::MouseButtonPress, QPoint(207, 5), Qt::LeftButton);
    ASSERT_EQ(centres.size(), 1);
    const QPointF above = centres[0][0].toPointF();
    // With a left edge of 3 and a width of 408 this is (207 - 3) / 408 = 0.5. The horizontal
    // position is right even though the press lies above the picture.
    EXPECT_NEAR(above.x(), (207.0 - rect.left()) / rect.width(), 1e-9);
    EXPECT_LT(above.y(), 0.0) << "in the band above the thumbnail";
    EXPECT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 0u);

    // Row 300 lies below the thumbnail, which ends near row 207, so the relative height goes past
    // 1. The value is passed on unclamped.
    SendMouse(m_pRadar, QEvent::MouseMove, QPoint(100, 300), Qt::LeftButton);
    ASSERT_EQ(centres.size(), 2) << "a drag follows the mouse";
    EXPECT_GT(centres[1][0].toPointF().y(), 1.0);
    // The release has to end the drag. The move after it carries no held button and must not add a
    // third signal.
    SendMouse(m_pRadar, QEvent::MouseButtonRelease, QPoint(100, 300), Qt::NoButton);
    SendMouse(m_pRadar, QEvent::MouseMove, QPoint(120, 150), Qt::NoButton);
    EXPECT_EQ(centres.size(), 2) << "no drag after the release";

    // Past the widget the position is first clamped into its contents.
    EXPECT_DOUBLE_EQ(m_pRadar->MapToImageRel(QPointF(-50, 150)).x(), m_pRadar->MapToImageRel(QPointF(0, 150)).x());
}

TEST_F(RadarImage, WithoutASourceTheThumbnailStaysAndAfterCleanUpNothingPaints)
{
    m_pRadar->UpdateImage();
    // The cache key identifies the image data and changes when another image takes its place. An
    // equal key therefore shows that the thumbnail was kept, without comparing pixels.
    const qint64 key = m_pRadar->Image().cacheKey();
    const QRectF rect = m_pRadar->ImageRect();

    m_Source.Remove();
    m_pRadar->UpdateImage();
    EXPECT_EQ(m_pRadar->Image().cacheKey(), key);
    EXPECT_EQ(m_pRadar->ImageRect(), rect);

    m_pRadar->CleanUp();
    // CleanUp drops the picture, whereas an update without a source merely leaves it alone.
    // Afterwards such an update has nothing to keep and the image stays null.
    EXPECT_TRUE(m_pRadar->Image().isNull());
    m_pRadar->UpdateImage();
    EXPECT_TRUE(m_pRadar->Image().isNull()) << "still no source";
    const QImage shot = Render(m_pRadar);
    // Every seventh pixel in both directions is enough to notice painting, even of the background
    // alone. ASSERT stops at the first hit instead of reporting thousands.
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            ASSERT_EQ(shot.pixel(x, y), kUnpainted) << x << ", " << y;

    // The next opening starts over.
    m_pRadar->OnSetZoomArea(QRectF(0.2, 0.2, 0.1, 0.1));
    // Init must set the frame back to the whole picture, so the area left by the previous opening
    // does not carry over.
    m_pRadar->Init();
    EXPECT_EQ(m_pRadar->ZoomArea(), QRectF(0, 0, 1, 1));
}

TEST_F(RadarImage, ASourceTooThinForOnePixelThrows)
{
    // Scaled to the widget's width of 414, a single row out of 4000 columns would be about a tenth
    // of a pixel high, which rounds to none.
    m_Source.Set(4000, 1, 0, 0, 0);
    EXPECT_THROW(m_pRadar->UpdateImage(), Helper::CExceptionInvalidParameter);
}

// --- Histogram -------------------------------------------------------------

TEST(HistogrammImage, DrawsAllFourCurvesOfTheResult)
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    testsupport::CScreenWidthScope width(1920);
    testsupport::CFakeMainWindowServices services;
    testsupport::CFakeWindow window;
    // The inner block destroys the panel before this capture is read, so the log holds everything
    // the panel writes during its whole life.
    testing::internal::CaptureStdout();
    {
        CHistogrammControls panel(&window, nullptr);
        CHistogrammImage *histogram = panel.HistogramImage();
        // The fake window's result buffer has not been created yet. The update has to report this
        // and must not produce an empty graphic.
        EXPECT_FALSE(histogram->UpdateImage()) << "no result buffer";
        EXPECT_TRUE(histogram->Image().isNull());

        // Three separate channel distributions: red dark, green mid, blue
        // bright, each spread a little.
        const QSize size(300, 200);
        window.m_Buffer.Create(size, Helper::eCP_ON_CREATE);
        uint16_t *p = window.m_Buffer.GetData();
        for (int i = 0; i < size.width() * size.height(); ++i)
        {
            // The column number sets the spread, from 0 to 299 * 20 = 5980. Red covers 8000 to
            // 13980, green 28000 to 33980 and blue 50000 to 55980, so the ranges do not overlap
            // and all values fit in 16 bits.
            const int spread = (i % 300) * 20;
            p[3 * i] = uint16_t(8000 + spread);
            p[3 * i + 1] = uint16_t(28000 + spread);
            p[3 * i + 2] = uint16_t(50000 + spread);
        }
        ASSERT_TRUE(histogram->UpdateImage());
        const QImage image = histogram->Image();
        ASSERT_EQ(image.size(), QSize(414, 207)) << "drawn at the widget's size";
        int red = 0, green = 0, blue = 0, white = 0, grid = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                // The mask removes the alpha byte, so the comparisons below look at the colour
                // alone. Each comparison adds 1 for a match and 0 otherwise.
                const QRgb c = image.pixel(x, y) & 0xFFFFFF;
                red += c == 0xFF0000;
                green += c == 0x00FF00;
                blue += c == 0x0000FF;
                white += c == 0xFFFFFF;
                grid += c == 0x606060;
            }
        EXPECT_GT(red, 0);
        EXPECT_GT(green, 0);
        EXPECT_GT(blue, 0);
        EXPECT_GT(white, 0) << "the luminance curve";
        // Four inner lines of 207 pixels, each dotted at about half its length, come to 414. The
        // count has to be above that, with the border adding its share.
        EXPECT_GT(grid, 4 * 207 / 2) << "a dotted line at every fifth, not only the border";
        EXPECT_EQ(Render(histogram).pixel(0, 100), image.pixel(0, 100));

        // The result gone: the last graphic stays.
        const qint64 key = image.cacheKey();
        // Destroying the buffer makes the next update fail, yet the key must stay the same, since
        // the last graphic is kept until CleanUp.
        window.m_Buffer.Destroy();
        EXPECT_FALSE(histogram->UpdateImage());
        EXPECT_EQ(histogram->Image().cacheKey(), key);

        histogram->CleanUp();
        EXPECT_TRUE(histogram->Image().isNull());
        EXPECT_EQ(Render(histogram).pixel(200, 100), kUnpainted);
    }
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("ColorModule::CHistogrammImage::CleanUp()"), std::string::npos);
}

// --- Inside the window -------------------------------------------------------

namespace
{
// Fixes the desktop at 1200 x 800 for the real window, so its layout does not depend on the
// machine running the test.
class CDesktop : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1200, 800); }
    QRect AvailableGeometry() override { return Geometry(); }
};
} // namespace

TEST(RadarInWindow, PressesCentreTheViewAndTheWheelZoomsIt)
{
    testsupport::EnsureGuiApplication();
    MP_RegisterEngineStartHooks();
    testsupport::EnsureEngineStarted();
    testsupport::CScreenWidthScope width(1920);
    CDesktop desktop;
    // The desktop is installed before the window is built and withdrawn after the inner block has
    // destroyed the window, because it is a local object of this test.
    IDesktopScreen::Install(&desktop);
    testsupport::CFakeMainWindowServices services;
    testsupport::CScriptedDialogRunner runner;
    CSource source;
    source.Set(800, 200, 0x8000, 0x8000, 0x8000);
    // Set at the end of the scripted answer. It shows that the checks inside were reached, as they
    // would otherwise be silently left out.
    bool ran = false;
    {
        CColorModule window(nullptr);
        runner.Then([&](QDialog &dialog) {
            CRadarImage *radar = window.RadarControls()->RadarImage();
            CImage *view = window.ImageView();
            EXPECT_FALSE(radar->Image().isNull()) << "built when the window was shown";
            EXPECT_EQ(radar->ZoomArea(), QRectF(0, 0, 1, 1));

            // One wheel step of the view.
            const float before = view->GetZoom();
            // An angle of 120 is one notch of an ordinary mouse wheel. The event goes to the
            // radar, but the zoom is expected to change in the view.
            QWheelEvent wheel(QPointF(200, 150), radar->mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(radar, &wheel);
            EXPECT_FLOAT_EQ(view->GetZoom(), before * kZoomStepIn);
            // At zoom 4 the view shows just part of the picture, so its centre can move and the
            // edges can be reached by the press below.
            view->SetZoomParamRel(view->GetCenterRel(), 4.0f);

            // A press left of the thumbnail and in the band below it asks for
            // a centre outside the picture; the view keeps its left and
            // bottom edges in sight instead.
            const QPoint beside(1, 300);
            const QPointF asked = radar->MapToImageRel(QPointF(beside));
            // These two assertions confirm that the chosen point really lies left of and below the
            // thumbnail in this layout. The clamping checks would prove nothing otherwise.
            ASSERT_LT(asked.x(), 0.0);
            ASSERT_GT(asked.y(), 1.0);
            SendMouse(radar, QEvent::MouseButtonPress, beside, Qt::LeftButton);
            SendMouse(radar, QEvent::MouseButtonRelease, beside, Qt::NoButton);
            const QPointF centre = view->GetCenterRel();
            EXPECT_GT(centre.x(), 0.0);
            EXPECT_LE(centre.y(), 1.0);
            // The visible area is pushed back until its left edge is 0 and its bottom edge is 1.
            // The view thus stops at the corner nearest to the press.
            EXPECT_NEAR(view->ZoomArea().left(), 0.0, 1e-6);
            EXPECT_NEAR(view->ZoomArea().bottom(), 1.0, 1e-6);
            EXPECT_EQ(radar->ZoomArea(), view->ZoomArea()) << "the frame follows the view";
            ran = true;
            dialog.reject();
        });
        testing::internal::CaptureStdout();
        // Show runs the scripted answer above before it returns, so the log read next covers the
        // opening, the answer and the closing.
        window.Show();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("ColorModule::CRadarImage::CleanUp()"), std::string::npos);
        // The window object still exists here, so the null image results from closing it and not
        // from its destruction.
        EXPECT_TRUE(window.RadarControls()->RadarImage()->Image().isNull()) << "nothing kept between openings";
    }
    IDesktopScreen::Install(nullptr);
    EXPECT_TRUE(ran);
}

} // namespace ColorRadarImage_test
