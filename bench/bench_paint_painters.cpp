// The region and brush painters on a 24-megapixel photograph-like RGB16
// frame, in place as the pipeline runs them, against a plain copy of the
// same buffer:
// - MP_calcPixelPainting at brush size 1 (step limit 1001): the region step
//   runs on the calling thread, only the mean colours in bands;
// - MP_calcPixelPaintbrush at its defaults (52 layers, stamp size 0.4, relief
//   0.5) with a synthetic 128 x 128 round brush;
// each at one thread and at all threads.
#include "bench/BenchSupport.h"
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelParams.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Textures.h"

#include <benchmark/benchmark.h>

namespace bench_paint_painters
{
namespace
{
MP_Params Completed(const char *kernel, MP_Params p)
{
    MP_CompleteKernelParams(*MP_FindKernel(kernel), kBenchWidth, kBenchHeight, p);
    return p;
}

// range(0): threads.
void BM_Painting(benchmark::State &state)
{
    BenchEnsureEngine();
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f;
    p.p[2][1] = 100.0f;
    RunDriverInPlace(state, MP_calcPixelPainting, Completed("MP_calcPixelPainting", p), (int)state.range(0));
}

// A disc of 128 texels whose coverage rises towards the centre.
void InstallBrush()
{
    constexpr int kSize = 128;
    if (MP_GetTextureData(MP_PAINTBRUSH_FIRST_SLOT) != nullptr)
        return;
    MP_UI_AllocTexture(MP_PAINTBRUSH_FIRST_SLOT, kSize, kSize, 6, 0);
    auto *t = reinterpret_cast<uint16_t *>(MP_GetTextureData(MP_PAINTBRUSH_FIRST_SLOT));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int d2 = (2 * x - kSize + 1) * (2 * x - kSize + 1) + (2 * y - kSize + 1) * (2 * y - kSize + 1);
            const int green = d2 < kSize * kSize ? 65535 - d2 * 65535 / (kSize * kSize) / 2 : 0;
            for (int c = 0; c < 3; ++c)
                t[(y * kSize + x) * 3 + c] = (uint16_t)green;
        }
}

void BM_Paintbrush(benchmark::State &state)
{
    BenchEnsureEngine();
    InstallBrush();
    MP_Params p = BenchPlainRecord();
    const float defaults[] = {0.0f, 0.5f, 0.4f, 0.6f, 0.5f, 0.5f};
    for (int row = 0; row < 6; ++row)
        p.p[row][0] = defaults[row];
    p.p[6][0] = 0.6f;
    p.p[6][1] = 0.4f;
    p.p[7][1] = 100.0f;
    RunDriverInPlace(state, MP_calcPixelPaintbrush, Completed("MP_calcPixelPaintbrush", p), (int)state.range(0));
}
} // namespace

BENCHMARK(BM_Painting)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Paintbrush)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_paint_painters
