// The shared composite row worker (the last stage of the two-stage operators
// of the colour, analysis, style and light families) on a 24-megapixel RGB16
// image: an effect image laid over the source at 50 % opacity, at one thread
// and at all threads, against a plain copy of the same buffer in the same
// run. The general path (a layer method) is measured beside it at all threads.
#include "bench/BenchSupport.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Params.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <memory>
#include <vector>

namespace bench_composite
{
namespace
{
// range(0): threads; range(1): layer method (0: the fast path).
void BM_CompositeRow(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &source = BenchNoiseRGB16();
    const std::vector<uint16_t> &effect = BenchPhotoRGB16();
    std::vector<uint16_t> dst(source.size()); // zero-filled: pages touched before timing
    const CBenchThreads threads((int)state.range(0));
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    MP_FrameBlock block;
    block.width = kBenchWidth;
    block.height = kBenchHeight;
    block.source = source.data();
    block.effect = const_cast<uint16_t *>(effect.data());
    block.target = dst.data();
    block.layerMethod = (int)state.range(1);
    block.opacity = 0.5f;
    MP_Job job;
    job.params = params.get();
    job.block = &block;
    for (auto _ : state) {
        MP_OpRunOnePass(MP_JobCompositeRow4, job, kBenchHeight);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}
} // namespace

BENCHMARK(BM_CompositeRow)
    ->Args({1, 0})
    ->Args({QThread::idealThreadCount(), 0})
    ->Args({QThread::idealThreadCount(), 1})
    ->ArgNames({"threads", "method"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_composite
