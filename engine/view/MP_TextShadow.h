// The soft shadow painted around a subtitle before the text itself is drawn
// into a saved result.
#pragma once

#include <cstdint>

// Darkens every image pixel within 5 pixels of the text box that is not text
// itself by the share of text pixels in its 11 x 11 window (clipped to the
// mask): a pixel surrounded by text becomes black, one with no text within 5
// pixels keeps its value. `mask` is RGB16 of the crop region's size (first
// channel 0 where there is no text); mask pixel (mx, my) lies on image pixel
// (regionLeft + mx, regionTop + my). The text box and region are in image
// coordinates; the work area stops at the region's edges. Nothing is tested:
// the caller passes a mask of the region's size.
void MP_MT_PaintTextShadow(uint16_t *image, const uint16_t *mask, int imageWidth, int maskWidth, int maskHeight,
                           int textMinX, int textMaxX, int textMinY, int textMaxY, int regionLeft, int regionRight,
                           int regionTop, int regionBottom);

// The same pass under the name the result writer's crop stage knows it by.
inline void MP_MT_CropScaleImage(uint16_t *image, const uint16_t *mask, int imageWidth, int maskWidth, int maskHeight,
                                 int textMinX, int textMaxX, int textMinY, int textMaxY, int regionLeft,
                                 int regionRight, int regionTop, int regionBottom)
{
    MP_MT_PaintTextShadow(image, mask, imageWidth, maskWidth, maskHeight, textMinX, textMaxX, textMinY, textMaxY,
                          regionLeft, regionRight, regionTop, regionBottom);
}
