// A table of a natural cubic spline (second derivative 0 at both ends)
// through control points, used as a gradation curve.
#pragma once

// Fills table[0..steps] with the spline at x = xStart, xStart + (xEnd -
// xStart) / steps, ... (accumulated in float). Below xs[0] the first segment
// is extended; at and beyond the last point the value is its y. Negative
// values become 0 (no upper limit). xs ascending; callers use steps = 65535
// over 0..1. Nothing is written for steps < 0, no points or null arrays; one
// point gives its y everywhere.
void MP_CalcGradationCurve(float xStart, float xEnd, int steps, float *table, int pointCount, const float *xs,
                           const float *ys);
