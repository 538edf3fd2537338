// MP_calcPixelLightTuner on a 24-megapixel photograph-like RGB16 image at
// radius slider 1 (kernel size 50, about 7900 plane reads per pixel), at one
// thread and at all threads, against a plain copy of the same buffer.
#include "bench/BenchSupport.h"
#include "engine/kernels/colour/ColourKernels.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <vector>

namespace bench_light_tuner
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
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.4f;
    p.p[2][1] = 0.4f;
    p.p[3][1] = 100.0f;
    return p;
}

// range(0): threads.
void BM_LightTuner(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &src = BenchPhotoRGB16();
    std::vector<uint16_t> dst(src.size());
    const CBenchThreads threads((int)state.range(0));
    const MP_Params base = record();
    // One call before timing: the work memory maps its planes on first use
    // and keeps them for the next call, as in the editor.
    MP_Params warm = base;
    MP_calcPixelLightTuner(kBenchWidth, kBenchHeight, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, &warm);
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base; // the driver rewrites its geometry row and footprint
        state.ResumeTiming();
        if (MP_calcPixelLightTuner(kBenchWidth, kBenchHeight, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6,
                                   &params) != MP_SUCCESS)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}
} // namespace

BENCHMARK(BM_LightTuner)
    ->ArgsProduct({{1, QThread::idealThreadCount()}})
    ->ArgNames({"threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace bench_light_tuner
