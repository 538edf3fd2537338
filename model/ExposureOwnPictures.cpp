// An exposure's pictures for the windows: its colour image fitted into a
// box, its weight map over the luminance and its histogram. Small pictures
// come from the preview image so that the work stays proportional to the
// picture.
#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/view/MP_DisplayConversion.h"
#include "model/Exposure.h"
#include "model/ExposurePictures.h"

namespace
{
// Pictures smaller than this on either side are made from the preview.
constexpr int kPreviewPictureLimit = 500;

// The border colour the image view paints around an unboxed picture, taken
// from the picture just drawn.
void measureBorderColour(const QPixmap &picture)
{
    if (picture.isNull())
        return;
    MP_GetBorderColor(picture.width(), picture.height(), IExposure::DisplayBuffer(), &g_aBorderColor[0],
                      &g_aBorderColor[1], &g_aBorderColor[2]);
}
} // namespace

void CExposure::CurrentModeSize(int &width, int &height) const
{
    const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
    const uint64_t pixels = preview ? ExposurePixelCount(m_iPreviewWidth, m_iPreviewHeight)
                                    : ExposurePixelCount(m_iWidth, m_iHeight);
    // Unset sizes (no source yet) read as empty.
    width = pixels == 0 ? 0 : (int)(preview ? m_iPreviewWidth : m_iWidth);
    height = pixels == 0 ? 0 : (int)(preview ? m_iPreviewHeight : m_iHeight);
}

QPixmap CExposure::CreateFittedPixmap(int width, int height)
{
    // 1.
    int imageWidth = 0, imageHeight = 0;
    CurrentModeSize(imageWidth, imageHeight);
    const bool requested = FitImageSizeToBox(width, height, imageWidth, imageHeight);
    // 2.
    const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
    const uint16_t *source = preview ? m_pPreviewImage : m_pImage;
    if (width < kPreviewPictureLimit || height < kPreviewPictureLimit) {
        source = m_pPreviewImage;
        imageWidth = (int)m_iPreviewWidth;
        imageHeight = (int)m_iPreviewHeight;
    }
    // 3.
    const QPixmap picture = CreateScaledPixmapRGB48(source, imageWidth, imageHeight, width, height);
    // 4.
    if (!requested)
        measureBorderColour(picture);
    return picture;
}

QPixmap CExposure::CreateWeightMapPixmap(int width, int height)
{
    // 1.
    int imageWidth = 0, imageHeight = 0;
    CurrentModeSize(imageWidth, imageHeight);
    const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
    const uint16_t *luminance = preview ? m_pPreviewLuminance : m_pLuminance;
    const int16_t *weights = preview ? m_pPreviewWeightMap : m_pWeightMap;
    // Without its maps the picture would show whatever was drawn last.
    if (!luminance || !weights || imageWidth <= 0 || imageHeight <= 0)
        return QPixmap();
    const bool requested = FitImageSizeToBox(width, height, imageWidth, imageHeight);
    MP_LimitImageSize(width, height, &width, &height);
    QImage picture = DisplayBufferImage(width, height);
    if (picture.isNull())
        return QPixmap();
    // 2.
    MP_ScaleLumDetailToARGB32((float)width, (float)height, (float)width, (float)imageWidth, 0.0f, 0.0f,
                              (float)imageWidth, (float)imageHeight, luminance, weights,
                              reinterpret_cast<uint32_t *>(picture.bits()));
    // 3. and 4.
    const QPixmap pixmap = ThreadSafePixmap(picture);
    if (!requested)
        measureBorderColour(pixmap);
    return pixmap;
}

QPixmap CExposure::CreateHistogramPixmap(int width, int height, bool showLuminance, bool showRed, bool showGreen,
                                         bool showBlue, bool cumulative)
{
    // 1.
    int imageWidth = 0, imageHeight = 0;
    CurrentModeSize(imageWidth, imageHeight);
    if (width < 0 && height < 0) {
        width = imageWidth;
        height = imageHeight;
    }
    // 2.
    const uint16_t *source = RuntimeOptions::Instance().m_bPreviewMode ? m_pPreviewImage : m_pImage;
    if (width < kPreviewPictureLimit || height < kPreviewPictureLimit) {
        source = m_pPreviewImage;
        imageWidth = (int)m_iPreviewWidth;
        imageHeight = (int)m_iPreviewHeight;
    }
    // 3.
    return ::CreateHistogramPixmap(source, imageWidth, imageHeight, width, height, showLuminance, showRed,
                                   showGreen, showBlue, cumulative);
}
