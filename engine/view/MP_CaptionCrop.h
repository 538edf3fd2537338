// The pixel steps of cropping a saved result and burning its subtitle in:
// the text mask sampled from the drawn subtitle, the text's bounding box,
// the darkened box behind it and the final mix of text and picture. All
// positions are crop pixels; every buffer is RGB16 unless it says otherwise.
// The soft shadow around the text is MP_MT_PaintTextShadow (MP_TextShadow.h).
#pragma once

#include <cstdint>

// Copies the cropWidth x cropHeight pixels at (left, top) of a sourceWidth
// wide image into `destination` (rows packed). The rectangle must lie inside
// the source. False, with nothing written, when the engine refused the call
// (started inside a progress report of the operation running on this
// thread) or a buffer is null.
bool MP_MT_CopyRGB16Region(const uint16_t *source, int sourceWidth, int left, int top, uint16_t *destination,
                           int cropWidth, int cropHeight);

// The text mask and its box: crop pixel (k, j) reads the raster
// (0xAARRGGBB, white text on black, `rasterStride` pixels a row) at (k, j)
// when factor is 1, else at ((int)(rw / cw * k), (int)(rh / ch * j)) in
// single precision; a raster pixel with any non-zero red, green or blue byte
// makes the mask pixel 65535 in all three channels, any other pixel 0. Every
// mask pixel is written. The smallest box (inclusive) holding the text comes
// back in the same pass; false, with the empty box minX = cropWidth,
// maxX = 0, minY = cropHeight, maxY = -1, when there is no text.
bool MP_MT_CaptionMaskFromRaster(const uint32_t *raster, int rasterWidth, int rasterHeight, int rasterStride,
                                 int factor, uint16_t *mask, int cropWidth, int cropHeight, int *minX, int *maxX,
                                 int *minY, int *maxY);

// Multiplies every channel in columns left..right-1 and rows top..bottom-1
// by 240 and shifts it right by 8 (15/16 of its value). Nothing for an
// empty box; the box must lie inside the image.
void MP_MT_DarkenBox(uint16_t *image, int width, int left, int top, int right, int bottom);

// The finished crop, in place over the mask: where the mask's first channel
// is non-zero, each channel becomes (s * 76 + t * 180) >> 8 of the picture s
// (`picture`, `pictureStride` pixels a row) and the mask t; elsewhere s.
void MP_MT_ComposeCaption(const uint16_t *picture, int pictureStride, uint16_t *maskAndResult, int width,
                          int height);
