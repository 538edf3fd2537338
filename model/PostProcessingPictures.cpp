/*
 * Turns the pixels of a post-processing slot into pixmaps for the screen. One function draws
 * either slot at its own size and also sets the shared frame colour; the other scales the
 * full-size slot and leaves that colour alone.
 */
#include "model/PostProcessingPictures.h"

#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "model/ExposurePictures.h"

namespace
{
constexpr unsigned char kPlainFrameGrey = 46;
} // namespace

QPixmap GetPostProcessingPixmap(bool withFrameColour, bool preview)
{
    const PostProcessingImage &slot = PostProcessingImageSlot(preview);
    const QImage picture = CreateScaledImageRGB48(slot.pixels, slot.width, slot.height, slot.width, slot.height);
    // A null picture has no border to average, so g_aBorderColor then keeps its former value; the
    // plain grey is set whether or not there is a picture.
    if (withFrameColour) {
        if (!picture.isNull())
            MP_GetBorderColor(picture.width(), picture.height(), reinterpret_cast<const uint32_t *>(picture.constBits()),
                              &g_aBorderColor[0], &g_aBorderColor[1], &g_aBorderColor[2]);
    } else {
        g_aBorderColor[0] = g_aBorderColor[1] = g_aBorderColor[2] = kPlainFrameGrey;
    }
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

QPixmap GetPostProcessingScaledPixmap(int width, int height, bool showLuminance, bool showRed, bool showGreen,
                                      bool showBlue, bool cumulative)
{
    const PostProcessingImage &slot = PostProcessingImageSlot(false);
    QPixmap pixmap;
    CreatePixmapRGB48(pixmap, slot.pixels, slot.width, slot.height, width, height, showLuminance, showRed, showGreen,
                      showBlue, cumulative);
    return pixmap;
}
