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

// Renders the position picker's 250 x 250 fractal background into
// MP_PickerBackground (MP_Tables.h) with the fractal operator's default
// settings, at engine start. Returns the fractal's engine code.
int MP_RenderPickerBackground();

// Parameter row of the wax picture's and the foil's geometry sets.
constexpr int MP_RELIEF_GEOMETRY_ROW = 4;
// Wax picture: the luminance relief over the footprint of the record's half
// widths (lx, filled for a radius of at least the kernel's), lit from the
// light position; each channel times the lit brightness. Rows: 0 radius,
// 1 sharpness, 2 light position, 3 layer combo, 4 geometry sets. Source and
// destination may be one buffer (the painting operators run it in place on
// a private record). 0, or MP_OUTOFMEMORY with the destination untouched.
int MP_calcPixelWaxPaint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);
// Foil: the wax picture's lit brightness as a floor under every channel.
// Rows and codes as MP_calcPixelWaxPaint.
int MP_calcPixelPlastics(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);

// Parameter rows of the warp's mask curve and geometry sets.
constexpr int MP_WARP_MASK_ROW = 3;
constexpr int MP_WARP_GEOMETRY_ROW = 5;
// Zoom streaks towards a centre, glowing, mixed in by a luminance mask
// curve. Rows: 0 length, 1 glow, 2 centre, 3 mask curve, 4 layer combo,
// 5 geometry sets. 0, or MP_OUTOFMEMORY with the destination untouched when
// its work image cannot be had.
int MP_calcPixelWarp(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                     int destinationBytesPerPixel, MP_Params *params);
