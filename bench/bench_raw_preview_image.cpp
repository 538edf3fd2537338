// One paint of the RAW preview image: a 1600 x 1000 drawing rectangle over
// a 6000 x 4000 pixmap at zoom 4 (one pixmap pixel per screen pixel), with
// the display brightness neutral (no pixel touched) and at 2 (every shown
// pixel through the table), against a bare QPainter::drawPixmap of the same
// region into a picture of the same size, in one run. The difference is
// what the composition (background, layer, brightness, frame) costs.
#include "bench/BenchSupport.h"
#include "raw/RawModuleImage.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace bench_raw_preview_image
{
namespace
{
constexpr int kDrawWidth = 1600, kDrawHeight = 1000;
constexpr int kPixmapWidth = 6000, kPixmapHeight = 4000;
constexpr int kBorder = 3;

QPixmap GradientPixmap()
{
    QImage image(kPixmapWidth, kPixmapHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPixmapHeight; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kPixmapWidth; ++x)
            row[x] = qRgb(x & 255, y & 255, (x + y) & 255);
    }
    return QPixmap::fromImage(image);
}

void BM_RawPreviewPaint(benchmark::State &state)
{
    BenchEnsureEngine();
    CRawModuleImage image(nullptr);
    image.resize(kDrawWidth + 2 * kBorder, kDrawHeight + 2 * kBorder);
    image.setPixmap(GradientPixmap());
    image.SetZoom(4.0f);
    image.m_fGamma = float(state.range(0));
    QImage target(image.size(), QImage::Format_ARGB32_Premultiplied);
    // The first paint makes the work images (and logs it once).
    image.render(&target);
    for (auto _ : state) {
        image.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_DrawPixmapSameRegion(benchmark::State &state)
{
    const QPixmap pixmap = GradientPixmap();
    QImage target(kDrawWidth, kDrawHeight, QImage::Format_ARGB32_Premultiplied);
    const QRectF region((kPixmapWidth - kDrawWidth) / 2, (kPixmapHeight - kDrawHeight) / 2, kDrawWidth,
                        kDrawHeight);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(QRectF(0, 0, kDrawWidth, kDrawHeight), pixmap, region);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

BENCHMARK(BM_RawPreviewPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawPixmapSameRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

} // namespace bench_raw_preview_image
