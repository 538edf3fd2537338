// The processing triggers: which runs an edit, a chosen tile, the recompute
// button, the preview-mode button and the HDR operator dock start, in which
// order the view, the docks and the tiles hear of them, the nesting guard
// around the presets timer, the progress steps of a run and what a run's
// requests do afterwards. View, docks and tiles are recording fakes; the
// pipeline run is recorded in place of CPostProcessing::Process.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "app/statistic/HDRStatistic.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/Options.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/PostProcessingProgress.h"
#include "mainwindow/PresetsDockTimer.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include "tests/mainwindow/RecordingDock.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTimer>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace MainWindowProcessing_test
{
namespace
{
using Log = std::vector<std::string>;

// The image view as the main window sees it; the recompute button follows
// the view's own rules (a one-shot lock keeps it through one change).
class CFakeView : public QWidget, public ILayoutImageView
{
public:
    // The view, both docks and the recorded run write to one shared log, which is what lets the
    // tests compare the order of calls across them. The log must outlive the view; the fixture
    // sees to that by deleting the window in TearDown.
    explicit CFakeView(Log &log) : m_Log(log) {}
    bool IsAdditionalFunctionsChecked() override { return false; }
    void SetAdditionalFunctionsChecked(bool) override {}
    bool IsFitToScreenChecked() override { return false; }
    void ToggleFitToScreen() override {}
    void ClickActualSize() override { m_Log.push_back("view.ActualSize"); }
    void SetPreviewModeButtonVisible(bool) override {}
    // The call is logged even when the lock swallows it. With the lock set,
    // SetRefreshNeeded(false) leaves an enabled button enabled and uses the lock up; a second call
    // then takes effect.
    void SetRefreshNeeded(bool needed) override
    {
        m_Log.push_back(needed ? "view.RefreshNeeded(1)" : "view.RefreshNeeded(0)");
        if (!m_bLock)
            m_bRefreshEnabled = needed;
        m_bLock = false;
    }
    void SetRefreshLock(bool locked) override { m_bLock = locked; }
    bool IsRefreshEnabled() override { return m_bRefreshEnabled; }
    // The pixmap itself is not kept, just its size, which is enough to tell the 8 x 4 result from
    // a 4 x 2 preview.
    void SetImage(const QPixmap &pixmap) override
    {
        m_Log.push_back("view.SetImage");
        m_Sizes.push_back(pixmap.size());
    }
    void ClearImage() override { m_Log.push_back("view.ClearImage"); }

    Log &m_Log;
    bool m_bLock = false;
    bool m_bRefreshEnabled = false;
    std::vector<QSize> m_Sizes;
};

// The presets dock with one selected tile, and the post-processing dock.
class CFakePresetsDock : public CRecordingDock
{
public:
    CFakePresetsDock(Log &log, QWidget *parent)
        : CRecordingDock(QStringLiteral("Presets"), QStringLiteral("m_pPresetsDockWidget"), false, parent), m_Log(log)
    {
    }
    // The tests steer the selection through m_pTile; null stands for a dock without a chosen tile.
    HDRPresetGroupBox *selectedPresetGroupBox() override { return m_pTile; }
    // Equal to the preview size that Fill gives an 8 x 4 series, so a tile's run appears in the
    // log as "Process(1,4x2)".
    QSize PresetTilePictureSize(HDRPresetGroupBox *) override { return QSize(4, 2); }
    void setPreviewFromResult(HDRPresetGroupBox *) override { m_Log.push_back("tile.FromResult"); }
    void EnablePresetTileButtons(HDRPresetGroupBox *) override { m_Log.push_back("tile.ResetSaveEnabled"); }
    void SetPresetTileCalculated(HDRPresetGroupBox *) override { m_Log.push_back("tile.Calculated"); }
    void resetCalculatedStates() override { m_Log.push_back("presets.ResetCalculated"); }

    Log &m_Log;
    // Never dereferenced: the window only hands it back.
    HDRPresetGroupBox *m_pTile = reinterpret_cast<HDRPresetGroupBox *>(&m_Log);
};

class CFakePostProcessingDock : public CRecordingDock
{
public:
    CFakePostProcessingDock(Log &log, QWidget *parent)
        : CRecordingDock(QStringLiteral("PP"), QStringLiteral("m_pPostProcessingDockWidget"), false, parent),
          m_Log(log)
    {
    }
    void SetPostProcessing(CPostProcessing *) override { m_Log.push_back("pp.SetPostProcessing"); }
    // Hands out the three switches a test has set, from which the window derives the progress
    // steps of a run.
    void PostProcessingProgressParts(bool &deNoise, bool &other, bool &detail) override
    {
        deNoise = m_bDeNoise;
        other = m_bOther;
        detail = m_bDetail;
    }
    // Counted rather than logged, so the exact log comparisons below don't have to list it.
    void TakePostProcessingResult(const SPostProcessingResult &) override { ++m_iResults; }

    Log &m_Log;
    bool m_bDeNoise = false, m_bOther = false, m_bDetail = false;
    int m_iResults = 0;
};

using testsupport::CQuietOptions;

// 4 x 2 pixels of one grey in both sizes (the series or an exposure).
void Fill(IExposure &image, int width, int height, uint16_t grey)
{
    // The preview gets half of each side by integer division, so 8 x 4 gives 4 x 2. The sizes have
    // to be set before Allocate, which the two fills after it rely on for both buffers.
    image.m_iWidth = unsigned(width);
    image.m_iHeight = unsigned(height);
    image.m_iPreviewWidth = unsigned(width / 2);
    image.m_iPreviewHeight = unsigned(height / 2);
    ASSERT_TRUE(image.Allocate());
    std::fill(image.m_pImage, image.m_pImage + width * height * 3, grey);
    std::fill(image.m_pPreviewImage, image.m_pPreviewImage + (width / 2) * (height / 2) * 3, grey);
}

class MainWindowProcessing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        // The options are installed before the window is made and removed after it has been
        // deleted, so they are there for its whole life.
        IOptions::Install(&m_Options);
        RuntimeOptions::Instance().m_bPreviewMode = false;
        RuntimeOptions::Instance().m_bRealTimeMode = true;
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
        HDRMainWindow &w = *m_pWindow;
        m_pView = new CFakeView(m_Log);
        m_pView->setParent(&w);
        w.m_pImagePreview = m_pView;
        m_pPresets = new CFakePresetsDock(m_Log, &w);
        w.m_pPresetsDockWidget = m_pPresets;
        m_pPostProcessing = new CFakePostProcessingDock(m_Log, &w);
        w.m_pPostProcessingDockWidget = m_pPostProcessing;
        w.m_pExposureSeriesDock->hide();
        w.m_pExposureSeries = new CExposureSeries;
        Fill(*w.m_pExposureSeries, 8, 4, 30000);
        // Stands in for the pipeline run: it computes no pixels, logs which picture was run and at
        // what size, and fills in the requests that the window has to carry out afterwards.
        w.SetPostProcessingRunFunction([this](CPostProcessing &stack, const SPostProcessingSettings &, int, int,
                                              bool preview, SPostProcessingResult &result) {
            // The size logged is read from the image slot for this kind of run, so the log shows
            // what the window had put there before it started the run.
            const PostProcessingImage &slot = PostProcessingImageSlot(preview);
            m_Log.push_back("Process(" + std::to_string(preview) + "," + std::to_string(slot.width) + "x" +
                            std::to_string(slot.height) + ")");
            EXPECT_NE(slot.pixels, nullptr);
            // A full run clears the flag on the stack, and a preview run leaves it set. This lets
            // the result still be computed after the tile, and lets a later update without an edit
            // find nothing to do.
            if (!preview)
                stack.m_bRecalc = false;
            // A preview run doesn't mark the project as changed. An edit that computes both the
            // tile and the result therefore raises the change count by one, not by two.
            result.requests.bMarkProjectChanged = !preview;
            result.requests.calcTimeMs = m_iRunMs;
            result.requests.bAborted = m_bAbort;
        });
        // Drops whatever the set-up itself logged, so that the tests can compare the whole log.
        m_Log.clear();
    }
    void TearDown() override
    {
        // The window goes first, while the log, the stack and the options it points to still
        // exist. The members would otherwise be destroyed in reverse order, with m_Log and m_Stack
        // before m_pWindow.
        m_pWindow.reset();
        FreePostProcessingImages();
        IOptions::Install(nullptr);
        RuntimeOptions::Instance().m_bPreviewMode = true;
        RuntimeOptions::Instance().m_bRealTimeMode = true;
    }

    // The window works on `m_Stack` as its current stack.
    void MakeCurrent()
    {
        // The pointer is set directly instead of through updatePostProcessing, so making the stack
        // current computes nothing and logs nothing.
        m_pWindow->m_pCurrentPostProcessing = &m_Stack;
        m_Log.clear();
    }
    // Whole entries are compared, so "Process(1,4x2)" and "Process(0,8x4)" are counted apart.
    int Count(const std::string &entry) const { return int(std::count(m_Log.begin(), m_Log.end(), entry)); }

    CQuietOptions m_Options;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    CFakeView *m_pView = nullptr;
    CFakePresetsDock *m_pPresets = nullptr;
    CFakePostProcessingDock *m_pPostProcessing = nullptr;
    CPostProcessing m_Stack;
    Log m_Log;
    int m_iRunMs = 10;
    bool m_bAbort = false;
};
} // namespace

TEST_F(MainWindowProcessing, RealTimeOffOnlyMarksTheEditUntilTheRecomputeButton)
{
    MakeCurrent();
    // With real-time off, an edit must start no run; the exact log comparisons below would show
    // one as a "Process" entry.
    RuntimeOptions::Instance().m_bRealTimeMode = false;

    // A parameter edit: recompute needed, the tile differs from its file.
    m_Stack.m_bRecalc = true;
    m_pWindow->updateCurrentPostProcessing();
    EXPECT_EQ(m_Log, (Log{"view.RefreshNeeded(1)", "tile.ResetSaveEnabled"}));
    EXPECT_TRUE(m_pView->IsRefreshEnabled());

    // A whole-image setting outside the preset: only the recompute button.
    m_Log.clear();
    m_Stack.m_bRecalcCurrent = true;
    m_pWindow->updateCurrentPostProcessing();
    EXPECT_EQ(m_Log, (Log{"view.RefreshNeeded(1)"}));

    // The button computes the tile's picture and the result once.
    m_Log.clear();
    // A lock is left over on purpose. If it still stood at the last SetRefreshNeeded(false), the
    // button would stay enabled and the check of IsRefreshEnabled below would fail.
    m_pView->m_bLock = true;
    m_pWindow->refreshClicked();
    EXPECT_EQ(Count("Process(1,4x2)"), 1);
    EXPECT_EQ(Count("Process(0,8x4)"), 1);
    // The counts above prove that both entries exist once, so comparing their positions compares
    // the order: the tile's picture is run before the result.
    EXPECT_LT(std::find(m_Log.begin(), m_Log.end(), "Process(1,4x2)"),
              std::find(m_Log.begin(), m_Log.end(), "Process(0,8x4)"));
    EXPECT_EQ(Count("tile.FromResult"), 1);
    EXPECT_EQ(Count("view.SetImage"), 1);
    EXPECT_EQ(m_Log.back(), "view.RefreshNeeded(0)");
    EXPECT_FALSE(m_pView->m_bLock);
    EXPECT_FALSE(m_pView->IsRefreshEnabled());
    // A recompute asked for by hand must leave the user's real-time setting off.
    EXPECT_FALSE(RuntimeOptions::Instance().m_bRealTimeMode);
    EXPECT_FALSE(m_Stack.m_bModified);
    EXPECT_FALSE(m_Stack.m_bRecalcCurrent);
}

TEST_F(MainWindowProcessing, RealTimeEditComputesTileThenResultAndCarriesOutTheRequests)
{
    MakeCurrent();
    m_Stack.m_bRecalc = true;
    // The count is compared with its value before the edit, because setting up the window may
    // already have raised it.
    const int changes = m_pWindow->m_iChangeCount;
    m_pWindow->updateCurrentPostProcessing();
    EXPECT_EQ(m_Log, (Log{"Process(1,4x2)", "tile.FromResult", "tile.ResetSaveEnabled", "Process(0,8x4)",
                          "view.SetImage"}));
    EXPECT_EQ(m_pView->m_Sizes.back(), QSize(8, 4));
    EXPECT_EQ(m_pWindow->m_iChangeCount, changes + 1);
    EXPECT_TRUE(m_pWindow->saveProjectAct->isEnabled());
    // One result from the tile's run and one from the full run.
    EXPECT_EQ(m_pPostProcessing->m_iResults, 2);

    // Nothing changed: nothing computed.
    m_Log.clear();
    // The full run above cleared m_bRecalc, and no edit has set it since.
    m_pWindow->updateCurrentPostProcessing();
    EXPECT_TRUE(m_Log.empty());
}

// A parameter edit in the post-processing dock reaches the window through
// the services: the result is computed and shown, and the dock reads it
// back at its size.
TEST_F(MainWindowProcessing, TheDocksEditThroughTheServicesShowsTheNewResult)
{
    MakeCurrent();
    m_Stack.m_bRecalc = true;
    // The call goes to the dock host, not to the window, so it also shows that the window made in
    // SetUp is the one that answers there.
    IDockHost::Get().updateCurrentPostProcessing();
    EXPECT_EQ(Count("Process(0,8x4)"), 1);
    EXPECT_EQ(Count("view.SetImage"), 1);
    EXPECT_EQ(m_pView->m_Sizes.back(), QSize(8, 4));
    int width = 0, height = 0;
    // The pointers are compared, so the dock must be given the result buffer itself, not a copy.
    // The size comes back through the two reference arguments.
    EXPECT_EQ(IDockHost::Get().GetPostProcessingResult(width, height), GetPostProcessingImage());
    EXPECT_EQ(QSize(width, height), QSize(8, 4));
}

TEST_F(MainWindowProcessing, ChoosingTheCurrentTileAgainRecomputesOnlyWithRealTimeOff)
{
    MakeCurrent();
    struct SCase
    {
        bool realTime;
        int runs;
    } const cases[] = {{false, 2}, {true, 0}};
    // No row sets a recalculation flag. With real-time off, choosing the tile is still answered
    // with two runs, the tile's and the result's; with it on, nothing is pending and nothing runs.
    for (const SCase &c : cases)
    {
        RuntimeOptions::Instance().m_bRealTimeMode = c.realTime;
        m_Log.clear();
        m_pWindow->updatePostProcessing(&m_Stack, m_pPresets->m_pTile);
        EXPECT_EQ(Count("Process(1,4x2)") + Count("Process(0,8x4)"), c.runs) << c.realTime;
        EXPECT_FALSE(m_Stack.m_bModified);
        EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, &m_Stack);
    }
}

TEST_F(MainWindowProcessing, AnotherStackBecomesCurrentWithItsResultShown)
{
    CPostProcessing other;
    // The last argument decides between the two parts of this test: false makes the stack current
    // and shows its result, true computes just the tile's picture.
    m_pWindow->updatePostProcessing(&other, m_pPresets->m_pTile, false);
    EXPECT_EQ(m_Log, (Log{"pp.SetPostProcessing", "Process(0,8x4)", "view.SetImage", "presets.ResetCalculated",
                          "tile.Calculated"}));
    EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, &other);

    // A tile's picture alone leaves the current stack.
    m_Log.clear();
    CPostProcessing tileStack;
    m_pWindow->updatePostProcessing(&tileStack, m_pPresets->m_pTile, true);
    EXPECT_EQ(m_Log, (Log{"Process(1,4x2)", "tile.FromResult"}));
    EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, &other);
}

TEST_F(MainWindowProcessing, LoadedImageGetsAResultWithoutAPresetTile)
{
    // Without a tile there is no preset to take a stack from, and none is current yet, so
    // postProcessing has to provide one itself.
    m_pPresets->m_pTile = nullptr;
    m_pWindow->postProcessing();
    ASSERT_NE(m_pWindow->m_pCurrentPostProcessing, nullptr);
    EXPECT_EQ(Count("Process(0,8x4)"), 1);
    int width = 0, height = 0;
    EXPECT_NE(m_pWindow->GetPostProcessingResult(width, height), nullptr);
    EXPECT_EQ(QSize(width, height), QSize(8, 4));
}

TEST_F(MainWindowProcessing, AbortedRunKeepsTheRecomputeButtonAndTheHighestRunTimeStays)
{
    MakeCurrent();
    // The longer run comes first: after 800 and then 500 the statistic must still say 800, which a
    // value simply overwritten by the latest run would not.
    for (int ms : {800, 500})
    {
        m_iRunMs = ms;
        m_Stack.m_bRecalc = true;
        m_pWindow->updateCurrentPostProcessing();
    }
    ASSERT_NE(m_pWindow->hdrStatistic(), nullptr);
    EXPECT_EQ(m_pWindow->hdrStatistic()->m_iHighestPPCalcTime, 800);

    // The recorded run now reports that it was aborted, although its image slot is filled as
    // before, so there is still a picture to show.
    m_bAbort = true;
    m_Stack.m_bRecalc = true;
    m_pWindow->refreshClicked();
    // The partial picture is shown; the button stays enabled, also through
    // the next SetRefreshNeeded(false).
    EXPECT_EQ(m_pView->m_Sizes.back(), QSize(8, 4));
    EXPECT_TRUE(m_pView->IsRefreshEnabled());
    // The fake view ignores this call just when its lock is set, so the button staying enabled
    // proves that the window locked it after the abort.
    m_pView->SetRefreshNeeded(false);
    EXPECT_TRUE(m_pView->IsRefreshEnabled());
}

TEST_F(MainWindowProcessing, ProgressStepsFollowTheDockSwitches)
{
    struct SCase
    {
        bool deNoise, other, detail;
        std::vector<int> codes;
    } const cases[] = {
        {false, false, false, {5}},
        {true, false, true, {5, 12, 44}},
        {true, true, true, {5, 12, 13, 44}},
        {false, true, false, {5, 13}},
    };
    // Step 5 is in each row; 12 comes with the first switch, 13 with the second and 44 with the
    // third, in that order. The function is tested on its own, then through the window, which has
    // to ask the dock for the switches.
    for (const SCase &c : cases)
    {
        EXPECT_EQ(PostProcessingProgressCodes(c.deNoise, c.other, c.detail), c.codes);
        m_pPostProcessing->m_bDeNoise = c.deNoise;
        m_pPostProcessing->m_bOther = c.other;
        m_pPostProcessing->m_bDetail = c.detail;
        EXPECT_EQ(m_pWindow->CurrentProgressCodes(), c.codes);
    }
}

TEST_F(MainWindowProcessing, OperatorSlotsMergeOnlyWhenTheInputsChangedOrForced)
{
    CExposureSeries &series = *m_pWindow->m_pExposureSeries;
    // The inputs have not changed since the fixture made the series, so the plain slot must not
    // merge, while the forced one below merges once.
    m_pWindow->operatorUpdated();
    EXPECT_EQ(series.m_iCalcHDRRuns, 0);
    m_pWindow->operatorUpdatedForced();
    EXPECT_EQ(series.m_iCalcHDRRuns, 1);

    RuntimeOptions::Instance().m_bRealTimeMode = false;
    m_Log.clear();
    m_pWindow->operatorUpdatedForced();
    // Even the forced slot holds back with real-time off: the count stays at 1 and just the
    // recompute button is told.
    EXPECT_EQ(series.m_iCalcHDRRuns, 1);
    EXPECT_EQ(m_Log, (Log{"view.RefreshNeeded(1)"}));
}

TEST_F(MainWindowProcessing, ExposureDisplayKeepsAWeightMapAndReplacesAColourPicture)
{
    HDRMainWindow &w = *m_pWindow;
    auto *exposure = new CExposure;
    Fill(*exposure, 8, 4, 20000);
    w.m_pExposureSeries->m_vExposures.push_back(exposure);

    w.displayExposureWeightmap(exposure);
    // The first argument is true while a weight map is shown and false while a colour picture is.
    // The map therefore keeps its exposure selected, and the same call after displayExposureColour
    // ends with none selected.
    w.updateExposureDisplay(!w.isShowingExposureColour(), true, true);
    EXPECT_EQ(w.selectedExposure(), exposure);
    EXPECT_TRUE(w.saveResultImageAct->isEnabled());

    w.displayExposureColour(exposure);
    w.updateExposureDisplay(!w.isShowingExposureColour(), true, true);
    EXPECT_EQ(w.selectedExposure(), nullptr);

    // A series without exposures: the view is cleared and the actions go.
    w.m_pExposureSeries->m_vExposures.clear();
    // The exposure has been taken out of the series' list first, so the series no longer refers to
    // it when it is deleted.
    delete exposure;
    m_Log.clear();
    w.updateExposureDisplay(false, true, false);
    EXPECT_EQ(m_Log, (Log{"view.ClearImage"}));
    EXPECT_FALSE(w.saveResultImageAct->isEnabled());
    EXPECT_FALSE(w.postProcessingAct->isEnabled());
}

TEST(PostProcessingDepthGuard, NestedGuardsRestartTheTimerOnceAtTheOuterExitExceptionsIncluded)
{
    testsupport::EnsureGuiApplication();
    QTimer timer;
    // The timer is a local registered through a process-wide pointer, which is why the test sets
    // that pointer back to null before the timer goes.
    SetPresetsDockTimer(&timer);
    // Started with 1000 ms so that an interval of 20 found later can only come from the guard's
    // restart.
    timer.start(1000);
    {
        const PostProcessingDepthGuard outer;
        EXPECT_FALSE(timer.isActive());
        {
            const PostProcessingDepthGuard inner;
            EXPECT_EQ(PostProcessingNestingCount(), 2);
        }
        // Leaving the inner guard brings the count from 2 to 1, which must not restart the timer;
        // just the step to 0 does.
        EXPECT_FALSE(timer.isActive());
    }
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 20);

    timer.start(1000);
    // The exception leaves both guards through their destructors, so the count has to return to 0
    // and the timer has to run again as after a normal exit.
    EXPECT_THROW(
        {
            const PostProcessingDepthGuard outer;
            const PostProcessingDepthGuard inner;
            throw std::runtime_error("run failed");
        },
        std::runtime_error);
    EXPECT_EQ(PostProcessingNestingCount(), 0);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 20);
    SetPresetsDockTimer(nullptr);
}

} // namespace MainWindowProcessing_test
