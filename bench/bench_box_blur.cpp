// MP_MT_BlurRGB16 on a 24-megapixel RGB16 image at a small and a large
// radius, against a plain copy of the same buffer. A running box sum costs the
// same per pixel whatever the radius, so both radii should take about the
// same time. MP_MT_BlurRGB16 allocates its 144 MB temporary in every call and
// pays the first touch of those pages; the Temp variant with a caller's
// temporary shows the blur's own cost.
#include "engine/runtime/MP_BoxBlur.h"
#include "engine/runtime/MP_Settings.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

std::vector<uint16_t> &source()
{
    static std::vector<uint16_t> image = [] {
        std::vector<uint16_t> v((size_t)kWidth * kHeight * 3);
        uint32_t s = 12345;
        for (uint16_t &x : v) {
            s = s * 1664525u + 1013904223u;
            x = (uint16_t)(s >> 16);
        }
        return v;
    }();
    return image;
}

void BM_PlainCopy(benchmark::State &state)
{
    std::vector<uint16_t> dst(source().size());
    for (auto _ : state) {
        std::memcpy(dst.data(), source().data(), dst.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}

// range(0): radius, range(1): threads.
void BM_BlurRGB16(benchmark::State &state)
{
    std::vector<uint16_t> dst(source().size());
    const int saved = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount((int)state.range(1));
    for (auto _ : state) {
        const int code = MP_MT_BlurRGB16((int)state.range(0), 1, kWidth, kHeight, source().data(), dst.data(), 6, 6);
        if (code != MP_SUCCESS)
            state.SkipWithError("blur failed");
        benchmark::ClobberMemory();
    }
    MP_UI_SetThreadCount(saved);
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}

void BM_BlurRGB16Temp(benchmark::State &state)
{
    std::vector<uint16_t> dst(source().size()), temp(source().size());
    const int saved = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount((int)state.range(1));
    for (auto _ : state) {
        const int code = MP_MT_BlurRGB16Temp((int)state.range(0), 1, kWidth, kHeight, source().data(), dst.data(),
                                             6, 6, temp.data());
        if (code != MP_SUCCESS)
            state.SkipWithError("blur failed");
        benchmark::ClobberMemory();
    }
    MP_UI_SetThreadCount(saved);
    state.SetBytesProcessed(state.iterations() * (int64_t)dst.size() * 2);
}
} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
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
BENCHMARK_MAIN();
