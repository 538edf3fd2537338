// One mouse move over the image view redraws the post-processing dock's
// loupe: on a 24-megapixel pair at the largest picture (480 x 360, a 3840
// desktop), the dock's whole step (render and pixmap) against the plainest
// way to the same picture, QImage::copy of the crop and QPixmap::fromImage,
// in one run. The loupe's cost must not grow with the image.
#include "bench/BenchSupport.h"
#include "engine/runtime/core/MP_SettingsInit.h"
#include "gui/toolkit/DockHost.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPixmap>

#include <iostream>
#include <memory>
#include <vector>

namespace bench_loupe
{
namespace
{
constexpr int kDesktopWidth = 3840;

// The main window's part: the photo as the series image, the noise frame as
// the result.
class CBenchHost : public CStandInDockHost
{
public:
    CBenchHost() { MainWindowServices::Install(this); }
    ~CBenchHost() override { MainWindowServices::Install(nullptr); }
    const uint16_t *GetSeriesImage(int &width, int &height) override
    {
        width = kBenchWidth;
        height = kBenchHeight;
        return BenchPhotoRGB16().data();
    }
    uint16_t *GetPostProcessingResult(int &width, int &height) override
    {
        width = kBenchWidth;
        height = kBenchHeight;
        return const_cast<uint16_t *>(BenchNoiseRGB16().data());
    }
};

// Alternating between two nearby centres, as a slow mouse does.
float NextX(float x) { return x == 0.5f ? 0.5002f : 0.5f; }

void BM_LoupeMouseMove(benchmark::State &state)
{
    BenchEnsureEngine();
    MP_InitEngineSettings(kDesktopWidth, 2160);
    (void)BenchPhotoRGB16();
    (void)BenchNoiseRGB16();
    CBenchHost host;
    // The dock's construction log would flood the report.
    std::streambuf *const report = std::cout.rdbuf(nullptr);
    auto dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
    std::cout.rdbuf(report);
    std::cout.clear();
    const QSize size = HDRPostProcessingDockWidget::radarPictureSize();
    float x = 0.5f;
    for (auto _ : state)
    {
        x = NextX(x);
        dock->setZoomPosition(x, 0.5f);
    }
    state.counters["view_w"] = size.width();
    state.counters["view_h"] = size.height();
}

// The same crop of the series image copied out of a QImage of the frame and
// made a pixmap: what a widget would do without the engine's renderer.
void BM_QImageCropToPixmap(benchmark::State &state)
{
    const std::vector<uint16_t> &photo = BenchPhotoRGB16();
    // RGB16 has no QImage format of its own; the nearest is 8-bit RGB of the
    // high bytes, made once outside the loop so only the crop is timed.
    QImage frame(kBenchWidth, kBenchHeight, QImage::Format_RGB888);
    for (int y = 0; y < kBenchHeight; ++y)
    {
        uchar *row = frame.scanLine(y);
        const uint16_t *source = photo.data() + size_t(y) * kBenchWidth * 3;
        for (int i = 0; i < kBenchWidth * 3; ++i)
            row[i] = static_cast<uchar>(source[i] >> 8);
    }
    const int width = 480;
    const int height = 360;
    int left = kBenchWidth / 2 - width / 2;
    for (auto _ : state)
    {
        left = left == kBenchWidth / 2 - width / 2 ? left + 1 : kBenchWidth / 2 - width / 2;
        const QImage crop = frame.copy(left, kBenchHeight / 2 - height / 2, width, height);
        QPixmap pixmap = QPixmap::fromImage(crop);
        benchmark::DoNotOptimize(pixmap);
    }
}

BENCHMARK(BM_LoupeMouseMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QImageCropToPixmap)->Unit(benchmark::kMicrosecond);
} // namespace

} // namespace bench_loupe
