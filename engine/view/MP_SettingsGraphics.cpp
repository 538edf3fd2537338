// Settings-window pictures: kernel shape, exposure curve, colour wheels,
// temperature strip and the interface colour field.
#include "engine/view/MP_SettingsGraphics.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/view/MP_ColorWheel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Each drawing function here fills a caller's ARGB32 buffer pixel by pixel and keeps no state
// between calls. Positions become fractions of width or height, fractions become colour channels,
// and packSettingsGraphics turns coloured channels into opaque pixels. Backgrounds are painted
// first, then figures, then axes or markers, so later steps overwrite earlier ones. The style
// field is computed by fieldColour both when it is drawn and when a colour is searched in it,
// which keeps the two directions consistent.
constexpr uint32_t kGrey = 0xFF2E2E2Eu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Channels are truncated and masked, not clamped, so callers keep them within 0..1: 0.9 is stored
// as 229, while 1.01 would become 257 and wrap to 1.
inline uint32_t packSettingsGraphics(float r, float g, float b)
{
    return 0xFF000000u | ((uint32_t)(int)(255.0f * r) & 0xFF) << 16 | ((uint32_t)(int)(255.0f * g) & 0xFF) << 8 |
           ((uint32_t)(int)(255.0f * b) & 0xFF);
}

// Writes `width` pixels per row and leaves any padding up to `stride` as it was.
void fill(uint32_t *buffer, int width, int height, int stride, uint32_t pixel)
{
    for (int y = 0; y < height; ++y)
        std::fill(buffer + (size_t)y * stride, buffer + (size_t)y * stride + width, pixel);
}

// Interface palette: seven stops over the hue, channels in 1/256.
constexpr float kStops[7][3] = {{100, 54, 54}, {100, 100, 54}, {54, 100, 54}, {54, 100, 100},
                                {54, 54, 100}, {100, 54, 100}, {100, 54, 54}};

// Colour of the style field at column k, row j.
void fieldColour(int k, int j, int width, int height, bool light, float out[3])
{
    // Runs from 0 in the top row to just under 1 in the bottom one, so the pure stop colours
    // appear only at the top.
    const float f = (float)j / (float)height;
    const float h = (float)k / (float)width * 6.0f;
    // The cap keeps s + 1 inside the seven stops. At column 150 of 600, h is 1.5, so s is 1 and u
    // is 0.5, giving (77, 100, 54) in the top row.
    const int s = std::min((int)h, 5);
    const float u = h - (float)s;
    for (int c = 0; c < 3; ++c) {
        float v = (kStops[s][c] * (1.0f - u) + kStops[s + 1][c] * u) / 256.0f * (1.0f - f) + 0.4f * f;
        // The largest value before this is 0.4, so the light variant peaks at 0.76 and cannot wrap
        // when packed.
        if (light)
            v *= 1.9f;
        out[c] = v;
    }
}
// The colour wheel over the buffer; with weights, its grey conversion.
int drawWheel(uint32_t *buffer, int width, int height, int stride, const float *weights)
{
    if (!buffer)
        return MP_ZEROPOINTER;
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            float r, g, b;
            MP_ColorWheelPosToRGB((float)j / (float)width, (float)i / (float)height, &r, &g, &b);
            // A null pointer selects the coloured wheel; otherwise all three channels take the
            // same weighted sum.
            if (weights) {
                const float v = r * weights[0] + g * weights[1] + b * weights[2];
                r = g = b = v;
            }
            buffer[(size_t)i * stride + j] = packSettingsGraphics(r, g, b);
        }
    return MP_SUCCESS;
}
} // namespace

// Solves the superellipse for x in each row: t is the row's distance from the middle as a fraction
// of the half height, and the half width follows from it. With exponent 1 on 100 x 100, row 25 has
// t = 0.5 and a half width of 50 * sqrt(0.75), cut to 43, so columns 7 to 92 turn white.
int MP_DrawQualityCurve(uint32_t *buffer, int width, int height, int stride, float exponent)
{
    if (!buffer)
        return MP_ZEROPOINTER;
    fill(buffer, width, height, stride, kGrey);
    for (int i = 0; i < height; ++i) {
        const float t = std::fabs((float)i - (float)height * 0.5f) / ((float)height * 0.5f);
        const float inner = 1.0f - std::pow(t, 2.0f / exponent);
        const float halfWidth = (float)width * 0.5f * std::pow(std::max(inner, 0.0f), exponent / 2.0f);
        // A negative exponent makes the power infinite; such rows count as empty, since converting
        // a non-finite float to int is undefined.
        const int d = std::isfinite(halfWidth) ? (int)std::min(halfWidth, (float)width) : 0;
        if (d <= 0)
            continue;
        // The span lies symmetric about the axis column: an odd width has
        // one more pixel right of it, or the right edge stays background
        // where the figure fills the width (a square at exponent 0).
        const int from = std::max(width / 2 - d, 0), to = std::min(width / 2 + d + (width & 1), width);
        std::fill(buffer + (size_t)i * stride + from, buffer + (size_t)i * stride + to, kWhite);
    }
    // The axes come last so that they also show on the grey outside the figure.
    for (int i = 0; i < height; ++i)
        buffer[(size_t)i * stride + width / 2] = kWhite;
    if (height > 0)
        std::fill(buffer + (size_t)(height / 2) * stride, buffer + (size_t)(height / 2) * stride + std::max(width - 1, 0),
                  kWhite);
    return MP_SUCCESS;
}

// Each column is filled from the curve down to the bottom. With power 2 and height 100, the column
// at x = 0.5 has level 75, so rows 75 to 99 get grey 127.
int MP_DrawOptimizeCurve(uint32_t *buffer, int width, int height, int stride, float power)
{
    if (!buffer)
        return MP_ZEROPOINTER;
    fill(buffer, width, height, stride, kGrey);
    for (int i = 0; i < width; ++i) {
        const float x = (float)i / (float)width;
        const float level = (1.0f - std::pow(x, power)) * (float)height;
        // Row 0 is the top, so a higher curve means a smaller `top`. A non-finite level, as at x =
        // 0 with a negative power, leaves the column at the background.
        const int top = std::isfinite(level) ? (int)std::clamp(level, 0.0f, (float)height) : height;
        const uint32_t g = (uint32_t)(int)(x * 255.0f);
        for (int y = top; y < height; ++y)
            buffer[(size_t)y * stride + i] = 0xFF000000u | g * 0x010101u;
    }
    return MP_SUCCESS;
}

int MP_DrawColorWheel(uint32_t *buffer, int width, int height, int stride)
{
    return drawWheel(buffer, width, height, stride, nullptr);
}

int MP_DrawColorWheelLuminance(uint32_t *buffer, int width, int height, int stride, float redWeight,
                               float greenWeight, float blueWeight)
{
    const float weights[3] = {redWeight, greenWeight, blueWeight};
    return drawWheel(buffer, width, height, stride, weights);
}

// The returned temperature uses `position` as passed, so a value above 1 extrapolates past `last`
// although the marker stays in the last column.
float MP_DrawWhiteBalanceGradient(uint32_t *buffer, int width, int height, int stride, float first, float last,
                                  float position)
{
    if (!buffer)
        return -2.0f;
    // 1. Marker column; a position too large for an int still marks the last.
    int m = -1000;
    // Negative and NaN positions fail this test and keep m at -1000, far enough out that the
    // neighbour columns m + 1 and m + 2 are not drawn either.
    if (position >= 0.0f) {
        const double column = (double)width * (double)position;
        m = column >= (double)std::numeric_limits<int>::max() ? width - 1 : (int)column;
        m = std::min(m, width - 1);
    }
    // The strip stops one step short of `last`: 100 columns from 2000 to 12000 end at 11900.
    for (int j = 0; j < width; ++j) {
        // 2. The temperature's colour.
        const float T = (float)j / (float)width * (last - first) + first;
        float c[3];
        MP_ColorTemperatureToRGB(T, &c[0], &c[1], &c[2]);
        // 3. The marker: inverted, lightened to its left, darkened to its right.
        for (float &v : c) {
            if (j == m)
                v = 1.0f - v;
            else if (j == m - 2 || j == m - 1)
                v = (v + 0.7f) * 0.5f;
            else if (j == m + 1 || j == m + 2)
                v = (v + 0.3f) * 0.5f;
        }
        const uint32_t p = packSettingsGraphics(c[0], c[1], c[2]);
        for (int i = 0; i < height; ++i)
            buffer[(size_t)i * stride + j] = p;
    }
    // 4. The temperature at the marker.
    return (last - first) * position + first;
}

int MP_DrawStyleColorField(uint32_t *buffer, int width, int height, int stride, float markerX, float markerY,
                           int light)
{
    constexpr int kOutside = 0x5F5F5F;
    if (!buffer)
        return kOutside;
    // 1. Marker position.
    const double bx = (double)width * (double)markerX, by = (double)height * (double)markerY;
    // The bound also keeps the int conversions and the later additions of 3 within range.
    const bool finite = std::isfinite(bx) && std::isfinite(by) && std::fabs(bx) < 1e9 && std::fabs(by) < 1e9;
    const int b = finite ? (int)bx : -1000000, y0 = finite ? (int)(float)by : -1000000;
    // 2. The field.
    int result = kOutside;
    for (int j = 0; j < height; ++j)
        for (int k = 0; k < width; ++k) {
            float c[3];
            fieldColour(k, j, width, height, light != 0, c);
            const uint32_t p = packSettingsGraphics(c[0], c[1], c[2]);
            buffer[(size_t)j * stride + k] = p;
            // 3. The colour under the marker, before the marker is drawn.
            if (k == b && j == y0)
                result = (int)(p & 0xFFFFFFu);
        }
    // 4. Marker: a dark one-pixel ring around a light 5 x 5 centre.
    for (int j = std::max(0, y0 - 3); j <= std::min(height - 1, y0 + 3); ++j)
        for (int k = std::max(0, b - 3); k <= std::min(width - 1, b + 3); ++k) {
            // The marker covers 7 x 7 pixels clipped to the field. One centred just outside, as
            // with markerX = 1, still shows its inner part while the result stays kOutside.
            const bool ring = std::abs(k - b) > 2 || std::abs(j - y0) > 2;
            buffer[(size_t)j * stride + k] = ring ? packSettingsGraphics(0.1f, 0.1f, 0.1f) : packSettingsGraphics(0.9f, 0.9f, 0.9f);
        }
    return result;
}

// Searches the whole field by brute force, so `light` must match the variant the colour was taken
// from.
void MP_StyleColorFieldPos(int width, int height, int colour, int light, float *x, float *y)
{
    if (!x || !y)
        return;
    // Packing scales by 255 and this divides by 256, so a picked colour returns slightly darker:
    // 100/256 is packed as 99. The search therefore looks for the nearest colour, not an equal
    // one.
    const float target[3] = {(float)((colour >> 16) & 0xFF) / 256.0f, (float)((colour >> 8) & 0xFF) / 256.0f,
                             (float)(colour & 0xFF) / 256.0f};
    // 100 exceeds any possible sum of three channel differences, so the first pixel always
    // replaces the default centre.
    float best = 100.0f, bx = 0.5f, by = 0.5f;
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            float c[3];
            fieldColour(j, i, width, height, light != 0, c);
            const float d = std::fabs(c[0] - target[0]) + std::fabs(c[1] - target[1]) + std::fabs(c[2] - target[2]);
            // The strict comparison keeps the earliest position among equal distances.
            if (d < best) {
                best = d;
                bx = (float)j / (float)width;
                by = (float)i / (float)height;
            }
        }
    *x = bx;
    *y = by;
}
