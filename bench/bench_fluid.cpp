// The fluid operators on a 24-megapixel RGB16 image: Kirlian at its defaults
// with the fast particle walk and with the per-step-tested one (the
// difference between the two is the particle pass), the flow-field stage
// alone, the soft Kirlian streamline average, and Fire at its defaults at one
// and at all threads, its particle walk on transposed cells and on the image's
// layout, against Fire with every flame suppressed (the driver less its
// particle pass), and Smoke at its defaults at one and at all threads.
// Baseline: a plain copy of the same buffer.
#include "bench/BenchSupport.h"
#include "engine/kernels/fluid/FlowField.h"
#include "engine/kernels/fluid/FluidKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>

namespace bench_fluid
{
namespace
{
MP_Params fluidRecord()
{
    MP_Params p = BenchPlainRecord();
    MP_calcKernelWidths(MP_FluidFieldRows(p), &p);
    return p;
}

// A particle operator's record: sliders 0 .. 6, the colour of row 7 and
// the combo of row 8 at full opacity.
MP_Params glowRecord(const float (&sliders)[7], float r, float g, float b)
{
    MP_Params p = fluidRecord();
    for (int k = 0; k < 7; ++k)
        p.p[k][0] = sliders[k];
    p.p[7][2] = r;
    p.p[7][3] = g;
    p.p[7][4] = b;
    p.p[8][1] = 100.0f;
    return p;
}

MP_Params kirlianRecord()
{
    return glowRecord({0.40f, 0.50f, 0.35f, 1.0f, 1.0f, 0.5f, 0.0f}, 1.0f, 1.0f, 1.0f);
}

MP_Params softKirlianRecord()
{
    MP_Params p = fluidRecord();
    p.p[0][0] = 0.40f;
    p.p[1][0] = 0.495f;
    p.p[2][0] = 0.25f;
    p.p[3][1] = 100.0f;
    return p;
}

MP_Params fireRecord()
{
    return glowRecord({0.25f, 0.50f, 0.40f, 0.50f, 0.50f, 0.50f, 0.0f}, 0.7f, 0.22f, 0.05f);
}

MP_Params smokeRecord()
{
    return glowRecord({0.25f, 0.50f, 0.75f, 0.50f, 0.40f, 0.70f, 0.0f}, 0.1f, 0.1f, 0.1f);
}

// range(0): 1 fast walk, 0 per-step-tested; all threads.
void BM_Kirlian(benchmark::State &state)
{
    BenchEnsureEngine();
    MP_FluidFastWalk = state.range(0) != 0;
    RunDriverInPlace(state, MP_calcPixelKirlian, kirlianRecord(), QThread::idealThreadCount());
    MP_FluidFastWalk = true;
}

// range(0): threads. Luminance plane, slope tables, field and field blur.
void BM_FlowField(benchmark::State &state)
{
    BenchEnsureEngine();
    CBenchThreads threads((int)state.range(0));
    const MP_Params p = kirlianRecord();
    MP_WorkBlock plane((size_t)kBenchWidth * kBenchHeight * sizeof(float));
    MP_WorkBlock field(kBenchValues * sizeof(uint16_t));
    if (!plane || !field) {
        state.SkipWithError("no memory");
        return;
    }
    for (auto _ : state) {
        MP_FluidBuildField(BenchPhotoRGB16().data(), kBenchWidth, kBenchHeight, MP_FluidFieldRows(p),
                           MP_FluidFieldBlur(p, 0), plane.as<float>(), field.as<uint16_t>(), p);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}

// range(0): threads.
void BM_SoftKirlian(benchmark::State &state)
{
    BenchEnsureEngine();
    RunDriverInPlace(state, MP_calcPixelSoftKirlian, softKirlianRecord(), (int)state.range(0));
}

// range(0): threads, range(1): 1 the particle walk on transposed cells, 0 on
// the image's layout. The whole driver; the particle pass is most of it.
void BM_Fire(benchmark::State &state)
{
    BenchEnsureEngine();
    MP_FluidTransposedWalk = state.range(1) != 0;
    RunDriverInPlace(state, MP_calcPixelFire, fireRecord(), (int)state.range(0));
    MP_FluidTransposedWalk = true;
}

// Fire with every flame suppressed by a geometry set of opacity 0: the
// driver without its particle walks, so BM_Fire less this is the particle
// pass. range(0): threads.
void BM_FireWithoutFlames(benchmark::State &state)
{
    BenchEnsureEngine();
    MP_Params p = fireRecord();
    const float none[8] = {1.0f, 0.001f, 0.001f, 0.5f, 0.5f, 1.0f, -10.0f, -10.0f}; // far outside
    std::copy(none, none + 8, p.p[MP_FIRE_GEOMETRY_ROW]);
    RunDriverInPlace(state, MP_calcPixelFire, p, (int)state.range(0));
}
// range(0): threads.
void BM_Smoke(benchmark::State &state)
{
    BenchEnsureEngine();
    RunDriverInPlace(state, MP_calcPixelSmoke, smokeRecord(), (int)state.range(0));
}
} // namespace

BENCHMARK(BM_Kirlian)->Arg(1)->Arg(0)->ArgName("fast")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlowField)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SoftKirlian)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Fire)
    ->ArgsProduct({{1, QThread::idealThreadCount()}, {1, 0}})
    ->ArgNames({"threads", "transposed"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FireWithoutFlames)->Apply(BenchOneAndAllThreads)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Smoke)->Apply(BenchOneAndAllThreads)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_fluid
