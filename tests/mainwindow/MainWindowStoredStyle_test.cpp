// The stored interface style: the readers' defaults and log lines, the three
// menus' titles, icons and check marks, the style entries' handler and the
// reset of the interface.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/StoredStyle.h"

#include "app/shellwindows/HDRStyleSelectWindow.h"
#include "gui/toolkit/PushButtons.h"
#include "platform/SettingsFolder.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>

#include <memory>

namespace MainWindowStoredStyle_test
{
namespace
{
// Tests how the interface style is read from, shown by and written back to an INI file that the
// window and the tests share. A test puts the file into a known state, starts a window, triggers
// menu actions and compares the window's state, menus and stored values. A missing file and a
// missing key are different cases: without the file the readers give their defaults, while a file
// that lacks a key gives zero or an empty value. The file must therefore be prepared before Start
// is called. Dialogs are answered by a script queued before the action that opens them.
class StoredStyle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(platform::SettingsFolder());
        // The file itself has to go, not just its keys: a file without stylecode reads as code 0,
        // a missing file as code 2.
        QFile::remove(StyleCodeFilePath());
    }
    void TearDown() override { QFile::remove(StyleCodeFilePath()); }

    static void Store(const char *key, const QVariant &value)
    {
        // The temporary QSettings writes its pending change when it is destroyed at the end of
        // this statement, so a window started next finds the value in the file.
        QSettings(StyleCodeFilePath(), QSettings::IniFormat).setValue(QString::fromLatin1(key), value);
    }
    static QVariant Stored(const char *key)
    {
        // A missing key gives an invalid QVariant, which toInt turns into 0 and toString into an
        // empty string.
        return QSettings(StyleCodeFilePath(), QSettings::IniFormat).value(QString::fromLatin1(key));
    }
    // The window of a start with the file as it is now.
    std::unique_ptr<HDRMainWindow> Start()
    {
        return std::make_unique<HDRMainWindow>(0, QString(), QString());
    }
    // Returns every marked entry, so comparing with a list of one fails both when no entry is
    // marked and when two are.
    static QList<QAction *> Checked(const QMenu *menu)
    {
        QList<QAction *> checked;
        for (QAction *action : menu->actions())
            if (action->isChecked())
                checked << action;
        return checked;
    }

    // Members are built in declaration order, so the comma expression creates the application
    // before the other members and before a test builds a widget.
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::COptionValues m_Options;
    testsupport::CScriptedDialogRunner m_Runner;
};

TEST_F(StoredStyle, AFirstStartChecksStyleThreeAndSizeThreeAndLogsEveryValue)
{
    ::testing::internal::CaptureStdout();
    // The constructor reads and logs the values, so it has to run while stdout is being captured.
    auto window = Start();
    const std::string log = ::testing::internal::GetCapturedStdout();
    for (const char *line : {"StyleCodeFromFolderSettings: 2\n", "StyleColorFromFolderSettings: 5f5f5f\n",
                             "StyleBorderFromFolderSettings: 0\n", "StyleFontSizeFromFolderSettings: 2\n",
                             "StyleFontFamilyFromFolderSettings: \n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;

    // Codes count from zero and entries from one: the default code 2 marks entry 3, and so does
    // the default size index 2.
    EXPECT_EQ(Checked(window->styleMenu), QList<QAction *>{window->styleSheet3Act});
    EXPECT_EQ(window->styleMenu->title(), "Styles... (StyleSheet 3)");
    EXPECT_EQ(window->styleMenu->icon().name(), "StyleSheet3");
    EXPECT_EQ(Checked(window->fontSizeMenu), QList<QAction *>{window->fontSize3Act});
    EXPECT_EQ(window->fontSizeMenu->icon().name(), "FontSize3");
    EXPECT_EQ(window->fontFamilyMenu->title(), "Font...");
    EXPECT_FALSE(QFile::exists(StyleCodeFilePath())) << "reading writes nothing";
}

TEST_F(StoredStyle, KeysTheFileLacksReadAsZeroAndValuesAreUsedAsRead)
{
    const struct
    {
        int sizeIndex;
        bool sizeChecked;
    } cases[] = {{4, true}, {7, false}}; // 7: outside the table, nothing checked
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.sizeIndex);
        QFile::remove(StyleCodeFilePath());
        // The file now exists with this single key, so the other values read as zero or empty
        // instead of the first-start defaults.
        Store("stylefontsize", c.sizeIndex);
        auto window = Start();
        const SStyleState state = window->StyleState();
        EXPECT_EQ(state.code, 0);
        EXPECT_EQ(state.color, 0);
        EXPECT_FALSE(state.roundCorners);
        EXPECT_EQ(state.fontSizeIndex, c.sizeIndex);
        EXPECT_TRUE(state.fontFamily.isEmpty());
        EXPECT_EQ(Checked(window->styleMenu), QList<QAction *>{window->styleSheet1Act});
        // Index 4 marks the fifth size. Index 7 is kept in the state as read but marks no entry.
        EXPECT_EQ(Checked(window->fontSizeMenu),
                  c.sizeChecked ? QList<QAction *>{window->fontSize5Act} : QList<QAction *>{});
    }
}

TEST_F(StoredStyle, EntriesStoreTheirValuesAndRestyleOnlyOnAChange)
{
    auto window = Start();
    const QString firstSheet = window->styleSheet();
    int restyles = 0;
    QObject::connect(window.get(), &HDRMainWindow::StyleChanged, [&] { ++restyles; });

    // Entry 5 stands for code 4 and brings its own colour: 0x5F5F67 is 95 x 65536 + 95 x 256 + 103
    // = 6250343, the text expected in the file.
    window->styleSheet5Act->trigger();
    EXPECT_EQ(window->StyleState().code, 4);
    EXPECT_EQ(window->StyleState().color, 0x5F5F67);
    EXPECT_EQ(Stored("stylecode").toInt(), 4);
    EXPECT_EQ(Stored("stylecolor").toString(), "6250343") << "decimal in the file";
    EXPECT_EQ(Checked(window->styleMenu), QList<QAction *>{window->styleSheet5Act});
    EXPECT_EQ(window->styleMenu->title(), "Styles... (StyleSheet 5)");
    EXPECT_NE(window->styleSheet(), firstSheet);

    // Choosing the checked entry again changes nothing but keeps its mark.
    const QString fifthSheet = window->styleSheet();
    // QAction::trigger toggles a checkable action, so outside an exclusive group the mark would
    // vanish here unless the handler set it again.
    window->styleSheet5Act->trigger();
    EXPECT_EQ(Checked(window->styleMenu), QList<QAction *>{window->styleSheet5Act});
    EXPECT_EQ(window->styleSheet(), fifthSheet);
    // The signal came once for two triggers, because the second one found the style already in
    // use.
    EXPECT_EQ(restyles, 1);

    // The names passed in start at index 1. Index 0 is the entry without a family, which takes the
    // name out of the title again.
    window->CreateFontFamilyEntries({QStringLiteral("Arial")});
    ASSERT_EQ(window->fontFamilyNames[1], "Arial");
    window->fontFamilyActs[1]->trigger();
    EXPECT_EQ(window->fontFamilyMenu->title(), "Font... (Arial)");
    EXPECT_EQ(Stored("stylefontfamily").toString(), "Arial");
    EXPECT_EQ(window->StyleState().code, 4) << "a family keeps the style";
    window->fontFamilyActs[0]->trigger();
    EXPECT_EQ(window->fontFamilyMenu->title(), "Font...");

    window->fontSize1Act->trigger();
    EXPECT_EQ(Checked(window->fontSizeMenu), QList<QAction *>{window->fontSize1Act});
    EXPECT_EQ(window->fontSizeMenu->icon().name(), "FontSize1");
    EXPECT_FALSE(Stored("styleborder").toBool()) << "the stored corner flag is handed on";
}

TEST_F(StoredStyle, TheFreeStyleTakesCodeNinetyNineOnlyWhenTheUserChangedIt)
{
    auto window = Start();
    // Discarded: the stored style stays.
    m_Runner.Then([](QDialog &dialog) { static_cast<HDRStyleSelectWindow &>(dialog).discardButton()->click(); });
    // The dialog runs inside trigger, which is why its answer is queued first.
    window->styleSheetFreeAct->trigger();
    EXPECT_EQ(window->StyleState().code, 2);
    EXPECT_EQ(Checked(window->styleMenu), QList<QAction *>{window->styleSheet3Act});

    m_Runner.Then([](QDialog &dialog) {
        auto &style = static_cast<HDRStyleSelectWindow &>(dialog);
        // The stored corner flag starts at 0, so one click turns it on. That change is what makes
        // the confirmation yield code 99.
        style.borderCheckBox()->click();
        style.confirmButton()->click();
    });
    window->styleSheetFreeAct->trigger();
    EXPECT_EQ(window->StyleState().code, 99);
    EXPECT_TRUE(window->StyleState().roundCorners);
    EXPECT_EQ(Stored("stylecolor").toInt(), window->StyleState().color);
    EXPECT_EQ(window->styleMenu->title(), "Styles... (StyleSheet free)");
    EXPECT_EQ(Checked(window->styleMenu), QList<QAction *>{window->styleSheetFreeAct});
}

TEST_F(StoredStyle, TheResetAsksWhileQueriesAreOnAndReturnsToTheDefaults)
{
    auto window = Start();
    window->styleSheet6Act->trigger();
    window->fontSize5Act->trigger();
    int layoutResets = 0;
    QObject::connect(window->restoreDefaultWindowStateAct, &QAction::triggered, [&] { ++layoutResets; });
    const QString sheet = window->styleSheet();

    // No option has been set by this test yet and the reset still asks. After Nein the file, the
    // state, the sheet and the layout must all be as before.
    m_Runner.Then(testsupport::CScriptedDialogRunner::PressButton("Nein"));
    window->resetInterfaceSettings();
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Runner.m_Runs[0].title, "Interface zurücksetzen");
    EXPECT_EQ(m_Runner.m_Runs[0].styleSheet, "QPushButton{min-width:80px; min-height: 20px}");
    EXPECT_EQ(Stored("stylecode").toInt(), 5);
    EXPECT_EQ(window->StyleState().fontSizeIndex, 4);
    EXPECT_EQ(window->styleSheet(), sheet);
    EXPECT_EQ(layoutResets, 0);

    // The first pass confirms the question with Ja, the second resets without any dialog.
    for (bool ask : {true, false})
    {
        SCOPED_TRACE(ask);
        // A completed reset leaves style 3, so the second pass needs another style chosen again to
        // have something to undo.
        window->styleSheet6Act->trigger();
        m_Options.m_Values["automatics/m_pAutoSafeBoxCheckBox"] = ask;
        // m_Runs grows over the whole test, so only the difference made by this reset counts.
        const int runs = m_Runner.m_Runs.size();
        if (ask)
            m_Runner.Then(testsupport::CScriptedDialogRunner::PressButton("Ja"));
        window->resetInterfaceSettings();
        EXPECT_EQ(m_Runner.m_Runs.size(), runs + (ask ? 1 : 0));
        EXPECT_EQ(Stored("stylecode").toInt(), 2);
        EXPECT_EQ(Stored("stylecolor").toString(), "6250335");
        EXPECT_EQ(Stored("stylefontsize").toInt(), 2);
        EXPECT_EQ(Stored("stylefontfamily").toString(), "");
        EXPECT_EQ(Checked(window->styleMenu), QList<QAction *>{window->styleSheet3Act});
        EXPECT_EQ(Checked(window->fontSizeMenu), QList<QAction *>{window->fontSize3Act});
    }
    // Each of the two completed resets triggered the layout action once; the refused one did not.
    EXPECT_EQ(layoutResets, 2);
}

TEST(SetWidgetFontSize, ChangesOnlyThePointSize)
{
    testsupport::EnsureGuiApplication();
    QWidget widget;
    QFont font = widget.font();
    // A bold face shows whether the font is modified or replaced: a newly built font would lose
    // it.
    font.setBold(true);
    widget.setFont(font);
    SetWidgetFontSize(&widget, 15);
    EXPECT_EQ(widget.font().pointSize(), 15);
    EXPECT_TRUE(widget.font().bold());
    // A null widget must be accepted; the check is that the call returns.
    SetWidgetFontSize(nullptr, 15);
}
} // namespace

} // namespace MainWindowStoredStyle_test
