// MP_calcPixelTMmeandiff on a 24-megapixel RGB16 image at a large radius
// (slider 0.4: R0 = 200, loop step 21, R = 189, a footprint of exponent 4),
// at one thread and at all threads, against a plain copy of the same buffer.
// The counter "copies" gives each run as a multiple of that copy, measured in
// the same process just before the run.
#include "bench/BenchSupport.h"
#include "engine/kernels/tonemap/TonemapKernels.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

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

void BM_PlainCopy(benchmark::State &state)
{
    RunPlainCopy(state, source().data(), kBenchValues * sizeof(uint16_t));
}

// range(0): threads.
void BM_TMmeandiff(benchmark::State &state)
{
    BenchEnsureEngine();
    std::vector<uint16_t> dst(source().size());
    const double copy = copySeconds(dst);
    const CBenchThreads threads((int)state.range(0));
    const MP_Params base = BenchTonemapRecord();
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        MP_Params params = base; // the driver prepares its geometry row in place
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (MP_calcPixelTMmeandiff(kBenchWidth, kBenchHeight, const_cast<uint16_t *>(source().data()), dst.data(), 6, 6,
                                   &params) != MP_SUCCESS)
            state.SkipWithError("out of memory");
        benchmark::ClobberMemory();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["copies"] = total / (double)state.iterations() / copy;
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}
} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TMmeandiff)
    ->Arg(1)
    ->Arg(QThread::idealThreadCount())
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
