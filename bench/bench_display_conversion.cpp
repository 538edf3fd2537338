// RGB16 to ARGB32 display conversion on a 24-megapixel image, against a plain
// copy of the same source bytes and against Qt's own conversion of the same
// pixels. Qt has no 48-bit RGB format, so its input is the same pixels
// widened to RGBX64 (8 bytes per pixel) before timing; QImage may convert on
// several threads itself.
#include "engine/runtime/MP_Settings.h"
#include "engine/view/MP_DisplayConversion.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QThread>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A deterministic pattern that uses every byte of the channels.
const std::vector<uint16_t> &source()
{
    static const std::vector<uint16_t> image = [] {
        std::vector<uint16_t> v((size_t)kWidth * kHeight * 3);
        uint32_t state = 12345u;
        for (uint16_t &s : v) {
            state = state * 1664525u + 1013904223u;
            s = (uint16_t)(state >> 16);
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
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

void BM_RGB16toARGB32(benchmark::State &state)
{
    std::vector<uint32_t> dst((size_t)kWidth * kHeight);
    const int saved = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount((int)state.range(0));
    for (auto _ : state) {
        MP_MT_RGB16toARGB32(kWidth, kHeight, source().data(), dst.data());
        benchmark::ClobberMemory();
    }
    MP_UI_SetThreadCount(saved);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

void BM_QImageConvertToFormat(benchmark::State &state)
{
    QImage wide(kWidth, kHeight, QImage::Format_RGBX64);
    const uint16_t *s = source().data();
    for (int y = 0; y < kHeight; ++y) {
        uint16_t *row = reinterpret_cast<uint16_t *>(wide.scanLine(y));
        for (int x = 0; x < kWidth; ++x, s += 3) {
            row[4 * x + 0] = s[0];
            row[4 * x + 1] = s[1];
            row[4 * x + 2] = s[2];
            row[4 * x + 3] = 0xFFFF;
        }
    }
    for (auto _ : state) {
        QImage out = wide.convertToFormat(QImage::Format_ARGB32);
        benchmark::DoNotOptimize(out.constBits());
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RGB16toARGB32)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QImageConvertToFormat)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
