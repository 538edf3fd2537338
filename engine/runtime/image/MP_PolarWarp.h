// Polar warp of an RGB16 image: rotation and a radius-dependent twist about a
// centre, with a zoom.
#pragma once

#include <cstdint>

// rotation in turns (0.75 = none), twist 0..1 (0.5 = none), scale (0 = none;
// the radius is divided by scale + 1), centre as fractions of width and
// height. wrap != 0 reads the source wrapped around its edges; otherwise
// points outside it are black. Source and destination may be the same image.
// Overwrites MP_SharedLut. Returns MP_SUCCESS, MP_OUTOFMEMORY (destination
// unchanged) or MP_ZEROPOINTER for a missing buffer.
int MP_MT_PolarWarp(int width, int height, const uint16_t *source, uint16_t *destination, float rotation,
                    float twist, float scale, float centreX, float centreY, int wrap);
