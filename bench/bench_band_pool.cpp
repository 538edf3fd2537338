// A banded point operation on a 24-megapixel RGB16 image against a plain copy
// of the same buffer, at 1 thread and at all threads; and the same operation
// on a strip of 16 rows, where what an operation costs besides its pixels (the
// jobs, the wait, the engine's operation guard) is a visible share; and the
// guard on its own.
#include "bench/BenchSupport.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <vector>

namespace bench_band_pool
{
namespace
{
struct PointBlock : KernelJobBlock
{
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    int width = 0;
};
PointBlock g_block;

// Inverts every sample: the cheapest operation that still reads and writes
// every byte, so the band pool's overhead is what is left over a memcpy.
void invertRows(MP_Job job)
{
    const PointBlock &b = job.blockAs<PointBlock>();
    const size_t begin = (size_t)job.y_begin * b.width * 3;
    const size_t end = (size_t)job.y_end * b.width * 3;
    for (size_t i = begin; i < end; ++i)
        b.dst[i] = (uint16_t)(65535 - b.src[i]);
}

// Inverts the first `rows` rows of the frame at the thread count of range(0).
void RunBandedInvert(benchmark::State &state, int rows)
{
    std::vector<uint16_t> dst((size_t)kBenchWidth * rows * 3);
    const CBenchThreads threads((int)state.range(0));
    g_block.src = BenchNoiseRGB16().data();
    g_block.dst = dst.data();
    g_block.width = kBenchWidth;
    MP_Job job;
    job.block = &g_block;
    for (auto _ : state) {
        MP_RunBandsDefault(invertRows, job, rows);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}

void BM_BandedInvert(benchmark::State &state)
{
    RunBandedInvert(state, kBenchHeight);
}

void BM_BandedInvertStrip(benchmark::State &state)
{
    RunBandedInvert(state, 16);
}

// What the engine operation guard itself costs an operation: taking and
// leaving it while no other operation holds it, as every kernel run does.
void BM_OperationGuard(benchmark::State &state)
{
    for (auto _ : state) {
        const MP_EngineOperationScope operation(0);
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK(BM_BandedInvert)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BandedInvertStrip)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_OperationGuard);

} // namespace bench_band_pool
