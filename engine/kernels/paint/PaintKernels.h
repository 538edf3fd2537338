// Drivers of the paint operators (paint unit). Each takes the whole image,
// RGB16 source and destination (which may be one buffer), their bytes per
// pixel and the operator's parameter record, and returns an engine code.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter row of the brush drawing's geometry sets.
constexpr int MP_PAINTING_GEOMETRY_ROW = 3;
// Brush drawing: regions grown ring by ring from the centre, each by the
// colour distance to its seed with a tolerance (row 1) that shrinks along the
// growth path of at most N steps (row 0 and the preview scale), painted in
// their mean colour; row 2 the layer combo, 3 the geometry sets (rewritten in
// place). 0, or MP_OUTOFMEMORY with the destination untouched.
int MP_calcPixelPainting(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);

// Parameter row of the baroque painting's geometry sets.
constexpr int MP_OELBILD_GEOMETRY_ROW = 5;
// Baroque painting: regions grown over the grey plane by the grey step from
// pixel to pixel (row 2), darker neighbours first, at most N levels deep (row
// 1), painted in their mean colour and embossed by the wax relief (radius row
// 0, light row 3); row 4 the layer combo, 5 the geometry sets (rewritten in
// place). 0, or MP_OUTOFMEMORY with the destination untouched.
int MP_calcPixelOelbild(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);

// Parameter row of both brush stroke painters' geometry sets, and their
// brush texture slots (RGB16; the green channel's high byte is the coverage).
constexpr int MP_PAINTBRUSH_GEOMETRY_ROW = 8;
constexpr int MP_PAINTBRUSH_FIRST_SLOT = 440;
constexpr int MP_PAINTBRUSH_LAST_SLOT = 471;
constexpr int MP_AQUAPAINTBRUSH_FIRST_SLOT = 770;
constexpr int MP_AQUAPAINTBRUSH_LAST_SLOT = 785;
// Brush strokes: layers (row 1) of brush stamps (texture row 0, size row 2,
// paint opacity row 3, random stream row 4) from large to small over a copy
// of the source, each filled with the source's mean colour under it, then
// the wax relief (strength row 5, light row 6); row 7 the layer combo, 8 the
// geometry sets (rewritten in place). 0, or MP_OUTOFMEMORY with the
// destination untouched (no brush texture among others).
int MP_calcPixelPaintbrush(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// Watercolour brush strokes on white paper: large stamps where the picture
// has little detail, small ones where it has much. Rows: 0 texture, 1 layers,
// 2 paint opacity, 3 detail, 4 fineness, 5 smoothing of the detail bands, 6
// random stream, 7 layer combo, 8 geometry sets (rewritten in place). Codes
// as the brush strokes.
int MP_calcPixelAquaPaintbrush(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
