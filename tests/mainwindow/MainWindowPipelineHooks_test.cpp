// What the main window lends the post-processing stages and the dock: the
// exposure series' protection masks while it lives, and its mode action.
#include "mainwindow/HDRMainWindow.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "gui/toolkit/DockHost.h"
#include "model/ExposureSeries.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingKernelRunner.h"

#include <gtest/gtest.h>

#include <QAction>

#include <memory>
#include <vector>

namespace MainWindowPipelineHooks_test
{
namespace
{
constexpr int kWidth = 40, kHeight = 30;

// The window lives in an inner scope because its destruction is one of the steps tested: the mask
// call that works inside must fail once that scope has closed.
TEST(MainWindowPipelineHooks, ProtectionMasksComeFromTheSeriesWhileTheWindowLives)
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    CExposureSeries series(CExposureSeries::ERole::eBatch);
    testsupport::RecordingKernelRunner runner;
    series.SetMaskKernelRunner(&runner);
    // Three 16-bit values per pixel, so 40 x 30 x 3 = 3600 values, all the same; the calls pass 80
    // x 60 as the second size.
    std::vector<uint16_t> image(size_t(kWidth) * kHeight * 3, 1000);

    {
        HDRMainWindow window(0, QString(), QString());
        EXPECT_FALSE(CPostProcessing::CalcSeriesMaskByKind(series, image.data(), kWidth, kHeight, 2 * kWidth,
                                                           2 * kHeight, 0))
            << "no kind, no mask";
        EXPECT_TRUE(CPostProcessing::CalcSeriesMaskByKind(series, image.data(), kWidth, kHeight, 2 * kWidth,
                                                          2 * kHeight, 1));
        EXPECT_NE(MP_UI_GetOptimizerMaskBuffer(), nullptr);
        EXPECT_FALSE(runner.calls.empty());
        MP_UI_FreeOptimizerBuffers(0);

        ASSERT_NE(window.postProcessingAct, nullptr);
        // Both values are tried, so a dock host that answered with a constant would fail one of
        // the two rounds.
        for (bool checked : {true, false})
        {
            window.postProcessingAct->setChecked(checked);
            EXPECT_EQ(IDockHost::Get().isPostProcessingMode(), checked);
        }
    }
    // The arguments are those of the call that succeeded above with kind 1, so the different
    // answer can come only from the window being gone.
    EXPECT_FALSE(CPostProcessing::CalcSeriesMaskByKind(series, image.data(), kWidth, kHeight, 2 * kWidth,
                                                       2 * kHeight, 1))
        << "the hook leaves with the window";
    MP_UI_FreeOptimizerBuffers(0);
}
} // namespace

} // namespace MainWindowPipelineHooks_test
