/*
 * Turns a parameter row into a line in fractions of the image size, measures pixel distances to it
 * and maps slider values to filter exponents.
 */
#include "engine/kernels/lens/LensKernels.h"

#include <cmath>

STiltLine MP_calcTiltLine(const MP_Params &params, int lineRow, int width, int height)
{
    const float *row = params.p[lineRow];
    STiltLine l;
    l.ax = row[0];
    l.ay = row[1];
    l.dx = row[2] - row[0];
    l.dy = row[3] - row[1];
    const float n = l.dx * l.dx + l.dy * l.dy;
    // Coinciding end points would divide by zero; with 0.001 and a zero direction, the distance
    // becomes that to the point itself.
    l.n = n <= 0.0f ? 0.001f : n;
    l.width = (float)width;
    l.height = (float)height;
    return l;
}

float MP_TiltLineDistance(const STiltLine &l, int x, int y)
{
    const float px = (float)x / l.width - l.ax;
    const float py = (float)y / l.height - l.ay;
    // Not limited to 0..1, so the line runs on past both end points.
    const float lambda = (px * l.dx + py * l.dy) / l.n;
    const float ex = px - lambda * l.dx;
    const float ey = py - lambda * l.dy;
    return std::sqrt(ex * ex + ey * ey);
}

float MP_calcTiltShiftSharpness(float p1)
{
    return p1 * 3.99f + 0.001f;
}

float MP_calcTiltShiftColour(float p2)
{
    // Both pieces meet at p2 = 0.5 with 1.25.
    return p2 < 0.5f ? 10.0f * p2 / 4.0f : 10.0f * (p2 - 0.375f);
}

float MP_calcTiltGammaExponent(float p0)
{
    const float g = (1.0f - p0) * 1.8f + 0.1f;
    return g > 1.0f ? g * g * g : g;
}
