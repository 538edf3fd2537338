// An exposure's fitted picture: the 24-megapixel image into a 1920 x 1280
// box (scaled into the display buffer, then the pixmap), against QImage's
// own scaling of the same picture, already in ARGB32, to the same size; the
// smooth variant shows what a filtered scale would cost. Reports output
// pixels per second.
#include "bench/BenchFullSizeMode.h"
#include "bench/BenchSupport.h"
#include "model/Exposure.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <memory>

namespace bench_exposure_pictures
{
namespace
{
constexpr int kBoxWidth = 1920;
constexpr int kBoxHeight = 1280;
constexpr int64_t kPicturePixels = int64_t(kBoxWidth) * kBoxHeight;

CExposure &benchExposure()
{
    static std::unique_ptr<CExposure> exposure = [] {
        auto e = std::make_unique<CExposure>();
        e->m_iWidth = kBenchWidth;
        e->m_iHeight = kBenchHeight;
        e->m_iPreviewWidth = kBenchWidth / 4;
        e->m_iPreviewHeight = kBenchHeight / 4;
        if (e->Allocate())
            std::copy(BenchPhotoRGB16().begin(), BenchPhotoRGB16().end(), e->m_pImage);
        return e;
    }();
    return *exposure;
}

const QImage &benchPicture()
{
    static const QImage picture = [] {
        QImage image(kBenchWidth, kBenchHeight, QImage::Format_ARGB32);
        const uint16_t *s = BenchPhotoRGB16().data();
        for (int y = 0; y < kBenchHeight; ++y) {
            auto *row = reinterpret_cast<uint32_t *>(image.scanLine(y));
            for (int x = 0; x < kBenchWidth; ++x, s += 3)
                row[x] = 0xFF000000u | uint32_t(s[0] >> 8) << 16 | uint32_t(s[1] >> 8) << 8 | uint32_t(s[2] >> 8);
        }
        return image;
    }();
    return picture;
}

void BM_CreateFittedPixmap(benchmark::State &state)
{
    const CBenchFullSizeMode fullSize;
    CExposure &exposure = benchExposure();
    if (!exposure.m_pImage) {
        state.SkipWithError("out of memory");
        return;
    }
    for (auto _ : state) {
        QPixmap pixmap = exposure.CreateFittedPixmap(kBoxWidth, kBoxHeight);
        benchmark::DoNotOptimize(pixmap.cacheKey());
    }
    state.SetItemsProcessed(state.iterations() * kPicturePixels);
}

void BM_QImageScaled(benchmark::State &state)
{
    const QImage &picture = benchPicture();
    const Qt::TransformationMode mode = state.range(0) ? Qt::SmoothTransformation : Qt::FastTransformation;
    for (auto _ : state) {
        QImage scaled = picture.scaled(kBoxWidth, kBoxHeight, Qt::KeepAspectRatio, mode);
        benchmark::DoNotOptimize(scaled.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kPicturePixels);
}
} // namespace

BENCHMARK(BM_CreateFittedPixmap)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QImageScaled)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_exposure_pictures
