// The tool-window and settings slots: the tile pause around modal windows,
// the options window's recalculation, the RAW module's undo point, the batch
// window's information box and hand-over, the history browser's entries and
// lists, and the window's filter of the application's events. Docks, view,
// options window and browsers are recording fakes; kernels are recorded, not
// run.
#include "mainwindow/HDRMainWindow.h"

#include "app/application/BusyInput.h"
#include "app/options/RuntimeOptions.h"
#include "app/statistic/HDRStatistic.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/PresetTilePause.h"
#include "mainwindow/SeriesEditHooks.h"
#include "mainwindow/ToolWindowSeams.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "platform/SettingsFolder.h"

#include "tests/mainwindow/RecordingDock.h"
#include "tests/mainwindow/RecordingImageView.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/RecordingKernelRunner.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace MainWindowToolWindows_test
{
namespace
{
using Log = std::vector<std::string>;
using testsupport::CScriptedDialogRunner;

using CFakeView = CLoggingImageView;

// The presets, exposure and timeline docks with the hooks the slots use.
class CFakeDock : public CRecordingDock, public ISeriesEditHooks
{
public:
    // The one name serves as both text arguments of the base and as the prefix of every log entry.
    // Several of these docks write to the same log, so "presets", "exposures", "timeline" and
    // "postprocessing" must stay distinct for the expectations to tell them apart.
    CFakeDock(Log &log, const char *name, QWidget *parent)
        : CRecordingDock(QString::fromLatin1(name), QString::fromLatin1(name), false, parent), m_Log(log),
          m_Name(name)
    {
    }
    void WaitForPresetPreviews() override { m_Log.push_back(m_Name + ".Wait"); }
    void ResetPresetPreviewStates(bool highlight) override
    {
        // std::to_string turns the bool into a digit, so a highlighted reset is logged as
        // "presets.ResetPreviews(1)" and a plain one as "presets.ResetPreviews(0)".
        m_Log.push_back(m_Name + ".ResetPreviews(" + std::to_string(highlight) + ")");
    }
    void SetExposureSeries(CExposureSeries *series, bool) override
    {
        // The history flag is read at the moment the series arrives, which is how a test learns
        // whether recording was off during a load. A null series leaves no entry.
        if (series)
            m_Log.push_back(m_Name + ".Series(history " + std::to_string(MP_UI_GetHistoryEnabled()) + ")");
    }
    // The arguments are ignored and the test's number is returned. With the default 0 no clean-up
    // is due; a test sets 1 to bring the window to the point where it either asks or removes
    // silently.
    int CountUndoPointsToRemove(int, double) override { return m_iToRemove; }
    void RemoveOldUndoPoints(int, double, int) override { m_Log.push_back(m_Name + ".RemoveOld"); }
    void resetOptimizerTrends() override { m_Log.push_back(m_Name + ".resetOptimizerTrends"); }
    Log &m_Log;
    std::string m_Name;
    int m_iToRemove = 0;
};

// The history browser: chooses what the test says.
class CFakeHistoryBrowser : public QDialog, public IHistoryBrowser
{
public:
    CFakeHistoryBrowser(Log &log, QWidget *parent) : QDialog(parent), m_Log(log)
    {
        // The fixture deletes the window's own browser by this object name and puts the fake in
        // its place under the same name. The title below is what the dialog runner records for a
        // run of this window.
        setObjectName(QStringLiteral("history_window"));
        setWindowTitle(QStringLiteral("history"));
    }
    QString GetSelectedEntry() override { return m_strEntry; }
    void ResetListPosition(bool projects) override
    {
        m_Log.push_back(projects ? "history.Reset(projects)" : "history.Reset(images)");
    }
    Log &m_Log;
    QString m_strEntry;
};

// The RAW development window: its reset is recorded.
class CFakeRAWWindow : public QDialog, public IRAWDevelopmentWindow
{
public:
    CFakeRAWWindow(Log &log, QWidget *parent) : QDialog(parent), m_Log(log) {}
    SDeGhostControls deGhostControls() const override { return SDeGhostControls(); }
    void syncDeGhostControls(const SDeGhostControls &) override {}
    void ResetToDefaults() override { m_Log.push_back("raw.ResetToDefaults"); }
    Log &m_Log;
};

// The batch window: its runs and modes are recorded; it may hold the
// exposures of a series the user opened from it.
struct SFakeBatch
{
    static QDialog *Create(QWidget *parent)
    {
        auto *dialog = new QDialog(parent);
        dialog->setWindowTitle(QStringLiteral("batch"));
        return dialog;
    }
    static void SetModes(QDialog *, bool browser, bool hdr32)
    {
        // Encodes both flags in one word: batchProcessingHDR32() is expected to give "batch/32"
        // and batchProcessing() "batch/16". One entry also stands for one opened batch window, so
        // tests count the entries.
        s_Modes.push_back(std::string(browser ? "browser" : "batch") + (hdr32 ? "/32" : "/16"));
    }
    static void TakeChoice(QDialog *, VecSExp &exposures, QStringList &files)
    {
        // The offer is handed over once and then emptied, so a later batch call in the same test
        // gets no series. The file list is emptied on each call, which leaves the exposures as the
        // only choice this fake can make.
        exposures = s_Offered;
        s_Offered.clear();
        files.clear();
    }
    // The state is static because the dialogs are registered as plain functions without an object.
    // It therefore outlives a test, and SetUp has to clear it.
    static inline std::vector<std::string> s_Modes;
    static inline VecSExp s_Offered;
};

int g_iRawModuleShows = 0;
// ShowRawModule is registered as a plain function and can't capture the fixture, so SetUp points
// this at the current test's log before it registers the module.
Log *g_pLog = nullptr;
QDialog *CreateRawModule(QWidget *parent) { return new QDialog(parent); }
bool ShowRawModule(QDialog *)
{
    ++g_iRawModuleShows;
    g_pLog->push_back("module.Show");
    return true;
}

constexpr unsigned kWidth = 60, kHeight = 40;

// Builds a real main window for each test and swaps its docks, view and history browser for fakes
// that share m_Log. One common log is what makes the order of calls across different objects
// checkable.
class MainWindowToolWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        QDir().mkpath(platform::SettingsFolder());
        // These settings are global to the process and keep what an earlier test left in them.
        // Each one a test depends on is put to a known value before the window is built.
        MP_UI_SetDebugLevel(0);
        MP_UI_SetRealtimePreview(0);
        MP_UI_SetGalleryMode(0);
        MP_UI_SetHistoryEnabled(1);
        MP_UI_SetRawDevelopmentMode(0);
        MP_UI_SetConfirmDialogs(1);
        RuntimeOptions::Instance().m_bPreviewMode = false;
        RuntimeOptions::Instance().m_bRealTimeMode = true;
        m_Options.m_Values["automatics/m_pAutoSafeBoxCheckBox"] = true;
        m_Options.m_Values["automatics/m_pAutoRawDevOnImportCheckBox"] = false;
        g_pLog = &m_Log;
        g_iRawModuleShows = 0;
        SFakeBatch::s_Modes.clear();
        SFakeBatch::s_Offered.clear();
        RegisterMainWindowDialog({"rawModule", &CreateRawModule, nullptr, &ShowRawModule});
        RegisterMainWindowDialog({"batchProcessing", &SFakeBatch::Create, &SFakeBatch::SetModes, nullptr, nullptr,
                                  &SFakeBatch::TakeChoice});
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
        HDRMainWindow &w = *m_pWindow;
        // The fakes get the window as parent and go with it, so the raw pointers kept in the
        // fixture are valid only until TearDown resets the window.
        m_pView = new CFakeView(m_Log);
        m_pView->setParent(&w);
        w.m_pImagePreview = m_pView;
        m_pPresets = new CFakeDock(m_Log, "presets", &w);
        w.m_pPresetsDockWidget = m_pPresets;
        w.m_pExposureSeriesDock = new CFakeDock(m_Log, "exposures", &w);
        m_pTimeline = new CFakeDock(m_Log, "timeline", &w);
        w.m_pTimelineDock = m_pTimeline;
        // The window's own browser goes first, so that only one child carries this object name
        // once the fake is created. Deleting a null result would do nothing.
        delete w.findChild<QWidget *>(QStringLiteral("history_window"));
        m_pBrowser = new CFakeHistoryBrowser(m_Log, &w);
        w.SetPostProcessingRunFunction([this](CPostProcessing &stack, const SPostProcessingSettings &, int, int,
                                              bool preview, SPostProcessingResult &) {
            // The entry is put together from two flags: a full run of a modified stack gives
            // "Process(forced)", a full run of an unmodified one "Process()", and a preview run of
            // an unmodified one "Process(preview)". The flag is only read here, never cleared.
            m_Log.push_back(std::string(preview ? "Process(preview" : "Process(") +
                            (stack.m_bModified ? "forced)" : ")"));
        });
        w.postProcessingAct->setChecked(true);
        // Drops what building the window and checking the action recorded. Tests that compare the
        // whole log rely on starting from an empty one.
        m_Log.clear();
    }
    void TearDown() override
    {
        // The window has to go here and not with the fixture's members: m_Log is declared after
        // m_pWindow and would be destroyed before it, while the fakes inside the window still hold
        // references to the log.
        m_pWindow.reset();
        ClearMainWindowDialogs();
        // The hooks set from here on are process-wide, and tests install lambdas that capture
        // their own locals by reference. Left in place, they would point at variables of a
        // finished test.
        IOptionsWindow::SetModalRun(nullptr);
        SetImageStacker(nullptr);
        SetHistoryRecorder(nullptr);
        FreePostProcessingImages();
        MP_UI_SetRealtimePreview(0);
        MP_UI_SetEscapePressed(0);
        MP_UI_SetHistoryEnabled(1);
        RuntimeOptions::Instance().m_bPreviewMode = true;
        for (const QString &name : QDir(platform::SettingsFolder()).entryList({"temp*"}, QDir::Dirs))
            QDir(platform::SettingsFolder() + "/" + name).removeRecursively();
        QDir(HDRMainWindow::HistoryFolder()).removeRecursively();
    }

    // One loaded image as the series' only exposure.
    void MakeSeries()
    {
        auto *series = new CExposureSeries;
        series->SetKernelRunner(&m_Runner);
        // The preview gets the full size, so both buffers hold 60 * 40 * 3 = 7200 values and the
        // same count fills either. The sizes have to be set before Allocate(), which takes no size
        // of its own.
        series->m_iWidth = series->m_iPreviewWidth = kWidth;
        series->m_iHeight = series->m_iPreviewHeight = kHeight;
        auto *exposure = new CExposure;
        exposure->SetKernelRunner(&m_Runner);
        exposure->m_iWidth = exposure->m_iPreviewWidth = kWidth;
        exposure->m_iHeight = exposure->m_iPreviewHeight = kHeight;
        EXPECT_TRUE(exposure->Allocate());
        std::fill_n(exposure->m_pImage, kWidth * kHeight * 3, uint16_t(30000));
        std::fill_n(exposure->m_pPreviewImage, kWidth * kHeight * 3, uint16_t(30000));
        // The master is marked twice, by the flag in the exposure and by the pointer in the series
        // below. Both have to name the same exposure.
        exposure->m_bMaster = true;
        series->m_vExposures.push_back(exposure);
        series->m_pMaster = exposure;
        m_pWindow->m_pExposureSeries = series;
    }
    bool Logged(const std::string &entry) const { return std::count(m_Log.begin(), m_Log.end(), entry) > 0; }
    // The log's entries that `expected` names, in their order: the slots'
    // own calls among what the display code around them records.
    Log Among(const Log &expected) const
    {
        // Filters the log and not the expectation, so order and repeats survive: a call made twice
        // appears twice, a missing one shortens the result, and swapped calls compare unequal. An
        // entry not named in the list passes unnoticed, so a call that must not happen has to be
        // named too.
        Log picked;
        std::copy_if(m_Log.begin(), m_Log.end(), std::back_inserter(picked), [&](const std::string &entry) {
            return std::find(expected.begin(), expected.end(), entry) != expected.end();
        });
        return picked;
    }
    QString WriteJpeg(const QString &name, int grey = 120)
    {
        const QString path = m_Files.filePath(name);
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(qRgb(grey, grey, grey));
        // The format is given explicitly, so the name may carry any extension. The history list
        // test uses this to create a file with a project's extension.
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    static QString EntryPath(int n)
    {
        // Pads the number with zeros to nine digits, so entry 7 becomes hist_000000007.ini. The
        // name is appended directly, which relies on HistoryFolder() ending in a separator.
        return HDRMainWindow::HistoryFolder() + QStringLiteral("hist_%1.ini").arg(n, 9, 10, QLatin1Char('0'));
    }

    testsupport::CQuietOptions m_Options;
    testsupport::RecordingKernelRunner m_Runner;
    QTemporaryDir m_Files;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    CFakeView *m_pView = nullptr;
    CFakeDock *m_pPresets = nullptr;
    CFakeDock *m_pTimeline = nullptr;
    CFakeHistoryBrowser *m_pBrowser = nullptr;
    Log m_Log;
};
} // namespace

// The pause works by scope: constructing it waits for the previews and destroying it resets them,
// unless KeepPaused() was called. With the action unchecked neither end touches the dock.
TEST_F(MainWindowToolWindows, TheTilePauseResumesOnEveryWayOutWhileThePostProcessingSideIsShown)
{
    QAction *act = m_pWindow->postProcessingAct;
    const struct
    {
        const char *why;
        bool postProcessing;
        bool keep;
        bool throws;
        Log expected;
    } cases[] = {
        {"normal end", true, false, false, {"presets.Wait", "presets.ResetPreviews(1)"}},
        {"an exception still resumes", true, false, true, {"presets.Wait", "presets.ResetPreviews(1)"}},
        {"a load takes over the restart", true, true, false, {"presets.Wait"}},
        {"merge side: no tiles run", false, false, false, {}},
    };
    for (const auto &c : cases)
    {
        // Cleared before the action is switched, so a dock call caused by the switching itself
        // would also show up in the comparison.
        m_Log.clear();
        act->setChecked(c.postProcessing);
        try
        {
            // The object lives inside the try block, so it is destroyed before the handler runs,
            // on a throw as well as on a normal end. The log is therefore complete when it is
            // compared after the handler.
            CPresetTilePause pause(act, m_pPresets);
            if (c.keep)
                pause.KeepPaused();
            if (c.throws)
                throw std::runtime_error("window failed");
        }
        catch (const std::runtime_error &)
        {
        }
        EXPECT_EQ(m_Log, c.expected) << c.why;
    }
}

// Runs the options slot once closed without applying and twice with applied settings, on the
// result side and on the series side. The two applied cases each merge once; only the result side
// then runs the post-processing.
TEST_F(MainWindowToolWindows, OptionsRecalculateOnlyAfterAppliedSettings)
{
    MakeSeries();
    CPostProcessing stack;
    // The stack is a local of the test while the window lives until TearDown. The pointer is
    // therefore set back to null at the end of the test.
    m_pWindow->m_pCurrentPostProcessing = &stack;
    m_pTimeline->m_iToRemove = 1; // a clean-up is due: only asked when the slot wants a question
    CScriptedDialogRunner runner;
    const struct
    {
        const char *why;
        bool apply;
        bool exposureDock;
        int merges;
        Log expected;
    } cases[] = {
        {"closed without applying", false, false, 0, {"presets.Wait", "presets.ResetPreviews(1)"}},
        {"applied, result side: one forced run",
         true,
         false,
         1,
         {"presets.Wait", "timeline.RemoveOld", "Process(forced)", "view.Refresh(0)", "presets.ResetPreviews(1)"}},
        {"applied, series side: the series shown again",
         true,
         true,
         1,
         {"presets.Wait", "timeline.RemoveOld", "presets.ResetPreviews(1)"}},
    };
    for (const auto &c : cases)
    {
        m_Log.clear();
        m_pWindow->m_pExposureSeriesDock->setVisible(c.exposureDock);
        // The callback stands in for the modal loop and acts as the user would. The third case
        // follows one in which settings were applied, so a flag left over from that round would be
        // caught by the first check.
        IOptionsWindow::SetModalRun([&](IOptionsWindow &window) {
            EXPECT_FALSE(window.isApplied()) << "showing clears the flag";
            if (c.apply)
            {
                window.selectExternalEditor(3);
                window.applyClicked();
            }
        });
        // The run counter goes on counting over the cases, so each case compares the difference
        // and not the total.
        const int merges = m_pWindow->m_pExposureSeries->m_iCalcHDRRuns;
        m_pWindow->properties();
        EXPECT_EQ(m_pWindow->m_pExposureSeries->m_iCalcHDRRuns, merges + c.merges) << c.why;
        // "Process()" is in the filter though no case expects it: an unforced run in place of the
        // forced one, or in addition to it, then makes the comparison fail instead of being
        // filtered away.
        EXPECT_EQ(Among({"presets.Wait", "timeline.RemoveOld", "Process(forced)", "Process()", "view.Refresh(0)",
                         "presets.ResetPreviews(1)"}),
                  c.expected)
            << c.why;
        if (c.exposureDock)
        {
            // The view's entry is not among the filtered names, so the series side checks it
            // separately.
            EXPECT_TRUE(Logged("view.SetImage")) << c.why;
        }
        // The recording run function leaves the flag as it finds it. After the forced run it can
        // only be false again if the window itself put it back.
        EXPECT_FALSE(stack.m_bModified) << c.why << ": forced only during the run";
    }
    EXPECT_TRUE(runner.m_Runs.isEmpty()) << "the clean-up after applied options asks nothing";
    m_pWindow->m_pCurrentPostProcessing = nullptr;
}

// One question guards the whole reset. After a yes, the RAW window and the optimizer trends are
// reset on both sides; the result side adds the tile pause around them, the series side adds one
// merge and touches no tiles.
TEST_F(MainWindowToolWindows, TheCalculationResetAsksThenResetsTheWindowsAndMergesOnTheSeriesSide)
{
    HDRMainWindow &w = *m_pWindow;
    w.m_pRAWDevelopmentWindow = new CFakeRAWWindow(m_Log, &w);
    w.m_pPostProcessingDockWidget = new CFakeDock(m_Log, "postprocessing", &w);
    MakeSeries();
    const Log resets = {"presets.Wait", "raw.ResetToDefaults", "postprocessing.resetOptimizerTrends",
                        "presets.ResetPreviews(1)"};
    const struct
    {
        const char *why;
        const char *answer;
        bool postProcessing;
        Log expected;
        int merges;
    } cases[] = {
        {"refused", "Nein", true, {}, 0},
        {"result side: the tiles compute again, no merge", "Ja", true, resets, 0},
        {"series side: merged with the defaults", "Ja", false, {"raw.ResetToDefaults",
                                                                "postprocessing.resetOptimizerTrends"}, 1},
    };
    for (const auto &c : cases)
    {
        m_Log.clear();
        w.postProcessingAct->setChecked(c.postProcessing);
        // A fresh runner for each case holds just that case's answer and starts with an empty list
        // of runs, so the count of one below refers to this question alone.
        CScriptedDialogRunner runner;
        runner.Then(CScriptedDialogRunner::PressButton(QString::fromUtf8(c.answer)));
        const int merges = w.m_pExposureSeries->m_iCalcHDRRuns;
        // The options window is not replaced by a fake here, so its printed trace is the evidence
        // that its defaults were set. The capture ends before the first ASSERT, because a return
        // in between would leave the output captured for later tests.
        testing::internal::CaptureStdout();
        w.resetGfxCalcSettings();
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_EQ(runner.m_Runs.size(), 1) << c.why;
        EXPECT_EQ(runner.m_Runs[0].title, "Berechnungseinstellungen zurücksetzen") << c.why;
        EXPECT_EQ(Among(resets), c.expected) << c.why;
        EXPECT_EQ(w.m_pExposureSeries->m_iCalcHDRRuns, merges + c.merges) << c.why;
        // Both sides are truth values: the trace must be there exactly when resets are expected.
        // For the refused case the empty list demands that it is absent.
        EXPECT_EQ(log.find("HDROptionsWindow::setCalculationDefaults()") != std::string::npos, !c.expected.empty())
            << c.why;
    }
}

// Runs the module twice, with and without the undo option. The first run shows the order of the
// surrounding steps, the second that the undo level stays where it was.
TEST_F(MainWindowToolWindows, TheRawModuleKeepsAnUndoPointAndTheViewAroundItsRun)
{
    MakeSeries();
    m_Options.m_Values["automatics/m_pAutoUndoRAWCheckBox"] = true;
    // Makes a clean-up due, so that the slot has a reason to ask. The scripted "Nein" answers that
    // question and the module still runs.
    m_pTimeline->m_iToRemove = 1;
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Nein"));
    m_pWindow->rawModule();

    EXPECT_EQ(g_iRawModuleShows, 1);
    EXPECT_EQ(m_pWindow->undoLevel(), 0) << "an undo point before the development";
    ASSERT_EQ(runner.m_Runs.size(), 1) << "the clean-up asks (CheckUndoSpace with a question)";
    EXPECT_EQ(runner.m_Runs[0].title, "Undo-Speicherplatz");
    const Log expected = {"view.Store", "presets.Wait", "module.Show", "view.Restore", "presets.ResetPreviews(1)"};
    // The list serves as filter and as expectation, so each step must occur exactly once and in
    // this order. The view is stored before the pause begins and restored before the tiles go on.
    EXPECT_EQ(Among(expected), expected);

    m_Options.m_Values["automatics/m_pAutoUndoRAWCheckBox"] = false;
    m_pWindow->rawModule();
    EXPECT_EQ(m_pWindow->undoLevel(), 0) << "without the option no undo point";
    EXPECT_EQ(g_iRawModuleShows, 2);
}

// The information comes once, and only for the normal mode; Escape or
// "Abbrechen" there opens no batch window and keeps it for the next call.
TEST_F(MainWindowToolWindows, TheBatchInformationShowsOnceAndOnlyForTheNormalMode)
{
    // The flag is static and may have been used up by an earlier test, so it is set explicitly.
    HDRMainWindow::s_bFirstBatchCall = true;
    CScriptedDialogRunner runner;
    // The 32-bit call comes first, while the information is still pending. It must open its window
    // without the box and must not use up the flag, which is checked after the following Escape.
    m_pWindow->batchProcessingHDR32();
    runner.Then(CScriptedDialogRunner::Escape());
    m_pWindow->batchProcessing();
    EXPECT_TRUE(HDRMainWindow::s_bFirstBatchCall);
    runner.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    m_pWindow->batchProcessing();
    runner.Then(CScriptedDialogRunner::PressButton("Weiter"));
    m_pWindow->batchProcessing();
    m_pWindow->batchProcessing();
    QStringList titles;
    // The batch window is recognised by its title and a box by its text, giving one list in order
    // of appearance. Six runs come from five calls, because only the call answered with "Weiter"
    // shows both the box and the window.
    for (const auto &run : runner.m_Runs)
        titles << (run.title == "batch" ? run.title : run.text);
    const QString information = QStringLiteral("Stapelverarbeitung Infobox Überschrift");
    EXPECT_EQ(titles, QStringList({"batch", information, information, information, "batch", "batch"}));
    EXPECT_EQ(SFakeBatch::s_Modes, std::vector<std::string>({"batch/32", "batch/16", "batch/16"}));
}

// Four steps on one window, each starting from the state the previous one left: project kept,
// project dropped, series handed over, plug-in mode. They can't be reordered without new
// preparation.
TEST_F(MainWindowToolWindows, TheBatchWindowFollowsTheProjectQuestionAndHandsOverItsSeries)
{
    // Keeps the information box out of this test, so that the counted dialog runs are the project
    // question and the batch window only.
    HDRMainWindow::s_bFirstBatchCall = false;
    HDRMainWindow &w = *m_pWindow;

    // The user keeps the open project: no batch window.
    MakeSeries();
    // The enabled save action marks the project as having something to save, which brings up the
    // question. The refused step leaves it enabled for the next one, and dropping the project
    // disables it.
    w.saveProjectAct->setEnabled(true);
    {
        CScriptedDialogRunner runner;
        runner.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
        w.batchProcessing();
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_NE(w.m_pExposureSeries, nullptr);
        EXPECT_TRUE(SFakeBatch::s_Modes.empty());
    }

    // Nothing prepared: the window is left empty and unchanged.
    {
        CScriptedDialogRunner runner;
        runner.Then(CScriptedDialogRunner::PressButton("Nein"));
        w.batchProcessing();
        EXPECT_EQ(w.m_pExposureSeries, nullptr);
        EXPECT_FALSE(w.saveProjectAct->isEnabled());
        // One mode entry means that the window was opened this time; the cancelled step before had
        // left the list empty.
        EXPECT_EQ(SFakeBatch::s_Modes.size(), 1u);
    }

    // A series opened from the batch window's list becomes the new series.
    {
        const QString image = WriteJpeg("opened.jpg");
        // Offered just before the call, since the fake hands the list over at the next batch run
        // and then forgets it. No answer is scripted because the previous step left no series and
        // nothing to save.
        SFakeBatch::s_Offered = {SExp{image}};
        CScriptedDialogRunner runner;
        w.batchProcessing();
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        ASSERT_EQ(w.m_pExposureSeries->ExposureCount(), 1);
        EXPECT_EQ(w.m_pExposureSeries->m_vExposures[0]->GetFilePath(), image);
    }

    // Filter plug-in mode refuses the batch with its information kind 2.
    {
        w.m_strPluginType = QStringLiteral("FILTER");
        CScriptedDialogRunner runner;
        // The earlier steps have already recorded modes, so the refusal is checked against the
        // count before the call and not against zero.
        const size_t modes = SFakeBatch::s_Modes.size();
        w.batchProcessingHDR32();
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_EQ(runner.m_Runs[0].title, "Info");
        EXPECT_EQ(SFakeBatch::s_Modes.size(), modes);
        w.m_strPluginType.clear();
    }
}

namespace
{
// Returns while the dialog is still there, as a batch window whose leave is
// put off by its run stays; once `leaves` is set, the dialog goes first.
struct SReturnsEarly : IDialogRunner
{
    bool leaves = false;
    int Run(QDialog &dialog) override
    {
        // No event loop is run: the dialog is shown and control returns at once. With `leaves`
        // unset it is still visible then, whereas reject() hides it before the return.
        dialog.show();
        if (leaves)
            dialog.reject();
        return dialog.result();
    }
};
} // namespace

// A batch window still there when its run returns may still be developing a
// photo whose band jobs read the engine's scratch block: the block stays, and
// goes once the window has gone.
TEST_F(MainWindowToolWindows, TheScratchBlockStaysWhileTheBatchWindowIsStillThere)
{
    HDRMainWindow::s_bFirstBatchCall = false;
    // Asks for a block of 4096 bytes, so there is something to keep. Without it the later check
    // for size 0 would prove nothing.
    ASSERT_NE(MP_GetScratchBuffer(4096), nullptr);
    SReturnsEarly runner;
    // The runner is a local object and installed process-wide, so it has to be uninstalled before
    // the test returns.
    IDialogRunner::Install(&runner);
    m_pWindow->batchProcessing();
    EXPECT_GE(MP_UI_GetScratchBufferSize(), 4096u);
    runner.leaves = true;
    m_pWindow->batchProcessing();
    EXPECT_EQ(MP_UI_GetScratchBufferSize(), 0u);
    IDialogRunner::Install(nullptr);
}

// The entry is written with the keys the window reads, then opened. The fake exposure dock reports
// the history flag it saw when the series arrived, which proves that recording was off during the
// load and not just restored afterwards.
TEST_F(MainWindowToolWindows, AHistoryEntryOpensItsImagesAsANewSeriesWithRecordingOff)
{
    QDir().mkpath(HDRMainWindow::HistoryFolder());
    const QString images[] = {WriteJpeg("a.jpg", 40), WriteJpeg("b.jpg", 120), WriteJpeg("c.jpg", 220)};
    {
        // The extra block matters: QSettings writes its file at the latest when it is destroyed,
        // so the entry is complete on disk before OpenHistoryEntry() reads it.
        QSettings entry(EntryPath(1), QSettings::IniFormat);
        entry.setValue("IsProject", false);
        entry.setValue("ProductFamily", 1);
        entry.setValue("Images", 3);
        // Written out of order: the numbers decide.
        entry.setValue("ImagePath_00002", images[2]);
        entry.setValue("ImagePath_00000", images[0]);
        entry.setValue("ImagePath_00001", images[1]);
    }
    m_Log.clear();
    CScriptedDialogRunner runner;
    ASSERT_TRUE(m_pWindow->OpenHistoryEntry(EntryPath(1)));
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    // The series keeps one image of several without exposure data; what it
    // holds comes from the entry, and the window says the rest was left out.
    ASSERT_GE(m_pWindow->m_pExposureSeries->ExposureCount(), 1);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    // The expected text is derived from what the series really holds: with one exposure kept, the
    // notice must speak of 3 - 1 = 2 images left out.
    EXPECT_EQ(runner.m_Runs[0].text, CExposureSeries::LeftOverNotice(3 - m_pWindow->m_pExposureSeries->ExposureCount()));
    for (CExposure *exposure : m_pWindow->m_pExposureSeries->m_vExposures)
        EXPECT_TRUE(std::find(std::begin(images), std::end(images), exposure->GetFilePath()) != std::end(images));
    EXPECT_TRUE(Logged("exposures.Series(history 0)"));
    EXPECT_FALSE(Logged("exposures.Series(history 1)"));
    // Recording was on before the call and must be on again after it, or later loads would leave
    // no entries.
    EXPECT_EQ(MP_UI_GetHistoryEnabled(), 1);
}

// Each case must return false, leave the window without a series and have the history flag back at
// 1. The runner has no answers scripted and must stay unused.
TEST_F(MainWindowToolWindows, AHistoryEntryWithNothingToOpenAsksForNothing)
{
    QDir().mkpath(HDRMainWindow::HistoryFolder());
    const struct
    {
        const char *why;
        bool project;
        int images;
        // Defaults to false so that the ordinary cases can leave it out. Opening a FIFO for
        // reading waits until somebody opens it for writing, so a plain open would never come back
        // here.
        bool fifo = false; // the entry file a FIFO, which would hold the GUI thread
    } cases[] = {
        {"a project entry without its path", true, 0},
        {"an image entry of no images", false, 0},
        {"a count beyond the paths present", false, 5},
        {"the entry file a FIFO", false, 0, true},
    };
    CScriptedDialogRunner runner;
    for (const auto &c : cases)
    {
        // mkfifo fails on an existing path, and QSettings would keep the keys of the previous
        // case. Each case therefore starts without a file.
        QFile::remove(EntryPath(2));
        if (c.fifo)
        {
            ASSERT_EQ(::mkfifo(QFile::encodeName(EntryPath(2)).constData(), 0600), 0);
        }
        else
        {
            QSettings entry(EntryPath(2), QSettings::IniFormat);
            entry.setValue("IsProject", c.project);
            entry.setValue("ProductFamily", 1);
            entry.setValue("Images", c.images);
        }
        EXPECT_FALSE(m_pWindow->OpenHistoryEntry(EntryPath(2))) << c.why;
        EXPECT_EQ(m_pWindow->m_pExposureSeries, nullptr) << c.why;
        EXPECT_EQ(MP_UI_GetHistoryEnabled(), 1) << c.why;
    }
    EXPECT_TRUE(runner.m_Runs.isEmpty()) << "no file dialog asks in place of the entry";
}

// The named project file is never written, so the load must fail. The resulting box shows that the
// entry's path was taken up and that the browser's choice led to a load.
TEST_F(MainWindowToolWindows, AProjectEntryOpensItsProject)
{
    QDir().mkpath(HDRMainWindow::HistoryFolder());
    const QString project = m_Files.filePath("missing.vornelProject");
    {
        QSettings entry(EntryPath(3), QSettings::IniFormat);
        entry.setValue("IsProject", true);
        entry.setValue("ProductFamily", 1);
        entry.setValue("ProjectPath", project);
    }
    // The history browser offers the entry; opening it hands the restart of
    // the tiles to the load.
    m_pBrowser->m_strEntry = EntryPath(3);
    CScriptedDialogRunner runner;
    // Only the browser's own run is scripted. Closing it is enough for a choice, because the fake
    // returns its entry however the dialog ended.
    runner.Then(CScriptedDialogRunner::Close());
    m_pWindow->historyShow();
    // A project that cannot be read is refused with its box; the path it
    // was given is the entry's.
    ASSERT_EQ(runner.m_Runs.size(), 2);
    EXPECT_EQ(runner.m_Runs[0].title, "history");
    EXPECT_EQ(runner.m_Runs[1].text, "Projektdateien unvollständig.");
    EXPECT_TRUE(Logged("presets.Wait"));
    // The load takes over the restart of the tiles, so the slot's pause must not resume them when
    // it ends. This holds here even though the load is refused.
    EXPECT_FALSE(Logged("presets.ResetPreviews(1)"));
    EXPECT_EQ(MP_UI_GetHistoryEnabled(), 1);
}

// Follows one window through three situations: no series, a series with the exposure dock shown or
// hidden, and a recorder that records nothing. The source handed to the recorder is compared field
// by field.
TEST_F(MainWindowToolWindows, ANewHistoryEntryRecordsTheSeriesAndThePictureOnShow)
{
    HDRMainWindow &w = *m_pWindow;
    std::vector<SHistorySource> recorded;
    bool recording = true;
    SetHistoryRecorder([&](const SHistorySource &source) {
        // The copy keeps the source's fields beyond the call. Pixels are held as a pointer, so the
        // later comparison is about which buffer was chosen, not about its contents.
        recorded.push_back(source);
        return recording ? EHistoryRecord::eRecorded : EHistoryRecord::eNotRecorded;
    });
    // Without a series: the kind and the project only.
    w.m_strProjectPath = QStringLiteral("/p/Trip.vornelProject");
    w.AddHistoryEntry(true);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_TRUE(recorded[0].isProject);
    EXPECT_EQ(recorded[0].projectPath, "/p/Trip.vornelProject");
    EXPECT_FALSE(recorded[0].hasSeries);
    EXPECT_EQ(recorded[0].pixels, nullptr);
    EXPECT_TRUE(Logged("history.Reset(projects)")) << "the browser starts its project list at the new entry";

    // A loaded image and a synthetic exposure made from it.
    MakeSeries();
    CExposureSeries &series = *w.m_pExposureSeries;
    series.m_pMaster->m_strFilePath = QStringLiteral("/img/a.jpg");
    // The synthetic exposure carries the same path as the loaded one, so only its flag can tell
    // the two apart in the recorded list. It has no pixels of its own, as the test looks at paths
    // and flags only.
    auto *synthetic = new CExposure;
    synthetic->m_bSynthetic = true;
    synthetic->m_strFilePath = QStringLiteral("/img/a.jpg");
    series.m_vExposures.push_back(synthetic);
    ASSERT_TRUE(series.Allocate());
    CPostProcessing stack;
    w.m_pCurrentPostProcessing = &stack;
    const std::vector<uint16_t> developed(kWidth * kHeight * 3, 12345);
    // Puts a developed image of the same size next to the series' own. Since width and height
    // agree, only the address of the pixels shows which of the two was recorded.
    ASSERT_TRUE(SetPostProcessingImage(developed.data(), QSize(kWidth, kHeight), QSize(), false));

    // The exposure dock up: the series' own image; else the developed one.
    for (const bool dockShown : {true, false})
    {
        w.m_pExposureSeriesDock->setVisible(dockShown);
        // Cleared after the dock was switched, because the whole log is compared below and the
        // browser's reset has to be its only entry.
        m_Log.clear();
        recorded.clear();
        w.AddHistoryEntry(false);
        ASSERT_EQ(recorded.size(), 1u);
        const SHistorySource &source = recorded[0];
        EXPECT_FALSE(source.isProject);
        EXPECT_TRUE(source.hasSeries);
        ASSERT_EQ(source.exposures.size(), 2u);
        EXPECT_EQ(source.exposures[0].path, "/img/a.jpg");
        EXPECT_FALSE(source.exposures[0].synthetic);
        EXPECT_TRUE(source.exposures[1].synthetic);
        EXPECT_TRUE(source.hasMaster);
        EXPECT_EQ(source.cameraData, "Unknown") << "the series' text, unfiltered";
        EXPECT_EQ(source.width, kWidth);
        EXPECT_EQ(source.height, kHeight);
        EXPECT_EQ(source.pixels, dockShown ? series.m_pImage : GetPostProcessingImage());
        EXPECT_EQ(source.pixelWidth, int(kWidth));
        EXPECT_EQ(source.pixelHeight, int(kHeight));
        EXPECT_EQ(m_Log, Log({"history.Reset(images)"}));
    }
    w.m_pCurrentPostProcessing = nullptr;

    // Nothing recorded (batch mode, reopening): the browser's list stays.
    recording = false;
    m_Log.clear();
    w.AddHistoryEntry(false);
    EXPECT_FALSE(Logged("history.Reset(images)"));
}

// A store without a free number records nothing: the user hears of it once
// a run, in words of the program's language, and not for the stores' other
// refusals (batch mode, reopening, a full disc), which leave the browser's
// lists as they were.
TEST_F(MainWindowToolWindows, AHistoryWithoutAFreeNumberIsToldOnce)
{
    // The recorder captures this variable by reference, so assigning a new value changes its
    // answer without installing it again.
    EHistoryRecord answer = EHistoryRecord::eNotRecorded;
    SetHistoryRecorder([&](const SHistorySource &) { return answer; });
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(VORNEL_TRANSLATIONS "/translation_en_GB.qm")));
    QCoreApplication::installTranslator(&english);
    CScriptedDialogRunner runner;
    m_pWindow->AddHistoryEntry(false);
    EXPECT_TRUE(runner.m_Runs.isEmpty()) << "nothing recorded is no news";
    // The notice is given once a run. A test that ran earlier in the same process and gave this
    // answer would use it up and make this one fail.
    answer = EHistoryRecord::eNoNumberLeft;
    // Both kinds of entry are refused, one of them twice, so three refusals must lead to a single
    // box.
    for (const bool project : {false, true, false})
        m_pWindow->AddHistoryEntry(project);
    // The box has already been run and its words are stored in the runner, so the translation can
    // go before the checks. Later tests expect the untranslated texts again.
    QCoreApplication::removeTranslator(&english);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Warning");
    EXPECT_EQ(runner.m_Runs[0].text, "The history has no free number left for a new entry and records nothing "
                                     "more. \"Clear history\" in the history browser starts it afresh.");
    EXPECT_EQ(runner.m_Runs[0].buttons, QStringList{"OK"});
    EXPECT_FALSE(Logged("history.Reset(images)"));
    EXPECT_FALSE(Logged("history.Reset(projects)"));
}

TEST_F(MainWindowToolWindows, ABrowserLeftWithoutAChoiceLetsTheTilesGoOn)
{
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::Close());
    const int opened = m_pWindow->hdrStatistic()->m_iHistoryBrowserOpened;
    m_pWindow->historyShow();
    // Compares the whole log: besides the wait and the reset nothing may happen, above all no load
    // and no new list position.
    EXPECT_EQ(m_Log, Log({"presets.Wait", "presets.ResetPreviews(1)"}));
    EXPECT_EQ(m_pWindow->hdrStatistic()->m_iHistoryBrowserOpened, opened + 1);
}

TEST_F(MainWindowToolWindows, TheHistoryListsSkipInvalidEntriesAndReportEverySixtyFourth)
{
    QDir().mkpath(HDRMainWindow::HistoryFolder());
    // The temporary object is destroyed at the end of the statement, and that writes the index
    // file before anything reads it.
    QSettings(HDRMainWindow::HistoryFolder() + "index.ini", QSettings::IniFormat).setValue("Index", 130);
    const QString project = WriteJpeg("project.vornelProject");
    for (int i = 1; i <= 130; ++i)
    {
        QSettings entry(EntryPath(i), QSettings::IniFormat);
        entry.setValue("IsProject", i % 10 == 0);
        // Entries 7 and 99 get another product family and are the invalid ones. Neither is a
        // multiple of ten, so both are missing from the images: 130 - 2 = 128 entries remain, 13
        // of them projects (10, 20 to 130) and 115 images.
        entry.setValue("ProductFamily", i == 7 || i == 99 ? 2 : 1);
        entry.setValue("ProjectPath", project);
        entry.setValue("Images", 0);
    }
    EXPECT_EQ(HDRMainWindow::ReadHistoryIndex(), 130);
    EXPECT_TRUE(HDRMainWindow::IsHistoryEntryProject(10));
    EXPECT_FALSE(HDRMainWindow::IsHistoryEntryProject(11));
    EXPECT_FALSE(HDRMainWindow::IsHistoryEntryProject(131)) << "a missing entry is no project";

    testsupport::ProgressRecorder progress;
    QStringList projects, images;
    m_pWindow->CreateHistoryLists(&projects, &images, true, true, true);
    EXPECT_EQ(projects.size() + images.size(), 128);
    EXPECT_EQ(projects.size(), 13);
    // The first elements show ascending order by number: entry 10 is the lowest project and entry
    // 1 the lowest image.
    EXPECT_EQ(projects.first(), EntryPath(10));
    EXPECT_EQ(images.first(), EntryPath(1));
    EXPECT_FALSE(images.contains(EntryPath(7)));
    std::vector<float> reported;
    for (const auto &message : progress.m_messages)
        if (message.step == 27)
            reported.push_back(message.progress);
    // With 130 entries the multiples of 64 are 64 and 128; two reports of 1 follow at the end. The
    // floats are compared exactly, so the progress has to be computed as the same quotient.
    EXPECT_EQ(reported, std::vector<float>({64.0f / 130.0f, 128.0f / 130.0f, 1.0f, 1.0f}));

    // Only the lists asked for are filled.
    QStringList onlyProjects;
    // The list that isn't wanted is passed as null and must not be touched. The number of projects
    // stays the same as when both lists are filled.
    m_pWindow->CreateHistoryLists(&onlyProjects, nullptr, true, false, false);
    EXPECT_EQ(onlyProjects.size(), 13);
}

// --- The event filter --------------------------------------------------------------

namespace
{
// Counts the Escape keys that get past the filters. An unchanged count after a key press means
// that some filter consumed it.
class CKeyTarget : public QWidget
{
public:
    int m_iEscapes = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            ++m_iEscapes;
    }
};

// The application object's own filter, which runs after the window's.
class CApplicationFilter : public QObject
{
protected:
    // Returning the function's result makes this object swallow whatever FilterBusyInput() claims,
    // as a filter on the application would.
    bool eventFilter(QObject *, QEvent *event) override { return FilterBusyInput(event); }
};

void TurnWheel(QWidget *target)
{
    // One notch of the wheel, 120 units, turned downwards, which moves a combo box that accepts it
    // to the next item. sendEvent delivers it at once and through the application's filters, so
    // the result can be checked right after the call.
    QWheelEvent wheel(QPointF(5, 5), QPointF(target->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

void PressEscape(QWidget *target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the widget, so the target needs neither focus nor to be shown, while the
    // application's filters still see the key first.
    QApplication::sendEvent(target, &press);
}
} // namespace

TEST_F(MainWindowToolWindows, ToolTipsFollowTheOption)
{
    QWidget target;
    for (const int state : {0, 2})
    {
        m_Options.m_Values["ToolTips/enabled"] = state;
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        // The filter is called directly and its return value checked: true means the event is
        // consumed and no tip appears. That must happen for state 0 and not for 2.
        EXPECT_EQ(m_pWindow->eventFilter(&target, &help), state == 0) << state;
    }
}

TEST_F(MainWindowToolWindows, TheWheelLeavesAPlainComboBoxAlone)
{
    QWidget page;
    auto *plain = new QComboBox(&page);
    plain->addItems({"a", "b", "c"});
    // The middle one of three items is chosen, so a step in either direction would change the
    // index and be noticed.
    plain->setCurrentIndex(1);
    auto *own = new GUI::CComboBox(&page);
    own->addItems({"a", "b", "c"});
    own->setCurrentIndex(1);
    page.show();
    // A widget gets the keyboard focus only in the active window, and the test needs focus to show
    // that even a focused plain box ignores the wheel.
    QApplication::setActiveWindow(&page);

    // The caught wheel event is reported only as debug output, so the level is raised for this one
    // step and lowered again before the second box is tried.
    MP_UI_SetDebugLevel(1);
    plain->setFocus(Qt::MouseFocusReason);
    testing::internal::CaptureStdout();
    TurnWheel(plain);
    const std::string log = testing::internal::GetCapturedStdout();
    MP_UI_SetDebugLevel(0);
    EXPECT_EQ(plain->currentIndex(), 1) << "even with focus";
    EXPECT_NE(log.find("HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught."), std::string::npos);

    own->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(own->hasFocus());
    testing::internal::CaptureStdout();
    TurnWheel(own);
    // The text is of no interest here, but the call is needed to end the capture.
    testing::internal::GetCapturedStdout();
    EXPECT_NE(own->currentIndex(), 1) << "the toolkit's combo box decides for itself";
}

// Sends the same key in three states: interface shown, interface hidden, and hidden with a
// computation running. The target's count stays at 1 after the first state, because the later keys
// are consumed on the way.
TEST_F(MainWindowToolWindows, EscapeBringsTheInterfaceBackOrReachesTheWidget)
{
    HDRMainWindow &w = *m_pWindow;
    CKeyTarget target;
    w.showFullscreenAct->setEnabled(true);

    // Shown interface: the key is the focused widget's.
    PressEscape(&target);
    EXPECT_EQ(target.m_iEscapes, 1);

    // Hidden interface: Escape brings it back and goes no further.
    w.showFullscreenAct->setChecked(true);
    // setChecked() doesn't trigger the action as a click would, so the slot is called by hand
    // after the state was set.
    w.showFullscreenClicked();
    ASSERT_TRUE(w.m_pInfoDockWidgetStart->isHidden() || w.isFullScreen());
    PressEscape(&target);
    EXPECT_EQ(target.m_iEscapes, 1);
    EXPECT_FALSE(w.showFullscreenAct->isChecked());
    EXPECT_FALSE(w.isFullScreen());

    // While a computation runs Escape stops it: the window passes the key on
    // to the application's filter, the interface stays hidden.
    qApp->removeEventFilter(&w);
    CApplicationFilter application;
    qApp->installEventFilter(&application);
    // Qt asks the filter installed last first. The window's filter was taken off and is put back
    // after the application's, so that the window sees the key first and the other one gets only
    // what it lets through.
    qApp->installEventFilter(&w);
    w.showFullscreenAct->setChecked(true);
    w.showFullscreenClicked();
    MP_UI_SetRealtimePreview(1);
    // Cleared just before the key, so the 1 found afterwards comes from this press.
    MP_UI_SetEscapePressed(0);
    PressEscape(&target);
    MP_UI_SetRealtimePreview(0);
    EXPECT_EQ(MP_UI_GetEscapePressed(), 1);
    EXPECT_TRUE(w.showFullscreenAct->isChecked());
    // The window let the key pass, yet the widget never saw it: the application's filter took it
    // as the request to stop.
    EXPECT_EQ(target.m_iEscapes, 1);
    // The filter is a local object and has served its purpose. The interface is then brought back
    // by hand, since this Escape did not do it.
    qApp->removeEventFilter(&application);
    w.showFullscreenAct->setChecked(false);
    w.showFullscreenClicked();
}

} // namespace MainWindowToolWindows_test
