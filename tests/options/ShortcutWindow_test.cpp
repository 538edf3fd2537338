// The shortcut overview: the page built from a shortcut map, the key texts,
// the file written for the browser, and the main window that serves the
// overview at start and runs it from its menu.
#include "app/desktop/DesktopFunctions.h"
#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/LinkOpener.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"
#include "options/HDRShortcutWindow.h"
#include "platform/SettingsFolder.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QUrl>

#include <memory>

namespace ShortcutWindow_test
{
namespace
{
// A desktop of a chosen size: the page view sizes itself by it.
class CScreen : public IDesktopScreen
{
public:
    // Installs the object for as long as it lives. The destructor installs null, not the screen
    // that was there before, so when a CScreen nested inside the fixture's own one ends, neither
    // of the two is installed any more. Make a window while the inner object is alive.
    explicit CScreen(QRect geometry) : m_Geometry(geometry) { IDesktopScreen::Install(this); }
    ~CScreen() override { IDesktopScreen::Install(nullptr); }
    QRect Geometry() override { return m_Geometry; }
    // The same rectangle as Geometry(), with no strip kept back for a task bar, so an expected
    // size depends on one rectangle only.
    QRect AvailableGeometry() override { return m_Geometry; }

private:
    QRect m_Geometry;
};

// A shortcut file in a temporary folder, the program's folder while the
// object lives (the main window reads settings/shortcuts.ini from there).
class CProgramFolder
{
public:
    // The folder is made first because QFile creates a file but not its parent folders. The QFile
    // closes at the end of the constructor, so the whole text is on disk once the object is built.
    explicit CProgramFolder(const char *text)
    {
        QDir(m_Folder.path()).mkpath(QStringLiteral("settings"));
        QFile file(FilePath());
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        SetShortcutProgramFolder(m_Folder.path());
    }
    // Runs before m_Folder is destroyed, so the program's folder is reset while the temporary one
    // still exists.
    ~CProgramFolder() { SetShortcutProgramFolder(QString()); }
    QString FilePath() const { return m_Folder.path() + "/settings/shortcuts.ini"; }

private:
    QTemporaryDir m_Folder;
};

// Three groups with few entries. "zoomIn=+" has the joining sign itself as its key, so it must
// come out as "+" and not as an empty combination.
const char *const kShortcuts = "[Menu]\n"
                               "helpAct=F1\n"
                               "newProjectAct=Ctrl+N\n"
                               "exitAct=Ctrl+Q\n"
                               "[Other]\n"
                               "zoomIn=+\n"
                               "[CropWindow]\n"
                               "moveLeft=Left\n";

// A translation of a few keys only, in the overview's context.
class CKeyTranslator : public QTranslator
{
public:
    // A null string means "not known here": Qt then asks the next translator and at last uses the
    // source text. KEY_Ctrl, for one, stays KEY_Ctrl under this translator.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "HDRShortcutWindow")
            return QString();
        if (QByteArray(source) == "KEY_PgU")
            return QStringLiteral("PageUp");
        if (QByteArray(source) == "KEY_Up")
            return QStringLiteral("ArrowUp");
        if (QByteArray(source) == "KEY_Shift")
            return QStringLiteral("Umschalt");
        if (QByteArray(source) == "KEY_Alt")
            return QStringLiteral("Alt");
        return QString();
    }
    // QTranslator reports itself empty while no file is loaded, and installTranslator returns
    // false for an empty translator. This one answers from code, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

class ShortcutWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(platform::SettingsFolder());
        // A page left by an earlier run would let a test pass without anything being written.
        QFile::remove(PagePath());
        // Records the address instead of starting a browser, and reports success. The lambda holds
        // the fixture's this pointer, so TearDown has to take it out before the fixture goes.
        SetUrlOpener([this](const QUrl &url) {
            m_Opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        SetUrlOpener(nullptr);
        QFile::remove(PagePath());
        // QFile::remove does not delete a folder, and the browser test leaves one under the page's
        // name.
        QDir(PagePath()).removeRecursively();
    }
    static QString PagePath() { return platform::SettingsFilePath(QStringLiteral("shortcuts.html")); }

    // Members are initialised in the order they are declared, so this comes first: the application
    // exists before the width, the screen and the services are set up. The comma expression only
    // turns the call into an initialiser.
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    testsupport::CScreenWidthScope m_Width{1920};
    CScreen m_Screen{QRect(0, 0, 1920, 1080)};
    testsupport::CFakeMainWindowServices m_Services;
    QList<QUrl> m_Opened;
};

// The page between one heading and the next (or the end).
QString Section(const QString &page, const QString &heading)
{
    // Finds the heading by its underlined text. A heading that is absent gives "<missing>", which
    // a test can tell from the empty string of a category without entries.
    const QString marker = "<u>" + heading + "</u>";
    const qsizetype start = page.indexOf(marker);
    if (start < 0)
        return QStringLiteral("<missing>");
    const qsizetype body = start + marker.size() + QStringLiteral("</font></p></center>").size();
    // The break before the next heading belongs to the search text, so it is not part of the
    // section. The last section has no next heading; there the 4 characters of the page's closing
    // "<br>" are cut off instead.
    const qsizetype next = page.indexOf(QStringLiteral("<br><center><p><font size=6><u>"), body);
    return page.mid(body, (next < 0 ? page.size() - 4 : next) - body);
}

QString Entry(const QString &label, const QString &keys)
{
    // The texts go in as they are, so a caller expecting a key such as "<" must pass it already
    // escaped, as "&lt;".
    return "<center><p><font size=5>" + label + "</font><br><font size=4><b>" + keys + "</b></font></p></center>";
}
} // namespace

TEST(ShortcutKeyText, PortableTextsBecomeKeyNamesInTheirOrder)
{
    // Names are matched whole: Space becomes KEY_Space, but Backspace and Backtab stay as they are
    // and do not turn into "BackKEY_Space". No translator is installed here, so the KEY_ names
    // themselves appear.
    const struct
    {
        QKeySequence sequence;
        const char *text;
    } cases[] = {
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp), "KEY_Ctrl KEY_Shift KEY_PgU"},
        {QKeySequence(Qt::Key_PageDown), "KEY_PgD"},
        {QKeySequence(Qt::ALT | Qt::Key_Left), "KEY_Alt KEY_Left"},
        {QKeySequence(Qt::Key_Delete), "KEY_Del"},
        {QKeySequence(Qt::Key_Backspace), "Backspace"},
        {QKeySequence(Qt::CTRL | Qt::Key_Space), "KEY_Ctrl KEY_Space"},
        {QKeySequence(Qt::Key_Backtab), "Backtab"},
        {QKeySequence(Qt::SHIFT | Qt::Key_Backspace), "KEY_Shift Backspace"},
        {QKeySequence(Qt::CTRL | Qt::Key_Home), "KEY_Ctrl KEY_Home"},
        {QKeySequence(Qt::Key_F1), "F1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShortcutKeyText(c.sequence), c.text) << c.sequence.toString().toStdString();
}

TEST(ShortcutKeyText, PageUpIsTranslatedWholeNeverAsPgWithTheArrow)
{
    (void)testsupport::EnsureGuiApplication();
    CKeyTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The portable text is "PgUp". Replacing the "Up" inside it would give "PgArrowUp".
    const QString pageUp = ShortcutKeyText(QKeySequence(Qt::Key_PageUp));
    const QString up = ShortcutKeyText(QKeySequence(Qt::Key_Up));
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(pageUp, "PageUp");
    EXPECT_EQ(up, "ArrowUp");
}

// A translated name is not read again as a key name: the German "Umschalt"
// keeps its "alt" after the "Alt" key.
TEST(ShortcutKeyText, ATranslatedNameIsNotTranslatedAgain)
{
    (void)testsupport::EnsureGuiApplication();
    CKeyTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Qt writes Alt before Shift whatever the order in the expression, so the text to convert is
    // "Alt+Shift+X". X has no translation and stays.
    const QString text = ShortcutKeyText(QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_X));
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(text, "Alt Umschalt X");
}

TEST_F(ShortcutWindow, ThePageListsRecordedSequencesUnderEveryCategory)
{
    CProgramFolder folder(kShortcuts);
    ShortcutMap map(folder.FilePath());
    // The group set here applies to the calls that follow, until the next SetGroup.
    map.SetGroup("Menu");
    map.ResolveKeySequence("helpAct");
    map.ResolveKeySequence("newProjectAct");
    // Three sequences of one action, in the order they were recorded.
    map.ResolveKeySequence("exitAct");
    // These two add to the Ctrl+Q from the file and do not replace it; the page joins all three
    // with commas.
    map.RecordSequence("exitAct", QKeySequence(Qt::ALT | Qt::Key_F4));
    map.RecordSequence("exitAct", QKeySequence(Qt::Key_Escape));
    map.SetGroup("Other");
    map.ResolveKeySequence("zoomIn");
    map.SetGroup("CropWindow");
    map.ResolveKeySequence("moveLeft");

    HDRShortcutWindow window(nullptr);
    EXPECT_EQ(window.windowTitle(), "Shortcut Window Title");
    // Known text in the browser makes it visible whether the null map touched it.
    window.m_pTextBrowser->setText("before");
    window.BuildShortcutHtml(nullptr);
    EXPECT_TRUE(window.m_strShortcutHtml.isEmpty());
    EXPECT_EQ(window.m_pTextBrowser->toPlainText(), "before") << "a null map leaves the browser as it was";

    static_cast<IShortcutClient &>(window).SetUpShortcuts(&map);
    const QString page = window.m_strShortcutHtml;
    EXPECT_TRUE(page.startsWith("<center><p><font size=6><b>Shortcut Title</b></font></p></center>"
                                "<center><p><font size=5>VERSION_NAME_NEUTRAL VORNEL VORNEL VERSION_PRO - "
                                "V7.21.03822</font></p></center><br>"));
    EXPECT_TRUE(page.endsWith("</center><br>"));
    // The whole section is compared, so this also shows that menu actions the map does not hold
    // leave no entry. The label is spelled "newprojectact" although the action is newProjectAct:
    // label and lookup name are separate arguments of AppendShortcutEntry.
    EXPECT_EQ(Section(page, "Category [Menu]"),
              Entry("[Menu]helpAct", "F1") + Entry("[Menu]newprojectact", "KEY_Ctrl N") +
                  Entry("[Menu]exitAct", "KEY_Ctrl Q, KEY_Alt F4, Esc"));
    EXPECT_EQ(Section(page, "Category [Other]"), Entry("[Other]zoomIn", "+"));
    EXPECT_EQ(Section(page, "Category [CropWindow]"), Entry("[CropWindow]moveLeft", "KEY_Left"));
    EXPECT_EQ(Section(page, "Category [ColorModule]"), "") << "a category without any sequence: its heading alone";
    // Only three groups hold sequences, yet all ten headings are written.
    EXPECT_EQ(page.count("<u>Category ["), 10);
    EXPECT_TRUE(window.m_pTextBrowser->toPlainText().contains("KEY_Ctrl Q, KEY_Alt F4, Esc"));

    // Key texts are the file's: a "<" or "&" key is shown, never read as
    // markup.
    const QString soFar = window.m_strShortcutHtml;
    // The map is still in the CropWindow group from above, so the group must be set again before
    // recording.
    map.SetGroup("Menu");
    map.RecordSequence("homepageAct", QKeySequence(Qt::CTRL | Qt::Key_Less));
    map.RecordSequence("homepageAct", QKeySequence(Qt::Key_Ampersand));
    window.AppendShortcutEntry("Menu", "homepageAct", "Homepage", &map);
    EXPECT_EQ(window.m_strShortcutHtml.mid(soFar.size()), Entry("Homepage", "KEY_Ctrl &lt;, &amp;"));
    window.m_strShortcutHtml = soFar;

    // An action the map does not hold, and one of a group it does not hold.
    const QString before = window.m_strShortcutHtml;
    // aboutAct was never resolved. zoomIn exists, but under "Other", so the lookup needs both
    // group and name to match.
    window.AppendShortcutEntry("Menu", "aboutAct", "About", &map);
    window.AppendShortcutEntry("Nowhere", "zoomIn", "Zoom", &map);
    EXPECT_EQ(window.m_strShortcutHtml, before);
}

TEST_F(ShortcutWindow, TheBrowserButtonWritesThePageAndOpensItsFileOnlyWhenWritten)
{
    CProgramFolder folder(kShortcuts);
    ShortcutMap map(folder.FilePath());
    map.SetGroup("Menu");
    map.ResolveKeySequence("helpAct");
    HDRShortcutWindow window(nullptr);
    window.BuildShortcutHtml(&map);

    // An old, longer file is replaced, not written over.
    {
        QFile old(PagePath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    window.m_pBrowserButton->click();
    QFile file(PagePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "<font face=Arial,Verdana>" + window.m_strShortcutHtml.toUtf8() + "\n");
    EXPECT_EQ(m_Opened, QList<QUrl>{QUrl::fromLocalFile(PagePath())});

    // A folder in the file's place: nothing is opened.
    QFile::remove(PagePath());
    // A folder of this name makes opening the file for writing fail. Without it the check below
    // would prove nothing, hence the ASSERT.
    ASSERT_TRUE(QDir().mkpath(PagePath()));
    m_Opened.clear();
    window.browserClicked();
    EXPECT_TRUE(m_Opened.isEmpty());
}

TEST_F(ShortcutWindow, SizesFollowTheScreen)
{
    const struct
    {
        // The view is twice as wide as high, rounded down: 2111 / 2 = 1055. On the first screen
        // the width is 7/10 of 1920 = 1344. On the second, 7/10 of 3840 would be 2688 with a
        // height of 1344, more than the screen's 1080, so a smaller view is expected.
        QRect screen;
        int engineWidth;
        QSize view, button;
    } cases[] = {
        {QRect(0, 0, 1920, 1080), 1920, {1344, 672}, {126, 34}},
        {QRect(0, 0, 3840, 1080), 3840, {2111, 1055}, {206, 40}},
    };
    for (const auto &c : cases)
    {
        // Width and screen must be in place before the window is made: it is never shown here, so
        // its sizes come from the constructor.
        testsupport::CScreenWidthScope width(c.engineWidth);
        CScreen screen(c.screen);
        HDRShortcutWindow window(nullptr);
        EXPECT_EQ(window.m_pTextBrowser->size(), c.view);
        EXPECT_EQ(window.m_pBrowserButton->minimumSize(), c.button);
        EXPECT_EQ(window.m_pCloseButton->maximumSize(), c.button);
        EXPECT_TRUE(window.m_pTextBrowser->isReadOnly());
        EXPECT_EQ(window.m_pTextBrowser->contextMenuPolicy(), Qt::NoContextMenu);
    }
}

TEST_F(ShortcutWindow, TheMainWindowServesTheOverviewAndItsMenuEntryRunsIt)
{
    CProgramFolder folder(kShortcuts);
    // Has to come before the main window is made, which creates the registered dialog as its child
    // while it is constructed.
    RegisterMainWindowDialog(
        {"shortcut_window", [](QWidget *mainWindow) -> QDialog * { return new HDRShortcutWindow(mainWindow); }});
    {
        HDRMainWindow main(0, QString(), QString());
        const auto windows = main.findChildren<HDRShortcutWindow *>();
        ASSERT_EQ(windows.size(), 1);
        HDRShortcutWindow *overview = windows.front();
        EXPECT_EQ(overview->objectName(), "shortcut_window");
        EXPECT_EQ(main.m_pShortcutOverview, overview);
        // Only the start is compared, as the main window puts more actions into the map than this
        // test names. helpAct, which comes first in the page test, has no entry ahead of
        // newProjectAct here.
        EXPECT_TRUE(Section(overview->m_strShortcutHtml, "Category [Menu]")
                        .startsWith(Entry("[Menu]newprojectact", "KEY_Ctrl N")))
            << "the loader served the overview with the menu's shortcuts";
        EXPECT_EQ(Section(overview->m_strShortcutHtml, "Category [Other]"), Entry("[Other]zoomIn", "+"));

        testsupport::CScriptedDialogRunner runner;
        QSize browser, button;
        bool buttonsVisible = false;
        // Runs while the dialog is open. Sizes and visibility are copied out at that moment,
        // because the buttons are no longer visible after the click that closes it.
        runner.Then([&](QDialog &dialog) {
            auto &shown = static_cast<HDRShortcutWindow &>(dialog);
            browser = shown.m_pTextBrowser->size();
            button = shown.m_pCloseButton->size();
            buttonsVisible = shown.m_pBrowserButton->isVisible() && shown.m_pCloseButton->isVisible();
            shown.m_pCloseButton->click();
        });
        main.shortcutAct->trigger();
        // Stops the test when no dialog ran, since m_Runs[0] is read next.
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_EQ(runner.m_Runs[0].title, "Shortcut Window Title");
        EXPECT_FALSE(runner.m_Runs[0].leftOpen);
        EXPECT_EQ(browser, QSize(1344, 672));
        EXPECT_EQ(button, QSize(126, 34));
        EXPECT_TRUE(buttonsVisible);
    }
    ClearMainWindowDialogs();
}

} // namespace ShortcutWindow_test
