// Soft local-contrast steps on buffers the caller owns: each compares every
// pixel's luminance with a heavily blurred 15-bit luminance plane (its
// surroundings), turns that into one gain per pixel and multiplies the three
// channels by it, weighted by the "Maskierung" curve of row 2. Rows: 0
// smoothing, 1 strength, 2 curve, 3 layer method and opacity, 4 geometry sets.
// The iterative tone mapping runs them in place on its work image.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

constexpr int MP_SOFT_CURVE_ROW = 2;
constexpr int MP_SOFT_LAYER_ROW = 3;
constexpr int MP_SOFT_GEOMETRY_ROW = 4;

// Soft contrast, S = 8 p[1][0] - 4, in place on `image` (`source` is not
// read). `plane` (width x height) and `weights` (width x height x 3) are
// required, else -1 at once; `temporary` (width x height) serves the blur,
// and without it the plane stays unblurred. Allocates nothing. MP_OUTOFMEMORY
// with the image unwritten when the geometry tables, the pre-smoothing or
// the blur fail.
int MP_calcPixelSoftContrastIter(int width, int height, const uint16_t *source, uint16_t *image,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                                 uint16_t *plane, uint16_t *weights, uint16_t *temporary);
// Soft detail, S = 2 p[1][0] - 1, likewise; all three buffers are required,
// else the full progress is reported and -1 returned.
int MP_calcPixelSoftDetailIter(int width, int height, const uint16_t *source, uint16_t *image,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                               uint16_t *plane, uint16_t *weights, uint16_t *temporary);
