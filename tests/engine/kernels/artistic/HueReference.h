// Slow references of the hue operators' colour steps, written from their
// definition: RGB to HSV with hue in degrees (a grey colour counts as a
// spread of 0.001), a hue turn and saturation offset, HSV back to RGB by the
// six sectors, and the posterise gain of a luminance.
#pragma once

#include <algorithm>
#include <cmath>

struct RefHsv
{
    float h, s, v;
};

inline RefHsv RefToHsv(float r, float g, float b)
{
    const float v = std::fmax(r, std::fmax(g, b));
    if (v == 0.0f)
        return {0.0f, 0.0f, 0.0f};
    float d = v - std::fmin(r, std::fmin(g, b));
    if (d <= 0.0f)
        d = 0.001f;
    float h = r == v ? 60.0f * (g - b) / d : (g == v ? 60.0f * ((b - r) / d + 2.0f) : 60.0f * ((r - g) / d + 4.0f));
    if (h < 0.0f)
        h += 360.0f;
    return {h, d / v, std::fmin(v, 1.0f)};
}

// The colour with its hue turned by `degrees` and saturation moved by `ds`,
// back in RGB.
inline void RefTurn(const float *rgb, float degrees, float ds, float *out)
{
    RefHsv c = RefToHsv(rgb[0], rgb[1], rgb[2]);
    c.s = std::fmin(1.0f, std::fmax(0.001f, c.s + ds));
    c.h += degrees;
    while (c.h < 0.0f)
        c.h += 360.0f;
    while (c.h >= 360.0f)
        c.h -= 360.0f;
    const int i = std::min(5, (int)(c.h / 60.0f));
    const float f = c.h / 60.0f - (float)i;
    const float p = c.v * (1.0f - c.s), q = c.v * (1.0f - f * c.s), t = c.v * (1.0f - (1.0f - f) * c.s);
    const float table[6][3] = {{c.v, t, p}, {q, c.v, p}, {p, c.v, t}, {p, q, c.v}, {t, p, c.v}, {c.v, p, q}};
    for (int k = 0; k < 3; ++k)
        out[k] = table[i][k];
}

// The posterise gain of table entry i for step q.
inline float RefPosterizeGain(int i, float q)
{
    if (i == 0)
        return 0.0f;
    const float b = (float)i / 65535.0f;
    return (b - std::fmod(b, q)) / b * 0.99f + 0.005f;
}
