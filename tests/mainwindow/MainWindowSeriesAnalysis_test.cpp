// The exposure dock's judging tools on the main window: the analysis report
// and what each of its buttons changes, and the significance test that
// removes unused images and loads the kept files again. The series holds
// four loaded images of distinct brightness; boxes are answered by a
// scripted runner, kernels are recorded, not run.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressService.h"
#include "mainwindow/LayoutHooks.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/RecordingKernelRunner.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace MainWindowSeriesAnalysis_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

using testsupport::CQuietOptions;

// The 64 x 48 pixels make 3072 weights and 9216 colour samples per image. Both sides must stay
// even, because the preview is half of each.
constexpr unsigned kWidth = 64, kHeight = 48;

// The fixture builds a real main window and puts a hand-made series into it. The window is reached
// through its own members, so a test reads the state that its slots changed rather than a copy.
class MainWindowSeriesAnalysis : public ::testing::Test
{
protected:
    // The order matters: the application must exist before a widget does, and the quiet options
    // are in place before the window's constructor can ask for one. If the folder check fails, the
    // test body is skipped but TearDown still runs; its reset of an empty window pointer does
    // nothing.
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        IOptions::Install(&m_Options);
        RuntimeOptions::Instance().m_bPreviewMode = false;
        RuntimeOptions::Instance().m_bRealTimeMode = true;
        ASSERT_TRUE(m_Folder.isValid());
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
        MakeSeries();
    }
    void TearDown() override
    {
        // The window goes first, while the options object and the recording runner it may still
        // use are installed and alive.
        m_pWindow.reset();
        FreePostProcessingImages();
        IOptions::Install(nullptr);
        RuntimeOptions::Instance().m_bPreviewMode = true;
    }

    // Four loaded images, a darker grey each: the first is very dark (well
    // below the dark limit), the others normal. Each has a file on disk and
    // a weight map of mean 1000.
    void MakeSeries()
    {
        auto *series = new CExposureSeries;
        series->SetKernelRunner(&m_Runner);
        series->m_iWidth = kWidth;
        series->m_iHeight = kHeight;
        series->m_iPreviewWidth = kWidth / 2;
        series->m_iPreviewHeight = kHeight / 2;
        // The greys are 16-bit samples out of 65535: 300 is under half a percent of full scale,
        // while 40000 is about 61 percent. The report tests rely on index 0 being the one problem
        // image.
        const uint16_t greys[] = {300, 20000, 30000, 40000};
        for (int i = 0; i < 4; ++i)
        {
            auto *exposure = new CExposure;
            exposure->SetKernelRunner(&m_Runner);
            // The sizes come before Allocate, and the fills below write exactly this many samples,
            // so sizes and fills must be changed together.
            exposure->m_iWidth = kWidth;
            exposure->m_iHeight = kHeight;
            exposure->m_iPreviewWidth = kWidth / 2;
            exposure->m_iPreviewHeight = kHeight / 2;
            EXPECT_TRUE(exposure->Allocate());
            std::fill_n(exposure->m_pImage, kWidth * kHeight * 3, greys[i]);
            // Half the width and half the height leave a quarter of the pixels: 64 * 48 * 3 / 4 =
            // 2304 samples, the same as 32 * 24 * 3.
            std::fill_n(exposure->m_pPreviewImage, kWidth * kHeight * 3 / 4, greys[i]);
            // One weight per pixel, not per channel. A mean of 1000 lies well above the 327.675
            // threshold of the removal tests, so an image counts as used until a test lowers its
            // map.
            std::fill_n(exposure->m_pWeightMap, kWidth * kHeight, int16_t(1000));
            // The flag and the series' master pointer set after the loop must name the same
            // exposure, index 1.
            exposure->m_bMaster = i == 1;
            const QString path = m_Folder.filePath(QStringLiteral("image%1.png").arg(i));
            QImage picture(int(kWidth), int(kHeight), QImage::Format_RGB32);
            // The files hold greys of 40, 90, 140 and 190, which are unrelated to the samples in
            // memory. They exist so that a reload finds readable pictures under distinct paths.
            picture.fill(QColor(40 + 50 * i, 40 + 50 * i, 40 + 50 * i));
            EXPECT_TRUE(picture.save(path));
            exposure->m_strFilePath = path;
            exposure->m_strFileName = QStringLiteral("image%1.png").arg(i);
            series->m_vExposures.push_back(exposure);
        }
        series->m_pMaster = series->m_vExposures[1];
        m_pWindow->m_pExposureSeries = series;
    }

    // The window's pointer is read anew at each call, so the helper still reaches the right object
    // after a reload has replaced the series. It must not be called while that pointer is null.
    CExposureSeries &Series() { return *m_pWindow->m_pExposureSeries; }
    // The index is the current position: once an exposure is removed, those behind it move up.
    CExposure *At(int i) { return Series().m_vExposures[size_t(i)]; }
    std::vector<bool> ActiveFlags()
    {
        std::vector<bool> flags;
        for (const CExposure *exposure : Series().m_vExposures)
            flags.push_back(exposure->m_bActive);
        return flags;
    }

    CQuietOptions m_Options;
    // The question boxes size their buttons by the screen class; an earlier
    // test of the program must not decide which class this one sees.
    testsupport::CScreenWidthScope m_Screen{1920};
    QTemporaryDir m_Folder;
    // Series and exposures keep this runner's address, so it is declared before the window and
    // outlives it.
    testsupport::RecordingKernelRunner m_Runner;
    std::unique_ptr<HDRMainWindow> m_pWindow;
};
} // namespace

TEST_F(MainWindowSeriesAnalysis, ReportCloseChangesNothingAndDoesNotMerge)
{
    // The scripted runner must exist before the slot opens a box. Its answers are used in the
    // order they were added, and each box leaves an entry in m_Runs.
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Belichtungsreihenanalyse: Schließen")));
    // The run counter is compared with its value before the call, so merges made while the window
    // was set up do not count.
    const int merges = Series().m_iCalcHDRRuns;
    m_pWindow->AnalyseExposureSeries();
    ASSERT_EQ(runner.m_Runs.size(), 1);
    const CScriptedDialogRunner::SRun &report = runner.m_Runs[0];
    EXPECT_TRUE(report.answered && !report.leftOpen);
    // Only brightness problems: their button, no unsharp or "all" button.
    EXPECT_EQ(report.buttons, QStringList({QStringLiteral("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"),
                                           QStringLiteral("Belichtungsreihenanalyse: Schließen")}));
    EXPECT_TRUE(report.styleSheet.contains(QStringLiteral("min-width:310px; min-height: 32px")));
    EXPECT_EQ(ActiveFlags(), std::vector<bool>({true, true, true, true}));
    EXPECT_EQ(Series().m_iCalcHDRRuns, merges);
    EXPECT_FALSE(RuntimeOptions::Instance().m_bPreviewMode);
}

// Image 0, with its grey of 300, is the one that gets switched off. The exact count of one further
// run also catches a merge made twice.
TEST_F(MainWindowSeriesAnalysis, ExposureProblemsAreDeactivatedAndMerged)
{
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton(
        QStringLiteral("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren")));
    const int merges = Series().m_iCalcHDRRuns;
    m_pWindow->AnalyseExposureSeries();
    EXPECT_EQ(ActiveFlags(), std::vector<bool>({false, true, true, true}));
    EXPECT_EQ(Series().m_iCalcHDRRuns, merges + 1);
}

// Here the dark image is the sole active one. The same button that switched it off in the previous
// test must leave it on, as the series would otherwise have no active image.
TEST_F(MainWindowSeriesAnalysis, TheOnlyActiveImageStaysActive)
{
    for (int i = 1; i < 4; ++i)
        At(i)->m_bActive = false;
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton(
        QStringLiteral("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren")));
    m_pWindow->AnalyseExposureSeries();
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_TRUE(At(0)->m_bActive);
}

TEST_F(MainWindowSeriesAnalysis, UnusedImageByWeightIsRemoved)
{
    // Four active loaded images: threshold 655.35 / 2 = 327.675.
    std::fill_n(At(2)->m_pWeightMap, kWidth * kHeight, int16_t(300));
    CScriptedDialogRunner runner;
    // Three boxes follow each other: the choice of the method, the confirmation of the removal and
    // the offer to reload. The answers must stay in this order.
    runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Gewichtsbasiert")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("Entfernen")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("Nicht neu laden")));
    // The pointer is taken before the removal because index 2 means another exposure afterwards.
    // It is compared by address and not dereferenced again.
    CExposure *unused = At(2);
    m_pWindow->removeUnusedImages();
    ASSERT_EQ(runner.m_Runs.size(), 3);
    EXPECT_EQ(runner.m_Runs[1].text, QStringLiteral("Ungenutztes Bild entfernen?"));
    EXPECT_TRUE(runner.m_Runs[0].styleSheet.contains(QStringLiteral("min-width:250px; min-height: 24px")));
    ASSERT_EQ(Series().ExposureCount(), 3);
    EXPECT_EQ(std::count(Series().m_vExposures.begin(), Series().m_vExposures.end(), unused), 0);
}

// With no active image the search ends at its second box, so the script holds two answers and
// neither removal nor reload is offered.
TEST_F(MainWindowSeriesAnalysis, NoActiveLoadedImageFindsNothing)
{
    for (int i = 0; i < 4; ++i)
        At(i)->m_bActive = false;
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Gewichtsbasiert")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ok")));
    m_pWindow->removeUnusedImages();
    ASSERT_EQ(runner.m_Runs.size(), 2);
    EXPECT_EQ(runner.m_Runs[1].title, QStringLiteral("Keine ungenutzten Bilder gefunden"));
    EXPECT_EQ(Series().ExposureCount(), 4);
}

TEST_F(MainWindowSeriesAnalysis, EmptyWeightMapsNeverRemoveEveryImage)
{
    // The maps get means of 0, 1, 2 and 3, all far below the threshold, so by weight alone each
    // image would go. Index 3 has the highest mean and is the survivor.
    for (int i = 0; i < 4; ++i)
        std::fill_n(At(i)->m_pWeightMap, kWidth * kHeight, int16_t(i));
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Gewichtsbasiert")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("Entfernen")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("Nicht neu laden")));
    CExposure *kept = At(3);
    m_pWindow->removeUnusedImages();
    EXPECT_TRUE(runner.m_Runs[1].text.contains(QStringLiteral("Ungenutzte Bilder entfernen?")));
    ASSERT_EQ(Series().ExposureCount(), 1);
    // The kept exposure was at index 3 and is now at index 0 of the reduced series.
    EXPECT_EQ(At(0), kept) << "the most significant image stays";
}

TEST_F(MainWindowSeriesAnalysis, ReloadLoadsTheKeptFilesLastFirstWithoutQuestions)
{
    // A mean of 100 makes image 0 the unused one; images 1 to 3 stay and are the files to reload.
    std::fill_n(At(0)->m_pWeightMap, kWidth * kHeight, int16_t(100));
    // The path is copied as a string because the exposure itself may be gone after the reload.
    const QString last = At(3)->GetFilePath();
    // Unsaved changes would ask before the new project, were the
    // questions on.
    m_pWindow->saveProjectAct->setEnabled(true);
    m_pWindow->m_iChangeCount = 3;
    // The questions are switched on for this test, and the check for 1 further down shows that the
    // reload leaves the setting as it found it.
    MP_UI_SetConfirmDialogs(1);
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Gewichtsbasiert")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("Entfernen")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("Neu Laden")));
    m_pWindow->removeUnusedImages();
    // The fourth box is no question: it says that the series kept one of
    // the reloaded files.
    ASSERT_EQ(runner.m_Runs.size(), 4) << "no question to save the reduced project";
    EXPECT_EQ(runner.m_Runs[3].title, "Info");
    EXPECT_TRUE(runner.m_Runs[3].text.startsWith("Eine Bildreihe nimmt ein Bild auf"));
    EXPECT_EQ(MP_UI_GetConfirmDialogs(), 1);
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    // At least one exposure is asked for, not three, since the series keeps one of the reloaded
    // files. Its path is that of image3.png, the last of the kept files, which shows that loading
    // began at the end.
    ASSERT_GE(Series().ExposureCount(), 1);
    EXPECT_EQ(Series().m_vExposures.front()->GetFilePath(), last);
}

} // namespace MainWindowSeriesAnalysis_test
