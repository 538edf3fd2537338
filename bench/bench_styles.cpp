// The photographic looks on a 24-megapixel RGB16 image, in place as the
// pipeline calls them, at their defaults, on one and on all threads, against
// a plain copy of the same buffer. A look costs the sum of its steps; its own
// share is the temporary image and the final copy. Indian summer's own
// recolouring worker is the whole look at its defaults.
#include "bench/BenchSupport.h"
#include "engine/kernels/styles/StylesKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace bench_styles
{
namespace
{

// The look's defaults in the record the kernel runner completes at full
// scale (the engine fields of the benchmarks' common record), with the kernel
// widths it fills for the look's kernel name (radius r).
MP_Params lookRecord(float intensity, float third, float fourth, int radius)
{
    MP_Params p = BenchTonemapRecord();
    std::memset(p.p, 0, sizeof p.p);
    p.p[0][0] = intensity;
    p.p[1][0] = 0.5f;
    p.p[2][0] = third;
    p.p[3][0] = fourth;
    p.p[3][2] = 0.63f;
    p.p[3][3] = 0.40f;
    p.p[3][4] = 0.40f;
    p.p[4][1] = 100.0f;
    MP_calcKernelWidths(radius, &p);
    return p;
}

void BM_Buttercream(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelStyleButtercream, lookRecord(0.5f, 0.1f, 0.0f, 50), (int)state.range(0));
}

void BM_Dragan(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelStyleDragan, lookRecord(0.5f, 0.5f, 0.5f, 500), (int)state.range(0));
}

// Indian summer at its defaults: no glow, no grain, layer at method 0 and
// opacity 100, so the recolouring worker writes the destination directly.
void BM_IndianSummer(benchmark::State &state)
{
    MP_Params p = lookRecord(0.6f, 0.65f, 0.0f, 500);
    std::memset(p.p, 0, sizeof p.p);
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.55f;
    p.p[2][0] = 0.65f;
    p.p[5][1] = 100.0f;
    RunDriverInPlace(state, MP_calcPixelStyleIndianSummer, p, (int)state.range(0));
}

} // namespace

BENCHMARK(BM_Buttercream)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dragan)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IndianSummer)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_styles
