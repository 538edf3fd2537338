/*
 * Turns 16-bit RGB images into scaled pictures and histogram graphics for display, by two paths.
 * One limits the size, wraps the shared display buffer as an image, draws into it and copies the
 * result into a pixmap before the buffer is used again. The other draws into an image that owns
 * its pixels, which the channel toggles then mask, so it leaves the display buffer alone. Bad
 * input or a failed allocation travels through both as a null image or pixmap.
 */
#include "model/ExposurePictures.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/view/MP_DisplayConversion.h"
#include "engine/view/MP_Histogram.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/Options.h"
#include "model/IExposure.h"

#include <algorithm>

// Starts at the histogram's grey; a histogram sets it again, and an exposure picture drawn without
// a requested box replaces it with a measured colour.
unsigned char g_aBorderColor[3] = {46, 46, 46};

namespace
{
// The histogram's background grey, shown around the graphic as well.
constexpr unsigned char kHistogramBorderGrey = 46;

// The display gamma is a viewing aid of exposure editing, switched in the
// options.
int gammaDisplay()
{
    return IOptions::Get().Bool(QStringLiteral("gamma/view")) && MP_UI_GetExposureEditMode() != 0 ? 1 : 0;
}

// Takes the picture by reference because bits() on a shared QImage copy would detach, and the
// drawing would land in the copy. Callers must have ruled out null images and empty sizes.
void scaleInto(const uint16_t *image, int imageWidth, int imageHeight, QImage &picture)
{
    // The row stride is passed in pixels, hence bytesPerLine() divided by the 4 bytes of an ARGB32
    // pixel.
    MP_ScaleRGB16ToARGB32(static_cast<float>(picture.width()), static_cast<float>(picture.height()),
                          static_cast<float>(picture.bytesPerLine() / 4), static_cast<float>(imageWidth), 0.0f,
                          0.0f, static_cast<float>(imageWidth), static_cast<float>(imageHeight), image,
                          reinterpret_cast<uint32_t *>(picture.bits()), gammaDisplay());
}
} // namespace

QImage DisplayBufferImage(int width, int height)
{
    // Must precede the casts below, which would turn a negative side into a huge unsigned one.
    if (width <= 0 || height <= 0)
        return QImage();
    // A picture larger than every exposure (a post-processing result, a
    // histogram of another image) must not run past the buffer's end.
    if (!IExposure::EnsureDisplayBuffer(static_cast<uint64_t>(width) * static_cast<uint64_t>(height)))
        return QImage();
    // QImage does not take ownership of this memory, so the result must not outlive the buffer.
    return QImage(reinterpret_cast<uchar *>(IExposure::DisplayBuffer()), width, height, width * 4,
                  QImage::Format_ARGB32);
}

QPixmap ThreadSafePixmap(const QImage &picture)
{
    if (picture.isNull())
        return QPixmap();
    // The pixmap is a copy: the display buffer may be drawn over at once.
    return SThreadSafePixmap(&picture).Pixmap();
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
    scaleInto(image, imageWidth, imageHeight, picture);
    return picture;
}

QPixmap CreateScaledPixmapRGB48(const uint16_t *image, int imageWidth, int imageHeight, int pictureWidth,
                                int pictureHeight)
{
    if (image == nullptr || imageWidth <= 0 || imageHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0)
        return QPixmap();
    // 1.
    MP_LimitImageSize(pictureWidth, pictureHeight, &pictureWidth, &pictureHeight);
    // Requested only after the limit, so the buffer grows to the size really drawn.
    QImage picture = DisplayBufferImage(pictureWidth, pictureHeight);
    if (picture.isNull())
        return QPixmap();
    // 2. and 3.
    scaleInto(image, imageWidth, imageHeight, picture);
    // 4.
    return ThreadSafePixmap(picture);
}

QPixmap CreateHistogramPixmap(const uint16_t *image, int imageWidth, int imageHeight, int pictureWidth,
                              int pictureHeight, bool showLuminance, bool showRed, bool showGreen, bool showBlue,
                              bool cumulative)
{
    // The picture size is left unchecked here because negative values are valid requests.
    if (image == nullptr || imageWidth <= 0 || imageHeight <= 0)
        return QPixmap();
    // 1. Compared unsigned: a negative request takes the image's size.
    pictureWidth = static_cast<int>(std::min(static_cast<unsigned>(pictureWidth), static_cast<unsigned>(imageWidth)));
    // With an image 4000 high, -1 becomes 4294967295 and gives 4000, 9000 is cut to 4000 and 600
    // stays. Each side is limited alone, so proportions may change.
    pictureHeight =
        static_cast<int>(std::min(static_cast<unsigned>(pictureHeight), static_cast<unsigned>(imageHeight)));
    MP_LimitImageSize(pictureWidth, pictureHeight, &pictureWidth, &pictureHeight);
    QImage picture = DisplayBufferImage(pictureWidth, pictureHeight);
    if (picture.isNull())
        return QPixmap();
    // 2.
    MP_DrawHistogram(image, reinterpret_cast<uint32_t *>(picture.bits()), pictureWidth, imageWidth, imageHeight,
                     pictureWidth, pictureHeight, showLuminance, showRed, showGreen, showBlue, cumulative, 1);
    // 3.
    g_aBorderColor[0] = g_aBorderColor[1] = g_aBorderColor[2] = kHistogramBorderGrey;
    // 4.
    return ThreadSafePixmap(picture);
}

void CreatePixmapRGB48(QPixmap &pixmap, const uint16_t *image, int imageWidth, int imageHeight, int pictureWidth,
                       int pictureHeight, bool showLuminance, bool showRed, bool showGreen, bool showBlue,
                       bool cumulative)
{
    QImage picture = CreateScaledImageRGB48(image, imageWidth, imageHeight, pictureWidth, pictureHeight);
    if (picture.isNull()) {
        // Clears the caller's pixmap so that no earlier picture stays in it.
        pixmap = QPixmap();
        return;
    }
    // Alpha is always kept. With only red off the mask is 0xFF00FFFF; with all three on it is
    // 0xFFFFFFFF and the loop is skipped.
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
