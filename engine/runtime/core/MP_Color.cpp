/*
 * Converts single colours between RGB, HSV and HSL and rates how closely an HSV colour resembles
 * skin, sky or grass. The HSV pair forwards to the inline versions in the header, so both forms
 * give one result. The three weights share a scheme: a hue window that widens with d, factors for
 * saturation and value, and a final power that lifts weak matches as d grows.
 */
#include "engine/runtime/core/MP_Color.h"

#include "engine/runtime/core/MP_Math.h"

#include <cmath>
#include <utility>

void MP_RGBtoHSV(float r, float g, float b, float *h, float *s, float *v)
{
    MP_RGBtoHSVInline(r, g, b, *h, *s, *v);
}

void MP_HSVtoRGB(float h, float s, float v, float *r, float *g, float *b)
{
    MP_HSVtoRGBInline(h, s, v, *r, *g, *b);
}

void MP_RGBtoHSL(float r, float g, float b, float *h, float *s, float *l)
{
    const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    *l = (mx + mn) / 2.0f;
    // Grey has no hue, and d would be zero in the divisions below.
    if (mx == mn) {
        *h = *s = 0.0f;
        return;
    }
    const float d = mx - mn;
    *s = *l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    // The sector of the largest channel, in sixths of the circle: (1, 0.5, 0) gives 0.5 / 1 = 0.5,
    // so h is about 0.083. The added 6 keeps reds that lean to blue from going negative.
    float hue;
    if (r == mx)
        hue = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (g == mx)
        hue = (b - r) / d + 2.0f;
    else
        hue = (r - g) / d + 4.0f;
    *h = hue / 6.0f;
}

float MP_hue2rgb(float p, float q, float t)
{
    // Wraps once only, so t must lie within -1..2; the thirds added in MP_HSLtoRGB stay inside
    // that for h in 0..1.
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 1.0f / 2.0f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

void MP_HSLtoRGB(float h, float s, float l, float *r, float *g, float *b)
{
    if (s == 0.0f) {
        *r = *g = *b = l;
        return;
    }
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    // p and q lie equally far from l: l = 0.25 and s = 0.5 give q = 0.375 and p = 0.125.
    const float p = 2.0f * l - q;
    *r = MP_hue2rgb(p, q, h + 1.0f / 3.0f);
    *g = MP_hue2rgb(p, q, h);
    *b = MP_hue2rgb(p, q, h - 1.0f / 3.0f);
}

void MP_GetLuminancePreset(int preset, float *red, float *green, float *blue)
{
    float w[3];
    switch (preset) {
    case 1: w[0] = 0.3333f; w[1] = 0.3333f; w[2] = 0.3333f; break; // equal
    case 2: w[0] = 0.2125f; w[1] = 0.7154f; w[2] = 0.0721f; break; // linear-light primaries
    case 3: w[0] = 0.299f; w[1] = 0.587f; w[2] = 0.114f; break;    // video luma
    default: return;
    }
    if (red)
        *red = w[0];
    if (green)
        *green = w[1];
    if (blue)
        *blue = w[2];
}

float MP_calcSkinWeight(float h, float s, float v, float d)
{
    // Skin hues sit just below orange; the 0.03 shift moves reddish skin that
    // wraps past 1 into the window.
    float hs = h + 0.03f;
    if (hs >= 1.0f)
        hs -= 1.0f;
    const float w = (0.5f * d + 0.5f) * 0.113f;
    if (hs < 0.113f - w || hs > 0.113f + w)
        return 0.0f;
    float f = 1.0f - fabsf(0.113f - hs) / w;
    if (s < 0.35f)
        f = f * MP_Sqrt(1.0f - fabsf(0.35f - s) / 0.35f);
    else
        f = f * (1.0f - fabsf(0.35f - s) / 0.65f);
    if (v < 0.6f)
        f = f * (1.0f - fabsf(0.6f - v) / 0.6f);
    // The exponent falls from 1 at d = 0 to 0.15 at d = 1, so f = 0.5 stays 0.5 or rises to about
    // 0.90.
    return MP_Pow(f, (1.0f - d) * 0.85f + 0.15f);
}

float MP_calcSkyWeight(float h, float s, float v, float d)
{
    const float w = (0.5f * d + 0.5f) * 0.125f;
    if (h < 0.6f - w || h > 0.6f + w)
        return 0.0f;
    float f = 1.0f - fabsf(0.6f - h) / w;
    if (s < 0.7f)
        f = f * (1.0f - fabsf(0.7f - s) / 0.7f);
    else
        f = f * MP_Sqrt(1.0f - fabsf(0.7f - s) / 0.3f);
    float base = 0.0f;
    if (v >= 0.1f) {
        base = (v - 0.1f) * f / 0.9f;
        // The extra darkening reaches 1 at v = 0.45, so the curve has no jump there; at v = 0.275
        // it is 0.25.
        if (v < 0.45f) {
            const float dark = (v - 0.1f) / 0.35f;
            base = base * (dark * dark);
        }
    }
    return MP_Pow(base, (1.0f - d) * 0.8f + 0.2f);
}

float MP_calcGrassWeight(float h, float s, float v, float d)
{
    const float w = (0.5f * d + 0.5f) * 0.173f;
    if (h < 0.31f - w || h > 0.31f + w)
        return 0.0f;
    float base = 0.0f;
    if (s > 0.025f)
        base = (1.0f - fabsf(0.31f - h) / w) * MP_Sqrt((s - 0.025f) / 0.975f);
    if (v > 0.03f)
        base = base * MP_Pow((v - 0.03f) / 0.97f, 0.25f);
    else
        base = 0.0f;
    return MP_Pow(base, (1.0f - d) * 0.8f + 0.2f);
}
