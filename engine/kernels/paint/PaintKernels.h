// Drivers of the painting and drawing operators (paint unit). Each takes the
// whole image, RGB16 source and destination (which may be one buffer), their
// bytes per pixel and the operator's parameter record, and returns an engine
// code: MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows of the oil painting.
constexpr int MP_OILPAINT_COMBO_ROW = 1;
constexpr int MP_OILPAINT_GEOMETRY_ROW = 2;
// Oil painting: each pixel becomes the mean of its window (radius row 0, on
// the loop-step grid) unless its window is a balanced edge, more than a
// quarter and less than three quarters of it darker than the pixel: there it
// stays sharp. Row 1 the layer combo, 2 the geometry sets.
int MP_calcPixelOilpaint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);

// Parameter rows of both pencil drawings.
constexpr int MP_PENCIL_MASK_ROW = 2;
constexpr int MP_PENCIL_COMBO_ROW = 3;
constexpr int MP_PENCIL_GEOMETRY_ROW = 4;
// Pencil drawing: dark lines where the luminance changes within a window of
// radius max(2, 25 previewscalingfactor unit_kernel_multiplier), white
// elsewhere, faded in by the masking curve of row 2 at the pixel's
// luminance. Row 0 the line width (the difference exponent), 1 the line
// hardness, 3 the layer combo, 4 the geometry sets.
int MP_calcPixelPencilPaint(int width, int height, uint16_t *source, uint16_t *destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Colour pencil drawing: the same lines in the pixel's own colour, white
// elsewhere; the same rows.
int MP_calcPixelColorPencilPaint(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Parameter rows of the comic style.
constexpr int MP_COMIC_INK_ROW = 4;
constexpr int MP_COMIC_COMBO_ROW = 5;
constexpr int MP_COMIC_GEOMETRY_ROW = 6;
// Comic style: the window mean (radius row 0, every second row and column),
// solarised by row 2 and lifted by a log curve, with edges (line width row 1)
// drawn in the ink colour of row 4 and the brightness posterised in the
// steps of row 3. Row 5 the layer combo, 6 the geometry sets.
int MP_calcPixelComicPaint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
