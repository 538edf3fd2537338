// The compare view at 1920 x 1080 on a 24-megapixel pair: one lens step (a
// mouse move with the zoom lens on, Update(0x80)) and one pan step
// (Update(0x10)), each against the engine's side-by-side render of the same
// output alone, in one run. What the view adds around the render (layout,
// buffers, the immediate repaint) is the difference.
#include "bench/BenchSupport.h"
#include "tools/compare/CompareView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <memory>
#include <vector>

namespace bench_compare_view
{
namespace
{
constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;

class CBenchWindow : public ISuRe_CompareHost
{
public:
    CBenchWindow()
    {
        SSideBySide &r = m_Params.m_Render;
        r.source = BenchPhotoRGB16().data();
        r.sourceWidth = kBenchWidth;
        r.sourceHeight = kBenchHeight;
        r.enlarged = BenchNoiseRGB16().data();
        r.enlargedWidth = kBenchWidth;
        r.enlargedHeight = kBenchHeight;
        m_Settings.m_bZoomEnabled = true;
    }
    SSuRe_CompareParams &CompareParams() override { return m_Params; }
    SSuRe_ViewSettings ViewSettings() const override { return m_Settings; }

    SSuRe_CompareParams m_Params;
    SSuRe_ViewSettings m_Settings;
};

// An opened view, shown so that its immediate repaints are paid for.
struct SOpenView
{
    CBenchWindow window;
    std::unique_ptr<CSuRe_Image> view;
    SOpenView()
    {
        BenchEnsureEngine();
        view = std::make_unique<CSuRe_Image>(window, nullptr);
        view->resize(kViewWidth, kViewHeight);
        view->show();
        QApplication::processEvents();
        view->Init();
        view->Update(0x3E);
    }
};

void MoveMouse(QWidget &widget, const QPoint &p)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(p), widget.mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The record of one render into `output`, mode 1 as the view's default.
SSideBySide RenderRecord(const SOpenView &open, const QSize &size, std::vector<uint32_t> &output, int split,
                         float top, float left, float bottom, float right)
{
    output.assign(size_t(size.width()) * size.height(), 0u);
    SSideBySide record = open.window.m_Params.m_Render;
    record.destination = output.data();
    record.outputWidth = size.width();
    record.outputHeight = size.height();
    record.split = split;
    record.top = top;
    record.left = left;
    record.bottom = bottom;
    record.right = right;
    record.mode = 1;
    return record;
}

// Alternating between two nearby positions, as a slow mouse does.
QPoint NextMouse(const QPoint &p) { return p.x() == 1200 ? QPoint(1203, 500) : QPoint(1200, 500); }

void BM_LensStep(benchmark::State &state)
{
    SOpenView open;
    QPoint p(1200, 500);
    MoveMouse(*open.view, p);
    for (auto _ : state) {
        p = NextMouse(p);
        MoveMouse(*open.view, p);
    }
    state.counters["lens_w"] = open.view->Layout().LensContent().width();
    state.counters["lens_h"] = open.view->Layout().LensContent().height();
}

// The render of the lens picture alone, with the record the last step left.
void BM_LensRenderAlone(benchmark::State &state)
{
    SOpenView open;
    MoveMouse(*open.view, QPoint(1200, 500));
    const CCompareLayout &layout = open.view->Layout();
    const QSize size = layout.LensContent().size();
    const SSuRe_NormRect &lens = layout.LensRect();
    std::vector<uint32_t> output;
    SSideBySide record =
        RenderRecord(open, size, output, layout.LensSplit(), float(lens.m_dTop), float(lens.m_dLeft),
                     float(lens.m_dTop + lens.m_dHeight), float(lens.m_dLeft + lens.m_dWidth));
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_MT_RenderSideBySide(&record));
    state.counters["lens_w"] = size.width();
    state.counters["lens_h"] = size.height();
}

void BM_PanStep(benchmark::State &state)
{
    SOpenView open;
    double u = 0.5;
    for (auto _ : state) {
        u = u == 0.5 ? 0.5005 : 0.5;
        open.view->SetCenter(u, 0.5);
        open.view->Update(0x10);
    }
    state.counters["view_w"] = open.view->Layout().Visible().width();
    state.counters["view_h"] = open.view->Layout().Visible().height();
}

// The render of the whole visible picture alone.
void BM_PanRenderAlone(benchmark::State &state)
{
    SOpenView open;
    const CCompareLayout &layout = open.view->Layout();
    const QSize size = layout.Visible().size();
    std::vector<uint32_t> output;
    SSideBySide record = RenderRecord(open, size, output, size.width() / 2, 0.4f, 0.4f,
                                      0.4f + float(size.height()) / float(kBenchHeight),
                                      0.4f + float(size.width()) / float(kBenchWidth));
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_MT_RenderSideBySide(&record));
    state.counters["view_w"] = size.width();
    state.counters["view_h"] = size.height();
}
} // namespace

BENCHMARK(BM_LensStep)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LensRenderAlone)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PanStep)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PanRenderAlone)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace bench_compare_view
