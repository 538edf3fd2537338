// A banded point operation on a 24-megapixel RGB16 image against a plain copy
// of the same buffer, at 1 thread and at all threads.
#include "bench/BenchSupport.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <vector>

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

void BM_PlainCopy(benchmark::State &state)
{
    RunPlainCopy(state, BenchNoiseRGB16().data(), kBenchValues * sizeof(uint16_t));
}

void BM_BandedInvert(benchmark::State &state)
{
    std::vector<uint16_t> dst(kBenchValues);
    const CBenchThreads threads((int)state.range(0));
    g_block.src = BenchNoiseRGB16().data();
    g_block.dst = dst.data();
    g_block.width = kBenchWidth;
    MP_Job job;
    job.block = &g_block;
    for (auto _ : state) {
        MP_RunBandsDefault(invertRows, job, kBenchHeight);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}
} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BandedInvert)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
