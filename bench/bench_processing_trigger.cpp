// One slider step in real-time mode: updateCurrentPostProcessing() of the
// main window with an empty stack (no preset tile, so only the result),
// which fills the result slot from the working image, runs the pipeline,
// draws the picture and the histogram and refreshes the docks, against
// SetPostProcessingImage plus GetPostProcessingPixmap alone, at working sizes
// of 2 and 24 megapixels. The difference is what the run's bookkeeping, the
// histogram and the refreshes add per step.
#include "bench/BenchSupport.h"
#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/LayoutHooks.h"
#include "model/ExposureSeries.h"
#include "model/PostProcessingPictures.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <iostream>
#include <memory>

namespace bench_processing_trigger
{
namespace
{
// The smallest view the run accepts: it takes the picture and nothing more.
class CBenchView : public QWidget, public ILayoutImageView
{
public:
    bool IsAdditionalFunctionsChecked() override { return false; }
    void SetAdditionalFunctionsChecked(bool) override {}
    bool IsFitToScreenChecked() override { return false; }
    void ToggleFitToScreen() override {}
    void ClickActualSize() override {}
    void SetPreviewModeButtonVisible(bool) override {}
    void SetRefreshNeeded(bool) override {}
    void SetImage(const QPixmap &pixmap) override { m_Size = pixmap.size(); }
    QSize m_Size;
};

// Width and height of the working image for state.range(0) megapixels (3:2).
QSize WorkingSize(int megapixels) { return megapixels == 2 ? QSize(1732, 1155) : QSize(6000, 4000); }

void FillSeries(CExposureSeries &series, QSize size)
{
    series.m_iWidth = series.m_iPreviewWidth = unsigned(size.width());
    series.m_iHeight = series.m_iPreviewHeight = unsigned(size.height());
    series.Allocate();
    const size_t values = size_t(size.width()) * size_t(size.height()) * 3;
    for (size_t i = 0; i < values; ++i)
        series.m_pImage[i] = series.m_pPreviewImage[i] = uint16_t((i * 2654435761u) >> 16);
}

void BM_RealTimeSliderStep(benchmark::State &state)
{
    BenchEnsureEngine();
    // A home of its own and the real-time mode for this benchmark only: the
    // program's next benchmarks find the home and modes they started with.
    const QByteArray savedHome = qgetenv("HOME");
    const bool savedRealTime = RuntimeOptions::Instance().m_bRealTimeMode;
    const bool savedPreview = RuntimeOptions::Instance().m_bPreviewMode;
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    RuntimeOptions::Instance().m_bRealTimeMode = true;
    RuntimeOptions::Instance().m_bPreviewMode = false;
    std::streambuf *const report = std::cout.rdbuf(nullptr);
    {
        HDRMainWindow window(0, QString(), QString());
        auto *view = new CBenchView;
        view->setParent(&window);
        window.m_pImagePreview = view;
        window.m_pExposureSeries = new CExposureSeries;
        FillSeries(*window.m_pExposureSeries, WorkingSize(int(state.range(0))));
        CPostProcessing stack;
        window.m_pCurrentPostProcessing = &stack;
        for (auto _ : state)
        {
            stack.m_bRecalc = true;
            window.updateCurrentPostProcessing();
        }
        state.counters["picture_w"] = view->m_Size.width();
        window.m_pCurrentPostProcessing = nullptr;
    }
    FreePostProcessingImages();
    std::cout.rdbuf(report);
    std::cout.clear();
    RuntimeOptions::Instance().m_bPreviewMode = savedPreview;
    RuntimeOptions::Instance().m_bRealTimeMode = savedRealTime;
    qputenv("HOME", savedHome);
}

void BM_SlotAndPixmapOnly(benchmark::State &state)
{
    BenchEnsureEngine();
    CExposureSeries series;
    const QSize size = WorkingSize(int(state.range(0)));
    FillSeries(series, size);
    for (auto _ : state)
    {
        SetPostProcessingImage(series.m_pImage, size, size, false);
        benchmark::DoNotOptimize(GetPostProcessingPixmap(true, false));
    }
    FreePostProcessingImages();
}
} // namespace

BENCHMARK(BM_RealTimeSliderStep)->Arg(2)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotAndPixmapOnly)->Arg(2)->Arg(24)->Unit(benchmark::kMillisecond);

} // namespace bench_processing_trigger
