// MP_MT_BlurRGB16 on a 24-megapixel RGB16 image at a small and a large
// radius, against a plain copy of the same buffer. Radius 5 sums its window
// tap by tap along the rows, radius 200 keeps a running sum; down the columns
// both keep running sums, so neither cost grows with the radius. The passes
// stream through rings of rows from the work memory (bench_work_memory
// compares that with fresh pages); out of place neither member needs a
// temporary plane, so the Temp variant's goes unused. The unsigned 16-bit
// plane's blur runs in place with the caller's temporary, as the masks, the
// brush stamp and the luminance planes call it: two passes, a narrow window
// and wide ones.
#include "bench/BenchSupport.h"
#include "engine/runtime/blur/MP_BoxBlur.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <vector>

namespace bench_box_blur
{
namespace
{
// range(0): radius, range(1): threads.
void BM_BlurRGB16(benchmark::State &state)
{
    const uint16_t *src = BenchNoiseRGB16().data();
    std::vector<uint16_t> dst(kBenchValues);
    const CBenchThreads threads((int)state.range(1));
    for (auto _ : state) {
        if (MP_MT_BlurRGB16((int)state.range(0), 1, kBenchWidth, kBenchHeight, src, dst.data(), 6, 6) != MP_SUCCESS)
            state.SkipWithError("blur failed");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}

void BM_BlurRGB16Temp(benchmark::State &state)
{
    const uint16_t *src = BenchNoiseRGB16().data();
    std::vector<uint16_t> dst(kBenchValues), temp(kBenchValues);
    const CBenchThreads threads((int)state.range(1));
    for (auto _ : state) {
        if (MP_MT_BlurRGB16Temp((int)state.range(0), 1, kBenchWidth, kBenchHeight, src, dst.data(), 6, 6,
                                temp.data()) != MP_SUCCESS)
            state.SkipWithError("blur failed");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}

// range(0): total radius over two passes, range(1): threads.
void BM_BlurGrey16Temp(benchmark::State &state)
{
    const size_t samples = (size_t)kBenchWidth * kBenchHeight;
    const uint16_t *noise = BenchNoiseRGB16().data();
    std::vector<uint16_t> plane(noise, noise + samples), temp(samples);
    const CBenchThreads threads((int)state.range(1));
    for (auto _ : state) {
        if (MP_MT_BlurUnsignedShortBufferKernelSizeTemp((int)state.range(0), 2, kBenchWidth, kBenchHeight,
                                                        plane.data(), plane.data(), 2, 2, temp.data()) != MP_SUCCESS)
            state.SkipWithError("blur failed");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)samples * 2);
}
} // namespace

BENCHMARK(BM_BlurRGB16)
    ->ArgsProduct({{5, 200}, {1, QThread::idealThreadCount()}})
    ->ArgNames({"radius", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BlurRGB16Temp)
    ->ArgsProduct({{5, 200}, {1, QThread::idealThreadCount()}})
    ->ArgNames({"radius", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_BlurGrey16Temp)
    ->ArgsProduct({{24, 100, 400}, {1, QThread::idealThreadCount()}})
    ->ArgNames({"radius", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_box_blur
