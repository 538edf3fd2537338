// Drivers of the colour and exposure kernels. Each takes the whole image:
// RGB16 source and destination (which may be one buffer), their bytes per
// pixel (6) and the operator's parameter record, whose geometry row it
// prepares in place. Returns an engine code.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows that the kernel registry names as well.
constexpr int MP_NEGATIVE_GEOMETRY_ROW = 1;
constexpr int MP_SEPIA_MASK_ROW = 0;
constexpr int MP_SEPIA_GEOMETRY_ROW = 3;
constexpr int MP_COLOREXCHANGE_GEOMETRY_ROW = 4;

// Inverts every channel. Row 0 layer combo, 1 geometry. Always MP_SUCCESS
// unless the geometry tables cannot be had.
int MP_calcPixelNegative(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);
// Tones the image with a colour where a luminance mask allows it. Row 0 mask
// spline, 1 tone colour, 2 layer combo, 3 geometry.
int MP_calcPixelSepia(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params);
// Mixes red with green, then red with blue, then green with blue. Rows 0-2
// the three mixing fractions, 3 layer combo, 4 geometry.
int MP_calcPixelColorExchange(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
