// The painter's strokes on a 24-megapixel mask: 200 stamps of a 100-pixel
// brush through DrawAtBrush, whose overlay redraw covers the brush square
// only, against the same stamps each followed by a redraw of the whole
// overlay (arg 1), with the brush previews alone (arg 2, no stamp) as the
// baseline both share, and the same 200 stamps from a tenth of the moves
// (arg 3: a quick hand; the stroke builds the stamps between them); and the
// recalculation after one click, on the brush square against the whole
// image (arg 1). One run each, after a warm-up that makes every buffer
// resident. BM_StrokeOneQuickMove: one mouse move of a quick hand across
// the 24-megapixel picture with the brush a mask slot starts with (700
// pixels on this size, a stamp every 5 pixels), released at once: "move"
// is the time the move holds the window, "release" the time the release
// holds it, "move_release" both, "stroke" the time until every stamp of the
// way lies in the mask and the result is recomputed (the event loop laying
// what the release left waiting).
#include "bench/BenchSupport.h"
#include "bench/PainterBenchWindow.h"
#include "gui/toolkit/DockHost.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>

namespace bench_painter_strokes
{
namespace
{
constexpr int kStrokeStamps = 200;
const CSePa_MaskDescription kStrokeMask(0, 1);

// The photo frame as the series image and as the current result.
class CStrokeBenchHost : public CStandInDockHost
{
public:
    CStrokeBenchHost() { MainWindowServices::Install(this); }
    ~CStrokeBenchHost() override { MainWindowServices::Install(nullptr); }
    const uint16_t *GetCurrentResultImage(int &width, int &height) override
    {
        width = kBenchWidth;
        height = kBenchHeight;
        return BenchPhotoRGB16().data();
    }
    const uint16_t *GetSeriesImage(int &width, int &height) override { return GetCurrentResultImage(width, height); }
};

// Masks at the photo's size with an active selected mask, a 100-pixel
// brush, the add tool and a running painting run.
void StrokeBenchOpen(CPainterBenchWindow &window)
{
    window.m_Masks.tCreateMasks({kBenchWidth, kBenchHeight});
    window.m_Masks.PrepareDisplay();
    window.m_Masks.GetMaskParam(kStrokeMask).bActive = true;
    window.m_Masks.OnSelectMask(kStrokeMask);
    window.m_Brush.bRangeSet = true;
    window.m_Brush.iBrushSizeMin = 100;
    window.m_Brush.iBrushSizeMax = 100;
    window.m_Painter.Init(31);
    window.m_Painter.SetActive(eMODE_ADD, -1);
}

void BM_StrokeStamps(benchmark::State &state)
{
    BenchEnsureEngine();
    CQuietStdout quiet;
    CStrokeBenchHost host;
    CPainterBenchWindow window;
    StrokeBenchOpen(window);
    CSePa_Painter &painter = window.m_Painter;
    CSePa_MaskContainer &masks = window.m_Masks;
    const bool wholeOverlay = state.range(0) == 1;
    const bool stamp = state.range(0) != 2;
    // Arg 3: the same way reported by a quick hand, every tenth point: the
    // stroke builds the stamps between them itself.
    const int reportEvery = state.range(0) == 3 ? 10 : 1;
    painter.BeginDrawBlock();
    painter.UpdateBrush({500, 1000}, {500, 1000});
    painter.DrawAtBrush();
    masks.RefreshOverlay();
    painter.SetBlock(eBLOCK_NONE);
    for (auto _ : state) {
        state.PauseTiming();
        painter.BeginDrawBlock();
        state.ResumeTiming();
        for (int i = 0; i < kStrokeStamps; ++i) {
            // One stamp spacing (5 pixels for this brush) per move, so
            // each move lays exactly one stamp.
            const QPoint pos(500 + i * 4, 1000 + i * 3);
            if (i % reportEvery != 0 && i != kStrokeStamps - 1)
                continue;
            painter.UpdateBrush(pos, pos);
            if (stamp)
                painter.DrawAtBrush();
            if (wholeOverlay)
                masks.RefreshOverlay();
        }
        state.PauseTiming();
        painter.SetBlock(eBLOCK_NONE);
        state.ResumeTiming();
    }
    state.counters["stamps"] = kStrokeStamps;
}

void BM_OneClickCalcResult(benchmark::State &state)
{
    BenchEnsureEngine();
    CQuietStdout quiet;
    CStrokeBenchHost host;
    CPainterBenchWindow window;
    StrokeBenchOpen(window);
    CSePa_Painter &painter = window.m_Painter;
    const QPoint centre(kBenchWidth / 2, kBenchHeight / 2);
    painter.BeginDrawBlock();
    painter.UpdateBrush(centre, centre);
    painter.DrawAtBrush();
    painter.SetBlock(eBLOCK_NONE);
    const SSePa_BrushArea area = state.range(0) == 1 ? SSePa_BrushArea() : painter.GetBrushArea();
    painter.CalcResult(SSePa_BrushArea());
    for (auto _ : state) {
        painter.CalcResult(area);
        benchmark::ClobberMemory();
    }
    state.counters["square"] = area.IsValid() ? 1 : 0;
}

void BM_StrokeOneQuickMove(benchmark::State &state)
{
    BenchEnsureEngine();
    CQuietStdout quiet;
    CStrokeBenchHost host;
    CPainterBenchWindow window;
    StrokeBenchOpen(window);
    // The slot's own brush on this picture: its default size over the range
    // the picture gives.
    window.m_Brush.InitRange(SePa_BrushSizeMaxFor(kBenchWidth, kBenchHeight));
    CSePa_Painter &painter = window.m_Painter;
    const QPoint from(300, kBenchHeight / 2);
    const QPoint to(kBenchWidth - 300, kBenchHeight / 2 + 200);
    const auto ms = [](auto from, auto to) { return std::chrono::duration<double, std::milli>(to - from).count(); };
    double moveMs = 0.0, releaseMs = 0.0, strokeMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        painter.BeginDrawBlock();
        painter.UpdateBrush(from, from);
        painter.DrawAtBrush();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        painter.UpdateBrush(to, to);
        painter.DrawAtBrush();
        const auto moved = std::chrono::steady_clock::now();
        painter.EndDrawBlock();
        const auto released = std::chrono::steady_clock::now();
        while (painter.HasWaitingStamps())
            QCoreApplication::processEvents();
        const auto finished = std::chrono::steady_clock::now();
        moveMs = ms(start, moved);
        releaseMs = ms(moved, released);
        strokeMs = ms(start, finished);
    }
    state.counters["move_ms"] = moveMs;
    state.counters["release_ms"] = releaseMs;
    state.counters["move_release_ms"] = moveMs + releaseMs;
    state.counters["stroke_ms"] = strokeMs;
    state.counters["brush_px"] = window.m_Brush.BrushSizePixels();
}

BENCHMARK(BM_StrokeStamps)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneClickCalcResult)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StrokeOneQuickMove)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

} // namespace bench_painter_strokes
