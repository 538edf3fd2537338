// RGB16 to ARGB32 display conversion on a 24-megapixel image, against a plain
// copy of the same source bytes and against Qt's own conversion of the same
// pixels. Qt has no 48-bit RGB format, so its input is the same pixels
// widened to RGBX64 (8 bytes per pixel) before timing; QImage may convert on
// several threads itself. All three report pixels per second.
#include "bench/BenchSupport.h"
#include "engine/view/MP_DisplayConversion.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QThread>

#include <cstdint>
#include <vector>

namespace bench_display_conversion
{
namespace
{
constexpr int64_t kPixels = (int64_t)kBenchWidth * kBenchHeight;

void BM_RGB16toARGB32(benchmark::State &state)
{
    const uint16_t *src = BenchNoiseRGB16().data();
    std::vector<uint32_t> dst(kPixels);
    const CBenchThreads threads((int)state.range(0));
    for (auto _ : state) {
        MP_MT_RGB16toARGB32(kBenchWidth, kBenchHeight, src, dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}

void BM_QImageConvertToFormat(benchmark::State &state)
{
    QImage wide(kBenchWidth, kBenchHeight, QImage::Format_RGBX64);
    const uint16_t *s = BenchNoiseRGB16().data();
    for (int y = 0; y < kBenchHeight; ++y) {
        uint16_t *row = reinterpret_cast<uint16_t *>(wide.scanLine(y));
        for (int x = 0; x < kBenchWidth; ++x, s += 3) {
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
    state.SetItemsProcessed(state.iterations() * kPixels);
}
} // namespace

BENCHMARK(BM_RGB16toARGB32)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QImageConvertToFormat)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_display_conversion
