// The options window as it opens on a 1920 x 1080 desktop in the program's
// style sheet: five tabs, four default-folder rows, no gamma group, the four
// buttons inside the window. With VORNEL_SHOT_DIR set, the window's picture
// is written there as "options_1920.png" (run it under Xvfb with
// QT_QPA_PLATFORM=xcb to see what a user sees).
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/PushButtons.h"
#include "options/HDROptionsWindow.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace OptionsWindowShot_test
{

TEST(OptionsWindowShot, ShownOnAFullHDDesktop)
{
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope width(1920);
    testsupport::CFakeMainWindowServices services;
    HDROptionsWindow::SetDiskSizeQuery([](const QString &) { return 953344.0; });
    {
        HDROptionsWindow window(nullptr);
        QFile sheet(QStringLiteral(":/styles/style_flat_zq.css"));
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        window.setStyleSheet(services.ReplaceStyleTokens(QString::fromUtf8(sheet.readAll())));
        window.show();
        QApplication::processEvents();

        EXPECT_EQ(window.m_pTabWidget->count(), 5);
        EXPECT_EQ(window.m_pTabWidget->currentIndex(), 0);
        int shownRows = 0;
        for (int i = 0; i < HDROptionsWindow::kPathCount; ++i)
        {
            const bool shown = window.m_pPathLineEdit[i]->isVisible();
            EXPECT_EQ(window.m_pPathLabel[i]->isVisible(), shown) << i;
            EXPECT_EQ(window.m_pPathSelectButton[i]->isVisible(), shown) << i;
            shownRows += shown ? 1 : 0;
        }
        EXPECT_EQ(shownRows, 4);
        EXPECT_FALSE(window.m_pPathLineEdit[1]->isVisible()) << "the series folder is never shown";
        EXPECT_FALSE(window.m_pGammaGroupBox->isVisible());
        const QRect inside = window.rect();
        for (QPushButton *button :
             {static_cast<QPushButton *>(window.m_pDefaultButton), window.m_pConfirmButton, window.m_pCancelButton,
              window.m_pApplyButton})
        {
            EXPECT_TRUE(button->isVisible());
            EXPECT_TRUE(inside.contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size())));
        }
        EXPECT_LE(window.frameGeometry().width(), 1920);
        EXPECT_LE(window.frameGeometry().height(), 1080);

        const QByteArray shotDir = qgetenv("VORNEL_SHOT_DIR");
        if (!shotDir.isEmpty())
            window.grab().save(QDir(QString::fromLocal8Bit(shotDir)).filePath(QStringLiteral("options_1920.png")));
    }
    HDROptionsWindow::SetDiskSizeQuery(nullptr);
}

} // namespace OptionsWindowShot_test
