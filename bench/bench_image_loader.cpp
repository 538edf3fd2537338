// The parallel image loader over eight 24-megapixel JPEGs against a plain
// loop of the one-file loader over the same files, and the series loading of
// one such JPEG (load, scale, exposure, preparation, merge) against its bare
// decode. Reports image pixels per second.
#include "model/imagefiles/FreeImagePaths.h"
#include "model/imagefiles/ImageFileLoad.h"
#include "bench/BenchSupport.h"
#include "model/ExposureSeries.h"
#include "model/ImageLoader.h"

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QDir>
#include <QTemporaryDir>

#include <vector>

namespace bench_image_loader
{
namespace
{
constexpr int kFiles = 8;
// The 64-bit type matters once iterations multiply it: about 192 million pixels per pass over
// eight files would exceed a 32-bit int after 12 passes.
constexpr int64_t kImagePixels = int64_t(kBenchWidth) * kBenchHeight;

// The benchmark photograph as a 24-bit bitmap (high bytes, rows bottom-up).
FIBITMAP *benchBitmap()
{
    // The caller owns the returned bitmap and must unload it; null means the allocation failed.
    FIBITMAP *bitmap = FreeImage_Allocate(kBenchWidth, kBenchHeight, 24);
    if (!bitmap)
        return nullptr;
    const auto &photo = BenchPhotoRGB16();
    for (int y = 0; y < kBenchHeight; ++y) {
        // FreeImage counts scan lines from the bottom, so photo row 0 goes to line kBenchHeight -
        // 1 and the picture stays upright.
        BYTE *line = FreeImage_GetScanLine(bitmap, kBenchHeight - 1 - y);
        const uint16_t *row = photo.data() + size_t(y) * kBenchWidth * 3;
        for (int x = 0; x < kBenchWidth; ++x) {
            // The FI_RGBA offsets follow FreeImage's channel order on the platform. The shift
            // keeps the high byte, so 65535 becomes 255 and 255 becomes 0.
            line[x * 3 + FI_RGBA_RED] = BYTE(row[x * 3] >> 8);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(row[x * 3 + 1] >> 8);
            line[x * 3 + FI_RGBA_BLUE] = BYTE(row[x * 3 + 2] >> 8);
        }
    }
    return bitmap;
}

// Eight JPEG files of the photograph, written once.
const std::vector<QString> &benchFiles()
{
    // Declared before the list because the initializer below writes into it; being static, the
    // folder lasts until the program exits.
    static QTemporaryDir folder;
    static std::vector<QString> files = [] {
        std::vector<QString> paths;
        FIBITMAP *bitmap = benchBitmap();
        // A null bitmap skips the loop and leaves the list empty; a failed save leaves it short.
        // filesReady detects both by the count.
        for (int i = 0; bitmap && i < kFiles; ++i) {
            const QString path = QDir(folder.path()).filePath(QStringLiteral("photo%1.jpg").arg(i));
            if (FiSaveU(FIF_JPEG, bitmap, path, JPEG_QUALITYGOOD))
                paths.push_back(path);
        }
        if (bitmap)
            FreeImage_Unload(bitmap);
        return paths;
    }();
    return files;
}

bool filesReady(benchmark::State &state)
{
    // The first call encodes the files, so each benchmark calls this before its timed loop.
    if ((int)benchFiles().size() == kFiles)
        return true;
    state.SkipWithError("test files could not be written");
    return false;
}

void BM_ImageLoaderRun(benchmark::State &state)
{
    if (!filesReady(state))
        return;
    for (auto _ : state) {
        CImageLoader loader{SRAWLoadSettings()};
        for (const QString &file : benchFiles())
            loader.AddFile(file, true);
        loader.Run();
        // The bitmaps are released inside the timed loop, as in BM_SequentialLoad, so both rates
        // carry that cost and memory does not grow with the iterations.
        for (FIBITMAP *bitmap : loader.m_vBitmaps)
            if (bitmap)
                FreeImage_Unload(bitmap);
    }
    state.SetItemsProcessed(state.iterations() * kImagePixels * kFiles);
}

void BM_SequentialLoad(benchmark::State &state)
{
    if (!filesReady(state))
        return;
    const SRAWLoadSettings settings;
    for (auto _ : state) {
        for (const QString &file : benchFiles()) {
            float luminance = -1.0f;
            if (FIBITMAP *bitmap = LoadImageToFiBitmap(file, &luminance, settings))
                FreeImage_Unload(bitmap);
        }
    }
    state.SetItemsProcessed(state.iterations() * kImagePixels * kFiles);
}

void BM_LoadSeries(benchmark::State &state)
{
    if (!filesReady(state))
        return;
    for (auto _ : state) {
        // A new series and entry list in each iteration make every pass load from the file again.
        CExposureSeries series(CExposureSeries::ERole::eBatch);
        VecSExp entries{SExp{benchFiles().front(), nullptr, -1.0f}};
        series.LoadSeries(entries);
        if (series.ExposureCount() != 1) {
            state.SkipWithError("the series did not load");
            return;
        }
    }
    // One file per iteration, hence no kFiles factor; BM_DecodeOne counts the same way.
    state.SetItemsProcessed(state.iterations() * kImagePixels);
}

void BM_DecodeOne(benchmark::State &state)
{
    if (!filesReady(state))
        return;
    const SRAWLoadSettings settings;
    for (auto _ : state) {
        if (FIBITMAP *bitmap = LoadImageToFiBitmap(benchFiles().front(), nullptr, settings))
            FreeImage_Unload(bitmap);
    }
    state.SetItemsProcessed(state.iterations() * kImagePixels);
}
} // namespace

// Wall-clock time is used because the main thread's processor time would miss work done on other
// threads.
BENCHMARK(BM_ImageLoaderRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SequentialLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadSeries)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeOne)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_image_loader
