// The common driver of the two iterative tone-mapping kernels and its tonal
// mask pass.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// brilliance 1: mix share 0.25 and soft-contrast steps; else (contrast 1)
// mix share 0.4 and soft-detail steps. The progress slice's start advances by
// width / (2N) after every step. MP_OUTOFMEMORY with the destination and the
// slice untouched when a buffer cannot be had.
int MP_calcIterTonemapping(int width, int height, const uint16_t *source, uint16_t *destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int brilliance,
                           int contrast);

// Blends `image` back toward `source` by the row-5 tonal mask at the source's
// luminance, in place, in 14-bit fixed point; nothing when all six y values
// are above 0.999.
void MP_calcSplineMaskBlend(int width, int height, const uint16_t *source, uint16_t *image, const MP_Params *params);
