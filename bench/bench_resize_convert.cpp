// Resampling 24 MP to 2 MP (the area path, ratio about 3.5) at 1 thread and at
// all threads, and the FreeImage RGB16 -> engine conversion, each against a
// plain copy of the same bytes.
#include "engine/runtime/MP_FreeImageConvert.h"
#include "engine/runtime/MP_Resize.h"
#include "engine/runtime/MP_Settings.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kSmallWidth = 1732; // 1732 x 1155 = 2.0 MP, same aspect
constexpr int kSmallHeight = 1155;

std::vector<uint16_t> &source()
{
    static std::vector<uint16_t> image = [] {
        std::vector<uint16_t> v((size_t)kWidth * kHeight * 3);
        uint32_t state = 12345;
        for (uint16_t &s : v) {
            state = state * 1664525u + 1013904223u;
            s = (uint16_t)(state >> 16);
        }
        return v;
    }();
    return image;
}

// Baseline: copying the bytes of the 24 MP source once.
void BM_PlainCopy24MP(benchmark::State &state)
{
    std::vector<uint16_t> dst(source().size());
    for (auto _ : state) {
        std::memcpy(dst.data(), source().data(), dst.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}

void BM_ResizeTo2MP(benchmark::State &state)
{
    const int saved = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount((int)state.range(0));
    std::vector<uint16_t> dst((size_t)kSmallWidth * kSmallHeight * 3);
    for (auto _ : state) {
        MP_MT_Resize(kSmallWidth, kSmallHeight, kSmallWidth, kWidth, kHeight, 0.0f, 0.0f, (float)kWidth,
                     (float)kHeight, source().data(), dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)source().size() * 2);
    MP_UI_SetThreadCount(saved);
}

// The 48-bit bitmap's bytes copied as one block, then converted row by row
// (rows flipped) by the engine.
void BM_FreeImageRGB16PlainCopy(benchmark::State &state)
{
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    std::vector<uint16_t> dst(source().size());
    const size_t bytes = (size_t)FreeImage_GetPitch(bmp) * kHeight;
    for (auto _ : state) {
        std::memcpy(dst.data(), FreeImage_GetBits(bmp), std::min(bytes, dst.size() * 2));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
    FreeImage_Unload(bmp);
}

void BM_FreeImageRGB16toRGB16(benchmark::State &state)
{
    const int saved = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount((int)state.range(0));
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    std::memcpy(FreeImage_GetBits(bmp), source().data(), std::min((size_t)FreeImage_GetPitch(bmp) * kHeight,
                                                                   source().size() * 2));
    std::vector<uint16_t> dst(source().size());
    for (auto _ : state) {
        MP_MT_FreeImageRGB16toRGB16(kWidth, kHeight, bmp, (int)FreeImage_GetPitch(bmp), dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
    FreeImage_Unload(bmp);
    MP_UI_SetThreadCount(saved);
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
BENCHMARK_MAIN();
