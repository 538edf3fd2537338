// The supported-camera list as it opens on a 1920 x 1080 desktop, in the
// program's style sheet: the page view's size, both buttons visible below
// it and the whole window on the screen. With VORNEL_SHOT_DIR set, the
// window's picture is written there as "rawformat_1920.png" (run it under
// Xvfb with QT_QPA_PLATFORM=xcb to see what a user sees).
#include "app/desktop/DesktopFunctions.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PushButtons.h"
#include "raw/HDRRawformatWindow.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextBrowser>

namespace RawformatShot_test
{
namespace
{
class CFullHDScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return QRect(0, 0, 1920, 1040); }
};

// `widget`'s rectangle in `window`'s coordinates.
QRect InWindow(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}
} // namespace

TEST(RawformatShot, ShownOnAFullHDDesktop)
{
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope width(1920);
    CFullHDScreen screen;
    IDesktopScreen::Install(&screen);
    testsupport::CFakeMainWindowServices services;
    {
        HDRRawformatWindow window(nullptr);
        QFile sheet(QStringLiteral(":/styles/style_flat_zq.css"));
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        window.setStyleSheet(services.ReplaceStyleTokens(QString::fromUtf8(sheet.readAll())));
        window.show();
        QApplication::processEvents();

        EXPECT_EQ(window.m_pPageView->size(), QSize(1344, 672));
        const QRect view = InWindow(window.m_pPageView, &window);
        const QRect combo = InWindow(window.m_pMakerComboBox, &window);
        EXPECT_LT(combo.bottom(), view.top()) << "the filter above the page";
        for (const GUI::CPushButton *button : {window.m_pBrowserButton, window.m_pCloseButton})
        {
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_TRUE(button->isVisible());
            EXPECT_EQ(button->size(), QSize(126, 34));
            const QRect shown = InWindow(button, &window);
            EXPECT_TRUE(window.rect().contains(shown)) << "inside the window";
            EXPECT_GT(shown.top(), view.bottom()) << "below the page";
        }
        EXPECT_LT(InWindow(window.m_pBrowserButton, &window).right(), InWindow(window.m_pCloseButton, &window).left());
        EXPECT_LE(window.frameGeometry().width(), 1920);
        EXPECT_LE(window.frameGeometry().height(), 1080);

        const QByteArray shotDir = qgetenv("VORNEL_SHOT_DIR");
        if (!shotDir.isEmpty())
            window.grab().save(QDir(QString::fromLocal8Bit(shotDir)).filePath(QStringLiteral("rawformat_1920.png")));
    }
    IDesktopScreen::Install(nullptr);
}

} // namespace RawformatShot_test
