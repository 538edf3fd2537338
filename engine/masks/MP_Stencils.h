// The stencil painter's engine: the search for the source spot whose
// surroundings best match a stencil's target, the soft-edged circular copies
// of a stencil list, and the edge picture that shows seams in the painter's
// preview. Positions are fractions of width and height, radii fractions of
// min(width, height). The list entries (MP_MaskEngineEntries.h) reach the
// search and the copy through the two ...Engine functions.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Return code of a search that found no source (also a target outside the image).
constexpr int MP_STENCIL_NOMATCH = -3;

// Sets byte 1 in `map` (width x height bytes) for every pixel of the disc
// around (cx, cy): dx^2 < rho^2 - dy^2 with rho = min(width, height) * r (at
// least 0.001), offsets up to int(min(width, height) * r). MP_ZEROPOINTER for
// a null map.
int MP_StencilMarkCircle(float cx, float cy, float r, int width, int height, uint8_t *map);

// Searches `image` (RGB16, width x height) for the best source centre of
// stencil `index`: rings of samples around a candidate are compared with the
// same rings around the target (x[index], y[index]); candidates whose patch
// would leave the image or overlap any stencil's target (count stencils, at
// most MP_MAX_STENCILS are read) are never chosen. `quality` below 1 searches
// a smaller copy of the image (down to 0.1 of its pixels). The rings come
// from MP_UI_SetStencilPreset. 64 interleaved column jobs run whatever the
// thread count, so every machine chooses the same source.
// MP_SUCCESS with the relative source in *sourceX, *sourceY; MP_STENCIL_NOMATCH
// (outputs -1) without a candidate, for an index outside [0, count), a target
// outside the image or a cancelled search; MP_OUTOFMEMORY (outputs -1);
// MP_ZEROPOINTER for a null argument (outputs untouched). Reports progress
// through the kernel progress mapping and stops when the engine's abort flag
// is set.
int MP_StencilFindBestMatchEngine(float quality, int count, int index, const float *x, const float *y,
                                  const float *radius, int width, int height, const uint16_t *image, float *sourceX,
                                  float *sourceY);

// For the benchmark only: with false, candidates are no longer abandoned once
// their partial sum reaches the best sum (same result, more work). On by default.
void MP_SetStencilSearchEarlyAbandon(bool on);

// Blends the disc of radius r around source centre (x2, y2) of `source` over
// the disc around target centre (x1, y1) of `target`, weight 4096 * (1 -
// (d^2 / rho^2)^2) in 12 bits (quartic edge), pixels in row order; only
// pixels whose target and source both lie inside are touched. Target and
// source may be one image. MP_ZEROPOINTER when either is null.
int MP_StencilCopyCircle(float x1, float y1, float r, float x2, float y2, int width, int height, uint16_t *target,
                         const uint16_t *source);

// Applies stencils 0..count-1 (count limited to 0..MP_MAX_STENCILS) in list
// order, skipping every stencil whose x1, y1, x2 or y2 is outside [0, 1] or
// not a number. Nothing happens when an array is null. Always MP_SUCCESS.
int MP_StencilCopyListEngine(int count, const float *x1, const float *y1, const float *radius, const float *x2,
                             const float *y2, int width, int height, uint16_t *target, const uint16_t *source);

// Turns `source` into an edge picture in `target` (may be the same image):
// the root mean square difference of each pixel's blurred grey value to its
// eight neighbours, through a curve, blended over the picture with strength
// s (0..1), then stretched by the automatic black and white point.
void MP_StencilPreviewEdges(float strength, int width, int height, const uint16_t *source, uint16_t *target);

// The automatic black and white point operator the edge preview stretches
// with (a kernel of the colour family, which the mask engine may not call
// itself): the pipeline installs it at engine start. Without one the
// preview stays unstretched.
using MP_StencilStretchFunction = int (*)(int width, int height, uint16_t *source, uint16_t *destination,
                                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
void MP_SetStencilPreviewStretch(MP_StencilStretchFunction stretch);
