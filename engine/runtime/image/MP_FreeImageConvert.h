// Banded conversions between FreeImage bitmaps and the engine's buffers.
// FreeImage keeps rows bottom-up, the engine top-down: engine row y is scan
// line height - 1 - y in every conversion here. `pitch` is the bitmap's row
// pitch in bytes (FreeImage_GetPitch).
// Each returns MP_SUCCESS, MP_ZEROPOINTER for a null bitmap or buffer (or a
// bitmap without pixels), MP_EMPTYSIZE for width or height <= 0, and
// MP_WRONGFORMAT when the bitmap's type or bits per pixel is not the stated
// kind, it holds fewer than width x height pixels or `pitch` would reach past
// its rows, and MP_NESTEDRUN when the engine refused the call (started
// inside a progress report of the operation running on this thread);
// nothing is read or written on a refusal.
#pragma once

#include <cstdint>

struct FIBITMAP;

// FIT_RGB16 (48-bit) scan lines copied unchanged.
int MP_MT_FreeImageRGB16toRGB16(int width, int height, FIBITMAP *bitmap, int pitch, uint16_t *destination);
// FIT_BITMAP of 24 or 32 bits (blue, green, red [, alpha] bytes): each byte * 256.
int MP_MT_FreeImageBitmapToRGB16(int width, int height, FIBITMAP *bitmap, int pitch, uint16_t *destination);
// FIT_RGBF, mapped from its own minimum..maximum to 0..65535 with the
// exponent 1 / (gamma + add), where add = ln(ln(max - min) + 1) for ranges
// above 1, else 0. Clears negative components in the bitmap itself; values
// that are not finite take no part in the minimum and maximum.
int MP_MT_FreeImageRGBFtoRGB16(int width, int height, FIBITMAP *bitmap, int pitch, uint16_t *destination);
// RGB16 -> 24-bit FIT_BITMAP by the high byte of each channel (stored blue,
// green, red), engine rows [firstRow, endRow) only, so that a writer can
// report progress between slices; rows outside 0..height are skipped.
int MP_MT_RGB16toFreeImageBitmap(int width, int height, FIBITMAP *bitmap, const uint16_t *source, int firstRow,
                                 int endRow);
// RGB16 -> FIT_RGB16 copied unchanged, engine rows [firstRow, endRow).
int MP_MT_RGB16toFreeImageRGB16(int width, int height, FIBITMAP *bitmap, const uint16_t *source, int firstRow,
                                int endRow);
// RGB16 -> FIT_RGBF as (v / 65535)^gamma.
int MP_MT_RGB16toFreeImageRGBF(int width, int height, FIBITMAP *bitmap, const uint16_t *source);
// Float RGB -> FIT_RGBF as v^gamma.
int MP_MT_FloatToFreeImageRGBF(int width, int height, FIBITMAP *bitmap, const float *source);
