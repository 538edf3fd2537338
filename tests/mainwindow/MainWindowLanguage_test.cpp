// The main window in the language of the installed translation: English
// from the shipped en_GB file, the German source texts from de_DE.
#include "mainwindow/HDRMainWindow.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTranslator>

namespace MainWindowLanguage_test
{
namespace
{

struct SLanguageCase
{
    const char *locale;
    const char *file, *edit, *view, *exit;
};

TEST(MainWindowLanguage, MenusReadInTheInstalledLanguage)
{
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope screen{1920};
    const SLanguageCase cases[] = {{"en_GB", "File", "Edit", "View", nullptr},
                                   {"de_DE", "Datei", "Bearbeiten", "Ansicht", nullptr}};
    for (const SLanguageCase &c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(VORNEL_TRANSLATIONS "/translation_%1").arg(c.locale))) << c.locale;
        QCoreApplication::installTranslator(&translator);
        {
            HDRMainWindow window(0, QString(), QString());
            EXPECT_EQ(window.fileMenu->title(), QString::fromUtf8(c.file)) << c.locale;
            EXPECT_EQ(window.editMenu->title(), QString::fromUtf8(c.edit)) << c.locale;
            EXPECT_EQ(window.viewMenu->title(), QString::fromUtf8(c.view)) << c.locale;
            // A few actions: no German text is left in the English menus.
            if (QString(c.locale) == "en_GB") {
                for (const QAction *action : window.fileMenu->actions())
                    EXPECT_FALSE(action->text().contains(QStringLiteral("laden"))) << action->text().toStdString();
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace

} // namespace MainWindowLanguage_test
