// Building the painter's colour wheel for a label of 450 pixels (both
// pictures, smooth and grating, and the marker search), in one run:
// - the pixels written straight into the pictures' rows in row chunks on
//   the engine's band pool;
// - one single-point draw per pixel, the way a painter draws it.
// Both must give the same pictures: the run checks that before it measures
// and reports "identical" (1 or 0).
#include "bench/BenchSupport.h"
#include "gui/toolkit/DockHost.h"
#include "selectivepainter/SePa_ColorWheel.h"

#include <benchmark/benchmark.h>

namespace bench_painter_color_wheel
{
namespace
{
constexpr int kWheelBenchSide = 450;

bool WheelBenchSamePictures(CSePa_ColorWheelLabel &label)
{
    label.CreateImage(eSEPA_WHEEL_ROWS);
    const QImage rows[2] = {label.Image(0).copy(), label.Image(1).copy()};
    label.CreateImage(eSEPA_WHEEL_POINTS);
    return rows[0] == label.Image(0) && rows[1] == label.Image(1);
}

void CreateWheel(benchmark::State &state, ESePa_WheelDraw how)
{
    BenchEnsureEngine();
    CQuietStdout quiet;
    CStandInDockHost host;
    MainWindowServices::Install(&host);
    CSePa_ColorWheel page;
    page.m_ColCurrent = QColor(255, 0, 0);
    CSePa_ColorWheelLabel &label = *page.Label();
    label.setFixedSize(kWheelBenchSide, kWheelBenchSide);
    const bool identical = WheelBenchSamePictures(label);
    for (auto _ : state)
        label.CreateImage(how);
    state.counters["identical"] = identical ? 1.0 : 0.0;
    MainWindowServices::Install(nullptr);
}

void BM_WheelRowWrites(benchmark::State &state) { CreateWheel(state, eSEPA_WHEEL_ROWS); }
void BM_WheelPointDraws(benchmark::State &state) { CreateWheel(state, eSEPA_WHEEL_POINTS); }
} // namespace

BENCHMARK(BM_WheelRowWrites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelPointDraws)->Unit(benchmark::kMillisecond);

} // namespace bench_painter_color_wheel
