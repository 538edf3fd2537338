// The result writer's pixel work on a 24-megapixel image: filling the 8- and
// 16-bit bitmaps (in the writer's twenty slices) against a plain copy of the
// same RGB16 bytes, and the crop stage cutting the whole frame with and
// without a subtitle (shadow and darkened box included) burnt in.
#include "bench/BenchSupport.h"
#include "engine/runtime/image/MP_FreeImageConvert.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ResultImageWriter.h"
#include "model/imagefiles/CropData.h"
#include "tools/crop/CropWindow.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench_result_writer
{
namespace
{
void RunFill(benchmark::State &state, FIBITMAP *bitmap, bool eightBit)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &image = BenchPhotoRGB16();
    if (!bitmap) {
        state.SkipWithError("no bitmap");
        return;
    }
    const int slice = kBenchHeight / 20 + 1;
    for (auto _ : state) {
        for (int first = 0; first < kBenchHeight; first += slice) {
            const int end = first + slice < kBenchHeight ? first + slice : kBenchHeight;
            if (eightBit)
                MP_MT_RGB16toFreeImageBitmap(kBenchWidth, kBenchHeight, bitmap, image.data(), first, end);
            else
                MP_MT_RGB16toFreeImageRGB16(kBenchWidth, kBenchHeight, bitmap, image.data(), first, end);
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kBenchValues * sizeof(uint16_t)));
    FreeImage_Unload(bitmap);
}

void BM_Fill8Bit(benchmark::State &state)
{
    RunFill(state, FreeImage_Allocate(kBenchWidth, kBenchHeight, 24), true);
}

void BM_Fill16Bit(benchmark::State &state)
{
    RunFill(state, FreeImage_AllocateT(FIT_RGB16, kBenchWidth, kBenchHeight), false);
}

void RunCrop(benchmark::State &state, bool caption)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &image = BenchPhotoRGB16();
    SetResultSubtitlePainter(&CCropWindow::DrawSubtitle);
    SCropData crop;
    if (caption) {
        crop.strText = QStringLiteral("Abendlicht am Hafen, Sommer 2024");
        crop.bTextBackground = true;
    }
    // Once untimed: the fonts are loaded and the work memory has its pages
    // mapped, as in a session that has saved before.
    {
        SCropStageResult warm;
        HDRMainWindow::ApplyCropDataToResult(image.data(), kBenchWidth, kBenchHeight, crop, warm);
    }
    for (auto _ : state) {
        SCropStageResult result;
        HDRMainWindow::ApplyCropDataToResult(image.data(), kBenchWidth, kBenchHeight, crop, result);
        benchmark::DoNotOptimize(result.image);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kBenchValues * sizeof(uint16_t)));
}

void BM_CropPlain(benchmark::State &state)
{
    RunCrop(state, false);
}

void BM_CropWithCaption(benchmark::State &state)
{
    RunCrop(state, true);
}
} // namespace

BENCHMARK(BM_Fill8Bit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Fill16Bit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CropPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CropWithCaption)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_result_writer
