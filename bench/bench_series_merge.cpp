// The merge of a 24-megapixel series without preview mode (both sizes: the
// preview copied and sharpened, the full size copied, the luminance weights
// measured on the master per pass) against its bare work: one banded copy of
// the image plus one sharpening of the preview. Reports image pixels per
// second.
#include "bench/BenchFullSizeMode.h"
#include "bench/BenchSupport.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/image/MP_Resize.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <benchmark/benchmark.h>


#include <algorithm>
#include <memory>

namespace bench_series_merge
{
namespace
{
constexpr int64_t kImagePixels = int64_t(kBenchWidth) * kBenchHeight;
// The budget of a preview on a typical screen.
constexpr float kPreviewMegapixels = 2.0f;

CExposureSeries &benchSeries()
{
    static std::unique_ptr<CExposureSeries> series = [] {
        MP_UI_SetPreviewMegapixels(kPreviewMegapixels);
        auto s = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        auto *master = new CExposure();
        master->m_iWidth = s->m_iWidth = kBenchWidth;
        master->m_iHeight = s->m_iHeight = kBenchHeight;
        float pw = 0.0f, ph = 0.0f;
        MP_FitToMegapixels(float(kBenchWidth), float(kBenchHeight), kPreviewMegapixels, &pw, &ph);
        master->m_iPreviewWidth = s->m_iPreviewWidth = unsigned(pw);
        master->m_iPreviewHeight = s->m_iPreviewHeight = unsigned(ph);
        if (master->Allocate()) {
            std::copy(BenchPhotoRGB16().begin(), BenchPhotoRGB16().end(), master->m_pImage);
            MP_Resize((int)pw, (int)ph, (int)pw, kBenchWidth, kBenchHeight, 0.0f, 0.0f, float(kBenchWidth),
                      float(kBenchHeight), master->m_pImage, master->m_pPreviewImage);
        }
        master->m_bMaster = true;
        s->m_pMaster = master;
        s->m_vExposures.push_back(master);
        return s;
    }();
    return *series;
}

void BM_CalcHDR(benchmark::State &state)
{
    CExposureSeries &series = benchSeries();
    if (!series.m_pMaster->m_pImage) {
        state.SkipWithError("out of memory");
        return;
    }
    const CBenchFullSizeMode fullSize;
    series.CalcHDR(true); // the series' own images are allocated once
    for (auto _ : state)
        benchmark::DoNotOptimize(series.CalcHDR(true));
    state.SetItemsProcessed(state.iterations() * kImagePixels);
}

void BM_CopyAndSharpenPreview(benchmark::State &state)
{
    CExposureSeries &series = benchSeries();
    const CExposure &master = *series.m_pMaster;
    if (!master.m_pImage) {
        state.SkipWithError("out of memory");
        return;
    }
    const int pw = (int)master.m_iPreviewWidth, ph = (int)master.m_iPreviewHeight;
    std::unique_ptr<uint16_t[]> image(new uint16_t[size_t(kImagePixels) * 3]);
    std::unique_ptr<uint16_t[]> preview(new uint16_t[size_t(pw) * ph * 3]);
    std::fill_n(image.get(), size_t(kImagePixels) * 3, uint16_t(0));
    COpenCLKernelRunner runner;
    auto run = [&] {
        MP_MT_CopyRGB16(master.m_pImage, image.get(), kBenchWidth, kBenchHeight);
        MP_MT_CopyRGB16(master.m_pPreviewImage, preview.get(), pw, ph);
        // The merge's record: strength 0.4 at every brightness.
        MP_Params params{};
        params.loopstep = MP_UI_GetDetailMode();
        MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
        params.previewscalingfactor = MP_UI_GetPreviewScale();
        params.kernel_exponent = MP_UI_GetKernelExponent();
        params.p[0][0] = 0.4f;
        const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        std::copy(std::begin(curve), std::end(curve), params.p[1]);
        params.p[2][1] = 100.0f;
        runner.RunKernel("MP_calcPixelSharpen", pw, ph, preview.get(), preview.get(), 6, 6, &params, -1, 0.0f, 0.0f,
                         true, true);
    };
    run(); // the sharpening's work memory is mapped once, as in CalcHDR's first run
    for (auto _ : state) {
        run();
        benchmark::DoNotOptimize(image.get());
    }
    state.SetItemsProcessed(state.iterations() * kImagePixels);
}
} // namespace

BENCHMARK(BM_CalcHDR)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyAndSharpenPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_series_merge
