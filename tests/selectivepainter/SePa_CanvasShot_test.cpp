// The painter window on a desktop of 1920 x 1080 with a 600 x 400 result:
// the canvas shows the whole picture fitted and centred, the radar its
// thumbnail with the frame around all of it. With VORNEL_SHOT_DIR set, the
// window's picture is written there as "painter_canvas.png" (run it under
// Xvfb with QT_QPA_PLATFORM=xcb to see what a user sees).
#include "selectivepainter/SelectivePainter.h"

#include "selectivepainter/SePa_Image.h"
#include "selectivepainter/SePa_Painter.h"
#include "selectivepainter/SePa_Radar.h"
#include "selectivepainter/SePa_WindowPanels.h"

#include "app/desktop/DesktopFunctions.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

namespace SePa_CanvasShot_test
{
namespace
{
class CShotScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return Geometry(); }
};

// Red across, green down, blue a checkerboard of 50-pixel squares.
void FillTestPicture(uint16_t *p, const QSize &size)
{
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x, p += 3)
        {
            p[0] = uint16_t(x * 65535 / size.width());
            p[1] = uint16_t(y * 65535 / size.height());
            p[2] = ((x / 50 + y / 50) % 2) ? 50000 : 10000;
        }
}
} // namespace

TEST(CanvasShot, ThePainterWindowShowsTheResultAndItsRadar)
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    testsupport::CScreenWidthScope width(1920);
    CShotScreen screen;
    IDesktopScreen::Install(&screen);
    testsupport::CRecordingDockHost host;
    const QSize size(600, 400);
    host.m_ResultImage.resize(size_t(size.width()) * size.height() * 3);
    FillTestPicture(host.m_ResultImage.data(), size);
    host.m_iResultWidth = size.width();
    host.m_iResultHeight = size.height();
    {
        CSelectivePainter window(nullptr);
        // What the painting runs will compute on opening: here the result
        // itself.
        Helper::CRGB48Buffer &result = window.Painter().ResultImage();
        result.Create(size, Helper::eCP_ON_CREATE);
        FillTestPicture(result.GetData(), size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        window.OnUpdate(3);

        CSePa_Image *canvas = window.CentralControls()->Image();
        ASSERT_TRUE(canvas->isVisible());
        const QRect draw = canvas->GetDrawRect();
        ASSERT_FALSE(draw.isEmpty());
        const QRect image = canvas->ImageRect();
        EXPECT_TRUE(draw.contains(image)) << "fitted into the canvas";
        EXPECT_TRUE(image.width() == draw.width() || image.height() == draw.height());
        EXPECT_LE(std::abs((image.left() - draw.left()) - (draw.right() - image.right())), 1) << "centred across";
        EXPECT_LE(std::abs((image.top() - draw.top()) - (draw.bottom() - image.bottom())), 1) << "and down";
        EXPECT_NEAR(double(image.width()) / image.height(), 1.5, 0.01);

        CSePa_Radar *radar = window.MainControls()->Radar();
        ASSERT_TRUE(radar->isVisible());
        EXPECT_FALSE(radar->pixmap().isNull());
        EXPECT_EQ(radar->ZoomAera(), (Helper::CRectF{0, 0, 1, 1}));

        // The radar follows the canvas's zoom.
        canvas->SetZoom({0.25, 0.25}, 4.0f);
        EXPECT_NEAR(radar->ZoomAera().width, 0.25, 0.01);

        const QPixmap shot = window.grab();
        const QPoint middle = canvas->mapTo(&window, image.center());
        EXPECT_NE(shot.toImage().pixel(middle), qRgb(0, 0, 0)) << "the picture is on screen";
        const QString folder = qEnvironmentVariable("VORNEL_SHOT_DIR");
        if (!folder.isEmpty())
        {
            QDir().mkpath(folder);
            EXPECT_TRUE(shot.save(folder + QStringLiteral("/painter_canvas.png")));
        }
    }
    IDesktopScreen::Install(nullptr);
}

} // namespace SePa_CanvasShot_test
