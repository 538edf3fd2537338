// MP_calcPixelSepia on a 24-megapixel RGB16 image, plain (fixed-point) and
// blended (60 % opacity) worker, at one thread and at all threads, against a
// plain copy of the same buffer in the same run. Sepia stands for the colour
// family's point kernels: a table stage, then one read and one write per
// sample, so a plain copy is the floor it is measured against.
#include "bench/BenchSupport.h"
#include "engine/kernels/colour/ColourKernels.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <vector>

namespace bench_colour
{
namespace
{
// Default tone colour, a mask rising over the shadows, opacity in percent.
MP_Params record(float opacity)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    const float mask[12] = {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(p.p[0], mask, sizeof mask);
    p.p[1][2] = 0.9f;
    p.p[1][3] = 0.8f;
    p.p[1][4] = 0.6f;
    p.p[2][1] = opacity;
    return p;
}

// range(0): threads; range(1): opacity in percent (100 plain, else blended).
void BM_Sepia(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &source = BenchNoiseRGB16();
    std::vector<uint16_t> dst(source.size()); // zero-filled: pages touched before timing
    const CBenchThreads threads((int)state.range(0));
    const MP_Params base = record((float)state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base; // the driver prepares its geometry row in place
        state.ResumeTiming();
        MP_calcPixelSepia(kBenchWidth, kBenchHeight, const_cast<uint16_t *>(source.data()), dst.data(), 6, 6,
                          &params);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}
} // namespace

BENCHMARK(BM_Sepia)
    ->ArgsProduct({{1, QThread::idealThreadCount()}, {100, 60}})
    ->ArgNames({"threads", "opacity"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_colour
