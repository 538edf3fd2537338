// Drivers of the artistic operators (art unit). Each takes the whole image,
// RGB16 source and destination (which may be one buffer), their bytes per
// pixel and the operator's parameter record, and returns an engine code.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter row of the Mandelbrot operator's geometry sets.
constexpr int MP_MANDELBROT_GEOMETRY_ROW = 9;
// Escape-time rendering of the Mandelbrot set, tinted; rows 0-7 the fractal,
// 8 the layer combo, 9 the geometry sets (rewritten in place). 0, or
// MP_OUTOFMEMORY with the destination untouched when the geometry tables
// cannot be had.
int MP_calcPixelMandelbrot(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the underwater look's geometry sets.
constexpr int MP_UNDERWATER_GEOMETRY_ROW = 2;
// Underwater look: red, green and blue absorbed in turn with the water depth
// (row 0), more toward the bottom; row 1 the layer combo, 2 the geometry sets
// (rewritten in place). 0, or MP_OUTOFMEMORY with the destination untouched
// when the geometry tables cannot be had.
int MP_calcPixelUnderWater(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the sixteen-colour look's geometry sets.
constexpr int MP_C64_GEOMETRY_ROW = 2;
// Sixteen-colour look: cells of e x 2e pixels (e = 1 .. 10 from row 0), each
// in the nearest of sixteen fixed colours; row 1 the layer combo, 2 the
// geometry sets (rewritten in place). 0, or MP_OUTOFMEMORY with the
// destination untouched when the geometry tables cannot be had.
int MP_calcPixelC64(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                    int destinationBytesPerPixel, MP_Params *params);

// Renders the position picker's 250 x 250 fractal background into
// MP_PickerBackground (MP_Tables.h) with the fractal operator's default
// settings, at engine start. Returns the fractal's engine code.
int MP_RenderPickerBackground();
