#include "model/ExposureBatch.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/image/MP_Resize.h"
#include "model/imagefiles/ConvertToRGB48.h"

#include <FreeImage.h>

#include <cstring>

namespace
{
// Enough pixels to measure and compare an image, few enough for hundreds.
constexpr float kBatchPreviewMegapixels = 0.1f;
// Smaller images are no exposures worth grouping.
constexpr unsigned kSmallestSide = 500;
} // namespace

bool CExposureBatch::SetSource(const QString &path, FIBITMAP *bitmap)
{
    if (!bitmap)
        return false;
    TakeSource(path, bitmap, kBatchPreviewMegapixels);
    return true;
}

bool CExposureBatch::Allocate()
{
    // Only the maps of the current mode: the other size is never merged or
    // shown for a batch image.
    const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
    const uint64_t pixels = preview ? ExposurePixelCount(m_iPreviewWidth, m_iPreviewHeight)
                                    : ExposurePixelCount(m_iWidth, m_iHeight);
    uint16_t *&luminance = preview ? m_pPreviewLuminance : m_pLuminance;
    int16_t *&weights = preview ? m_pPreviewWeightMap : m_pWeightMap;
    delete[] luminance;
    luminance = AllocateExposureArray<uint16_t>(pixels);
    if (luminance && !weights)
        weights = AllocateExposureArray<int16_t>(pixels);
    if (!luminance || !weights) {
        ReportOutOfMemory();
        return false;
    }
    return IExposure::Allocate();
}

void CExposureBatch::ClearMasks()
{
    const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
    const size_t pixels = (size_t)(preview ? ExposurePixelCount(m_iPreviewWidth, m_iPreviewHeight)
                                           : ExposurePixelCount(m_iWidth, m_iHeight));
    uint16_t *luminance = preview ? m_pPreviewLuminance : m_pLuminance;
    int16_t *weights = preview ? m_pPreviewWeightMap : m_pWeightMap;
    if (luminance)
        std::memset(luminance, 0, pixels * sizeof(uint16_t));
    if (weights)
        std::memset(weights, 0, pixels * sizeof(int16_t));
}

bool CExposureBatch::PreProcess(FIBITMAP *&bitmap, float previewLuminance)
{
    // 1.
    ReleaseImages();
    ReleaseLuminanceMaps();
    // 2. A bitmap of another size than the source's would be written past
    // the image.
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) < kSmallestSide ||
        FreeImage_GetHeight(bitmap) < kSmallestSide || FreeImage_GetWidth(bitmap) != m_iWidth ||
        FreeImage_GetHeight(bitmap) != m_iHeight || !Allocate())
        return false;
    // 3. A bitmap the conversion refuses leaves the image unwritten.
    if (!ConvertToRGB48(bitmap, m_pImage, true)) {
        ReleaseImages();
        return false;
    }
    // 4.
    MatchRawLuminance(previewLuminance);
    // 5. The preview is made in both modes: Prepare measures it, and with
    // the preview mode off it would otherwise stay black.
    MP_MT_Resize((int)m_iPreviewWidth, (int)m_iPreviewHeight, (int)m_iPreviewWidth, (int)m_iWidth, (int)m_iHeight,
                 0.0f, 0.0f, (float)m_iWidth, (float)m_iHeight, m_pImage, m_pPreviewImage);
    if (RuntimeOptions::Instance().m_bPreviewMode) {
        delete[] m_pImage;
        m_pImage = nullptr;
    }
    // 6.
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP *bitmap, float previewLuminance)
{
    if (!PreProcess(bitmap, previewLuminance))
        return false;
    m_fAvgLuminance = MP_UI_GetAverageLuminance((float)m_iPreviewWidth, (float)m_iPreviewHeight, m_pPreviewImage);
    return true;
}
