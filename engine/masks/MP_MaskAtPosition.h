// Masks picked at a position: every pixel that resembles the clicked one in
// colour, luminance or local detail gets a value that falls linearly from
// 65535 (the same) to 0 at the tolerance limit. The per-pixel analysis image
// behind the comparison is kept between calls, keyed by image size and kind
// only, so a hover preview costs one table look-up per pixel.
#pragma once

#include <cstdint>

// Type 1 colour, 2 luminance, 3 detail; commit flag 1 combines with the mask
// by maximum (a click), any other flag overwrites it (the hover preview).
// The chosen function's result, or -99 for another type, with nothing
// changed.
int MP_UI_CreateMaskAtPos(int type, int commit, int x, int y, int width, int height, uint16_t *mask,
                          const uint16_t *image, float tolerance);

// Mode 1 overwrites the mask, mode 0 raises it where the pick is higher.
// Tolerance 0..1. MP_SUCCESS; MP_ZEROPOINTER for a null mask or image;
// MP_NORESOLUTION for a size that is not positive; MP_OUTOFMEMORY when the
// scratch or the analysis buffer cannot be had. The mask is unchanged on
// every failure.
int MP_UI_CreateMaskAtPosFromColor(int mode, int x, int y, int width, int height, uint16_t *mask,
                                   const uint16_t *image, float tolerance);
int MP_UI_CreateMaskAtPosFromLuminance(int mode, int x, int y, int width, int height, uint16_t *mask,
                                       const uint16_t *image, float tolerance);
int MP_UI_CreateMaskAtPosFromDetail(int mode, int x, int y, int width, int height, uint16_t *mask,
                                    const uint16_t *image, float tolerance);

// The analysis buffer (RGB16, width x height) of kind 0 (the image), 1
// (colour direction) or 2 (detail strength), blurred by image size. Returned
// unchanged when size and kind match the cached one, whatever the image;
// else rebuilt from `image`, with the engine's scratch plane as the blur's
// temporary image. Null when it cannot be had.
uint16_t *MP_UI_AllocCreateMaskBuffer(int width, int height, const uint16_t *image, int kind);
// Frees the analysis buffer, so the next pick rebuilds it. The painter calls
// it whenever its image changes.
void MP_UI_ReleaseCreateMaskBuffer();

// The mean of each channel over the (2r + 1) x (2r + 1) window around (x, y)
// of an RGB16 buffer, coordinates clamped into it, integer division. Null
// outputs are skipped; a null buffer or empty size gives 0.
void MP_GetMeanRGBAtPos(int x, int y, int width, int height, const uint16_t *buffer, int r, int *red, int *green,
                        int *blue);
