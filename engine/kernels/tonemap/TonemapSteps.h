// The kernel steps of the single-gain tone-mapping kernels, one pixel at a
// time: each kernel's three workers call its step lane by lane, so the
// formula exists once and can be checked on its own. Inputs as the workers
// see them (STonemapPixels): l0 and L0 the pixel's luminance (0..1 and 16
// bit), m the local mean luminance, g the local mean absolute difference, D
// the local signed mean difference (positive where the pixel is brighter than
// its window), c0b the tone-compressed colour, s the kernel's strength value.
// All single precision, evaluated in the grouping the formulas give.
#pragma once

#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

// Exponential mean: ((u + l0) 0.75 / m)^(1.5 u) with u = 0.999 s; 1 for an
// all-black window (m <= 0), where the base would be undefined.
inline float MP_TMmeanexpGain(float s, float l0, float m)
{
    if (m <= 0.0f)
        return 1.0f;
    const float u = s * 0.999f;
    return powf((u + l0) * 0.75f / m, u * 1.5f);
}

// Intensity curve, per channel: (c0b q)^(1.5 - l0) with q = (0.4 s + 0.1)
// 1.5 / l0 (0 at black, so the base never divides by zero).
inline void MP_TMintenseStep(float s, float l0, const float c0b[3], float ce[3])
{
    const float q = l0 > 0.0f ? (s * 0.4f + 0.1f) / l0 * 1.5f : 0.0f;
    for (int c = 0; c < 3; ++c)
        ce[c] = powf(c0b[c] * q, 1.5f - l0);
}

inline float MP_TMcolourLength(const float c0b[3])
{
    return sqrtf(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);
}

// Gradient luminance: the unit-length colour weighed by q = m / (l0 + 0.01) g
// against the colour lifted by (1 - tm) + 0.75 tm / (l0 + 0.01), tm = 0.99 s.
inline float MP_TMgradlumGain(float s, float l0, float m, float g, const float c0b[3])
{
    const float inv = 1.0f / (l0 + 0.01f);
    const float q = inv * m * g;
    const float n = MP_TMcolourLength(c0b);
    const float tm = s * 0.99f;
    return q / n + (1.0f - q) * ((1.0f - tm) + inv * 0.75f * tm);
}

// Constant gradient luminance: 0.75 / (m + 0.01) in flat windows, 1 in
// structured ones (blended by the fourth root of g), mixed in by s.
inline float MP_TMconstgradlumGain(float s, float m, float g)
{
    const float r4 = sqrtf(sqrtf(g));
    return (1.0f - s) + s * ((1.0f - r4) * 0.75f / (m + 0.01f) + r4);
}

// Sigmoid: l0 (1 + e^z) with z = 16 D - (8 log2(1 + l0) - 4) (the log from
// MP_Log2Lut at L0), on the colour moved half-way towards unit length.
inline float MP_TMsigmoidGain(float s, float l0, int L0, float D, const float c0b[3])
{
    const float n = MP_TMcolourLength(c0b);
    const float z = 16.0f * D - (8.0f * MP_Log2Lut[L0 & 0xffff] - 4.0f);
    return (1.0f - s) + s * 0.5f * (1.0f / n + 1.0f) * ((expf(z) + 1.0f) * l0);
}

// Luminance mean gradient: 1 / (m + 0.01) plus the signed power
// sign(D) |D|^(1 - 0.5 s), the power read from `power` (MP_SharedLut3) at the
// truncated 16-bit |D|, mixed in by s.
inline float MP_TMlummeangradGain(float s, float m, float D, const float *power)
{
    float t = 1.0f / (m + 0.01f);
    // |D| lies in 0..1 for any image; a record that drives it beyond reads the
    // table's end and a NaN reads entry 0, so the cast to int stays defined.
    const float a = fabsf(D) * 65535.0f;
    const float entry = power[a < 65535.0f ? (int)a : (a >= 65535.0f ? 0xffff : 0)];
    if (D < 0.0f)
        t = t - entry;
    else
        t = t + entry;
    return t * s + (1.0f - s);
}

// Gradient attenuation: (1 - s) + s v with v = (s / m) (m / s)^(g + 0.05), so
// a window whose mean equals s keeps its colour, darker ones are raised and
// brighter ones lowered, and structure (g) flattens the curve. The 3 x 3
// worker evaluates v s in the grouping (m / s)^(g + 0.05) (s s / m)
// (`squareGrouping`). An all-black window (m <= 0) gets v = 0.
inline float MP_TMfattalGain(float s, float m, float g, bool squareGrouping)
{
    if (m <= 0.0f)
        return 1.0f - s;
    const float p = powf(m * (1.0f / s), g + 0.05f);
    if (squareGrouping)
        return (1.0f - s) + p * (s * s / m);
    return (1.0f - s) + s * ((s / m) * p);
}

// Gain table entry i of the iterative tone mapping's pass: the attenuation
// above with the exponent fixed at 1/16, at x = i / 65535; 1 - s at 0.
inline float MP_TMiterGain(float s, int i)
{
    if (i == 0)
        return 1.0f - s;
    const float x = (float)i * (1.0f / 65535.0f);
    return (1.0f - s) + powf(x / s, 0.0625f) * (s * s / x);
}
