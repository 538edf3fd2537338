// MP_calcPixelGradationLagrange, the engine's curve tool, called directly as
// the style operators and automatic settings call it: in place on a
// 100 000-pixel image (where it keeps to 2 bands) and on the 24-megapixel
// image, at one thread and at all threads, each against a plain copy of the
// same buffer.
#include "bench/BenchSupport.h"
#include "engine/kernels/colour/ColourKernels.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <vector>

namespace bench_gradation
{
namespace
{
constexpr int kSmallWidth = 400;
constexpr int kSmallHeight = 250; // 100 000 pixels

// A raising curve, layer method 0 at 100 %, no geometry sets.
MP_Params record()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    const float curve[12] = {0.0f, -0.01f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.01f};
    std::memcpy(p.p[0], curve, sizeof curve);
    p.p[1][1] = 100.0f;
    return p;
}

// range(0): 0 for the small image, 1 for 24 MP.
size_t pixelsOf(int64_t size)
{
    return size == 0 ? size_t(kSmallWidth) * kSmallHeight : size_t(kBenchWidth) * kBenchHeight;
}

void BM_GradationPlainCopy(benchmark::State &state)
{
    RunPlainCopy(state, BenchPhotoRGB16().data(), pixelsOf(state.range(0)) * 3 * sizeof(uint16_t));
}

// range(0): 0 small, 1 24 MP; range(1): threads.
void BM_GradationLagrange(benchmark::State &state)
{
    BenchEnsureEngine();
    const bool large = state.range(0) != 0;
    const int width = large ? kBenchWidth : kSmallWidth;
    const int height = large ? kBenchHeight : kSmallHeight;
    const std::vector<uint16_t> &photo = BenchPhotoRGB16();
    std::vector<uint16_t> image(photo.begin(), photo.begin() + (ptrdiff_t)pixelsOf(state.range(0)) * 3);
    const CBenchThreads threads((int)state.range(1));
    const MP_Params base = record();
    for (auto _ : state) {
        // The curve raises the image a little more in every run; the work per
        // pixel is the same whatever its value.
        MP_Params params = base;
        MP_calcPixelGradationLagrange(width, height, image.data(), image.data(), 6, 6, &params);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)image.size() * 2);
}
} // namespace

BENCHMARK(BM_GradationPlainCopy)->Arg(0)->Arg(1)->ArgName("large")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_GradationLagrange)
    ->ArgsProduct({{0, 1}, {1, QThread::idealThreadCount()}})
    ->ArgNames({"large", "threads"})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace bench_gradation
