// The options window as it opens on a 1920 x 1080 desktop in the program's
// style sheet: five tabs, four default-folder rows, no gamma group, the four
// buttons inside the window; with "Export" current, the format row and the
// twelve editor rows inside it; the other pages inside the desktop. With
// VORNEL_SHOT_DIR set, the window's picture of each page is written there as
// "options_1920.png", "options_export_1920.png" and so on (run it under Xvfb
// with QT_QPA_PLATFORM=xcb to see what a user sees).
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
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace OptionsWindowShot_test
{

namespace
{
bool Inside(const QWidget &window, const QWidget *control)
{
    return window.rect().contains(QRect(control->mapTo(&window, QPoint(0, 0)), control->size()));
}

void SaveShot(QWidget &window, const char *name)
{
    const QByteArray shotDir = qgetenv("VORNEL_SHOT_DIR");
    if (!shotDir.isEmpty())
        window.grab().save(QDir(QString::fromLocal8Bit(shotDir)).filePath(QString::fromLatin1(name)));
}
} // namespace

TEST(OptionsWindowShot, ShownOnAFullHDDesktop)
{
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope width(1920);
    testsupport::CFakeMainWindowServices services;
    HDROptionsWindow::SetDiskSizeQuery([](const QString &) { return 953344.0; });
    // The main window selects the program's icon theme before it makes the
    // window.
    const QString previousTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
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
        for (QPushButton *button :
             {static_cast<QPushButton *>(window.m_pDefaultButton), window.m_pConfirmButton, window.m_pCancelButton,
              window.m_pApplyButton})
        {
            EXPECT_TRUE(button->isVisible());
            EXPECT_TRUE(Inside(window, button));
        }
        EXPECT_LE(window.frameGeometry().width(), 1920);
        EXPECT_LE(window.frameGeometry().height(), 1080);

        SaveShot(window, "options_1920.png");

        // The export page.
        window.m_pTabWidget->setCurrentWidget(window.m_pExportPage);
        QApplication::processEvents();
        for (QWidget *control : {static_cast<QWidget *>(window.m_pExportFormatComboBox),
                                 static_cast<QWidget *>(window.m_pUseOriginalPathCheckBox)})
        {
            EXPECT_TRUE(control->isVisible());
            EXPECT_TRUE(Inside(window, control));
        }
        for (int i = 0; i < IOptionsWindow::kExternalEditorCount; ++i)
        {
            SCOPED_TRACE(i);
            for (QWidget *control : {static_cast<QWidget *>(window.m_pExternalEditorCheckBox[i]),
                                     static_cast<QWidget *>(window.m_pExternalEditorRenameButton[i]),
                                     static_cast<QWidget *>(window.m_pExternalEditorPathLineEdit[i]),
                                     static_cast<QWidget *>(window.m_pExternalEditorSelectButton[i])})
            {
                EXPECT_TRUE(control->isVisible());
                EXPECT_TRUE(Inside(window, control));
            }
            EXPECT_EQ(window.m_pExternalEditorSelectButton[i]->text(), "...");
        }
        EXPECT_LE(window.frameGeometry().height(), 1080);
        SaveShot(window, "options_export_1920.png");

        // The save-format and automatics pages fit the desktop too.
        const struct
        {
            QWidget *page;
            const char *shot;
        } pages[] = {{window.m_pFileFormatPage, "options_fileformat_1920.png"},
                     {window.m_pAutomaticsPage, "options_automatics_1920.png"}};
        for (const auto &p : pages)
        {
            window.m_pTabWidget->setCurrentWidget(p.page);
            QApplication::processEvents();
            EXPECT_TRUE(Inside(window, p.page)) << p.shot;
            EXPECT_LE(window.frameGeometry().height(), 1080) << p.shot;
            SaveShot(window, p.shot);
        }
    }
    QIcon::setThemeName(previousTheme);
    HDROptionsWindow::SetDiskSizeQuery(nullptr);
}

} // namespace OptionsWindowShot_test
