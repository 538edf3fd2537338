// The brightness step that Details, Details_Neg and Beauty share: with the
// pixel's channels c (at least 1/65535) and mean mu, trial colours clamp01(F
// c) give the brightness ratio q; the plain form takes clamp01(q c), the
// smart form pulls large changes back towards the old value. Hue and
// saturation stay; only the brightness moves.
#pragma once

#include "engine/masks/MP_SPStandardRows.h"

#include <cmath>

// The pixel's channels, each raised to at least 1/65535.
inline void MP_SPDetailChannels(const uint16_t *px, float *c)
{
    for (int k = 0; k < 3; ++k) {
        c[k] = static_cast<float>(px[k]) * kSPNormalise;
        c[k] = c[k] < 1.0f / 65535.0f ? 1.0f / 65535.0f : c[k];
    }
}

// 1 / (Lb / 65535 + 0.001), Lb the blurred luminance map at the pixel.
inline float MP_SPInverseSurround(const SSPStandardContext &ctx, int x, int y)
{
    const uint16_t lb = ctx.call->scratch[static_cast<size_t>(y) * ctx.params->iWidth + x];
    return 1.0f / (static_cast<float>(lb) / 65535.0f + 0.001f);
}

inline void MP_SPApplyGain(uint16_t *px, const float *c, float mu, float gain, bool smart)
{
    float t[3];
    for (int k = 0; k < 3; ++k)
        t[k] = MP_SPClamp01(gain * c[k]);
    const float q = (t[0] + t[1] + t[2]) * 0.33333f / (mu + 0.001f);
    for (int k = 0; k < 3; ++k) {
        const float n = MP_SPClamp01(q * c[k]);
        if (!smart) {
            px[k] = MP_SPFromUnit(n);
        } else {
            const float d = std::fabs(n - c[k]);
            px[k] = MP_SPFromUnit(n - (d + std::sqrt(d)) * 0.5f * (n - c[k]));
        }
    }
}

// Details_Neg's (and Beauty's) gain, which flattens local contrast, most at
// mid brightness.
inline float MP_SPFlattenGain(const SSPStandardContext &ctx, int x, int y, int m, float mu)
{
    const float o = 1.0f - std::fabs(0.5f - mu) * 2.0f;
    const float s = MP_SPFraction(ctx, m);
    const float ib = MP_SPInverseSurround(ctx, x, y);
    const float v = s + 1.0f - ib * mu * s;
    return 1.0f - o + (s + 1.0f - v * mu * ib * s) * v * o;
}

// Details_Neg and Beauty: the flattening gain, then the brightness step.
struct SSPFlattenDetail
{
    static void Pixel(const SSPStandardContext &ctx, int x, int y, int m, uint16_t *px)
    {
        float c[3];
        MP_SPDetailChannels(px, c);
        const float mu = (c[0] + c[1] + c[2]) * 0.333333f;
        MP_SPApplyGain(px, c, mu, MP_SPFlattenGain(ctx, x, y, m, mu), ctx.smart);
    }
};
