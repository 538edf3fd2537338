// The baselines the benchmarks of a program are compared with, registered
// once per program rather than once per file: a plain copy of the
// 24-megapixel RGB16 frame (the picture nearly every benchmark works on), a
// plain copy of a 16-bit plane of the same size (masks, weight maps) and the
// engine's banded copy of the frame at all threads. The bytes and pixels per
// second they report are the yardsticks of the operations' own figures.
#include "bench/BenchSupport.h"
#include "engine/runtime/image/MP_Copy.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace BenchBaselines
{
namespace
{
constexpr int64_t kBaselinePixels = int64_t(kBenchWidth) * kBenchHeight;

void BM_PlainCopy(benchmark::State &state)
{
    RunPlainCopy(state, BenchPhotoRGB16().data(), kBenchValues * sizeof(uint16_t));
    state.SetItemsProcessed(state.iterations() * kBaselinePixels);
}

void BM_PlainPlaneCopy(benchmark::State &state)
{
    const std::vector<uint16_t> plane(size_t(kBaselinePixels), 1234);
    RunPlainCopy(state, plane.data(), plane.size() * sizeof(uint16_t));
    state.SetItemsProcessed(state.iterations() * kBaselinePixels);
}

void BM_BandedCopy(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &photo = BenchPhotoRGB16();
    std::vector<uint16_t> destination(photo.size());
    for (auto _ : state)
        MP_MT_CopyRGB16(photo.data(), destination.data(), kBenchWidth, kBenchHeight);
    state.SetBytesProcessed(state.iterations() * int64_t(photo.size() * sizeof(uint16_t)));
    state.SetItemsProcessed(state.iterations() * kBaselinePixels);
}
} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainPlaneCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BandedCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace BenchBaselines
