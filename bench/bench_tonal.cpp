// The table-driven tonal-range kernels on a 24-megapixel RGB16 image at one
// thread and at all threads, against a plain copy of the same buffer in the
// same run: MP_calcPixelbwpoint (one table lookup per sample) and
// MP_calcPixelBasicTools (a mask curve and a gamma table per pixel).
#include "bench/BenchSupport.h"
#include "engine/kernels/colour/ColourKernels.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <vector>

namespace bench_tonal
{
namespace
{
MP_Params record()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.lummin = 0.1f;
    p.lummax = 0.9f;
    // Brightness, contrast and gamma off centre; a mask rising over the shadows.
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.55f;
    p.p[2][0] = 0.7f;
    const float mask[12] = {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(p.p[3], mask, sizeof mask);
    p.p[4][1] = 100.0f;
    return p;
}

template <int (*Kernel)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *)>
void BM_Tonal(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &source = BenchNoiseRGB16();
    std::vector<uint16_t> dst(source.size()); // zero-filled: pages touched before timing
    const CBenchThreads threads((int)state.range(0));
    const MP_Params base = record();
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base; // drivers prepare their geometry row in place
        state.ResumeTiming();
        Kernel(kBenchWidth, kBenchHeight, const_cast<uint16_t *>(source.data()), dst.data(), 6, 6, &params);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}
} // namespace

BENCHMARK_TEMPLATE(BM_Tonal, MP_calcPixelbwpoint)
    ->Name("BM_bwpoint")
    ->ArgsProduct({{1, QThread::idealThreadCount()}})
    ->ArgNames({"threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_Tonal, MP_calcPixelBasicTools)
    ->Name("BM_BasicTools")
    ->ArgsProduct({{1, QThread::idealThreadCount()}})
    ->ArgNames({"threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_tonal
