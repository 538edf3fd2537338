// The colour circle's shading, which a drag in the colour window redoes on
// every mouse move (one selection weight per ring pixel), at the circle
// sides of the 1920, 2560 and 3840 desktops, against copying the base ring
// picture of the same size into the circle's buffer.
#include "bench/BenchSupport.h"
#include "colormodule/ColorCircleGeometry.h"
#include "colormodule/ColorCirclePictures.h"
#include "colormodule/ColorLayerSettings.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <vector>

namespace bench_color_circle
{
namespace
{
// range(0): the circle's side.
void BM_RenderCircle(benchmark::State &state)
{
    const int side = int(state.range(0));
    QImage base;
    if (!ColorModule::CreateBaseColorCircle(base, side))
    {
        state.SkipWithError("no ring");
        return;
    }
    std::vector<uint32_t> target(size_t(side) * size_t(side), 0);
    // Pure red, moved a little as one drag move would.
    SColorLayerSettings settings;
    settings.Reset();
    ColorModule::MoveSrcRange(settings, 0.02f, 0.85f);
    const int radius = ColorModule::CCircleGeometry::GetOuterRadius(side);
    for (auto _ : state)
    {
        ColorModule::ShadeColorCircle(base, target.data(), side, radius, settings, settings.m_fSrcVal);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(side) * side * 4);
}

void BM_CopyBaseRing(benchmark::State &state)
{
    const int side = int(state.range(0));
    QImage base;
    ColorModule::CreateBaseColorCircle(base, side);
    RunPlainCopy(state, base.constBits(), size_t(base.sizeInBytes()));
}

void sideArgs(benchmark::internal::Benchmark *b)
{
    b->Arg(382)->Arg(456)->Arg(556)->ArgName("side")->Unit(benchmark::kMicrosecond)->UseRealTime();
}
} // namespace

BENCHMARK(BM_CopyBaseRing)->Apply(sideArgs);
BENCHMARK(BM_RenderCircle)->Apply(sideArgs);

} // namespace bench_color_circle
