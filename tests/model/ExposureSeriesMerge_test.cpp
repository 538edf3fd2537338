// The merge of a series: when it runs, which exposure is the source, the
// passes and the preview's sharpening, the engine state it leaves, the
// main-window effects, the weight presets and the out-of-memory stop.
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/model/SeriesTestSupport.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QApplication>
#include <QDialog>
#include <QThread>

#include <cmath>
#include <cstdio>

namespace ExposureSeriesMerge_test
{
using namespace exposuretest;

namespace
{

// The merge is observed from outside: the kernel runner records the calls and the engine state at
// the time, and the series' images are compared with those of the expected source. The panorama
// settings are engine-wide, so TearDown resets them for the next test.
class SeriesMergeTest : public SeriesTest
{
protected:
    void TearDown() override
    {
        MP_UI_SetDeGhostPanorama(0);
        MP_UI_SetPanoramaMode(0);
        SeriesTest::TearDown();
    }

    // Copies the recorded sharpening calls in the order they ran, leaving out other kernels such
    // as the re-exposure of synthetic images.
    std::vector<testsupport::SKernelCall> Sharpenings() const
    {
        std::vector<testsupport::SKernelCall> calls;
        for (const auto &call : runner.calls)
            if (call.kernel == "MP_calcPixelSharpen")
                calls.push_back(call);
        return calls;
    }

    // `values` counts 16-bit samples, not bytes or pixels. A null image gives false, so a merge
    // that produced nothing fails the check instead of crashing it.
    static bool SameImage(const uint16_t *a, const uint16_t *b, size_t values)
    {
        return a && b && std::equal(a, a + values, b);
    }
    static constexpr size_t kFullValues = size_t(kSeriesWidth) * kSeriesHeight * 3;
};

TEST_F(SeriesMergeTest, MergesUnlessTheInputsMatchTheSnapshot)
{
    // An empty series with no kernel matches a cleared snapshot: nothing to do.
    EXPECT_FALSE(series->CalcHDR(false));
    EXPECT_TRUE(runner.calls.empty());

    CExposure *master = AddFlat(0.5f, true);
    // Makes the current inputs the state CalcHDR compares with. Without force, a match means there
    // is nothing to merge and the call returns false.
    StoreHDRInputState(series.get());
    EXPECT_FALSE(series->CalcHDR(false)) << "unchanged since the snapshot";
    // The skipped call must not even allocate a result.
    EXPECT_EQ(series->m_pPreviewImage, nullptr);
    // The first call used the snapshot up; a cleared one never matches a
    // series that holds exposures.
    EXPECT_TRUE(series->CalcHDR(false));
    EXPECT_TRUE(SameImage(series->m_pPreviewImage, master->m_pPreviewImage, PreviewValues()));
    EXPECT_TRUE(series->CalcHDR(true));
    // Four calls were made, but the two that returned false are not counted as runs.
    EXPECT_EQ(series->m_iCalcHDRRuns, 2);
}

TEST_F(SeriesMergeTest, PreviewModeRunsOnePassAndSharpensThePreview)
{
    CExposure *master = AddFlat(0.5f, true);
    // The starting values are chosen so that a change is visible: de-ghosting panorama on with
    // panorama off, and a merge level of 5 and option of 3 that have to be 0 afterwards.
    MP_UI_SetDeGhostPanorama(1);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetHDRMergeLevel(5.0f);
    MP_UI_SetHDRMergeOption(3);
    MP_UI_SetPreviewScale(0.5f);
    RuntimeOptions::Instance().m_bPreviewMode = true;

    EXPECT_TRUE(series->CalcHDR(true));
    // The preview is sharpened in place after the copy, yet the samples still match. This works
    // only because the test's runner records the kernel call without changing pixels.
    EXPECT_TRUE(SameImage(series->m_pPreviewImage, master->m_pPreviewImage, PreviewValues()));
    const auto sharpenings = Sharpenings();
    ASSERT_EQ(sharpenings.size(), 1u);
    const testsupport::SKernelCall &call = sharpenings[0];
    // Source and destination are the same buffer, so both the upload and the read-back are needed
    // for the result to arrive in the series' preview.
    EXPECT_EQ(call.source, series->m_pPreviewImage);
    EXPECT_EQ(call.destination, series->m_pPreviewImage);
    EXPECT_EQ(call.width, (int)pw);
    EXPECT_EQ(call.height, (int)ph);
    EXPECT_EQ(call.sourceBytesPerPixel, 6);
    EXPECT_EQ(call.destinationBytesPerPixel, 6);
    EXPECT_EQ(call.progressStep, -1);
    EXPECT_TRUE(call.upload && call.readBack);
    EXPECT_EQ(call.params.p[0][0], 0.4f);
    // Read in pairs, these are six points at 0, 0.2, 0.4, 0.6, 0.8 and 1, all with the value 1: a
    // flat curve that treats the whole range alike.
    const float curve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(call.params.p[1][i], curve[i]) << i;
    EXPECT_EQ(call.params.p[2][0], 0.0f);
    EXPECT_EQ(call.params.p[2][1], 100.0f);
    EXPECT_EQ(call.params.previewscalingfactor, MP_UI_GetPreviewScale());
    EXPECT_EQ(call.params.loopstep, MP_UI_GetDetailMode());
    EXPECT_EQ(call.params.kernel_exponent, MP_UI_GetKernelExponent());
    EXPECT_EQ(call.params.p[3][0], 0.0f) << "everything else stays zero";
    // Panorama on while merging (the de-ghosting panorama option), then
    // back; the processing flag cleared; merge level and option 0.
    ASSERT_FALSE(runner.states.empty());
    EXPECT_EQ(runner.states.back().panorama, 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetProcessing(), 0);
    EXPECT_EQ(MP_UI_GetHDRMergeLevel(), 0.0f);
    EXPECT_EQ(MP_UI_GetHDRMergeOption(), 0);
    EXPECT_TRUE(RuntimeOptions::Instance().m_bPreviewMode);
    // The main window hears of the result (the stand-in's preset 1 applied).
    for (const char *service : {"weightPresetIndex", "SeriesResultChanged", "FitPreviewOnce", "RefreshCompareDock"})
        EXPECT_TRUE(services.m_Calls.contains(QString::fromLatin1(service))) << service;
    // The weight the equal preset gives, as the table in WeightPresetsOfAOneMasterSeries shows for
    // preset 1.
    EXPECT_EQ(master->m_fGlobalWeight, 0.5f);
    ASSERT_FALSE(progress.m_messages.empty());
    EXPECT_EQ(progress.m_messages.back().step, 3);
    EXPECT_EQ(progress.m_messages.back().text, QString::fromUtf8("HDR-Berechnung abgeschlossen"));
    EXPECT_EQ(progress.m_messages.back().progress, 1.0f);
}

TEST_F(SeriesMergeTest, WithoutPreviewModeBothSizesAreMergedAndOnlyThePreviewSharpened)
{
    CExposure *master = AddFlat(0.5f, true);
    // A synthetic copy made for the preview is made again for the full size.
    CExposure *synthetic = AddFlat(0.3f, false, true);
    synthetic->m_fExposureValue = 0.3f;
    // Marks the synthetic image as made for the preview only. The full-size pass has to notice
    // this, make it again and clear the flag.
    synthetic->m_bSyntheticPreviewMode = true;
    // Gives the full image a pattern the flat preview lacks, so a mix-up of the two sizes is
    // caught. The cast wraps: sample 9363 would be 65541 and is stored as 5.
    for (size_t i = 0; i < kFullValues; ++i)
        master->m_pImage[i] = uint16_t(i * 7);
    RuntimeOptions::Instance().m_bPreviewMode = false;

    EXPECT_TRUE(series->CalcHDR(true));
    EXPECT_TRUE(SameImage(series->m_pImage, master->m_pImage, kFullValues));
    EXPECT_TRUE(SameImage(series->m_pPreviewImage, master->m_pPreviewImage, PreviewValues()));
    const auto sharpenings = Sharpenings();
    ASSERT_EQ(sharpenings.size(), 1u);
    EXPECT_EQ(sharpenings[0].destination, series->m_pPreviewImage);
    EXPECT_FALSE(RuntimeOptions::Instance().m_bPreviewMode) << "the mode ends as it was";
    EXPECT_FALSE(synthetic->m_bSyntheticPreviewMode);
    // Re-made at full size from the master's full-size image.
    ASSERT_EQ(runner.calls.size(), 2u);
    EXPECT_EQ(runner.calls[1].kernel, "MP_calcPixelReExposePicture");
    EXPECT_EQ(runner.calls[1].source, master->m_pImage);
    EXPECT_EQ(runner.calls[1].destination, synthetic->m_pImage);
}

TEST_F(SeriesMergeTest, TheSourceIsTheActiveMasterOrADarkOrTheMiddleActiveExposure)
{
    // An active master wins. Otherwise the last active exposure below 0.5 is taken, so of 0.2 and
    // 0.4 it is index 1. If none is that dark, the middle active one is used, index 1 of three. An
    // active flag counts even for a lone exposure at 0.5, but without any there is no source.
    const struct
    {
        const char *why;
        float luminance[3];
        bool active[3];
        int master;   // -1: none
        int expected; // -1: no source
    } cases[] = {
        {"the active master", {0.2f, 0.5f, 0.8f}, {true, true, true}, 1, 1},
        {"an inactive master: the last active one below 0.5", {0.2f, 0.4f, 0.8f}, {true, true, false}, 2, 1},
        {"a lone active exposure, whatever its luminance", {0.2f, 0.5f, 0.8f}, {false, true, false}, 0, 1},
        {"none below 0.5: the middle active one", {0.6f, 0.7f, 0.8f}, {true, true, true}, -1, 1},
        {"no active exposure: nothing copied", {0.2f, 0.5f, 0.8f}, {false, false, false}, 1, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        NewSeries();
        // The runner belongs to the fixture and outlives the series, so the calls of earlier cases
        // would break the check for no sharpening.
        runner.calls.clear();
        std::vector<CExposure *> list;
        for (int i = 0; i < 3; ++i) {
            CExposure *e = AddFlat(c.luminance[i], i == c.master);
            // Tell the images apart by their first sample.
            e->m_pPreviewImage[0] = uint16_t(100 + i);
            e->m_bActive = c.active[i];
            list.push_back(e);
        }
        // Set again in each case, so that the check below tests the restoring of this one merge,
        // including the one that finds no source.
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetDeGhostPanorama(1);
        const bool merged = series->CalcHDR(true);
        EXPECT_EQ(merged, c.expected >= 0);
        if (c.expected >= 0) {
            EXPECT_TRUE(SameImage(series->m_pPreviewImage, list[size_t(c.expected)]->m_pPreviewImage, PreviewValues()));
        } else {
            EXPECT_EQ(series->m_pPreviewImage, nullptr);
            EXPECT_TRUE(Sharpenings().empty());
        }
        // Leaving early without a source must still undo the panorama switch and the processing
        // flag, or the engine would stay in merge state.
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0) << "restored either way";
        EXPECT_EQ(MP_UI_GetProcessing(), 0);
    }
}

TEST_F(SeriesMergeTest, WeightPresetsOfAOneMasterSeries)
{
    // The weight calculation may change this global size while it works, so a known value is set
    // once and compared after each preset.
    MP_UI_SetAlignMTBSize(6);
    // For preset 2 the weight falls with the distance from 0.4: a luminance of 0.9 gives 1 -
    // sqrt(0.5) = 0.2929, and 0.4 gives 1. The expected values are rounded to four digits, hence
    // the tolerance of 1e-4.
    const struct
    {
        int preset;
        float luminance;
        float weight;
    } cases[] = {
        {1, 0.4f, 0.5f},     // equal
        {3, 0.9f, 1.0f},     // the master is similar to itself
        {4, 0.9f, 1.0f},
        {2, 0.4f, 1.0f},     // 1 - sqrt(|0.4 - L|)
        {2, 0.9f, 0.2929f},
        {0, 0.9f, 0.123f},   // custom: the user's weight stays
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.preset);
        NewSeries();
        CExposure *master = AddFlat(c.luminance, true);
        // No other preset here yields 0.123, so the value shows whether a preset wrote the weight
        // or, as with preset 0, left it alone.
        master->m_fGlobalWeight = 0.123f;
        series->CalcGlobalHDRWeights(c.preset);
        EXPECT_NEAR(master->m_fGlobalWeight, c.weight, 1e-4f);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6) << "the MTB size comes back";
    }
    MP_UI_SetAlignMTBSize(4);
}

TEST_F(SeriesMergeTest, CongruencePresetsWeighByBitmapSimilarity)
{
    // A copy of the master agrees everywhere; a left-right mirror of a
    // ramp agrees nowhere but in the middle; synthetic copies count as 1.
    CExposure *master = AddFlat(0.5f, true);
    CExposure *copy = AddFlat(0.5f);
    CExposure *mirrored = AddFlat(0.5f);
    CExposure *synthetic = AddFlat(0.2f, false, true);
    for (unsigned y = 0; y < ph; ++y)
        for (unsigned x = 0; x < pw; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                // Index of one channel in the interleaved image. The ramp rises from 0 at the left
                // to just under 65535 at the right, equal in all three channels, and the mirrored
                // one falls the same way.
                const size_t at = (size_t(y) * pw + x) * 3 + ch;
                master->m_pPreviewImage[at] = copy->m_pPreviewImage[at] = uint16_t(x * 65535 / pw);
                mirrored->m_pPreviewImage[at] = uint16_t((pw - 1 - x) * 65535 / pw);
            }
    series->CalcGlobalHDRWeights(3);
    EXPECT_FLOAT_EQ(copy->m_fGlobalWeight, 1.0f);
    EXPECT_LT(mirrored->m_fGlobalWeight, 0.5f);
    // The synthetic exposure keeps its flat picture, which does not resemble the ramp, so its
    // weight of 1 cannot come from a comparison.
    EXPECT_EQ(synthetic->m_fGlobalWeight, 1.0f);
    EXPECT_EQ(master->m_fGlobalWeight, 1.0f);

    // Without a master nothing is similar.
    master->m_bMaster = false;
    series->CalcGlobalHDRWeights(3);
    EXPECT_EQ(copy->m_fGlobalWeight, 0.0f);
}

TEST(SeriesMergeDeathTest, NoMemoryForTheSeriesImageStopsAfterABoxOnTheGuiThread)
{
    // The threadsafe style runs the test in a freshly started process instead of a plain fork,
    // which matters because the statement starts a Qt application and a second thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            testsupport::EnsureGuiApplication();
            testsupport::EnsureEngineStarted();
            testsupport::CScriptedDialogRunner dialogs;
            dialogs.Then([](QDialog &) {
                // Runs when the box is shown and reports the thread it is on. The text goes to
                // stderr because the death test matches its expected message there.
                const bool gui = QThread::currentThread() == qApp->thread();
                std::fprintf(stderr, gui ? "box on the GUI thread\n" : "box on another thread\n");
            });
            // Previews of full size: the budget holds them, so nothing is
            // rebuilt before the series image is allocated.
            MP_UI_SetPreviewMegapixels(0.2f);
            CExposureSeries series(CExposureSeries::ERole::eBatch);
            series.m_iWidth = series.m_iPreviewWidth = kSeriesWidth;
            series.m_iHeight = series.m_iPreviewHeight = kSeriesHeight;
            auto *exposure = new CExposure();
            exposure->m_iWidth = exposure->m_iPreviewWidth = kSeriesWidth;
            exposure->m_iHeight = exposure->m_iPreviewHeight = kSeriesHeight;
            exposure->Allocate();
            series.m_vExposures.push_back(exposure);
            // The batch processing thread merges its own series.
            QThread *batch = QThread::create([&series] {
                // Created inside the thread's function, so the failing allocations cover exactly
                // this merge and not the setup of the exposure before it.
                testalloc::FailNothrowArrays fail(0);
                series.CalcHDR(true);
            });
            batch->start();
            for (int i = 0; i < 1000; ++i) {
                // The GUI thread has to keep handling events, or a box requested by the batch
                // thread could never appear. After 1000 rounds of at least 10 ms the loop gives up
                // and exits with 0, which fails the test instead of hanging it.
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                QThread::msleep(10);
            }
            std::fprintf(stderr, "still running\n");
            std::exit(0);
        },
        ::testing::ExitedWithCode(255), "box on the GUI thread");
}

} // namespace

} // namespace ExposureSeriesMerge_test
