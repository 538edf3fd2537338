// The main window's construction: the objects it makes in their order with
// their timing lines, the sizes that follow the screen, the start time, the
// file-dialog filters and the question for a project a serious error saved.
#include "mainwindow/HDRMainWindow.h"
#include "app/desktop/DesktopClock.h"
#include "app/statistic/HDRStatistic.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ProgressService.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/MainWindowObjects.h"
#include "platform/SettingsFolder.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

namespace MainWindowConstruction_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// Gives each test a settings folder without a recovery project. A leftover one would make the
// window's constructor ask its question, and a test without a scripted answer would then stand at
// the dialog.
class MainWindowConstruction : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        // The tests write their files straight into this folder, and QFile does not create missing
        // folders. An existing folder is no error for mkpath.
        QDir().mkpath(platform::SettingsFolder());
        RemoveRecoveryFiles();
    }
    // Runs after a failed ASSERT too, so the recovery files that
    // StartArgumentsSkipTheRecoveryQuestion leaves in place do not reach the next test.
    void TearDown() override { RemoveRecoveryFiles(); }

    // Ends in a slash because the callers append bare file names to it.
    static QString Folder() { return platform::SettingsFolder() + "/"; }
    static QString RecoveryProject() { return Folder() + "Recover.vornelProject"; }
    static QString RecoveryData() { return Folder() + "Recover.vorneldata"; }
    static void RemoveRecoveryFiles()
    {
        QFile::remove(RecoveryProject());
        // Removes a symbolic link itself and not the folder it points to, so the outside folder of
        // CRecoveryFiles survives this cleanup as well. A missing folder is fine.
        QDir(RecoveryData()).removeRecursively();
    }

    // As a member it is set before SetUp() runs and stays until the fixture is destroyed, so every
    // window of these tests is built for a width of 1920.
    testsupport::CScreenWidthScope m_ScreenWidth{1920};
};

// The labels of the timing lines "<ms> ms - <label>" in `log`, in order.
QStringList TimingLabels(const std::string &log)
{
    QStringList labels;
    // Anchored at both ends, so other output is skipped: "12 ms - createExifDock" yields
    // "createExifDock", while a line of underscores yields nothing.
    const QRegularExpression line(QStringLiteral("^\\d+ ms - (.+)$"));
    for (const QString &text : QString::fromStdString(log).split('\n'))
    {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            labels << match.captured(1);
    }
    return labels;
}

TEST_F(MainWindowConstruction, MakesEveryObjectInOrderWithItsTimingLine)
{
    // The timing lines appear only with a debug level set, so this has to come before the
    // constructor.
    MP_UI_SetDebugLevel(1);
    ::testing::internal::CaptureStdout();
    // Held by pointer so that the window can be destroyed at a chosen point, before the debug
    // level is put back.
    auto window = std::make_unique<HDRMainWindow>(0, QString(), QString());
    const std::string log = ::testing::internal::GetCapturedStdout();

    const QStringList expected = {
        "LoadAllProductSeriesIniInformation", "LoadAllLinkIniInformation", "AddonLoadAllInformation",
        "Create m_pHDRStatistic", "setStyleSheetFromCSS", "createOptionsWindow", "createToolBars",
        "createExposureDock", "createHDROperatorDock", "createExifDock", "createHistogramDock",
        "createPostProcessingDock", "createPresetDock", "createStartScreen", "createInfoDock",
        "createInfoDockStart", "createRAWDevelopmentWindow", "createAboutWindow", "createShortcutWindow",
        "createRawformatWindow", "createTMStyleWindow", "createGrainDefaulWindow", "createGradientWindow",
        "createStyleSelectWindow", "createPanoramaWindow", "createHistoryWindow", "createAlgorithmBrowserWindow",
        "createGeometyPainterWindow", "createStencilPainterWindow", "createSequencePlayerWindow", "createCompareDock",
        "createTimelineDock", "createRAWModule", "createSelectivePainter", "createColorModule",
        "createTextureSelector", "createStatisticWindow", "createBenchmarkWindow", "createCropWindow",
        "createBatchWindow", "createPresetCombineWindow", "createImagePreview", "createShortCuts", "MainWindow Init"};
    // Compares the whole list, so a missing, additional or swapped step fails. A step prints its
    // line even if it makes nothing: createRAWDevelopmentWindow is listed although its pointer is
    // checked to be null below.
    EXPECT_EQ(TimingLabels(log), expected);
    EXPECT_NE(log.find(std::string(61, '_')), std::string::npos);

    // Each dock of the table, each window the table makes itself, and the
    // options window and tool bars, is a child of the window under its name;
    // exactly one of each. A window row without a registered maker (none in
    // this program) makes nothing.
    QStringList names = {"options_window", "toolBar", "toolBarImage"};
    // Collects the named rows that have no maker; their objects must not exist at all.
    QStringList absent;
    for (const SMainWindowObject &row : HDRMainWindow::MainWindowObjects())
    {
        if (!row.objectName)
            continue;
        // A dock row counts as made whether or not it has a maker function; any other named row
        // needs one.
        const bool made = row.kind == EMainWindowObject::eDock || row.create;
        (made ? names : absent) << QString::fromLatin1(row.objectName);
    }
    // Three names are given up front, so the table must contribute 34 named rows. A new named row
    // in the table needs this number raised.
    EXPECT_EQ(names.size() + absent.size(), 37);
    // The search goes through all descendants, and asking for exactly one also catches an object
    // that was made twice under the same name.
    for (const QString &name : names)
        EXPECT_EQ(window->findChildren<QObject *>(name).size(), 1) << name.toStdString();
    for (const QString &name : absent)
        EXPECT_EQ(window->findChild<QObject *>(name), nullptr) << name.toStdString();
    EXPECT_EQ(window->m_pRAWDevelopmentWindow, nullptr);
    EXPECT_EQ(window->m_pBatchWindow, nullptr);

    // Every dock starts hidden but the start panel; no dock options.
    window->show();
    // isVisible() is false for every child of a hidden window, so the window has to be shown
    // first; otherwise the start panel would read as hidden too.
    for (QDockWidget *dock : window->findChildren<QDockWidget *>())
        EXPECT_EQ(dock->isVisible(), dock == window->m_pInfoDockWidgetStart) << dock->objectName().toStdString();
    EXPECT_EQ(window->minimumSize(), QSize(1360, 750));
    // Qt's own default has animated and tabbed docks switched on, so an empty set shows that the
    // constructor cleared them.
    EXPECT_EQ(window->dockOptions(), QMainWindow::DockOptions());
    EXPECT_EQ(window->contextMenuPolicy(), Qt::NoContextMenu);
    // isHidden() reports the widget's own state, whatever its parent does, so it tells a
    // deliberate hide from a parent not yet shown.
    EXPECT_TRUE(window->m_pImagePreview->isHidden());
    EXPECT_TRUE(window->toolBarImage->isHidden());
    EXPECT_EQ(window->centralWidget(), window->m_pImagePreview);
    window.reset();
    // The level outlives the window, so it is put back for the tests that follow in the same
    // process.
    MP_UI_SetDebugLevel(0);
}

// Nothing appears while the window is built: a widget shown before its
// parent takes it comes up as a window of its own (under X, for a moment in
// the screen's corner).
TEST_F(MainWindowConstruction, ShowsNoWindowWhileBuilt)
{
    // Records the class of every widget that receives a show event while it is a window of its
    // own. Children shown inside their parent fail isWindow() and are not recorded.
    struct WindowShows : QObject
    {
        QStringList shown;
        bool eventFilter(QObject *object, QEvent *event) override
        {
            auto *widget = qobject_cast<QWidget *>(object);
            if (event->type() == QEvent::Show && widget && widget->isWindow())
                shown << QString::fromLatin1(widget->metaObject()->className());
            // False passes the event on, so the filter watches without changing how the window is
            // built.
            return false;
        }
    } shows;
    // Installed on the application object, the filter sees the events of all widgets, including
    // those created later.
    qApp->installEventFilter(&shows);
    {
        // The inner block also destroys the window while the filter is listening, so a show during
        // teardown would be recorded too.
        HDRMainWindow window(0, QString(), QString());
    }
    qApp->removeEventFilter(&shows);
    EXPECT_TRUE(shows.shown.isEmpty()) << shows.shown.join(QStringLiteral(", ")).toStdString();
}

TEST_F(MainWindowConstruction, WithoutDebugLevelItPrintsNoTimingLines)
{
    // Set here explicitly so that the result does not depend on which test ran before.
    MP_UI_SetDebugLevel(0);
    ::testing::internal::CaptureStdout();
    { HDRMainWindow window(0, QString(), QString()); }
    EXPECT_TRUE(TimingLabels(::testing::internal::GetCapturedStdout()).isEmpty());
}

// Tool-bar icons and the picker's handles follow the screen width class.
struct SScreenCase
{
    int width;
    int icon;
    int handle;
};

// The width comes from the parameter, as the fixture above fixes it at 1920.
class MainWindowScreens : public ::testing::TestWithParam<SScreenCase>
{
};

TEST_P(MainWindowScreens, IconsAndHandlesFollowTheScreen)
{
    testsupport::EnsureGuiApplication();
    const SScreenCase c = GetParam();
    // Must precede the window, whose constructor picks the icon size for the current width.
    testsupport::CScreenWidthScope screen(c.width);
    HDRMainWindow window(0, QString(), QString());
    EXPECT_EQ(window.toolBar->iconSize(), QSize(c.icon, c.icon));
    EXPECT_EQ(window.toolBarImage->iconSize(), QSize(c.icon, c.icon));
    // Read through a global function and not from the window, so it is checked while this case's
    // width is still in force.
    EXPECT_EQ(MP_UI_GetPickerHandleSize(), c.handle);
    for (QToolBar *bar : {window.toolBar, window.toolBarImage})
    {
        EXPECT_EQ(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
        // With the toggle action disabled, the user cannot switch the bar off through it.
        EXPECT_FALSE(bar->toggleViewAction()->isEnabled());
        EXPECT_EQ(window.toolBarArea(bar), Qt::TopToolBarArea);
    }
}

// 1920 and 2560 share the icon size of 38 but differ in their handles, 5 against 6, so they are
// separate classes; merging them would break one of the two values.
INSTANTIATE_TEST_SUITE_P(WidthClasses, MainWindowScreens,
                         ::testing::Values(SScreenCase{1920, 38, 5}, SScreenCase{2560, 38, 6},
                                           SScreenCase{3840, 46, 9}));

// Each start stores its time in starttime.ini, and the next start derives the difference from it.
// The cases cover no stored time, an earlier one and a later one.
TEST_F(MainWindowConstruction, StartTimeDifferenceAndCounters)
{
    const QString ini = Folder() + "starttime.ini";
    struct
    {
        const char *why;
        bool write;
        qint64 offset; // the stored time relative to now, seconds
        bool exact;    // the difference is known exactly
        uint32_t difference;
    } cases[] = {
        {"first start: no file", false, 0, true, 0},
        {"previous start 1000 s ago", true, -1000, false, 1000},
        {"a time in the future (clock set back)", true, 100000, true, 0},
    };
    for (const auto &c : cases)
    {
        // The window of the previous case stored its own start time, which would otherwise turn
        // "no file" into a start a moment ago.
        QFile::remove(ini);
        if (c.write)
        {
            // Scoped to this block because QSettings writes its file at the latest on destruction,
            // so the time is on disk before the window looks for it.
            QSettings settings(ini, QSettings::IniFormat);
            // Added in signed 64 bits, since the offset may be negative, and only then narrowed to
            // the unsigned value that is stored.
            settings.setValue("StartTime", static_cast<uint>(static_cast<qint64>(CurrentTimeStamp()) + c.offset));
        }
        // A snapshot of the counters, taken before the constructor counts its start; read
        // afterwards it would already include the increase.
        const HDRStatistic before(Folder());
        const uint32_t written = CurrentTimeStamp();
        HDRMainWindow window(0, QString(), QString());
        if (c.exact)
            EXPECT_EQ(window.secondsSincePreviousStart(), c.difference) << c.why;
        else
        {
            // The clock ticks on while the window is built.
            EXPECT_GE(window.secondsSincePreviousStart(), c.difference) << c.why;
            // The extra second covers a tick between storing the time and taking `written`. Stored
            // as 5000 - 1000 = 4000, with `written` 5001 and a start at 5003, the difference is
            // 1003 and the bound 1000 + 2 + 1 = 1003.
            EXPECT_LE(window.secondsSincePreviousStart(), c.difference + (CurrentTimeStamp() - written) + 1) << c.why;
        }

        const QSettings stored(ini, QSettings::IniFormat);
        EXPECT_EQ(stored.value("StartTime").toUInt(), window.startTime()) << c.why;
        ASSERT_NE(window.hdrStatistic(), nullptr);
        // Exactly one more per construction, while the count of window resets stays as it was.
        EXPECT_EQ(window.hdrStatistic()->m_iProgramStarted, before.m_iProgramStarted + 1) << c.why;
        EXPECT_EQ(window.hdrStatistic()->m_iWindowsResetted, before.m_iWindowsResetted) << c.why;
        // Compares pointers: code that goes through the services must reach the window's own
        // object and not a second copy with separate counters.
        EXPECT_EQ(MainWindowServices::Get().statistic(), window.hdrStatistic());
    }
}

TEST_F(MainWindowConstruction, FileDialogFilters)
{
    HDRMainWindow window(0, QString(), QString());
    // Saving offers only the current extension, while opening also accepts *.lumbraProject.
    EXPECT_EQ(window.m_strProjectSaveFilter, "Vornel-Plexari Projektdatei(*.vornelProject)");
    EXPECT_EQ(window.m_strProjectOpenFilter,
              "Vornel-Plexari Projektdatei(*.vornelProject);;Vornel-Plexari Projektdatei(*.lumbraProject)");
    // Qt separates the entries of a filter string with ";;", so the number of parts is the number
    // of choices in the dialog.
    const QStringList images = window.m_strImageOpenFilter.split(";;");
    // An ASSERT, because first() and last() below need a list that is not empty.
    ASSERT_EQ(images.size(), 30);
    EXPECT_EQ(images.first(), "Alle Dateien (*.*)");
    EXPECT_EQ(images.last(), "others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
    EXPECT_EQ(window.m_strVideoOpenFilter.split(";;").size(), 11);
    EXPECT_EQ(window.m_strSaveFilter16.split(";;").size(), 6);
    EXPECT_EQ(window.m_strSaveFilter32.split(";;").size(), 4);
}

// A recovery project with a data folder holding a file and a link to a
// folder outside it, whose file must survive any removal.
class CRecoveryFiles
{
public:
    // The files are closed when the constructor ends, so the window finds them complete. An object
    // of this class has to outlive the window under test, as its destruction deletes the outside
    // folder.
    CRecoveryFiles(const QString &project, const QString &data)
    {
        QFile file(project);
        if (file.open(QIODevice::WriteOnly))
            file.write("[General]\n");
        // Creates the data folder together with its subfolder, so the removal has to work through
        // more than one level.
        QDir().mkpath(data + "/sub");
        QFile inner(data + "/sub/image.dat");
        if (inner.open(QIODevice::WriteOnly))
            inner.write("x");
        QFile outside(m_Outside.filePath("keep.txt"));
        if (outside.open(QIODevice::WriteOnly))
            outside.write("keep");
        // The first argument is the target and the second the new link: "outside" in the data
        // folder leads to the temporary folder.
        QFile::link(m_Outside.path(), data + "/outside");
    }
    bool OutsideIntact() const { return QFile::exists(m_Outside.filePath("keep.txt")); }

private:
    QTemporaryDir m_Outside;
};

TEST_F(MainWindowConstruction, RecoveryAnsweredNoRemovesTheProjectAndLoadsNothing)
{
    CRecoveryFiles files(RecoveryProject(), RecoveryData());
    CScriptedDialogRunner runner;
    // The answer is queued before the window exists, because the question is asked inside its
    // constructor.
    runner.Then(CScriptedDialogRunner::PressButton("Nein"));
    HDRMainWindow window(0, QString(), QString());

    // Stops here if no dialog ran, as m_Runs[0] would then be out of range.
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Automatisch gespeichertes Projekt");
    EXPECT_TRUE(runner.m_Runs[0].buttons.contains("Ja") && runner.m_Runs[0].buttons.contains("Nein"));
    EXPECT_EQ(runner.m_Runs[0].styleSheet, "QPushButton{min-width:80px; min-height: 20px}");
    ASSERT_EQ(window.m_ReceivedMessages.size(), 1u);
    // Declining still sends the one message of a first start, only with an empty path, so the
    // window goes on as in a normal start without a project.
    EXPECT_EQ(window.m_ReceivedMessages[0].message, QString());
    EXPECT_TRUE(window.m_ReceivedMessages[0].firstStart);
    EXPECT_FALSE(QFile::exists(RecoveryProject()));
    EXPECT_FALSE(QFileInfo::exists(RecoveryData()));
    EXPECT_TRUE(files.OutsideIntact()) << "the link was followed";
    // Nothing was loaded, so there is nothing to save.
    EXPECT_FALSE(window.saveProjectAct->isEnabled());
}

TEST_F(MainWindowConstruction, RecoveryAnsweredYesLoadsItAsAnUnsavedProject)
{
    CRecoveryFiles files(RecoveryProject(), RecoveryData());
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Ja"));
    HDRMainWindow window(0, QString(), QString());

    ASSERT_EQ(runner.m_Runs.size(), 1);
    ASSERT_EQ(window.m_ReceivedMessages.size(), 1u);
    // The recovery project goes through the same message as a start argument, with its path as the
    // text.
    EXPECT_EQ(window.m_ReceivedMessages[0].message, RecoveryProject());
    EXPECT_TRUE(window.m_ReceivedMessages[0].firstStart);
    // Both are gone once the constructor returns, so the next start does not ask again.
    EXPECT_FALSE(QFile::exists(RecoveryProject()));
    EXPECT_FALSE(QFileInfo::exists(RecoveryData()));
    EXPECT_TRUE(files.OutsideIntact());
    // The path stays empty because the file it was loaded from no longer exists, yet saving is
    // enabled, so the recovered work can be stored under a new name.
    EXPECT_TRUE(window.m_strProjectPath.isEmpty());
    EXPECT_TRUE(window.saveProjectAct->isEnabled());
}

TEST_F(MainWindowConstruction, StartArgumentsSkipTheRecoveryQuestion)
{
    CRecoveryFiles files(RecoveryProject(), RecoveryData());
    CScriptedDialogRunner runner;
    // The missing image is reported in the progress window, whose error
    // prompt would wait for a person.
    testsupport::COptionValues options;
    // Has to be set before the window is built, since the image named by the argument is already
    // handled in the constructor.
    options.m_Values[kProgressBarOptionKey] = 0;
    HDRMainWindow window(0, QStringLiteral("/images/a.jpg"), QString());

    EXPECT_TRUE(runner.m_Runs.isEmpty());
    ASSERT_EQ(window.m_ReceivedMessages.size(), 1u);
    EXPECT_EQ(window.m_ReceivedMessages[0].message, "/images/a.jpg");
    // Skipping the question must not discard the saved work: project and data stay on disk for a
    // later start without arguments.
    EXPECT_TRUE(QFile::exists(RecoveryProject()));
    EXPECT_TRUE(QFile::exists(RecoveryData() + "/sub/image.dat"));
}

TEST_F(MainWindowConstruction, ExitClosesTheWindow)
{
    HDRMainWindow window(0, QString(), QString());
    // Shown first, so that the hidden state at the end proves that the action closed it.
    window.show();
    ::testing::internal::CaptureStdout();
    // No event loop runs between this and the checks, so the closing has to be complete when
    // trigger() returns.
    window.exitAct->trigger();
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("HDRMainWindow::exit()\n"), std::string::npos);
    EXPECT_FALSE(window.isVisible());
}
} // namespace

} // namespace MainWindowConstruction_test
