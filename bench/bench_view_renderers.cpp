// Focus-peaking overlay on a 24-megapixel image against a plain copy of the
// same buffer, and the panorama view of a 1728 x 864 window from a
// 24-megapixel panorama (tiles of 32 pixels at that width).
#include "bench/BenchSupport.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/view/MP_FocusPeaking.h"
#include "engine/view/MP_PanoramaView.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <cstring>
#include <vector>

namespace bench_view_renderers
{
namespace
{
constexpr int64_t kPixels = (int64_t)kBenchWidth * kBenchHeight;

// The overlay works in place: each iteration starts from a fresh copy, made
// outside the timed part.
void BM_FocusPeakingOverlay(benchmark::State &state)
{
    const std::vector<uint16_t> &noise = BenchNoiseRGB16();
    std::vector<uint16_t> image(noise);
    const CBenchThreads threads((int)state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(image.data(), noise.data(), noise.size() * sizeof(uint16_t));
        state.ResumeTiming();
        MP_MT_FocusPeakingOverlay(kBenchWidth, kBenchHeight, image.data(), 0, 0, 255, 20000);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}

void BM_PanoramaView(benchmark::State &state)
{
    const int viewWidth = 1728, viewHeight = 864;
    std::vector<uint32_t> view((size_t)viewWidth * viewHeight);
    const CBenchThreads threads((int)state.range(0));
    float yaw = 0.0f;
    for (auto _ : state) {
        MP_MT_CalcPanoramaView(yaw, 0.2f, 1.0f, viewWidth, viewHeight, viewWidth, kBenchWidth, kBenchHeight,
                               BenchNoiseRGB16().data(), view.data());
        yaw += 0.01f; // a turning camera, as in the viewer's tour
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * viewWidth * viewHeight);
}

const int kAllThreads = QThread::idealThreadCount();
} // namespace

BENCHMARK(BM_FocusPeakingOverlay)->Arg(1)->Arg(kAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PanoramaView)->Arg(1)->Arg(kAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_view_renderers
