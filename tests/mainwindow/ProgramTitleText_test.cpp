// The program's title as generated pages show it: the main window's title
// without its document part, the installation's caption included.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ProgramTitleText.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ProgramTitleText_test
{
TEST(ProgramTitleText, IsTheWindowTitleWithoutTheDocumentWithTheInstallationsCaption)
{
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope width(1920);
    EXPECT_EQ(ProgramTitleText(), "VERSION_NAME_NEUTRAL VORNEL VORNEL VERSION_PRO (64-Bit) - V7.21.03822")
        << "no link file in the working folder, no translations";

    // The link file lies below the working folder of the program.
    QTemporaryDir installation;
    ASSERT_TRUE(QDir(installation.path()).mkpath("settings"));
    QFile link(installation.filePath("settings/link_vornel.ini"));
    ASSERT_TRUE(link.open(QIODevice::WriteOnly));
    link.write("[General]\ncaptiontext=Photo Club\n");
    link.close();
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(installation.path()));
    {
        HDRMainWindow window(0, QString(), QString());
        window.m_strProjectPath = "/p/a.vornelProject";
        window.UpdateWindowTitle();
        EXPECT_TRUE(ProgramTitleText().endsWith("V7.21.03822 - Photo Club")) << ProgramTitleText().toStdString();
        EXPECT_EQ(window.windowTitle(), ProgramTitleText() + " - /p/a.vornelProject");
    }
    QDir::setCurrent(previous);
}

} // namespace ProgramTitleText_test
