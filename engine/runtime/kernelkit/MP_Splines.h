// The engine's six-point cubic spline: the tonal curve of many operators. The
// user edits six points; the first and last x are fixed just outside 0..1
// (-0.01 and 1.01), so x1 and x6 are accepted and ignored.
#pragma once

#include "engine/runtime/core/MP_Params.h"

// The curve at x. Six equal y values return y1 at once (unclamped); otherwise
// the result is clamped to 0..1 only when `clamp` is non-zero.
float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                     float y3, float y4, float y5, float y6, int clamp);

// Stores knots and coefficients for the device kernels: xp = (-0.02, -0.01,
// x2..x5, 1.01), a = (0, y1..y6), b/c/d of segments 1..5 with index 0 and 6 = 0.
void MP_calcSplineCoefficients(float x2, float x3, float x4, float x5, float x6, float y1, float y2, float y3,
                               float y4, float y5, float y6, MP_Params *out);

// Fills table[first .. end - 1] with the curve at i / 65535, clamped to 0..1.
// Band jobs call it for their own range of a shared table. Returns 0.
int MP_calcSplineTable(int first, int end, float *table, float x1, float x2, float x3, float x4, float x5,
                       float x6, float y1, float y2, float y3, float y4, float y5, float y6);
