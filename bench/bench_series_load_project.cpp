// Loading the series of a 24-megapixel project (image and weight-map data
// files read on a worker thread, the preview rebuilt), with the data files
// written raw and compressed, against one plain read of the raw image file's
// bytes. The projects are written once into a private temporary folder.
#include "bench/BenchSupport.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace bench_series_load_project
{
namespace
{
constexpr int64_t kImageBytes = int64_t(kBenchValues * sizeof(uint16_t));
constexpr float kPreviewMegapixels = 2.0f;

QTemporaryDir &Folder()
{
    static QTemporaryDir folder;
    return folder;
}

QString ProjectFolder(int compress) { return Folder().filePath(compress ? "compressed" : "raw"); }

// Writes the project of one 24-megapixel exposure with the compress-data
// setting `compress`; false when that fails.
bool WriteProject(int compress)
{
    MP_UI_SetPreviewMegapixels(kPreviewMegapixels);
    CExposureSeries series(CExposureSeries::ERole::eBatch);
    auto *exposure = new CExposure();
    exposure->m_iWidth = series.m_iWidth = kBenchWidth;
    exposure->m_iHeight = series.m_iHeight = kBenchHeight;
    float pw = 0.0f, ph = 0.0f;
    MP_FitToMegapixels(float(kBenchWidth), float(kBenchHeight), kPreviewMegapixels, &pw, &ph);
    exposure->m_iPreviewWidth = series.m_iPreviewWidth = unsigned(pw);
    exposure->m_iPreviewHeight = series.m_iPreviewHeight = unsigned(ph);
    series.m_vExposures.push_back(exposure);
    if (!exposure->Allocate())
        return false;
    std::copy(BenchPhotoRGB16().begin(), BenchPhotoRGB16().end(), exposure->m_pImage);
    exposure->m_bMaster = true;
    series.m_pMaster = exposure;
    const QString folder = ProjectFolder(compress);
    QDir().mkpath(folder);
    MP_UI_SetCompressData(compress);
    QSettings settings(folder + "/project.ini", QSettings::IniFormat);
    return series.SaveProject(&settings, folder);
}

// range(0): the compress-data setting the project was written with.
void BM_LoadProject(benchmark::State &state)
{
    const int compress = (int)state.range(0);
    static bool written[2] = {WriteProject(0), WriteProject(1)};
    if (!written[compress]) {
        state.SkipWithError("the project could not be written");
        return;
    }
    MP_UI_SetCompressData(compress);
    const QString folder = ProjectFolder(compress);
    QSettings settings(folder + "/project.ini", QSettings::IniFormat);
    for (auto _ : state) {
        auto series = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        series->LoadProject(&settings, folder);
        if (series->ExposureCount() != 1)
            state.SkipWithError("the project could not be loaded");
        state.PauseTiming(); // freeing the buffers is not part of the load
        series.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * kImageBytes);
}

// The image's bytes as the data files hold them raw: one file, or chunk
// files (the path, then the path with 1, 2 ... appended) when the writer
// split the block.
void BM_PlainRead(benchmark::State &state)
{
    static bool written = WriteProject(0);
    std::vector<char> buffer((size_t)kImageBytes);
    const QString path = ProjectFolder(0) + "/CMap0000.dat";
    for (auto _ : state) {
        int64_t done = 0;
        for (int chunk = 0; written && done < kImageBytes; ++chunk) {
            QFile file(chunk == 0 ? path : path + QString::number(chunk));
            if (!file.open(QIODevice::ReadOnly))
                break;
            const int64_t got = file.read(buffer.data() + done, kImageBytes - done);
            if (got <= 0)
                break;
            done += got;
        }
        if (done != kImageBytes)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * kImageBytes);
}
} // namespace

BENCHMARK(BM_LoadProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_series_load_project
