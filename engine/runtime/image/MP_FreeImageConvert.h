// Banded conversions between FreeImage bitmaps and the engine's buffers.
// FreeImage keeps rows bottom-up, the engine top-down: engine row y is scan
// line height - 1 - y in every conversion here. `pitch` is the bitmap's row
// pitch in bytes (FreeImage_GetPitch). Callers pass valid bitmaps of the
// stated kind and at least width x height pixels; nothing happens for a null
// bitmap or buffer or an empty size.
#pragma once

#include <cstdint>

struct FIBITMAP;

// 48-bit RGB (16-bit red, green, blue) scan lines copied unchanged.
void MP_MT_FreeImageRGB16toRGB16(int width, int height, FIBITMAP *bitmap, int pitch, uint16_t *destination);
// 24- or 32-bit (blue, green, red [, alpha] bytes): each byte * 256.
void MP_MT_FreeImageBitmapToRGB16(int width, int height, FIBITMAP *bitmap, int pitch, uint16_t *destination);
// Float RGB, mapped from its own minimum..maximum to 0..65535 with the
// exponent 1 / (gamma + add), where add = ln(ln(max - min) + 1) for ranges
// above 1, else 0. Clears negative components in the bitmap itself; values
// that are not finite take no part in the minimum and maximum.
void MP_MT_FreeImageRGBFtoRGB16(int width, int height, FIBITMAP *bitmap, int pitch, uint16_t *destination);
// RGB16 -> float RGB as (v / 65535)^gamma.
void MP_MT_RGB16toFreeImageRGBF(int width, int height, FIBITMAP *bitmap, const uint16_t *source);
// Float RGB -> float RGB as v^gamma.
void MP_MT_FloatToFreeImageRGBF(int width, int height, FIBITMAP *bitmap, const float *source);
