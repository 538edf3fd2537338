// Drivers of the painting and drawing operators (paint unit). Each takes the
// whole image, RGB16 source and destination (which may be one buffer), their
// bytes per pixel and the operator's parameter record, and returns an engine
// code.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter row of the light drawing's geometry sets.
constexpr int MP_LIGHTPAINT_GEOMETRY_ROW = 6;
// Light drawing: the source colour kept where the grey image has a strong
// gradient (threshold row 1), accumulated over 1 .. 10 progressively blurred
// copies (row 3) into glowing strokes of intensity row 0, their saturation
// moved by row 2 and the source mixed back by row 4; row 5 the layer combo, 6
// the geometry sets (rewritten in place). 0, or MP_OUTOFMEMORY with the
// destination untouched when a work image, the halo blur's memory or the
// geometry tables cannot be had.
int MP_calcPixelLightPaint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
