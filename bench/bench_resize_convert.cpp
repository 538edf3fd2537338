// Resampling 24 MP to 2 MP (the area path, ratio about 3.5) at 1 thread and at
// all threads, and the FreeImage RGB16 -> engine conversion, each against a
// plain copy of the same bytes.
#include "bench/BenchSupport.h"
#include "engine/runtime/image/MP_FreeImageConvert.h"
#include "engine/runtime/image/MP_Resize.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bench_resize_convert
{
namespace
{
constexpr int kSmallWidth = 1732; // 1732 x 1155 = 2.0 MP, same aspect
constexpr int kSmallHeight = 1155;
constexpr size_t kBytes = kBenchValues * sizeof(uint16_t);

// The 48-bit bitmap's rows are 36000 bytes, already 4-byte aligned, so its
// pixel bytes equal the engine image's; min() only guards that assumption.
size_t bitmapBytes(FIBITMAP *bmp)
{
    return std::min((size_t)FreeImage_GetPitch(bmp) * kBenchHeight, kBytes);
}

// Baseline: copying the bytes of the 24 MP source once.
void BM_PlainCopy24MP(benchmark::State &state)
{
    RunPlainCopy(state, BenchNoiseRGB16().data(), kBytes);
}

void BM_ResizeTo2MP(benchmark::State &state)
{
    const uint16_t *src = BenchNoiseRGB16().data();
    const CBenchThreads threads((int)state.range(0));
    std::vector<uint16_t> dst((size_t)kSmallWidth * kSmallHeight * 3);
    for (auto _ : state) {
        MP_MT_Resize(kSmallWidth, kSmallHeight, kSmallWidth, kBenchWidth, kBenchHeight, 0.0f, 0.0f,
                     (float)kBenchWidth, (float)kBenchHeight, src, dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBytes);
}

// The 48-bit bitmap's bytes copied as one block, then converted row by row
// (rows flipped) by the engine.
void BM_FreeImageRGB16PlainCopy(benchmark::State &state)
{
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, kBenchWidth, kBenchHeight);
    RunPlainCopy(state, FreeImage_GetBits(bmp), bitmapBytes(bmp));
    FreeImage_Unload(bmp);
}

void BM_FreeImageRGB16toRGB16(benchmark::State &state)
{
    const CBenchThreads threads((int)state.range(0));
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, kBenchWidth, kBenchHeight);
    std::memcpy(FreeImage_GetBits(bmp), BenchNoiseRGB16().data(), bitmapBytes(bmp));
    std::vector<uint16_t> dst(kBenchValues);
    for (auto _ : state) {
        MP_MT_FreeImageRGB16toRGB16(kBenchWidth, kBenchHeight, bmp, (int)FreeImage_GetPitch(bmp), dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBytes);
    FreeImage_Unload(bmp);
}
} // namespace

BENCHMARK(BM_PlainCopy24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResizeTo2MP)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FreeImageRGB16PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FreeImageRGB16toRGB16)
    ->Arg(1)
    ->Arg(QThread::idealThreadCount())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_resize_convert
