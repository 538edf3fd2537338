// The polygon picture and the light drawing on a 24-megapixel photograph-like
// RGB16 frame, in place as the pipeline runs them, at one thread and at all
// threads, against a plain copy of the same buffer:
// - MP_calcPixelPolygonize at its defaults (54 x 36 quadrilaterals, relief
//   and outlines) and at the finest grid with the widest merge (200 x 133
//   cells, 26600 labels merged by colour);
// - MP_calcPixelLightPaint at its defaults (three iterations, two halo blurs).
#include "bench/BenchSupport.h"
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <benchmark/benchmark.h>

namespace bench_polygonize_lightpaint
{
namespace
{
MP_Params PolygonizeRecord(bool finest)
{
    MP_Params p = BenchPlainRecord();
    p.unit_kernel_multiplier = 1.0f;
    const float sliders[7] = {0.0f, finest ? 1.0f : 0.505f, 0.5f, 1.0f, 0.25f, 0.0f, finest ? 1.0f : 0.0f};
    for (int i = 0; i < 7; ++i)
        p.p[i][0] = sliders[i];
    p.p[7][2] = p.p[7][3] = p.p[7][4] = 0.1f;
    p.p[8][1] = 100.0f;
    MP_calcKernelWidths(1, &p); // as the dispatcher fills it for radius 0
    return p;
}

MP_Params LightPaintRecord()
{
    MP_Params p = BenchPlainRecord();
    const float sliders[5] = {0.75f, 0.25f, 0.5f, 0.223f, 0.0f};
    for (int i = 0; i < 5; ++i)
        p.p[i][0] = sliders[i];
    p.p[5][1] = 100.0f;
    return p;
}

// range(0): threads.
void BM_PolygonizeDefaults(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelPolygonize, PolygonizeRecord(false), (int)state.range(0));
}

void BM_PolygonizeFinestMerged(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelPolygonize, PolygonizeRecord(true), (int)state.range(0));
}

void BM_LightPaint(benchmark::State &state)
{
    RunDriverInPlace(state, MP_calcPixelLightPaint, LightPaintRecord(), (int)state.range(0));
}
} // namespace

BENCHMARK(BM_PolygonizeDefaults)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PolygonizeFinestMerged)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LightPaint)->Apply(BenchOneAndAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_polygonize_lightpaint
