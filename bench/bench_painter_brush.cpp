// The painter's brush preview on a 24-megapixel result: UpdateBrush (the
// engine's stamp, the engine brush and the 1414 x 1414 preview picture)
// against MP_UI_CreateBrushStamp alone, at brush sizes of 100 and 1414
// pixels (range(0)), in one run.
#include "bench/BenchSupport.h"
#include "engine/masks/MP_BrushStamp.h"
#include "gui/toolkit/DockHost.h"
#include "bench/PainterBenchWindow.h"

#include <benchmark/benchmark.h>

namespace bench_painter_brush
{
namespace
{
// The photo frame as the current result.
class CBenchHost : public CStandInDockHost
{
public:
    CBenchHost() { MainWindowServices::Install(this); }
    ~CBenchHost() override { MainWindowServices::Install(nullptr); }
    const uint16_t *GetCurrentResultImage(int &width, int &height) override
    {
        width = kBenchWidth;
        height = kBenchHeight;
        return BenchPhotoRGB16().data();
    }
};

// The brush of `pixels` on the 24-megapixel range (2..1414).
void SizeBrush(CSePa_PaintParam &brush, int pixels)
{
    brush.InitRange(SePa_BrushSizeMaxFor(kBenchWidth, kBenchHeight));
    brush.SetBrushSizeRel(float(pixels - 2) / float(brush.iBrushSizeMax - 2));
}

void BM_UpdateBrush(benchmark::State &state)
{
    BenchEnsureEngine();
    CQuietStdout quiet;
    CBenchHost host;
    CPainterBenchWindow window;
    SizeBrush(window.m_Brush, int(state.range(0)));
    CSePa_Painter painter(&window);
    painter.SetActive(eMODE_ADD, -1);
    const QPoint centre(kBenchWidth / 2, kBenchHeight / 2);
    // The photo and the preview buffer made before timing.
    painter.UpdateBrush(centre, centre);
    for (auto _ : state) {
        painter.UpdateBrush(centre, centre);
        benchmark::DoNotOptimize(painter.GetBrushArea().bValid);
    }
    state.counters["brush_px"] = painter.GetBrushArea().iBrushSize;
}

void BM_CreateBrushStampAlone(benchmark::State &state)
{
    BenchEnsureEngine();
    CQuietStdout quiet;
    CPainterBenchWindow window;
    SizeBrush(window.m_Brush, int(state.range(0)));
    const SSePa_EngineBrush brush = window.m_Brush.GetEngineBrush();
    const uint16_t *photo = BenchPhotoRGB16().data();
    for (auto _ : state) {
        MP_UI_CreateBrushStamp(brush.iBrushType, kBenchWidth / 2, kBenchHeight / 2, kBenchWidth, kBenchHeight, photo,
                               brush.fBrushSizeRel, brush.fOpacity, brush.fEdgeDetect, brush.fSoftness);
        benchmark::ClobberMemory();
    }
    state.counters["brush_px"] = brush.iBrushSize;
}

BENCHMARK(BM_UpdateBrush)->Arg(100)->Arg(1414)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CreateBrushStampAlone)->Arg(100)->Arg(1414)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

} // namespace bench_painter_brush
