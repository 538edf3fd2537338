/*
 * Maps positions on a round colour wheel to RGB and back, and paints the wheel's picture. The
 * forward mapping turns the offset from the centre into an angle for the hue and a radius that
 * sets both saturation and value. The picture builder samples this mapping on a grid, and the
 * reverse lookup searches it for the nearest colour instead of inverting the formula, so a change
 * to the forward mapping carries over to both.
 */
#include "engine/view/MP_ColorWheel.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

void MP_ColorWheelPosToRGB(float x, float y, float *r, float *g, float *b)
{
    const float xs = (x - 0.5f) * 2.0f;
    const float ys = (y - 0.5f) * 2.0f;
    const float rho = sqrtf(xs * xs + ys * ys);
    const float value = 1.0f - rho;
    if (value < 0.0f) {
        *r = *g = *b = 0.0f;
        return;
    }
    if (rho == 0.0f) {
        *r = *g = *b = 1.0f;
        return;
    }
    // +90 degrees puts red at the top; with y growing downwards the hues run
    // clockwise on screen.
    float hue = atan2f(ys, xs) * 180.0f / 3.1415927f + 90.0f;
    if (hue < 0.0f)
        hue += 360.0f;
    // Adding 360 to a tiny negative hue can round to exactly 360, which is folded back to 0 here.
    if (hue >= 360.0f)
        hue -= 360.0f;

    // Example: (0.5, 0.25) has radius 0.5 and hue 0, so value is 0.5, p and t are 0.25, and the
    // result is the muted red (0.5, 0.25, 0.25).
    const float saturation = rho;
    const float sector = floorf(hue / 60.0f);
    const float q = hue / 60.0f - sector;
    const float p = (1.0f - saturation) * value;
    const float t = (1.0f - (1.0f - q) * saturation) * value;
    const float u = (1.0f - q * saturation) * value;
    switch ((int)sector) {
    case 1: *r = u; *g = value; *b = p; break;
    case 2: *r = p; *g = value; *b = t; break;
    case 3: *r = p; *g = u; *b = value; break;
    case 4: *r = t; *g = p; *b = value; break;
    case 5: *r = value; *g = p; *b = u; break;
    default: *r = value; *g = t; *b = p; break; // 0, and 6 from rounding just below 360
    }
}

int MP_BuildColorWheelPicture()
{
    const int n = MP_COLORWHEEL_SIZE;
    for (int l = 0; l < n; ++l) {
        for (int m = 0; m < n; ++m) {
            float r, g, b;
            MP_ColorWheelPosToRGB((float)m / (float)n, (float)l / (float)n, &r, &g, &b);
            uint16_t *pixel = MP_ColorWheelImage + ((size_t)l * n + m) * 3;
            // The cast truncates, so 0.5 becomes 32767.
            pixel[0] = (uint16_t)(r * 65535.0f);
            pixel[1] = (uint16_t)(g * 65535.0f);
            pixel[2] = (uint16_t)(b * 65535.0f);
        }
    }
    return MP_SUCCESS;
}

namespace
{
// Squared distance of the wheel colour at (x, y) / 256 to (r, g, b).
float wheelDistance(int x, int y, float r, float g, float b)
{
    float wr, wg, wb;
    MP_ColorWheelPosToRGB((float)x / 256.0f, (float)y / 256.0f, &wr, &wg, &wb);
    return (wr - r) * (wr - r) + (wg - g) * (wg - g) + (wb - b) * (wb - b);
}
} // namespace

void MP_ColorWheelRGBToPos(float r, float g, float b, float *x, float *y)
{
    // 1. Coarse grid of 64 x 64 positions.
    float best = 1e8f;
    // The first finite distance replaces this start value. A NaN colour compares smaller nowhere,
    // so the centre (0.5, 0.5) comes back.
    int bx = 128, by = 128;
    for (int py = 0; py < 256; py += 4)
        for (int px = 0; px < 256; px += 4) {
            const float d = wheelDistance(px, py, r, g, b);
            if (d < best) {
                best = d;
                bx = px;
                by = py;
            }
        }
    // 2. Every position around the coarse best.
    const int cx = bx, cy = by;
    // The window is centred on the saved coarse result because bx and by move while it is
    // searched; the limits keep it inside 0..255.
    for (int py = std::max(0, cy - 4); py <= std::min(255, cy + 4); ++py)
        for (int px = std::max(0, cx - 4); px <= std::min(255, cx + 4); ++px) {
            const float d = wheelDistance(px, py, r, g, b);
            if (d < best) {
                best = d;
                bx = px;
                by = py;
            }
        }
    // 3. As fractions.
    if (x)
        *x = (float)bx / 256.0f;
    if (y)
        *y = (float)by / 256.0f;
}
