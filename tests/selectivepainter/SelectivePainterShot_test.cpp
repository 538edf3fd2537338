// The painter window on a Full HD desktop: 1728 x 972, the tool bar and the
// centre on the left, the right-hand column with the close button at its
// foot, everything inside the window. With VORNEL_SHOT_DIR set, the window's
// picture is written there as "selective_painter.png" (run it under Xvfb
// with QT_QPA_PLATFORM=xcb to see what a user sees).
#include "selectivepainter/SelectivePainter.h"

#include "selectivepainter/SePa_PageControls.h"
#include "selectivepainter/SePa_PaintControls.h"
#include "selectivepainter/SePa_WindowPanels.h"

#include "app/desktop/DesktopFunctions.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"

#include <QDir>
#include <QIcon>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace SelectivePainterShot_test
{
namespace
{
class CFullHdScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return Geometry(); }
};

QRect RectIn(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}
} // namespace

TEST(SelectivePainterShot, TheWindowAtFullHd)
{
    testsupport::EnsureEngineStarted();
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope width(1920);
    CFullHdScreen screen;
    IDesktopScreen::Install(&screen);
    const QString previousTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    testsupport::CRecordingDockHost host;
    {
        auto window = std::make_unique<CSelectivePainter>(nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(50);

        EXPECT_EQ(window->size(), QSize(1728, 972));
        const QRect inside = window->rect();
        const QRect tools = RectIn(window->PaintControls(), window.get());
        const QRect centre = RectIn(window->CentralControls(), window.get());
        const QRect page = RectIn(window->PageControls(), window.get());
        const QRect close = RectIn(window->PageControls()->CloseButton(), window.get());
        for (const QRect &r : {tools, centre, page, close})
            EXPECT_TRUE(inside.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_TRUE(window->PageControls()->CloseButton()->isVisible());
        EXPECT_EQ(page.width(), 360);
        // The tool bar sits above the centre; the right column beside both,
        // its close button at the foot.
        EXPECT_LE(tools.bottom(), centre.top());
        EXPECT_GT(page.left(), centre.right());
        EXPECT_GT(page.top(), inside.height() / 2);

        const QString folder = qEnvironmentVariable("VORNEL_SHOT_DIR");
        if (!folder.isEmpty())
        {
            QDir().mkpath(folder);
            EXPECT_TRUE(window->grab().toImage().save(folder + QStringLiteral("/selective_painter.png")));
        }
    }
    QIcon::setThemeName(previousTheme);
    IDesktopScreen::Install(nullptr);
}

} // namespace SelectivePainterShot_test
