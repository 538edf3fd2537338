// Operations on the signed 16-bit planes of an exposure, above all its
// de-ghost weight map (0 neutral, negative lowers the exposure's weight in the
// merge): a round dab, a repeated box blur and a box-averaging shrink. All of
// them run on the calling thread and keep nothing between calls, so the
// alignment threads may run them for several exposures at once.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Adds a parabolic dab centred on (x, y): strength x 32767 x r^2 / radius^2
// at the centre (r = trunc(radius)), 0 at the rim of the disc of radius r.
// Strength is limited to -1..1, every sum to -32767..32767. Parts of the disc
// outside the plane are left out; a dab below radius 1 changes nothing, as
// does a missing plane or a centre, radius or strength that is not a finite
// number.
void MP_ApplyWeightBrush(int width, int height, float x, float y, int16_t *plane, float radius, float strength);

// Shrinks the source region [left, right) x [top, bottom) into a destination
// of destinationWidth x destinationHeight values (row i starts at
// i x trunc(destinationStride)). Destination pixel (i, j) is the truncated
// mean of the source box of 2 hx + 1 by 2 hy + 1 values (hx = trunc(sx / 2),
// sx = region width / destination width; hy likewise) centred on source
// column trunc(left) + trunc(j x sx), row trunc(top) + trunc(i x sy), cut at
// the source edges. A box that lies wholly outside the source gives 0.
// Nothing is written for a missing plane, a destination size not above 0, a
// stride below the destination width or a value that is not a finite number
// below 2^30.
void MP_ScalePreviewRegion(float destinationWidth, float destinationHeight, float destinationStride,
                           float sourceWidth, float sourceHeight, float left, float top, float right, float bottom,
                           const int16_t *source, int16_t *destination);
