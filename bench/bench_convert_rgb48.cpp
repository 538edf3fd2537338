// Bitmap to RGB16 conversion of a 24-megapixel 8-bit RGB and 48-bit RGB
// bitmap, with the engine's banded converters and on the calling thread,
// against a plain copy of the 48-bit bitmap's bytes. The luminance weights
// that follow each conversion are measured from the image (the options'
// default), so their cost is included.
#include "bench/BenchSupport.h"
#include "model/imagefiles/ConvertToRGB48.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench_convert_rgb48
{
namespace
{
constexpr int64_t kPixels = (int64_t)kBenchWidth * kBenchHeight;

// The noise image as a FreeImage bitmap of the given type (kept for the run).
FIBITMAP *noiseBitmap(FREE_IMAGE_TYPE type)
{
    const std::vector<uint16_t> &noise = BenchNoiseRGB16();
    FIBITMAP *b = type == FIT_BITMAP ? FreeImage_Allocate(kBenchWidth, kBenchHeight, 24)
                                     : FreeImage_AllocateT(FIT_RGB16, kBenchWidth, kBenchHeight);
    for (int y = 0; y < kBenchHeight; ++y) {
        const uint16_t *src = noise.data() + (size_t)y * kBenchWidth * 3;
        if (type == FIT_BITMAP) {
            uint8_t *row = FreeImage_GetScanLine(b, y);
            for (size_t i = 0; i < (size_t)kBenchWidth * 3; ++i)
                row[i] = (uint8_t)(src[i] >> 8);
        } else {
            uint16_t *row = reinterpret_cast<uint16_t *>(FreeImage_GetScanLine(b, y));
            std::copy_n(src, (size_t)kBenchWidth * 3, row);
        }
    }
    return b;
}

void BM_ConvertToRGB48(benchmark::State &state)
{
    static FIBITMAP *bitmaps[2] = {noiseBitmap(FIT_BITMAP), noiseBitmap(FIT_RGB16)};
    FIBITMAP *bitmap = bitmaps[state.range(0)];
    const bool multiThreaded = state.range(1) != 0;
    std::vector<uint16_t> out(kBenchValues, 1); // touched before timing
    for (auto _ : state) {
        ConvertToRGB48(bitmap, out.data(), multiThreaded);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}
} // namespace

// Arguments: bitmap (0 8-bit RGB, 1 48-bit RGB), banded (1) or calling thread (0).
BENCHMARK(BM_ConvertToRGB48)
    ->ArgNames({"rgb48", "banded"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace bench_convert_rgb48
