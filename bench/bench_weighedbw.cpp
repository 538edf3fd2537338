// MP_calcPixelWeighedBW on the 24-megapixel frame at one thread and at all
// threads (plain and at 50 % opacity, which adds the mix image and the
// fixed-point mix), against a plain copy of the same buffer and, where
// libvips is found, the same job in libvips: the histogram of the 16-bit
// image (vips_hist_find), the points from it, and the 65536-entry table
// applied to every channel (vips_maplut).
#include "bench/BenchSupport.h"
#include "engine/kernels/analysis/AnalysisKernels.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <thread>
#include <vector>

#if defined(VORNEL_BENCH_VIPS)
#include <vips/vips.h>
#endif

namespace bench_weighedbw
{
namespace
{
const int kAllThreads = (int)std::thread::hardware_concurrency();

MP_Params record(float opacity)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[0][0] = 0.3f; // spread
    p.p[1][1] = opacity;
    return p;
}

// range(0): threads; range(1): opacity in percent.
void BM_WeighedBW(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelWeighedBW, record((float)state.range(1)), (int)state.range(0));
}

#if defined(VORNEL_BENCH_VIPS)
// The points from a histogram of the three bands, as the operator walks it
// (spread 0.3), and the stretch table between them.
void stretchTable(const uint32_t *bands, uint16_t *table)
{
    std::vector<uint64_t> counts(65536);
    uint64_t total = 0;
    for (int x = 0; x < 65536; ++x) {
        counts[x] = (uint64_t)bands[3 * x] + bands[3 * x + 1] + bands[3 * x + 2];
        total += counts[x];
    }
    const float m = 0.3f * 0.3f * 0.25f + 0.00005f;
    float black = 0.0f, white = 1.0f;
    uint64_t running = 0;
    for (int x = 0; x < 65536; ++x) {
        running += counts[x];
        const float f = (float)running / (float)total;
        if (f <= m)
            black = (float)x / 65535.0f;
        if (white == 1.0f && f > 1.0f - m * 0.25f)
            white = (float)x / 65535.0f;
    }
    for (int i = 0; i < 65536; ++i) {
        float v = white > black ? ((float)i / 65535.0f - black) / (white - black) : (float)i / 65535.0f;
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        table[i] = (uint16_t)(v * 65535.0f);
    }
}

// range(0): threads.
void BM_VipsHistMapLut(benchmark::State &state)
{
    if (VIPS_INIT("bench_weighedbw") != 0) {
        state.SkipWithError("libvips did not start");
        return;
    }
    vips_concurrency_set((int)state.range(0));
    vips_cache_set_max(0); // every run computes afresh
    const std::vector<uint16_t> &photo = BenchPhotoRGB16();
    std::vector<uint16_t> table(65536);
    for (auto _ : state) {
        VipsImage *in = vips_image_new_from_memory(photo.data(), kBenchValues * sizeof(uint16_t), kBenchWidth,
                                                   kBenchHeight, 3, VIPS_FORMAT_USHORT);
        VipsImage *hist = nullptr, *lut = nullptr, *out = nullptr;
        if (vips_hist_find(in, &hist, nullptr) != 0 || vips_image_wio_input(hist) != 0) {
            state.SkipWithError("vips_hist_find failed");
            break;
        }
        stretchTable(reinterpret_cast<const uint32_t *>(VIPS_IMAGE_ADDR(hist, 0, 0)), table.data());
        lut = vips_image_new_from_memory(table.data(), table.size() * sizeof(uint16_t), 65536, 1, 1,
                                         VIPS_FORMAT_USHORT);
        size_t bytes = 0;
        void *result = nullptr;
        if (vips_maplut(in, &out, lut, nullptr) == 0)
            result = vips_image_write_to_memory(out, &bytes);
        if (result == nullptr || bytes != kBenchValues * sizeof(uint16_t)) {
            state.SkipWithError("vips_maplut failed");
            break;
        }
        benchmark::DoNotOptimize(result);
        g_free(result);
        g_object_unref(out);
        g_object_unref(lut);
        g_object_unref(hist);
        g_object_unref(in);
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)kBenchValues * 2);
}
#endif
} // namespace

BENCHMARK(BM_WeighedBW)
    ->ArgsProduct({{1, kAllThreads}, {100, 50}})
    ->ArgNames({"threads", "opacity"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#if defined(VORNEL_BENCH_VIPS)
BENCHMARK(BM_VipsHistMapLut)
    ->Arg(1)
    ->Arg(kAllThreads)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

} // namespace bench_weighedbw
