// One mouse move over the compare dock's split view redraws the whole view:
// a 24-megapixel pair fitted into a 600 x 600 view through the dock, against
// the plain conversion of a 600 x 600 picture to the display format, in one
// run, so the cost of a drag step is seen next to the cheapest full redraw.
#include "bench/BenchSupport.h"
#include "docks/compare/CompareDockWidget.h"
#include "docks/compare/CompareImageSource.h"
#include "docks/compare/CompareLabel.h"
#include "engine/view/MP_DisplayConversion.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <iostream>
#include <vector>

namespace bench_compare_dock
{
namespace
{
class CBenchImages : public ICompareImageSource
{
public:
    CBenchImages() { Install(this); }
    ~CBenchImages() override { Install(nullptr); }
    bool IsPostProcessingMode() override { return true; }
    SCompareImage SeriesImage() override { return {BenchPhotoRGB16().data(), kBenchWidth, kBenchHeight}; }
    SCompareImage PostProcessingResult() override { return {BenchNoiseRGB16().data(), kBenchWidth, kBenchHeight}; }
    SCompareImage MasterExposureImage() override { return SeriesImage(); }
};

void BM_CompareDockMouseMove(benchmark::State &state)
{
    BenchEnsureEngine();
    CBenchImages images;
    // The buffers' growth log would flood the report.
    std::streambuf *const report = std::cout.rdbuf(nullptr);
    CCompareDockWidget dock;
    dock.setFixedSize(640, 720);
    dock.View()->setFixedSize(600, 600);
    dock.show();
    dock.Refresh();
    int x = 100;
    for (auto _ : state)
    {
        x = x == 100 ? 101 : 100;
        const QPointF at(x, 300);
        QMouseEvent move(QEvent::MouseMove, at, dock.View()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(dock.View(), &move);
    }
    state.counters["view_w"] = dock.View()->contentsRect().width();
    state.counters["view_h"] = dock.View()->contentsRect().height();
    std::cout.rdbuf(report);
    std::cout.clear();
}

void BM_RGB16toARGB32_600(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> source(BenchPhotoRGB16().begin(), BenchPhotoRGB16().begin() + 600 * 600 * 3);
    std::vector<uint32_t> destination(600 * 600);
    for (auto _ : state)
    {
        MP_MT_RGB16toARGB32(600, 600, source.data(), destination.data());
        benchmark::DoNotOptimize(destination.data());
    }
}

BENCHMARK(BM_CompareDockMouseMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RGB16toARGB32_600)->Unit(benchmark::kMillisecond);
} // namespace

} // namespace bench_compare_dock
