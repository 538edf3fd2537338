// The series-editing slots: the selection and order of the exposures, the
// weight and exposure-value edits, mirror and rotation with the selective
// painter following the series, the crop of the source images with its
// minimum size, and the refusals of filter plug-in mode. The series holds
// one loaded image and four derived exposures; view, docks, crop window and
// painter are recording fakes; kernels are recorded, not run.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "app/statistic/HDRStatistic.h"
#include "gui/toolkit/DockHost.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressService.h"
#include "mainwindow/CropWindowSeam.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/SeriesEditHooks.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include "tests/mainwindow/RecordingDock.h"
#include "tests/mainwindow/RecordingImageView.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/RecordingKernelRunner.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDockWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MainWindowSeriesEdit_test
{
namespace
{
using Log = std::vector<std::string>;

using CFakeView = CLoggingImageView;

// The presets and exposure docks with the hooks the slots use.
class CFakeDock : public CRecordingDock, public ISeriesEditHooks
{
public:
    // The name becomes the prefix of this dock's log entries, such as "presets.Wait", so the two
    // docks can be told apart in the one log they share.
    CFakeDock(Log &log, const char *name, QWidget *parent)
        : CRecordingDock(QString::fromLatin1(name), QString::fromLatin1(name), false, parent), m_Log(log),
          m_Name(name)
    {
    }
    void WaitForPresetPreviews() override { m_Log.push_back(m_Name + ".Wait"); }
    void ResetPresetToIndex(int index) override { m_Log.push_back(m_Name + ".ResetPreset(" + std::to_string(index) + ")"); }
    void ResetPresetPreviewStates(bool highlight) override
    {
        // std::to_string turns a bool into 1 or 0, so the expected entries read "ResetPreviews(1)"
        // and not "ResetPreviews(true)".
        m_Log.push_back(m_Name + ".ResetPreviews(" + std::to_string(highlight) + ")");
    }
    // A reference to the fixture's log: calls from docks, windows and view land in one list, which
    // lets a test check their order across objects.
    Log &m_Log;
    std::string m_Name;
};

// The crop window (its reset) and the selective painter (its image changes).
class CFakeWindow : public QDialog, public IToolWindowHooks, public ISeriesEditHooks
{
public:
    // One class plays both tool windows. The object name is what tells the instances apart and
    // what a lookup by name finds.
    CFakeWindow(Log &log, const char *name, QWidget *parent) : QDialog(parent), m_Log(log)
    {
        setObjectName(QString::fromLatin1(name));
    }
    void Reset(bool data, bool creation) override
    {
        // The prefix is fixed per method, not per instance: an entry "crop.Reset(1,0)" says that
        // Reset was called with data true and creation false.
        m_Log.push_back("crop.Reset(" + std::to_string(data) + "," + std::to_string(creation) + ")");
    }
    void MirrorImages() override { m_Log.push_back("painter.Mirror"); }
    void FlipImages() override { m_Log.push_back("painter.Flip"); }
    void RotateImagesLeft() override { m_Log.push_back("painter.RotateLeft"); }
    void RotateImagesRight() override { m_Log.push_back("painter.RotateRight"); }
    // The log keeps the argument order left, top, right, bottom. CalcCropRectCoordsFromCropData
    // takes its outputs as left, right, top, bottom instead, so the two are easily mixed up.
    void CropImages(int l, int t, int r, int b) override
    {
        m_Log.push_back("painter.Crop(" + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) +
                        "," + std::to_string(b) + ")");
    }
    Log &m_Log;
};

using testsupport::CQuietOptions;

// The crop tests depend on these sizes: the width of 600 leaves room for the 500 pixel minimum,
// while the height of 400 is below it and can only end at the full height.
constexpr unsigned kWidth = 600, kHeight = 400;

// The fixture swaps the window's visible parts for fakes that write to m_Log, so a test can check
// which parts a slot told, and in what order, beside the state of the series itself.
class MainWindowSeriesEdit : public ::testing::Test
{
protected:
    // The fakes go in before the series and the first dock switch, so that these already meet
    // them. The log is cleared as the last step, and each test starts with an empty one.
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        IOptions::Install(&m_Options);
        RuntimeOptions::Instance().m_bPreviewMode = false;
        RuntimeOptions::Instance().m_bRealTimeMode = true;
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
        HDRMainWindow &w = *m_pWindow;
        m_pView = new CFakeView(m_Log);
        // The parent makes Qt delete the view with the window; m_pView is a plain pointer for the
        // tests and owns nothing.
        m_pView->setParent(&w);
        w.m_pImagePreview = m_pView;
        w.m_pPresetsDockWidget = new CFakeDock(m_Log, "presets", &w);
        w.m_pExposureSeriesDock = new CFakeDock(m_Log, "exposures", &w);
        // The construction's placeholders give way to the recording fakes.
        for (const char *name : {"crop_window", "selective_painter_window"})
        {
            // The old child is deleted first, since two children of the same name would leave it
            // open which one findChild returns. Deleting a null result is harmless.
            delete w.findChild<QWidget *>(QString::fromLatin1(name));
            // The pointer is not kept: the window, as parent, owns the new object.
            new CFakeWindow(m_Log, name, &w);
        }
        // The replacement computes no picture and leaves the result as it was passed. It logs
        // whether the full or the preview run was asked for, and it captures the fixture, so it
        // must not be called after the fixture is gone.
        w.SetPostProcessingRunFunction([this](CPostProcessing &, const SPostProcessingSettings &, int, int,
                                              bool preview, SPostProcessingResult &) {
            m_Log.push_back(preview ? "Process(preview)" : "Process");
        });
        MakeSeries();
        w.ShowDocksForMode(1);
        m_Log.clear();
    }
    void TearDown() override
    {
        // The explicit reset is needed: m_Log is declared after m_pWindow and would otherwise be
        // destroyed before it, while the fakes and the run function still refer to the log.
        m_pWindow.reset();
        // The crop tests install functions that capture their local variables by reference. Those
        // are dead by now, so the hook is cleared before another test can reach it.
        SetCropWindowShow(nullptr);
        FreePostProcessingImages();
        IOptions::Install(nullptr);
        RuntimeOptions::Instance().m_bPreviewMode = true;
        // One test switches real-time mode off. The options are shared by the whole program, so
        // the value is put back here, even if that test failed half way.
        RuntimeOptions::Instance().m_bRealTimeMode = true;
    }

    // One loaded image (the master, first) and four exposures derived from
    // it; the master's first pixel is marked so that a turn can be seen.
    void MakeSeries()
    {
        auto *series = new CExposureSeries;
        series->SetKernelRunner(&m_Runner);
        series->m_iWidth = kWidth;
        series->m_iHeight = kHeight;
        series->m_iPreviewWidth = kWidth / 2;
        series->m_iPreviewHeight = kHeight / 2;
        for (int i = 0; i < 5; ++i)
        {
            auto *exposure = new CExposure;
            exposure->SetKernelRunner(&m_Runner);
            exposure->m_iWidth = kWidth;
            exposure->m_iHeight = kHeight;
            exposure->m_iPreviewWidth = kWidth / 2;
            exposure->m_iPreviewHeight = kHeight / 2;
            EXPECT_TRUE(exposure->Allocate());
            // The samples run from 10000 to 50000 in steps of 10000, which still fits into 16
            // bits.
            std::fill_n(exposure->m_pImage, kWidth * kHeight * 3, uint16_t(10000 + 10000 * i));
            std::fill_n(exposure->m_pPreviewImage, kWidth * kHeight * 3 / 4, uint16_t(10000 + 10000 * i));
            // The mean brightness rises with the index, from 0.15 for the master to 0.75 for the
            // last exposure; the exposure values set below rise likewise, from 0 to 0.8.
            exposure->m_fAvgLuminance = 0.15f * float(i + 1);
            // Index 0 is the master and the one loaded image, the others are marked as synthetic.
            // The master pointer set after the loop must agree with this flag.
            exposure->m_bMaster = i == 0;
            exposure->m_bSynthetic = i != 0;
            exposure->m_fExposureValue = 0.2f * float(i);
            series->m_vExposures.push_back(exposure);
        }
        series->m_pMaster = series->m_vExposures[0];
        series->m_pMaster->m_strFileName = QStringLiteral("loaded.jpg");
        // The first channel of the top left pixel gets 65535 against the fill of 10000, so its new
        // place after a mirror can be found by value.
        series->m_pMaster->m_pImage[0] = 65535;
        m_pWindow->m_pExposureSeries = series;
    }

    CExposureSeries &Series() { return *m_pWindow->m_pExposureSeries; }
    CExposure *At(int i) { return Series().m_vExposures[size_t(i)]; }
    // An entry must match as a whole and may stand anywhere since the last clear. Tests that care
    // about order or about additional entries compare m_Log itself.
    bool Logged(const std::string &entry) const { return std::count(m_Log.begin(), m_Log.end(), entry) > 0; }
    HDRStatistic &Statistic() { return *m_pWindow->hdrStatistic(); }

    CQuietOptions m_Options;
    testsupport::RecordingKernelRunner m_Runner;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    CFakeView *m_pView = nullptr;
    Log m_Log;
};

// Builds a crop rectangle in fractions of the picture: on 600 x 400 pixels, 0.4 to 0.6 means 240
// to 360 across and 160 to 240 down.
SClampedRectF Relative(float left, float top, float right, float bottom)
{
    SClampedRectF r;
    r.m_TopLeft.m_X.m_fValue = left;
    r.m_TopLeft.m_Y.m_fValue = top;
    r.m_BottomRight.m_X.m_fValue = right;
    r.m_BottomRight.m_Y.m_fValue = bottom;
    return r;
}
} // namespace

// SkipImages(n) leaves the indices active that n divides: for 2 these are 0, 2 and 4, for 3 they
// are 0 and 3. The cases run on the same series, so each one must also switch on again what the
// one before switched off.
TEST_F(MainWindowSeriesEdit, SelectionAndOrderEachEndInOneForcedMerge)
{
    // The pointers in their first order. Inverting must move the same exposure objects, so it is
    // checked by address and not by content.
    const std::vector<CExposure *> original = Series().m_vExposures;
    struct SCase
    {
        const char *what;
        std::function<void(HDRMainWindow &)> run;
        std::vector<bool> active;
    } const cases[] = {
        {"every second", [](HDRMainWindow &w) { w.SkipImages(2); }, {true, false, true, false, true}},
        {"0 counts as 1", [](HDRMainWindow &w) { w.SkipImages(0); }, {true, true, true, true, true}},
        {"every third", [](HDRMainWindow &w) { w.SkipImages(3); }, {true, false, false, true, false}},
        {"all again", [](HDRMainWindow &w) { w.ActivateAllExposures(); }, {true, true, true, true, true}},
    };
    for (const SCase &c : cases)
    {
        // Read anew for each case, since the counter goes on rising through the table.
        const int runs = Series().m_iCalcHDRRuns;
        c.run(*m_pWindow);
        std::vector<bool> active;
        for (CExposure *exposure : Series().m_vExposures)
            active.push_back(exposure->m_bActive);
        EXPECT_EQ(active, c.active) << c.what;
        EXPECT_EQ(Series().m_iCalcHDRRuns, runs + 1) << c.what;
        EXPECT_TRUE(Logged("crop.Reset(1,0)")) << c.what;
    }

    const int runs = Series().m_iCalcHDRRuns;
    m_pWindow->InvertExposureOrder();
    EXPECT_EQ(Series().m_vExposures,
              (std::vector<CExposure *>{original[4], original[3], original[2], original[1], original[0]}));
    EXPECT_EQ(Series().m_iCalcHDRRuns, runs + 1);
}

TEST_F(MainWindowSeriesEdit, TheMasterIsNeverDeleted)
{
    CExposure *master = Series().m_pMaster;
    // The call is made on the master itself and must be ignored; the second call, on a derived
    // exposure, shows that deleting works otherwise.
    m_pWindow->deleteExposure(master);
    EXPECT_EQ(Series().ExposureCount(), 5);
    EXPECT_EQ(Series().m_pMaster, master);

    m_pWindow->deleteExposure(At(4));
    EXPECT_EQ(Series().ExposureCount(), 4);
    EXPECT_EQ(Series().m_pMaster, master);
}

TEST_F(MainWindowSeriesEdit, AWeightJustSetByThePresetKeepsThePresetALaterMoveLeavesIt)
{
    // Real-time mode off: the merge, which would apply the weight preset
    // again, waits for the recompute button.
    RuntimeOptions::Instance().m_bRealTimeMode = false;
    CExposure *exposure = At(2);
    // The negative weight is the starting state that makes the next change count as coming from
    // the preset: 0.3 is stored but the preset choice stays. The following change starts from 0.3,
    // so 0.8 is taken as the user's own move and the choice returns to index 0.
    exposure->m_fGlobalWeight = -1.0f;
    m_pWindow->globalWeightChanged(exposure, 0.3f);
    EXPECT_FALSE(Logged("exposures.ResetPreset(0)"));
    EXPECT_FLOAT_EQ(exposure->m_fGlobalWeight, 0.3f);

    m_pWindow->globalWeightChanged(exposure, 0.8f);
    EXPECT_TRUE(Logged("exposures.ResetPreset(0)"));
    EXPECT_FLOAT_EQ(exposure->m_fGlobalWeight, 0.8f);
    EXPECT_TRUE(Logged("view.Refresh(1)"));
}

TEST_F(MainWindowSeriesEdit, AnUnchangedExposureValueOnlyShowsTheSeriesDocks)
{
    // The test starts on the post-processing side, so that the switch to the series docks can be
    // seen. The switch itself may write to the log, which is therefore cleared after it.
    m_pWindow->ShowDocksForMode(3);
    m_Log.clear();
    const int runs = Series().m_iCalcHDRRuns;
    // Passing the exposure's present value means there is nothing to recompute: no fake is called
    // and the run counter stands still, yet the docks change sides.
    m_pWindow->synExposureValueChanged(At(1), At(1)->m_fExposureValue);
    EXPECT_TRUE(m_Log.empty());
    EXPECT_EQ(Series().m_iCalcHDRRuns, runs);
    EXPECT_FALSE(m_pWindow->m_pExposureSeriesDock->isHidden());
    EXPECT_FALSE(m_pWindow->postProcessingAct->isChecked());
}

TEST_F(MainWindowSeriesEdit, FilterModeRefusesRotationAndCropButMirrors)
{
    testsupport::CScriptedDialogRunner dialogs;
    m_pWindow->m_strPluginType = QStringLiteral("FILTER");
    int cropShows = 0;
    // This stands in for showing the crop window. The counter stays at 0 because the refusal has
    // to come before the window is opened.
    SetCropWindowShow([&cropShows](QWidget *, int) {
        ++cropShows;
        return SCropWindowResult{};
    });
    const int runs = Series().m_iCalcHDRRuns;

    m_pWindow->RotateLeft();
    m_pWindow->OnImageCrop();
    // One box for each refused slot. Both name the picture size, which rotation and crop would
    // change; mirroring keeps the size and is allowed.
    ASSERT_EQ(dialogs.m_Runs.size(), 2);
    for (const auto &run : dialogs.m_Runs)
        EXPECT_TRUE(run.text.contains(QStringLiteral("Bildgröße"))) << run.text.toStdString();
    EXPECT_EQ(Series().m_iWidth, kWidth);
    EXPECT_EQ(Series().m_iCalcHDRRuns, runs);
    EXPECT_EQ(cropShows, 0);
    // A refused action is not counted in the statistics either, and the empty log below shows that
    // neither painter nor crop window heard of it.
    EXPECT_EQ(Statistic().m_iRotateLeftClicked, 0);
    EXPECT_EQ(Statistic().m_iOriginalImageCropOpened, 0);
    EXPECT_TRUE(m_Log.empty());

    const int mirrors = Statistic().m_iHMirrorClicked;
    m_pWindow->Mirror();
    // Index 599 * 3 = 1797 is the first channel of the last pixel in the top row.
    EXPECT_EQ(At(0)->m_pImage[(kWidth - 1) * 3], 65535) << "the marked first pixel moved to the row's end";
    EXPECT_TRUE(Logged("painter.Mirror"));
    EXPECT_TRUE(Logged("crop.Reset(1,0)"));
    EXPECT_EQ(Statistic().m_iHMirrorClicked, mirrors + 1);
    EXPECT_EQ(Series().m_iCalcHDRRuns, runs + 1);
}

// First the turn fails for lack of memory and nothing may change, then it succeeds and 600 x 400
// becomes 400 wide. The failing case must come first, because its expected width is that of the
// unturned series.
TEST_F(MainWindowSeriesEdit, ThePainterTurnsOnlyWithTheSeries)
{
    struct SCase
    {
        bool fail;
        unsigned width;
        bool painterTurned;
    } const cases[] = {{true, kWidth, false}, {false, kHeight, true}};
    for (const SCase &c : cases)
    {
        m_Log.clear();
        {
            // The inner block ends the simulated shortage right after the call, before the checks
            // run.
            std::unique_ptr<testalloc::FailNothrowArrays> failing;
            if (c.fail)
                failing = std::make_unique<testalloc::FailNothrowArrays>(0);
            m_pWindow->RotateLeft();
        }
        EXPECT_EQ(Series().m_iWidth, c.width) << c.fail;
        // The last exposure is checked as well as the series, so that a turn that reached just
        // some of the images would show.
        EXPECT_EQ(At(4)->m_iWidth, c.width) << c.fail;
        EXPECT_EQ(Logged("painter.RotateLeft"), c.painterTurned) << c.fail;
    }
    // Both clicks count, also the one whose turn failed, unlike a rotation refused in filter mode.
    EXPECT_EQ(Statistic().m_iRotateLeftClicked, 2);
}

TEST_F(MainWindowSeriesEdit, CropRectangleWithoutCropDataOrSeries)
{
    // The start values of -1 show that the call without crop data still writes its outputs: 0 to
    // 500 in both directions, without regard to the height of 400.
    int l = -1, r = -1, t = -1, b = -1;
    EXPECT_EQ(m_pWindow->CalcCropRectCoordsFromCropData(nullptr, &l, &r, &t, &b), -2);
    EXPECT_EQ((std::vector<int>{l, r, t, b}), (std::vector<int>{0, 500, 0, 500}));
    EXPECT_FALSE(m_pWindow->CropExposureSeriesFromCropData(nullptr));
    EXPECT_EQ(Series().m_iWidth, kWidth);

    SCropData crop;
    crop.rectCrop = Relative(0.25f, 0.0f, 0.5f, 1.0f);
    // Outputs that the caller does not want may be null; here these are the right and the top
    // edge.
    EXPECT_EQ(m_pWindow->CalcCropRectCoordsFromCropData(&crop, &l, nullptr, nullptr, &b), -9);
    // The middle of 150 to 300 is 225, and 500 pixels around it would reach from -25 to 475. The
    // range is moved to begin at 0 rather than cut short.
    EXPECT_EQ(l, 0) << "150..300 grows to 0..500: its left end stops at the border";
    EXPECT_EQ(b, int(kHeight)) << "400 high: the full height";
}

TEST_F(MainWindowSeriesEdit, ASmallCropIsWidenedWithAWarningAndThePainterCutToo)
{
    testsupport::CScriptedDialogRunner dialogs;
    SCropWindowResult chosen;
    // A result of 0 means that the crop was accepted; the next test leaves the default value to
    // stand for a cancelled one.
    chosen.iResult = 0;
    chosen.data.rectCrop = Relative(0.4f, 0.4f, 0.6f, 0.6f);
    // The chosen rectangle is captured by reference and returned at once, as if the user had drawn
    // it. The mode is checked inside the function because this is where it arrives.
    SetCropWindowShow([&chosen](QWidget *, int mode) {
        EXPECT_EQ(mode, 1);
        return chosen;
    });
    const int runs = Series().m_iCalcHDRRuns;
    m_pWindow->OnImageCrop();

    ASSERT_EQ(dialogs.m_Runs.size(), 1);
    EXPECT_EQ(dialogs.m_Runs[0].title, QStringLiteral("Warnung"));
    EXPECT_TRUE(dialogs.m_Runs[0].text.contains(QStringLiteral("500")));
    // 120 x 80 pixels around (300, 200): 500 wide, and the full 400 high.
    EXPECT_TRUE(Logged("painter.Crop(50,0,550,400)"));
    EXPECT_EQ(Series().m_iWidth, 500u);
    EXPECT_EQ(Series().m_iHeight, kHeight);
    EXPECT_EQ(At(3)->m_iWidth, 500u);
    EXPECT_EQ(Statistic().m_iOriginalImageCropOpened, 1);
    EXPECT_EQ(Series().m_iCalcHDRRuns, runs + 1);
}

TEST_F(MainWindowSeriesEdit, AnEmptyOrCancelledCropLeavesTheImages)
{
    testsupport::CScriptedDialogRunner dialogs;
    m_pWindow->postProcessingAct->setChecked(true);
    // The default result stands for a cancelled window. The function reads this variable by
    // reference, so changing it below changes the answer of the second call.
    SCropWindowResult chosen;
    SetCropWindowShow([&chosen](QWidget *, int) { return chosen; });

    // Cancelled: the tiles are computed again where they stopped.
    m_pWindow->OnImageCrop();
    // The whole log is compared: waiting for the previews comes before restarting them, and there
    // is no other entry, so nothing was merged into view or cut.
    EXPECT_EQ(m_Log, (Log{"presets.Wait", "presets.ResetPreviews(1)"}));

    // Accepted with an empty rectangle: nothing is cut.
    m_Log.clear();
    chosen.iResult = 0;
    // Left and right are both 0.5, so the rectangle has no width. It must not be widened to 500
    // pixels like a small one, hence no warning box either.
    chosen.data.rectCrop = Relative(0.5f, 0.2f, 0.5f, 0.8f);
    m_pWindow->OnImageCrop();
    EXPECT_EQ(Series().m_iWidth, kWidth);
    EXPECT_TRUE(dialogs.m_Runs.isEmpty());
    // rfind with position 0 looks at the start of the string alone, so this tests for the prefix
    // "painter" whatever the method.
    EXPECT_FALSE(std::any_of(m_Log.begin(), m_Log.end(), [](const std::string &e) { return e.rfind("painter", 0) == 0; }));
}

TEST_F(MainWindowSeriesEdit, WithThePostProcessingSideShownTheResultIsComputedAgain)
{
    CPostProcessing stack;
    m_pWindow->m_pCurrentPostProcessing = &stack;
    // Mode 3 shows the post-processing side. From there a flip has to run the current stack again,
    // not just merge the series.
    m_pWindow->ShowDocksForMode(3);
    m_Log.clear();
    m_pWindow->Flip();
    // The run, then the tiles, then the recompute button, last of all.
    const auto run = std::find(m_Log.begin(), m_Log.end(), "Process");
    // This check must stop the test, because the iterators to the last two entries are valid with
    // at least two entries in the log.
    ASSERT_GE(m_Log.size(), 2u);
    // If there was no run, find returns the end and the comparison fails too, so this covers both
    // a missing run and one that comes too late.
    EXPECT_LT(run, m_Log.end() - 2);
    EXPECT_EQ(Log(m_Log.end() - 2, m_Log.end()), (Log{"presets.ResetPreviews(1)", "view.Refresh(0)"}));
    EXPECT_TRUE(Logged("presets.Wait"));
    EXPECT_TRUE(Logged("painter.Flip"));
    EXPECT_FALSE(stack.m_bModified);
    EXPECT_EQ(Statistic().m_iVMirrorClicked, 1);
}

// The HDR operator dock's controls and the docks' merge buttons, called as
// the docks call them: each merges the window's series again; those of the
// dock clear the weight maps first, de-ghosting says so in the progress
// window, and the dock's controls show the new picture beside the series
// docks (the bare merges leave the display to their callers).
TEST_F(MainWindowSeriesEdit, TheMergeServicesMergeTheWindowsSeriesAgain)
{
    IDockHost &host = IDockHost::Get();
    CExposure *weighted = At(1);
    ASSERT_NE(weighted->m_pWeightMap, nullptr);
    // Each row gives a call and its expected effects. A null progressText means that the messages
    // are not checked for that row, not that there must be none.
    const struct
    {
        const char *service;
        std::function<void()> call;
        bool clearsWeights;
        const char *progressText;
        bool showsSeriesSide;
    } rows[] = {
        {"ForceOperatorUpdate", [&] { host.ForceOperatorUpdate(); }, false, nullptr, true},
        {"ClearWeightMaps", [&] { host.ClearWeightMaps(true); }, true, nullptr, true},
        {"CalcDeGhosting", [&] { host.CalcDeGhosting(true); }, true, "Ermittle Geisterbilder", true},
        {"CalcHDRWithProgress", [&] { host.CalcHDRWithProgress(); }, false, nullptr, false},
        {"CalcSeriesHDR", [&] { EXPECT_TRUE(host.CalcSeriesHDR(true)); }, false, nullptr, false},
    };
    for (const auto &row : rows)
    {
        // Each row starts from the post-processing side; otherwise the switch made by one row
        // would hide a missing one in the next.
        m_pWindow->ShowDocksForMode(3);
        // A weight other than zero serves as a marker: it turns to 0 if the service clears the
        // maps and stays 1234 if it does not. It is set again for each row because earlier rows
        // may have cleared it.
        weighted->m_pWeightMap[0] = 1234;
        m_Log.clear();
        const int runs = Series().m_iCalcHDRRuns;
        // A new recorder for each row, made before the call, so a message from an earlier row
        // cannot satisfy the check.
        testsupport::ProgressRecorder progress;
        row.call();
        EXPECT_EQ(Series().m_iCalcHDRRuns, runs + 1) << row.service;
        // The comparison yields a bool that must equal the column, so a service that clears
        // without being meant to fails as well.
        EXPECT_EQ(weighted->m_pWeightMap[0] == 0, row.clearsWeights) << row.service;
        if (row.progressText) {
            EXPECT_TRUE(std::any_of(progress.m_messages.begin(), progress.m_messages.end(),
                                    [&](const auto &m) { return m.text == QString::fromUtf8(row.progressText); }))
                << row.service;
        }
        EXPECT_EQ(Logged("view.SetImage"), row.showsSeriesSide) << row.service;
        EXPECT_EQ(!m_pWindow->m_pExposureSeriesDock->isHidden(), row.showsSeriesSide) << row.service;
        // The button is the counterpart of the series side: it is still checked after the bare
        // merges, which leave the display in mode 3.
        EXPECT_EQ(m_pWindow->postProcessingAct->isChecked(), !row.showsSeriesSide) << row.service;
    }
}

} // namespace MainWindowSeriesEdit_test
