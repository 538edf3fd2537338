// Display conversion: every work image reaches the screen through these
// functions. RGB16 (three 16-bit channels per pixel) becomes ARGB32
// (0xAARRGGBB in one uint32, alpha 0xFF) by keeping the high byte of each
// channel: truncation, never rounding. A null buffer or an empty size writes
// nothing. The banded members (MP_MT_) are engine operations: started inside
// a progress report of the operation running on this thread they are
// refused, write nothing and answer false, as they do for a null buffer.
#pragma once

#include <cstdint>

// Whole image, rows packed on both sides; bands = engine thread count.
bool MP_MT_RGB16toARGB32(int width, int height, const uint16_t *source, uint32_t *destination);

// Top-left width x height pixels of a source with rows of `sourceRowLength`
// pixels into packed 8-bit RGB (3 bytes per pixel). Small images get fewer
// bands (MP_RGB16toRGB8BandCount). A row length shorter than the width is
// refused.
bool MP_MT_RGB16toRGB8(int width, int height, int sourceRowLength, const uint16_t *source, uint8_t *destination);

// Number of bands MP_MT_RGB16toRGB8 cuts a width x height image into at the
// current engine thread count.
int MP_RGB16toRGB8BandCount(int width, int height);

// Nearest-neighbour scaling of the source rectangle (x0, y0)-(x1, y1) into
// destinationWidth x destinationHeight pixels, rows `destinationRowLength`
// apart; source rows are `sourceRowLength` pixels. Sizes are floats because
// the callers compute them so. The rectangle must lie inside the source: it
// is not clamped; a size or coordinate that is not finite or not below 1e8
// is refused (nothing written). With the engine's show-limits flag set the picture is the
// false-colour clipping view; otherwise a non-zero `gammaDisplay` maps every
// channel through the engine gamma. Runs on the calling thread.
void MP_ScaleRGB16ToARGB32(float destinationWidth, float destinationHeight, float destinationRowLength,
                           float sourceRowLength, float x0, float y0, float x1, float y1, const uint16_t *source,
                           uint32_t *destination, int gammaDisplay);

// The grey picture of an exposure's merge weight: luminance plus twice the
// contrast-table value of the signed weight, high byte, clamped to 0..255.
// Reads MP_ContrastLut as it stands; same coordinates as the scaled
// conversion above.
void MP_ScaleLumDetailToARGB32(float destinationWidth, float destinationHeight, float destinationRowLength,
                               float sourceRowLength, float x0, float y0, float x1, float y1,
                               const uint16_t *luminance, const int16_t *weight, uint32_t *destination);

// Entry `value` (0..65535) of the display's gamma curve:
// (int)(powf(value / 65535, gamma) * 65535).
int MP_GammaCurveValue(int value, float gamma);
