// One RAW preview request to its shown result: the label prepares its
// buffers, a calculation thread starts and finishes (with a development that
// does nothing, so only the round trip is measured) and the result becomes
// the label's pixmap. Against the part no round trip can avoid, the display
// conversion and the pixmap of the same 1600 x 1067 picture, in one run.
#include "bench/BenchSupport.h"
#include "engine/view/MP_DisplayConversion.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "raw/RawModuleCalcThread.h"
#include "raw/RawModuleLabel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <vector>

namespace bench_raw_preview_label
{
namespace
{
constexpr int kWidth = 1600, kHeight = 1067;

void NoDevelopment(CExposureSeries &, const SRawModuleData &, int, int, const uint16_t *, uint16_t *) {}

class CBenchLabel : public CRawModuleLabel
{
public:
    CBenchLabel() : CRawModuleLabel(nullptr, false) {}
    Helper::CGrowingBuffer<uint16_t> &GetCalcBuffer() override { return RawModulePreviewBuffer(); }
    void ImageShown(const SImageView &) override { ++m_iShown; }
    void Ask(const SRawModuleData &data)
    {
        RequestCalculation();
        Develop(0, data);
    }
    int m_iShown = 0;
};

void BM_RawPreviewRequestToShown(benchmark::State &state)
{
    BenchEnsureEngine();
    SetRawModuleDevelopment(&NoDevelopment);
    CExposureSeries series(CExposureSeries::ERole::eBatch);
    g_pCurrentExposureSeries = &series;
    auto *exposure = new CExposure();
    exposure->m_iPreviewWidth = kWidth;
    exposure->m_iPreviewHeight = kHeight;
    exposure->m_pPreviewImage = new uint16_t[size_t(kWidth) * kHeight * 3];
    std::copy_n(BenchPhotoRGB16().begin(), size_t(kWidth) * kHeight * 3, exposure->m_pPreviewImage);
    series.m_vExposures.push_back(exposure);
    SRawModuleData values;
    CBenchLabel label;
    for (auto _ : state)
    {
        const int shown = label.m_iShown;
        label.Ask(values);
        while (label.m_iShown == shown)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    g_pCurrentExposureSeries = nullptr;
    SetRawModuleDevelopment(nullptr);
}

void BM_RGB16toARGB32AndPixmap(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> source(BenchPhotoRGB16().begin(),
                                       BenchPhotoRGB16().begin() + size_t(kWidth) * kHeight * 3);
    std::vector<uint32_t> destination(size_t(kWidth) * kHeight);
    for (auto _ : state)
    {
        MP_MT_RGB16toARGB32(kWidth, kHeight, source.data(), destination.data());
        const QImage image(reinterpret_cast<const uchar *>(destination.data()), kWidth, kHeight, kWidth * 4,
                           QImage::Format_ARGB32);
        QPixmap pixmap = QPixmap::fromImage(image);
        benchmark::DoNotOptimize(pixmap);
    }
}

BENCHMARK(BM_RawPreviewRequestToShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RGB16toARGB32AndPixmap)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

} // namespace bench_raw_preview_label
