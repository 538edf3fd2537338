// MP_ExposureStack::MergeToFloatBitmap on a 24-megapixel exposure into a
// FIT_RGBF bitmap, as the result writer saves a 32-bit image, against a plain
// copy of the exposure. The merge runs on the producer's thread.
#include "bench/BenchSupport.h"
#include "engine/hdr/MP_ExposureStack.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/kernelkit/MP_ToneTables.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench_float_merge
{
namespace
{

void BM_MergeToFloatBitmap(benchmark::State &state)
{
    const std::vector<uint16_t> &image = BenchNoiseRGB16();
    const size_t pixels = size_t(kBenchWidth) * kBenchHeight;
    std::vector<uint16_t> luminance(pixels);
    std::vector<int16_t> weights(pixels);
    for (size_t i = 0; i < pixels; ++i) {
        luminance[i] = image[i * 3 + 1];
        weights[i] = (int16_t)(image[i * 3 + 2] - 32768);
    }
    MP_calcContrastTable(0.5f);
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, kBenchWidth, kBenchHeight);
    if (!bitmap) {
        state.SkipWithError("no bitmap");
        return;
    }
    MP_ExposureStack stack{};
    stack.width = kBenchWidth;
    stack.height = kBenchHeight;
    stack.slot_image[0] = image.data();
    stack.slot_luminance[0] = luminance.data();
    stack.slot_weights[0] = weights.data();
    stack.bitmap = bitmap;
    for (auto _ : state) {
        if (stack.MergeToFloatBitmap(0, kBenchHeight, -1) != MP_SUCCESS)
            state.SkipWithError("merge failed");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kBenchValues * sizeof(uint16_t)));
    FreeImage_Unload(bitmap);
}

} // namespace

BENCHMARK(BM_MergeToFloatBitmap)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_float_merge
