// MP_calcPixelLocalWhitebalance on a 24-megapixel photograph-like RGB16 image
// at radius positions 0.1 and 1, with the record the kernel runner completes
// for it (the sampling step grows with the radius: k = 48 with step 3, k =
// 480 with step 30 at the default sample rate), at one thread and at all
// threads, against a plain copy of the same buffer.
#include "bench/BenchSupport.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelParams.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <vector>

namespace bench_local_whitebalance
{
namespace
{
// The operator's defaults at the given radius position, completed as the
// runner completes it (window shape, loop-step multiplier, quality).
MP_Params record(float radius)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 4.0f;
    p.p[0][0] = radius;
    p.p[1][0] = 0.5f;
    p.p[2][1] = 100.0f;
    MP_CompleteKernelParams(*MP_FindKernel("MP_calcPixelLocalWhitebalance"), kBenchWidth, kBenchHeight, p);
    return p;
}

// range(0): radius position in hundredths; range(1): threads.
void BM_LocalWhitebalance(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &src = BenchPhotoRGB16();
    std::vector<uint16_t> dst(src.size());
    const CBenchThreads threads((int)state.range(1));
    const MP_Params base = record((float)state.range(0) * 0.01f);
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base; // the driver prepares its geometry row in place
        state.ResumeTiming();
        if (MP_calcPixelLocalWhitebalance(kBenchWidth, kBenchHeight, const_cast<uint16_t *>(src.data()), dst.data(),
                                          6, 6, &params) != MP_SUCCESS)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}
} // namespace

BENCHMARK(BM_LocalWhitebalance)
    ->ArgsProduct({{10, 100}, {1, QThread::idealThreadCount()}})
    ->ArgNames({"radius_x100", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_local_whitebalance
