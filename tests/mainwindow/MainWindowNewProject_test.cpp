// The way back to the empty main window: the unsaved-changes question with
// its answers, the reset's steps and the state they leave, the timing lines,
// the example projects and the refusals of filter plug-in mode.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/ProgressService.h"
#include "mainwindow/ProjectResetHooks.h"
#include "model/ExposureSeries.h"
#include "platform/SettingsFolder.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QRegularExpression>

#include <string>

namespace MainWindowNewProject_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// Every hook the reset reaches, in the order it reached them.
QStringList g_Hooks;

// Each hook appends its name to g_Hooks, and those with arguments add the values, so one list
// comparison checks calls, order and arguments together. The panorama and sequence player hooks
// are filled in as well, so a reset that reached them would show up in the list.
SProjectResetHooks RecordingHooks()
{
    SProjectResetHooks hooks;
    hooks.resetPostProcessingAreas = [](QWidget *, bool grain, bool detail) {
        // The flags are written as 0 or 1, so no grain with detail reads "areas 0 1".
        g_Hooks << QStringLiteral("areas %1 %2").arg(grain).arg(detail);
    };
    hooks.resetPostProcessingButtons = [](QWidget *) { g_Hooks << "buttons"; };
    hooks.resetOperatorPreset = [](QWidget *) { g_Hooks << "operatorPreset"; };
    hooks.resetOperatorDepthMap = [](QWidget *) { g_Hooks << "depthMap"; };
    hooks.waitForPresetPreviews = [](QWidget *) { g_Hooks << "waitPresets"; };
    hooks.resetPresetSearchFilter = [](QWidget *) { g_Hooks << "searchFilter"; };
    hooks.resetAllPresets = [](QWidget *) { g_Hooks << "allPresets"; };
    hooks.clearAllPresetPreviews = [](QWidget *) { g_Hooks << "presetPreviews"; };
    hooks.resetExposurePreset = [](QWidget *, int index) { g_Hooks << QStringLiteral("exposurePreset %1").arg(index); };
    hooks.resetViewTools = [](QWidget *) { g_Hooks << "viewTools"; };
    hooks.resetExifSections = [](QWidget *) { g_Hooks << "exif"; };
    hooks.resetPanoramaView = [](QWidget *) { g_Hooks << "panorama"; };
    hooks.resetCompareDock = [](QWidget *) { g_Hooks << "compare"; };
    hooks.resetSequencePlayer = [](QWidget *) { g_Hooks << "sequencePlayer"; };
    hooks.clearColorModule = [](QWidget *) { g_Hooks << "colorModule"; };
    return hooks;
}

const char *const kAlwaysAsk = "automatics/m_pAutoSafeBoxCheckBox";

class MainWindowNewProject : public ::testing::Test
{
protected:
    // The hooks are installed and the list emptied before a test constructs its window. Option and
    // confirm flag start switched on, so a test that wants no question has to turn one of them off
    // itself.
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        QDir().mkpath(platform::SettingsFolder());
        testsupport::EnsureEngineStarted();
        MP_UI_SetDebugLevel(0);
        MP_UI_SetConfirmDialogs(1);
        m_Options.m_Values[kProgressBarOptionKey] = 0;
        m_Options.m_Values[kAlwaysAsk] = true;
        SetProjectResetHooks(RecordingHooks());
        g_Hooks.clear();
    }
    // The hooks are global. The window is a local of the test body and already destroyed here, so
    // it cannot reach the empty set.
    void TearDown() override { SetProjectResetHooks(SProjectResetHooks()); }

    // A loaded image with changes not saved yet.
    static void LoadChangedSeries(HDRMainWindow &window)
    {
        // The series is set directly, without a file, and the window takes it over: a reset
        // deletes it. Call this just while the window holds no series, or the earlier object is
        // lost.
        window.m_pExposureSeries = new CExposureSeries(CExposureSeries::ERole::eDocument);
        // Together with a series, the enabled save action is what makes the window ask about
        // unsaved changes.
        window.saveProjectAct->setEnabled(true);
    }

    testsupport::CScreenWidthScope m_ScreenWidth{1920};
    testsupport::COptionValues m_Options;
};

TEST_F(MainWindowNewProject, WithoutASeriesOnlyTheVisibleToolWindowsClose)
{
    CScriptedDialogRunner runner;
    HDRMainWindow window(0, QString(), QString());
    auto *about = window.findChild<QDialog *>("about_window");
    // The about window already exists under its object name, while the history window is added
    // here. Being a child of the main window, it is deleted along with it.
    auto *history = new QDialog(&window);
    history->setObjectName(QStringLiteral("history_window"));
    ASSERT_NE(about, nullptr);
    about->show();
    history->show();
    // Enabled although there is no series, to show two things: the action alone does not bring up
    // the question, and a reset without a series leaves it as it was.
    window.saveProjectAct->setEnabled(true);

    EXPECT_TRUE(window.resetProject());
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(history->isVisible());
    EXPECT_TRUE(runner.m_Runs.isEmpty()) << "no question without a series";
    // No hook at all was reached, so the call closes the tool windows and returns before the steps
    // of a real reset.
    EXPECT_TRUE(g_Hooks.isEmpty()) << g_Hooks.join(", ").toStdString();
    EXPECT_TRUE(window.saveProjectAct->isEnabled()) << "no action is touched";
}

// The unsaved-changes question and what each answer does to the series.
TEST_F(MainWindowNewProject, TheAnswerDecidesWhetherTheWorkIsKept)
{
    // One row per answer: whether the project is given up, how many dialogs run in total, and the
    // reason as failure text. "Ja" counts 2 because the question is followed by the request for a
    // name.
    struct SCase
    {
        CScriptedDialogRunner::Answer answer;
        bool reset;
        // "Ja" on a project without a name asks for one next (left
        // unanswered here, so the save does not happen).
        int runs;
        const char *why;
    };
    const SCase cases[] = {
        {CScriptedDialogRunner::PressButton("Abbrechen"), false, 1, "cancel keeps the project"},
        {CScriptedDialogRunner::PressButton("Nein"), true, 1, "no discards without saving"},
        {CScriptedDialogRunner::PressButton("Ja"), false, 2, "a save that fails must not discard the work"},
        {CScriptedDialogRunner::Close(), false, 1, "a box closed without an answer keeps the work"},
    };
    for (const SCase &c : cases)
    {
        // A fresh runner for each case starts the count at zero and keeps unused answers from
        // slipping into the next one.
        CScriptedDialogRunner runner;
        runner.Then(c.answer);
        HDRMainWindow window(0, QString(), QString());
        LoadChangedSeries(window);
        CExposureSeries *series = window.m_pExposureSeries;

        EXPECT_EQ(window.newProject(), c.reset) << c.why;
        // When the work is kept it must be the very same object, so the pointer is compared and
        // not just checked for null.
        EXPECT_EQ(window.m_pExposureSeries, c.reset ? nullptr : series) << c.why;
        ASSERT_EQ(runner.m_Runs.size(), c.runs) << c.why;
        EXPECT_EQ(runner.m_Runs[0].text, "Warnung");
        EXPECT_EQ(runner.m_Runs[0].buttons, (QStringList{"Ja", "Nein", "Abbrechen"}));
        EXPECT_NE(runner.m_Runs[0].styleSheet.indexOf("min-width:85px; min-height: 20px"), -1);
        // After a kept project the changes must still count as unsaved, or the next attempt would
        // discard them without asking.
        if (!c.reset) {
            EXPECT_TRUE(window.saveProjectAct->isEnabled()) << c.why;
        }
    }
}

TEST_F(MainWindowNewProject, NoQuestionWhenTheOptionOrTheConfirmFlagIsOffOrForAnExample)
{
    for (int variant = 0; variant < 3; ++variant)
    {
        // Each round removes one condition and leaves the others in place: 0 turns the option off,
        // 1 clears the confirm flag, 2 marks the project as an example. Any one of them must be
        // enough to silence the question.
        m_Options.m_Values[kAlwaysAsk] = variant != 0;
        MP_UI_SetConfirmDialogs(variant == 1 ? 0 : 1);
        CScriptedDialogRunner runner;
        HDRMainWindow window(0, QString(), QString());
        LoadChangedSeries(window);
        window.m_bExampleProject = variant == 2;

        EXPECT_TRUE(window.newProject()) << variant;
        EXPECT_TRUE(runner.m_Runs.isEmpty()) << variant;
        EXPECT_EQ(window.m_pExposureSeries, nullptr) << variant;
        // In round 2 the mark was set, so this shows that the reset takes it away. A mark left
        // behind would silence the question for the user's next project too.
        EXPECT_FALSE(window.m_bExampleProject) << variant;
    }
}

TEST_F(MainWindowNewProject, AResetLeavesTheNoProjectStateAndWalksTheDocksInOrder)
{
    m_Options.m_Values[kAlwaysAsk] = false;
    // With this option off, the areas hook has to be called with grain 0 while detail stays 1,
    // which is the "areas 0 1" in the list below.
    m_Options.m_Values["automatics/m_pResetGrainEngineCheckBox"] = false;
    CScriptedDialogRunner runner;
    HDRMainWindow window(0, QString(), QString());
    LoadChangedSeries(window);
    // From here on the window is put into a state that differs from the empty one in path, change
    // count, undo level, actions and docks. Otherwise the checks after the reset would pass
    // without it having done anything.
    window.m_strProjectPath = "/p/Trip.vornelProject";
    window.m_iChangeCount = 5;
    window.UpdateUndoMenu(2);
    window.postProcessingAct->setChecked(true);
    for (QAction *action : {window.saveProjectAsAct, window.setUndoAct, window.timelineWindowAct})
        action->setEnabled(true);
    window.showInfoAct->setEnabled(true);
    window.m_pInfoDockWidgetStart->hide();
    // The colour module's reset hook is handed the window of that name.
    (new QDialog(&window))->setObjectName(QString::fromLatin1(kColorModuleObjectName));

    ASSERT_TRUE(window.resetProject());
    for (QAction *action : {window.saveProjectAct, window.saveProjectAsAct, window.setUndoAct, window.getUndoAct,
                            window.timelineWindowAct, window.frameColorAct, window.showInfoAct})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_TRUE(window.m_strProjectPath.isEmpty());
    EXPECT_EQ(window.undoLevel(), -1);
    EXPECT_EQ(window.m_iChangeCount, 0);
    // The main window is never shown, so isVisible() would be false for each dock. isHidden()
    // tells the docks' own state apart even then.
    EXPECT_FALSE(window.m_pInfoDockWidgetStart->isHidden());
    EXPECT_TRUE(window.m_pInfoDockWidget->isHidden());
    // The post-processing action was on: the tiles are waited for first.
    EXPECT_EQ(g_Hooks, (QStringList{"waitPresets", "areas 0 1", "searchFilter", "viewTools", "allPresets",
                                    "presetPreviews", "buttons", "operatorPreset", "depthMap", "exposurePreset 1",
                                    "exif", "compare", "colorModule"}));
}

TEST_F(MainWindowNewProject, AnExampleOnAnEmptyWindowIsMarkedAndOpenedFromTheProgramFolder)
{
    CScriptedDialogRunner runner;
    HDRMainWindow window(0, QString(), QString());

    // No example files beside the test program: the open refuses the
    // example as incomplete.
    window.exampleProject2Act->trigger();
    EXPECT_TRUE(window.m_bExampleProject);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].text, "Projektdateien unvollständig.");
    EXPECT_TRUE(window.m_strProjectPath.isEmpty());
}

TEST_F(MainWindowNewProject, FilterPluginModeRefusesExamplesAndTheStartPage)
{
    CScriptedDialogRunner runner;
    HDRMainWindow window(0, QString(), QString());
    LoadChangedSeries(window);
    CExposureSeries *series = window.m_pExposureSeries;
    // Set after construction, with a changed series loaded. The refusal therefore has to come
    // before the unsaved-changes question, whose dialog would appear among the runs otherwise.
    window.m_strPluginType = "FILTER";

    window.exampleProject1Act->trigger();
    window.newProjectAct->trigger();
    EXPECT_FALSE(window.newProjectFromAction());

    // One refusal each for the example, the new-project action and the direct call. The same
    // series, the missing example mark and the empty hook list show that none of them got any
    // further.
    ASSERT_EQ(runner.m_Runs.size(), 3);
    for (const auto &run : runner.m_Runs)
        EXPECT_EQ(run.text, "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.");
    EXPECT_EQ(window.m_pExposureSeries, series);
    EXPECT_FALSE(window.m_bExampleProject);
    EXPECT_TRUE(window.m_strProjectPath.isEmpty());
    EXPECT_TRUE(g_Hooks.isEmpty());
}

// The reset's own lines: the frame and every timed step, in step order.
std::vector<std::string> ResetLines(const std::string &log)
{
    std::vector<std::string> lines;
    // The lines end in a carriage return before the line feed, and splitting at the line feed
    // leaves it in place, so the pattern asks for it. A line such as "  12.3456 ms - Reset Areas
    // \r" gives "Reset Areas". The time itself is dropped because it differs from run to run.
    const QRegularExpression timed(QStringLiteral("^ +\\d+\\.\\d{4} ms - (.+) \\r$"));
    for (const QString &line : QString::fromStdString(log).split('\n'))
    {
        const QRegularExpressionMatch match = timed.match(line);
        // Timed lines give their label, and lines that begin with five dashes are kept whole,
        // which includes the title line. Other output is skipped, so messages from elsewhere do
        // not disturb the comparison.
        if (match.hasMatch())
            lines.push_back(match.captured(1).toStdString());
        else if (line.startsWith("-----"))
            lines.push_back(line.toStdString());
    }
    return lines;
}

TEST_F(MainWindowNewProject, TheDebugLevelPrintsEveryStepLabelInOrder)
{
    m_Options.m_Values[kAlwaysAsk] = false;
    CScriptedDialogRunner runner;
    HDRMainWindow window(0, QString(), QString());
    const std::string dashes(50, '-');

    LoadChangedSeries(window);
    testing::internal::CaptureStdout();
    window.resetProject();
    // A whole reset runs here, with a series loaded, so the empty result is due to the debug level
    // and not to an early return.
    EXPECT_TRUE(ResetLines(testing::internal::GetCapturedStdout()).empty()) << "debug level 0 prints nothing";

    // The first reset removed the series. Without a new one the second call would just close tool
    // windows and print no steps.
    LoadChangedSeries(window);
    MP_UI_SetDebugLevel(1);
    testing::internal::CaptureStdout();
    window.resetProject();
    const std::vector<std::string> lines = ResetLines(testing::internal::GetCapturedStdout());
    // The level is engine-wide, so it is put back as soon as the output has been taken.
    MP_UI_SetDebugLevel(0);

    // The labels are fixed texts in step order, framed by lines of 50 dashes. Adding, renaming or
    // moving a timed step in the reset means changing this list as well.
    const std::vector<std::string> expected = {
        dashes,
        "----------------- newProject() -------------------",
        dashes,
        "CloseControlled()",
        "endPaintMode()",
        "SetDeGhostValuesFromRAWDevelopment()",
        "Reset Areas",
        "FreeAllTextures()",
        "ClearAllSelectedExposureDockStates()",
        "SAFE_DELETE(m_pExposureSeries)",
        "editExposureLatitude()",
        "hideAllSubWindows()",
        "MP_ClearBuffer()",
        "MP_ClearAutoAdaptBuffer()",
        "MP_free_TMcalcColmap()",
        "g_Options.init()",
        "ResetAllPresets()",
        "ClearAllPreviews()",
        "ResetRadar, POI, SelectivePainter",
        "m_pHDROperatorDock->ResetPreset()",
        "Reset DepthMap",
        "Reset SubWindows",
        "updateDockWidgets(eNONE)",
        dashes,
    };
    EXPECT_EQ(lines, expected);
}
} // namespace

} // namespace MainWindowNewProject_test
