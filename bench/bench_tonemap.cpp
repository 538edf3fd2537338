// Tone-mapping kernels on a 24-megapixel RGB16 image at one thread and at all
// threads, against a plain copy of the same buffer: MP_calcPixelTMmeandiff at
// slider 0.4 (R0 = 200, loop step 21, R = 189, a footprint of exponent 4), and
// MP_calcPixelTMsigmoid and MP_calcPixelTMfattal at radius fraction 0.6 (R0 =
// 300) with sample rate 1.0 and the loop factor of their kernel-list rows
// (sigmoid: step 18, R = 288; fattal: step 21, R = 294).
// MP_calcPixelTMitercontrast runs at its operator defaults at all threads.
// The counter "copies" gives each run as a multiple of that copy, measured in
// the same process just before the run; "cpu_ms" the processor time of a run
// (all threads), which waiting for a shared core does not inflate.
#include "bench/BenchSupport.h"
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/pipeline/MP_KernelInfo.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bench_tonemap
{
namespace
{
const std::vector<uint16_t> &source()
{
    return BenchPhotoRGB16();
}

double copySeconds(std::vector<uint16_t> &dst)
{
    double best = 1e30;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(dst.data(), source().data(), dst.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// range(0): threads.
void runTonemap(benchmark::State &state, Driver driver, const MP_Params &base)
{
    BenchEnsureEngine();
    std::vector<uint16_t> dst(source().size());
    const double copy = copySeconds(dst);
    const CBenchThreads threads((int)state.range(0));
    double total = 0.0, cpu = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base; // the driver prepares its geometry row in place
        state.ResumeTiming();
        const double cpu0 = BenchProcessCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        if (driver(kBenchWidth, kBenchHeight, const_cast<uint16_t *>(source().data()), dst.data(), 6, 6,
                   &params) != MP_SUCCESS)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu += BenchProcessCpuMs() - cpu0;
    }
    state.counters["copies"] = total / (double)state.iterations() / copy;
    state.counters["cpu_ms"] = cpu / (double)state.iterations();
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}

// Radius fraction 0.6 at sample rate 1.0, as the kernel runner completes the
// record for `name`.
MP_Params wideRecord(const char *name)
{
    MP_Params p = BenchTonemapRecord();
    p.p[0][0] = 0.6f;
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = MP_getKernelLoopstepFactor(name) * 1.0f * 17.5f;
    MP_calcKernelWidths(300, &p);
    return p;
}

void BM_TMmeandiff(benchmark::State &state)
{
    runTonemap(state, MP_calcPixelTMmeandiff, BenchTonemapRecord());
}

void BM_TMsigmoid(benchmark::State &state)
{
    runTonemap(state, MP_calcPixelTMsigmoid, wideRecord("MP_calcPixelTMsigmoid"));
}

void BM_TMfattal(benchmark::State &state)
{
    runTonemap(state, MP_calcPixelTMfattal, wideRecord("MP_calcPixelTMfattal"));
}
// The iterative tone mapping at its operator defaults (radius slider 0:
// the smallest window; four tone-mapping and four soft-detail steps).
void BM_TMitercontrast(benchmark::State &state)
{
    MP_Params p = BenchTonemapRecord();
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.501f;
    p.p[2][0] = 0.25f;
    runTonemap(state, MP_calcPixelTMitercontrast, p);
}
} // namespace

BENCHMARK(BM_TMmeandiff)
    ->Arg(1)
    ->Arg(QThread::idealThreadCount())
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TMsigmoid)
    ->Arg(1)
    ->Arg(QThread::idealThreadCount())
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TMfattal)
    ->Arg(1)
    ->Arg(QThread::idealThreadCount())
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TMitercontrast)
    ->Arg(QThread::idealThreadCount())
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_tonemap
