// The underwater look on a 24-megapixel RGB16 frame, in place as the pipeline
// runs it: the plain worker (14-bit fixed point, one product per sample) and
// the blended worker at 50 % opacity (float layer step per pixel), at one
// thread and at all threads, against a plain copy of the same buffer.
#include "bench/BenchSupport.h"
#include "engine/kernels/artistic/ArtisticKernels.h"

#include <benchmark/benchmark.h>

namespace bench_underwater
{
namespace
{
// The default depth 0.3; opacity in percent.
MP_Params record(float opacityPercent)
{
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = 0.3f;
    p.p[1][1] = opacityPercent;
    return p;
}

// range(0): threads.
void BM_UnderWater(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelUnderWater, record(100.0f), (int)state.range(0));
}

// range(0): threads.
void BM_UnderWaterHalfOpacity(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelUnderWater, record(50.0f), (int)state.range(0));
}
} // namespace

BENCHMARK(BM_UnderWater)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnderWaterHalfOpacity)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_underwater
