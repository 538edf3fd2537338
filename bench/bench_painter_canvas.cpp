// One brush move on the painter's canvas, a 24-megapixel result in a
// 1600 x 900 canvas with a brush of 100 pixels, in one run:
// - Update(0x24), what a mouse move asks for: the brush preview at the new
//   position, then a repaint of only the old and the new brush area;
// - Update(0x04), the same brush preview followed by a repaint of the whole
//   canvas (the scaled picture and the mask overlay).
// - the brush preview alone (the painter's UpdateBrush), the part of a move
//   that is not repainting: the difference to each of the above is what its
//   repaint costs.
// All move the brush between two positions, so every repaint has work.
#include "bench/BenchSupport.h"
#include "bench/PainterBenchWindow.h"
#include "gui/toolkit/DockHost.h"
#include "selectivepainter/SePa_Image.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>

namespace bench_painter_canvas
{
namespace
{
// The photo frame as the current result.
class CCanvasBenchHost : public CStandInDockHost
{
public:
    CCanvasBenchHost() { MainWindowServices::Install(this); }
    ~CCanvasBenchHost() override { MainWindowServices::Install(nullptr); }
    const uint16_t *GetCurrentResultImage(int &width, int &height) override
    {
        width = kBenchWidth;
        height = kBenchHeight;
        return BenchPhotoRGB16().data();
    }
};

// flags 0: the brush preview alone.
void BrushMove(benchmark::State &state, quint32 flags)
{
    BenchEnsureEngine();
    CQuietStdout quiet;
    CCanvasBenchHost host;
    CPainterBenchWindow window;
    window.m_Brush.InitRange(SePa_BrushSizeMaxFor(kBenchWidth, kBenchHeight));
    window.m_Brush.SetBrushSizeRel(float(100 - 2) / float(window.m_Brush.iBrushSizeMax - 2));
    Helper::CRGB48Buffer &result = window.m_Painter.ResultImage();
    result.Create(QSize(kBenchWidth, kBenchHeight), Helper::eCP_NO_CLEAR);
    std::copy(BenchPhotoRGB16().begin(), BenchPhotoRGB16().end(), result.GetData());
    window.m_Painter.SetActive(eMODE_ADD, -1);

    CSePa_Image canvas(&window, nullptr);
    canvas.resize(1600, 900);
    canvas.show();
    QApplication::processEvents();
    canvas.Update(0x01);
    const QPoint positions[2] = {QPoint(700, 450), QPoint(720, 460)};
    int i = 0;
    for (auto _ : state)
    {
        canvas.SetCursorPos(positions[i ^= 1]);
        if (flags)
            canvas.Update(flags);
        else
            window.m_Painter.UpdateBrush(canvas.BrushPos(), canvas.MapToImagePixel(canvas.BrushPos()));
    }
    state.counters["region_px"] = double(canvas.GetBrushRegion().boundingRect().width());
}

void BM_BrushMoveRegionRepaint(benchmark::State &state) { BrushMove(state, 0x24); }
void BM_BrushMoveFullRepaint(benchmark::State &state) { BrushMove(state, 0x04); }
void BM_BrushPreviewAlone(benchmark::State &state) { BrushMove(state, 0); }
} // namespace

BENCHMARK(BM_BrushMoveRegionRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrushMoveFullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrushPreviewAlone)->Unit(benchmark::kMillisecond);

} // namespace bench_painter_canvas
