// Pre-smoothing of the per-pixel luminance weights with edge guard (option
// 0x22221, strength 0.5: two passes of radius 50, guard radius 200) on a
// 24-megapixel RGB16 image, against a plain copy of the same buffer.
#include "bench/BenchSupport.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"
#include "engine/runtime/core/MP_ImageSettings.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <vector>

namespace bench_presmoothing
{
namespace
{
// Smooth colour gradients with a sharp vertical edge, so that the edge guard
// has structure to protect.
const std::vector<uint16_t> &source()
{
    static const std::vector<uint16_t> image = [] {
        std::vector<uint16_t> img(kBenchValues);
        for (int y = 0; y < kBenchHeight; ++y)
            for (int x = 0; x < kBenchWidth; ++x) {
                uint16_t *p = &img[((size_t)y * kBenchWidth + x) * 3];
                const bool right = x >= kBenchWidth / 2;
                p[0] = (uint16_t)(right ? 4000 : x * 65535 / kBenchWidth);
                p[1] = (uint16_t)(y * 65535 / kBenchHeight);
                p[2] = (uint16_t)(right ? 50000 : 3000);
            }
        return img;
    }();
    return image;
}

void BM_PreSmoothingEdgeGuard(benchmark::State &state)
{
    std::vector<uint16_t> weights(kBenchValues);
    const CBenchThreads threads(QThread::idealThreadCount());
    MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    MP_UI_SetLuminancePerPixel(0x22221);
    // First run outside the timing: it allocates the work buffers.
    MP_calcPreSmoothing(0.5f, source().data(), weights.data(), kBenchWidth, kBenchHeight, 6, 6);
    for (auto _ : state) {
        MP_calcPreSmoothing(0.5f, source().data(), weights.data(), kBenchWidth, kBenchHeight, 6, 6);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)weights.size() * 2);
    MP_releasePreSmoothing();
}
} // namespace

BENCHMARK(BM_PreSmoothingEdgeGuard)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_presmoothing
