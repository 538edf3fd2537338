// The ornament on a 256 x 192 RGB16 preview, one call per setting: every
// slider at its maximum (the longest stroke, the widest discs, the most rays)
// and every slider at its middle, at one thread and at all threads. At the
// maximum the cost is that of the pattern itself: about rays x stroke length
// discs of up to 50 pixels' radius, each disc pixel one raise of the plane.
#include "bench/BenchSupport.h"
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/core/MP_ReturnCodes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace bench_ornament
{
namespace
{
constexpr int kWidth = 256;
constexpr int kHeight = 192;

MP_Params record(float slider)
{
    MP_Params p = BenchPlainRecord();
    for (int row = 0; row < 7; ++row)
        p.p[row][0] = slider;
    p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
    p.p[8][1] = 100.0f;
    return p;
}

// range(0): slider in percent; range(1): threads.
void BM_Ornament(benchmark::State &state)
{
    BenchEnsureEngine();
    const CBenchThreads threads((int)state.range(1));
    const MP_Params base = record((float)state.range(0) / 100.0f);
    std::vector<uint16_t> source((size_t)kWidth * kHeight * 3), target(source.size());
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = (uint16_t)(i * 2654435761u >> 16);
    for (auto _ : state) {
        MP_Params params = base;
        if (MP_calcPixelOrnament(kWidth, kHeight, source.data(), target.data(), 6, 6, &params) != MP_SUCCESS)
            std::abort();
        benchmark::DoNotOptimize(target.data());
    }
}
} // namespace

BENCHMARK(BM_Ornament)
    ->ArgNames({"slider", "threads"})
    ->Args({50, 1})
    ->Args({50, 8})
    ->Args({100, 8})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_ornament
