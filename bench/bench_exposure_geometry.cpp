// Mirror and quarter turn of a 24-megapixel exposure (image, weight map and
// a 2-megapixel preview with its weight map), on one thread and in row bands
// on eight threads, against a plain copy of the image buffer in the same run.
#include "bench/BenchSupport.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "model/Exposure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace bench_exposure_geometry
{
namespace
{
constexpr int64_t kImageBytes = int64_t(kBenchValues * sizeof(uint16_t));

// An exposure of the benchmark photo with every buffer allocated.
bool MakeExposure(CExposure &exposure)
{
    exposure.m_iWidth = kBenchWidth;
    exposure.m_iHeight = kBenchHeight;
    float pw = 0.0f, ph = 0.0f;
    MP_FitToMegapixels(float(kBenchWidth), float(kBenchHeight), 2.0f, &pw, &ph);
    exposure.m_iPreviewWidth = unsigned(pw);
    exposure.m_iPreviewHeight = unsigned(ph);
    if (!exposure.Allocate())
        return false;
    std::copy(BenchPhotoRGB16().begin(), BenchPhotoRGB16().end(), exposure.m_pImage);
    return true;
}

// range(0): 0 mirror, 1 turn left; range(1): engine threads.
void BM_ExposureTransform(benchmark::State &state)
{
    BenchEnsureEngine();
    const int threads = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount(int(state.range(1)));
    CExposure exposure;
    if (!MakeExposure(exposure)) {
        state.SkipWithError("no memory");
        return;
    }
    for (auto _ : state) {
        const bool done = state.range(0) == 0 ? exposure.Mirror() : exposure.RotateLeft();
        if (!done)
            state.SkipWithError("transform refused");
    }
    state.SetBytesProcessed(state.iterations() * kImageBytes);
    MP_UI_SetThreadCount(threads);
}

BENCHMARK(BM_ExposureTransform)
    ->ArgsProduct({{0, 1}, {1, 8}})
    ->ArgNames({"turn", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace

} // namespace bench_exposure_geometry
