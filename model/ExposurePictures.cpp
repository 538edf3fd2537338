#include "model/ExposurePictures.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/view/MP_DisplayConversion.h"

unsigned char g_aBorderColor[3] = {46, 46, 46};

bool FitImageSizeToBox(int &width, int &height, int imageWidth, int imageHeight)
{
    const bool requested = width > 0 || height > 0;
    if (width > 0 && height > 0 && width <= imageWidth && height <= imageHeight) {
        // Exact integer arithmetic: a floating-point ratio can land a hair
        // below a whole number and cut a pixel off.
        const int64_t boxWidth = width;
        const int64_t boxHeight = height;
        if (boxWidth * imageHeight >= imageWidth * boxHeight)
            width = static_cast<int>(boxHeight * imageWidth / imageHeight);
        else
            height = static_cast<int>(boxWidth * imageHeight / imageWidth);
    } else {
        width = imageWidth;
        height = imageHeight;
    }
    return requested;
}

QImage CreateScaledImageRGB48(const uint16_t *image, int imageWidth, int imageHeight, int pictureWidth,
                              int pictureHeight)
{
    if (image == nullptr || imageWidth <= 0 || imageHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0)
        return QImage();
    MP_LimitImageSize(pictureWidth, pictureHeight, &pictureWidth, &pictureHeight);
    QImage picture(pictureWidth, pictureHeight, QImage::Format_ARGB32);
    if (picture.isNull())
        return QImage();
    // The display gamma applies only while the options store's "gamma/view"
    // is checked; it is unchecked by default and the options store does not
    // exist yet, so pictures are drawn without it.
    constexpr int kGammaDisplay = 0;
    MP_ScaleRGB16ToARGB32(static_cast<float>(pictureWidth), static_cast<float>(pictureHeight),
                          static_cast<float>(picture.bytesPerLine() / 4), static_cast<float>(imageWidth), 0.0f,
                          0.0f, static_cast<float>(imageWidth), static_cast<float>(imageHeight), image,
                          reinterpret_cast<uint32_t *>(picture.bits()), kGammaDisplay);
    return picture;
}

QPixmap CreateScaledPixmapRGB48(const uint16_t *image, int imageWidth, int imageHeight, int pictureWidth,
                                int pictureHeight)
{
    const QImage picture = CreateScaledImageRGB48(image, imageWidth, imageHeight, pictureWidth, pictureHeight);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

void CreatePixmapRGB48(QPixmap &pixmap, const uint16_t *image, int imageWidth, int imageHeight, int pictureWidth,
                       int pictureHeight, bool showLuminance, bool showRed, bool showGreen, bool showBlue,
                       bool cumulative)
{
    QImage picture = CreateScaledImageRGB48(image, imageWidth, imageHeight, pictureWidth, pictureHeight);
    if (picture.isNull()) {
        pixmap = QPixmap();
        return;
    }
    const uint32_t keep = 0xFF000000u | (showRed ? 0x00FF0000u : 0u) | (showGreen ? 0x0000FF00u : 0u) |
                          (showBlue ? 0x000000FFu : 0u);
    if (keep != 0xFFFFFFFFu) {
        for (int y = 0; y < picture.height(); ++y) {
            uint32_t *row = reinterpret_cast<uint32_t *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                row[x] &= keep;
        }
    }
    pixmap = QPixmap::fromImage(picture);
}
