// Settings that worker threads read while another thread writes them (the
// progress value, the luminance weights, the de-ghosting switch, the Escape
// and abort flags), and the ends of the model's worker threads. The checks
// here are plain; the point is the ThreadSanitizer build (test.sh --tsan),
// where every unordered access between these threads is a report.
#include "model/imagefiles/FreeImagePaths.h"
#include "engine/pipeline/MP_KernelDispatch.h"
#include "engine/pipeline/MP_KernelParams.h"
#include "engine/pipeline/KernelRegistry.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"
#include "model/ImageLoader.h"
#include "tests/model/ExposureFixtures.h"

#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace SharedRunState_test
{
using namespace exposuretest;

namespace
{

// Plays the GUI thread's part while `work` runs: changes the settings that
// workers read and reads the progress they write, until the work ends.
template <class Work> void WhileSettingsChange(Work work)
{
    std::atomic<bool> done{false};
    std::thread gui([&done] {
        for (int i = 0; !done.load(); ++i) {
            MP_UI_SetLuminanceWeights(0.3f + 0.01f * float(i % 10), 0.4f, 0.3f);
            MP_UI_SetDeGhostLocal(i & 1);
            (void)MP_UI_GetProgress();
            std::this_thread::yield();
        }
    });
    work();
    done.store(true);
    gui.join();
}

using SharedRunState = ExposureTest;

} // namespace

TEST_F(SharedRunState, ParallelLoaderWhileSettingsChange)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<QString> paths;
    for (int i = 0; i < 6; ++i) {
        FIBITMAP *bitmap = MakeBitmap(48, 32, uint16_t(1000 * i));
        paths.push_back(folder.filePath(QStringLiteral("shot%1.tif").arg(i)));
        ASSERT_TRUE(FiSaveU(FIF_TIFF, bitmap, paths.back(), 0));
        FreeImage_Unload(bitmap);
    }
    CImageLoader loader{SRAWLoadSettings()};
    for (const QString &path : paths)
        loader.AddFile(path, true);
    WhileSettingsChange([&loader] { loader.Run(); });
    ASSERT_EQ(loader.m_vBitmaps.size(), paths.size());
    for (FIBITMAP *bitmap : loader.m_vBitmaps) {
        EXPECT_NE(bitmap, nullptr);
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
    MP_UI_SetDeGhostLocal(1);
}

TEST_F(SharedRunState, KernelRunCancelledFromAnotherThreadEnds)
{
    // The run is on a worker, as a batch run is; this thread presses Escape
    // and cancels it while the bands report progress.
    const SKernelRecord *kernel = MP_FindKernel("MP_calcPixelFire");
    ASSERT_TRUE(kernel && kernel->m_pfnDriver);
    const int width = 640, height = 480;
    std::vector<uint16_t> image(size_t(width) * height * 3, 20000);
    auto params = std::make_unique<MP_Params>();
    params->previewscalingfactor = 1.0f;
    MP_CompleteKernelParams(*kernel, width, height, *params);
    std::atomic<int> code{1};
    WhileSettingsChange([&] {
        std::thread run([&] {
            code = MP_calcPixelDispatch(kernel->m_pszName, width, height, image.data(), image.data(), 6, 6,
                                        params.get(), 1, 0.0f, 1.0f);
        });
        MP_UI_SetEscapePressed(1);
        MP_UI_SetAbort(1);
        (void)MP_UI_GetEscapePressed();
        run.join();
    });
    MP_UI_SetAbort(0);
    MP_UI_SetEscapePressed(0);
    EXPECT_NE(code.load(), 1);
}

} // namespace SharedRunState_test
