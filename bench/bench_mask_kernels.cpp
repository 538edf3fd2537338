// The detail and sky mask operators on a 24 MP photo with their optimizer
// set in place, against the luminance plane they start from and a plain
// copy of a Grey16 plane (BM_PlainPlaneCopy).
#include "bench/BenchSupport.h"
#include "engine/masks/MaskKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace bench_mask_kernels
{
namespace
{
constexpr size_t kPlaneValues = size_t(kBenchWidth) * kBenchHeight;

// The sliders at their defaults: strength 0.5, a little smoothing, no
// addition, no inversion, no preview.
MP_Params MaskRecord(bool sky)
{
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = 0.5f;
    p.p[1][0] = sky ? 0.0f : 0.1f;
    p.p[2][0] = sky ? 0.0f : 0.5f;
    p.p[4][1] = 0.5f;
    return p;
}

void RunMask(benchmark::State &state, BenchDriver driver, bool sky)
{
    BenchEnsureEngine();
    MP_UI_AllocOptimizerBuffers(kBenchWidth, kBenchHeight, 1);
    RunDriverInPlace(state, driver, MaskRecord(sky), (int)state.range(0));
    MP_UI_FreeOptimizerBuffers(1);
}

void BM_MaskDetail(benchmark::State &state) { RunMask(state, MP_calcPixelMaskDetail, false); }
void BM_MaskSky(benchmark::State &state) { RunMask(state, MP_calcPixelMaskSky, true); }

void BM_Grey16Luminance(benchmark::State &state)
{
    BenchEnsureEngine();
    const CBenchThreads threads((int)state.range(0));
    const std::vector<uint16_t> &photo = BenchPhotoRGB16();
    std::vector<uint16_t> lum(kPlaneValues, 1);
    const MP_Params record = BenchPlainRecord();
    for (auto _ : state)
        MP_MT_CalcGrey16Luminance(photo.data(), nullptr, lum.data(), kBenchWidth, kBenchHeight, &record);
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)(kPlaneValues * 8));
}

BENCHMARK(BM_Grey16Luminance)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskDetail)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_MaskSky)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

} // namespace bench_mask_kernels
