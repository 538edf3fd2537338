// The soft local-contrast kernels on a 24-megapixel RGB16 image, in place as
// the pipeline calls them, at one thread and at all threads, against a plain
// copy of the same buffer: soft contrast at "Glättung" 10 % and 100 % (the
// running-sum box blur of its plane costs the same at any radius) and soft
// RGB contrast at its defaults (three planes, three blurs).
#include "bench/BenchSupport.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/runtime/core/MP_Params.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>

namespace bench_soft_contrast
{
namespace
{
// A flat curve at 1 in row 2 and the layer opacity 100 % (the plain worker).
MP_Params softRecord(float smoothing, float strength)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[0][0] = smoothing;
    p.p[1][0] = strength;
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * (float)i;
        p.p[2][2 * i + 1] = 1.0f;
    }
    p.p[3][1] = 100.0f;
    return p;
}

// range(0): "Glättung" in percent, range(1): threads.
void BM_SoftContrast(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelSoftContrast, softRecord((float)state.range(0) * 0.01f, 0.375f),
                     (int)state.range(1));
}

// range(0): threads.
void BM_SoftRGBContrast(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelSoftRGBContrast, softRecord(0.5f, 0.5f), (int)state.range(0));
}

void smoothingAndThreads(benchmark::internal::Benchmark *b)
{
    for (int smoothing : {10, 100})
        for (int threads : {1, QThread::idealThreadCount()})
            b->Args({smoothing, threads});
}

void oneAndAllThreads(benchmark::internal::Benchmark *b)
{
    for (int threads : {1, QThread::idealThreadCount()})
        b->Arg(threads);
}
} // namespace

BENCHMARK(BM_SoftContrast)->Apply(smoothingAndThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SoftRGBContrast)->Apply(oneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_soft_contrast
