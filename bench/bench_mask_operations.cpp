// Whole-mask work on a 24-megapixel Grey16 mask: ten soft erosion passes and
// a colour pick with its analysis image already cached (the hover preview),
// each against a plain copy of a mask plane of the same size
// (BM_PlainPlaneCopy), at one thread and at all threads.
#include "bench/BenchSupport.h"
#include "engine/masks/MP_MaskAtPosition.h"
#include "engine/masks/MP_MaskOperations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench_mask_operations
{
namespace
{
constexpr size_t kPlaneValues = size_t(kBenchWidth) * kBenchHeight;

// The photo's green channel as a mask: smooth areas and edges, as painted
// masks after a pick have.
const std::vector<uint16_t> &benchMask()
{
    static const std::vector<uint16_t> mask = [] {
        const std::vector<uint16_t> &photo = BenchPhotoRGB16();
        std::vector<uint16_t> m(kPlaneValues);
        for (size_t i = 0; i < kPlaneValues; ++i)
            m[i] = photo[3 * i + 1];
        return m;
    }();
    return mask;
}

void BM_ErodeTenPasses(benchmark::State &state)
{
    BenchEnsureEngine();
    const CBenchThreads threads((int)state.range(0));
    std::vector<uint16_t> mask(benchMask());
    MP_MT_CalcSPGrey16Erode(10, kBenchWidth, kBenchHeight, mask.data()); // scratch plane mapped
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(benchMask().begin(), benchMask().end(), mask.begin());
        state.ResumeTiming();
        MP_MT_CalcSPGrey16Erode(10, kBenchWidth, kBenchHeight, mask.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kPlaneValues * 2 * 2 * 10);
}

void BM_ColorPickWarm(benchmark::State &state)
{
    BenchEnsureEngine();
    const CBenchThreads threads((int)state.range(0));
    std::vector<uint16_t> mask(kPlaneValues, 0);
    const uint16_t *image = BenchPhotoRGB16().data();
    MP_UI_ReleaseCreateMaskBuffer();
    MP_UI_CreateMaskAtPos(1, 0, 3000, 2000, kBenchWidth, kBenchHeight, mask.data(), image, 0.3f); // the cache
    int x = 0;
    for (auto _ : state) {
        // The hover preview: a new position on every mouse move.
        x = (x + 997) % kBenchWidth;
        MP_UI_CreateMaskAtPos(1, 0, x, 2000, kBenchWidth, kBenchHeight, mask.data(), image, 0.3f);
        benchmark::ClobberMemory();
    }
    MP_UI_ReleaseCreateMaskBuffer();
    state.SetBytesProcessed(state.iterations() * (int64_t)kPlaneValues * (6 + 2));
}
} // namespace

BENCHMARK(BM_ErodeTenPasses)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorPickWarm)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_mask_operations
