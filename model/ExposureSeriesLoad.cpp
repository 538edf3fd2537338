// Loading image files into the series: the parallel load, the common size
// of the loaded images, the exposure, the master and the first merge.
#include "model/ExposureSeries.h"

#include "app/statistic/HDRStatistic.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ProgressService.h"
#include "model/Exposure.h"
#include "model/ImageLoader.h"
#include "model/LoadRescale.h"

#include <FreeImage.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

namespace
{
constexpr int kLoadStep = 1;
constexpr int kPreparationStep = 2;

// The size the first processed image fixed. Later images close to it in
// pixel count (half to double) and aspect (within 0.25) are scaled to it
// exactly, so that a series' images share one size.
struct SFixedSize
{
    bool set = false;
    int width = 0;
    int height = 0;

    // The target for a bitmap of wa x ha: the fixed size when it applies,
    // else 0 x 0 (the user's scaling).
    void TargetFor(int wa, int ha, int *width_, int *height_) const
    {
        *width_ = *height_ = 0;
        const double q = set ? double(width) * height / std::max(1.0, double(wa) * ha) : 1.0;
        const double af = set ? double(width) / std::max(1, height) : 1.0;
        const double aa = set ? double(wa) / std::max(1, ha) : 1.0;
        if (MP_UI_GetDebugLevel() != 0) {
            std::printf("Size Fixed: %d,%d - Actual: %d,%d\n", width, height, wa, ha);
            std::printf("  Quotient: %f -> Scale: %d -> Aspect fixed: %f - Actual: %f\n", q, -1, af, aa);
        }
        if (!set || width <= 0 || height <= 0 || wa <= 0 || ha <= 0)
            return;
        if (q >= 0.5 && q <= 2.0 && std::fabs(af - aa) < 0.25) {
            *width_ = width;
            *height_ = height;
        }
    }
};

int BitmapWidth(FIBITMAP *bitmap) { return bitmap ? (int)FreeImage_GetWidth(bitmap) : 0; }
int BitmapHeight(FIBITMAP *bitmap) { return bitmap ? (int)FreeImage_GetHeight(bitmap) : 0; }

void Unload(FIBITMAP *&bitmap)
{
    if (bitmap)
        FreeImage_Unload(bitmap);
    bitmap = nullptr;
}
} // namespace

QString CExposureSeries::LeftOverNotice(int count)
{
    return QCoreApplication::translate("CExposureSeries",
                                       "Eine Bildreihe nimmt ein Bild auf: %n weitere Dateien wurden nicht geladen. "
                                       "Extras > Bilder stapeln... mittelt mehrere Aufnahmen einer Szene zu einem Bild "
                                       "(weniger Rauschen). Aus einer Belichtungsreihe entsteht dabei ein Bild in der "
                                       "Helligkeit der ersten Aufnahme; Aufnahmen, die sich nicht an sie angleichen "
                                       "lassen, werden ausgelassen. Der Dynamikumfang wird nicht erweitert.",
                                       nullptr, count);
}

CImageLoader *CExposureSeries::NewImageLoader() const
{
    return new CImageLoader(m_RAWSettings);
}

void CExposureSeries::LoadSeries(VecSExp &entries)
{
    m_iLoadLeftOver = 0;
    // 1.
    ProgressRegisterStep(kLoadStep, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    // 2.
    if (!AcquireLoadReserve()) {
        ReportNoMemory();
        ReleaseMemoryReserve();
        return;
    }
    bool reserveHeld = true;
    // 3.
    const int before = ExposureCount();
    std::unique_ptr<CImageLoader> loader(NewImageLoader());
    for (const SExp &entry : entries) {
        if (!entry.strFilePath.isEmpty())
            loader->AddFile(entry.strFilePath, true);
    }
    loader->Run();
    // The loader answers one result per added file; a short answer leaves
    // the missing files unloaded rather than reading past its lists.
    std::vector<FIBITMAP *> &bitmaps = loader->m_vBitmaps;
    std::vector<float> &luminances = loader->m_vPreviewLuminances;
    luminances.resize(bitmaps.size(), -1.0f);
    // 4.
    ProgressRegisterStep(kPreparationStep, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    // 5.
    SFixedSize fixed;
    const size_t n = entries.size();
    size_t result = 0;
    bool full = false;
    size_t k = 0;
    for (; k < n && !full; ++k) {
        SExp &entry = entries[k];
        if (entry.strFilePath.isEmpty())
            continue;
        FIBITMAP *bitmap = nullptr;
        float luminance = -1.0f;
        if (result < bitmaps.size()) {
            bitmap = std::exchange(bitmaps[result], nullptr);
            luminance = luminances[result];
        }
        ++result;
        // 5.1
        ProgressSendMessage(kPreparationStep,
                            ExposureFileName(entry.strFilePath) + QStringLiteral(": ") +
                                QCoreApplication::translate("CExposureSeries", "Bild wird vorbereitet"),
                            0, float(k + 1) / float(n));
        // 5.2 and 5.3
        int targetWidth = 0, targetHeight = 0;
        fixed.TargetFor(BitmapWidth(bitmap), BitmapHeight(bitmap), &targetWidth, &targetHeight);
        bitmap = RescaleLoadedImage(m_RAWSettings, bitmap, 0.0f, targetWidth, targetHeight);
        if (!fixed.set) {
            fixed.set = true;
            fixed.width = BitmapWidth(bitmap);
            fixed.height = BitmapHeight(bitmap);
        }
        // 5.4
        entry.pBitmap = bitmap;
        entry.fPreviewLuminance = luminance;
        full = AddExposure(entry);
        // 5.5 What the series did not take is released here.
        Unload(entry.pBitmap);
        if (full) {
            ProgressMessageText(kPreparationStep,
                                QCoreApplication::translate(
                                    "CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht."),
                                1);
        }
    }
    // 6. Files left over because the series holds one image are the
    // expected end of a list (a bracket, a video's frames), not an error
    // that would stop the window behind "Fortfahren": the line says what
    // happened and where brackets are combined, and the main window tells
    // it once the load is done.
    for (; k < n; ++k)
        m_iLoadLeftOver += entries[k].strFilePath.isEmpty() ? 0 : 1;
    for (FIBITMAP *&bitmap : bitmaps)
        Unload(bitmap);
    if (m_iLoadLeftOver > 0)
        ProgressMessageText(kPreparationStep, LeftOverNotice(m_iLoadLeftOver), 1);
    // 7.
    UpdateMaster();
    // 8.
    if (ExposureCount() > before) {
        SortByLuminance();
        ReleaseMemoryReserve();
        reserveHeld = false;
        RunImagePreparation(nullptr);
        if (HDRStatistic *statistic = MainWindowServices::Get().statistic())
            statistic->Add(QStringLiteral("m_iLargestImageLoaded"), m_iWidth * m_iHeight);
        CalcHDR(false);
    }
    // 9.
    if (reserveHeld)
        ReleaseMemoryReserve();
    loader->Clear();
}
