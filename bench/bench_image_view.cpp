// The central view per pointer move and per repaint, on a 24-megapixel
// picture. Reading the pixel under the pointer: a one-pixel copy of the
// pixmap read back, against a QImage kept beside it. Painting a 1920 x 1080
// viewport through the label, fitted and at 400 %, smooth on and off, against
// QPainter::drawImage of the same visible rectangle at 1:1, the cheapest
// redraw of that area.
#include "bench/BenchSupport.h"
#include "docks/imageview/PreviewLabel.h"
#include "engine/runtime/core/MP_GuiSettings.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace bench_image_view
{
namespace
{
constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;

const QImage &BenchPicture()
{
    static const QImage picture = [] {
        QImage image(kBenchWidth, kBenchHeight, QImage::Format_RGB32);
        for (int y = 0; y < kBenchHeight; ++y)
        {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < kBenchWidth; ++x)
                row[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
        }
        return image;
    }();
    return picture;
}

void BM_PixelFromPixmapCopy(benchmark::State &state)
{
    const QPixmap pixmap = QPixmap::fromImage(BenchPicture());
    int x = 0;
    for (auto _ : state)
    {
        x = (x + 977) % kBenchWidth;
        const QRgb rgb = pixmap.copy(x, 2000, 1, 1).toImage().pixel(0, 0);
        benchmark::DoNotOptimize(rgb);
    }
}
BENCHMARK(BM_PixelFromPixmapCopy);

void BM_PixelFromKeptImage(benchmark::State &state)
{
    const QPixmap pixmap = QPixmap::fromImage(BenchPicture());
    const QImage kept = pixmap.toImage();
    int x = 0;
    for (auto _ : state)
    {
        x = (x + 977) % kBenchWidth;
        const QRgb rgb = kept.pixel(x, 2000);
        benchmark::DoNotOptimize(rgb);
    }
}
BENCHMARK(BM_PixelFromKeptImage);

// Arguments: zoom percent (0 fits the picture into the viewport), smooth.
void BM_LabelPaintViewport(benchmark::State &state)
{
    BenchEnsureEngine();
    const int zoom = static_cast<int>(state.range(0));
    MP_UI_SetDisplayQuality(static_cast<int>(state.range(1)));
    _QScrollArea area;
    area.resize(kViewWidth, kViewHeight);
    auto *label = new _QPreviewLabel(&area);
    area.setWidget(label);
    label->setScaledContents(true);
    label->SetPicture(QPixmap::fromImage(BenchPicture()));
    const QSize size = zoom == 0 ? QSize(kBenchWidth * kViewHeight / kBenchHeight, kViewHeight)
                                 : QSize(kBenchWidth * zoom / 100, kBenchHeight * zoom / 100);
    label->resize(size);
    // The visible rectangle in the middle of the label.
    const QRect visible(QPoint((size.width() - std::min(size.width(), kViewWidth)) / 2,
                               (size.height() - std::min(size.height(), kViewHeight)) / 2),
                        QSize(std::min(size.width(), kViewWidth), std::min(size.height(), kViewHeight)));
    QImage target(kViewWidth, kViewHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
    {
        label->render(&target, QPoint(), QRegion(visible), QWidget::RenderFlags());
        benchmark::DoNotOptimize(target.bits());
    }
    MP_UI_SetDisplayQuality(1);
}
BENCHMARK(BM_LabelPaintViewport)->Args({0, 0})->Args({0, 1})->Args({400, 0})->Args({400, 1})->Unit(
    benchmark::kMillisecond);

void BM_DrawImageVisibleRectangle(benchmark::State &state)
{
    const QImage &picture = BenchPicture();
    QImage target(kViewWidth, kViewHeight, QImage::Format_ARGB32_Premultiplied);
    const QRect source((kBenchWidth - kViewWidth) / 2, (kBenchHeight - kViewHeight) / 2, kViewWidth, kViewHeight);
    for (auto _ : state)
    {
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), picture, source);
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_DrawImageVisibleRectangle)->Unit(benchmark::kMillisecond);
} // namespace

} // namespace bench_image_view
