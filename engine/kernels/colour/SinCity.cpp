/*
 * Mixes a coloured and a grey version of each pixel, weighted by how far its colour direction lies
 * from a key colour's. The table job fills both shared tables in slices, and these must be
 * complete before a row worker starts, since the per-pixel step looks up entries anywhere in them.
 * The plain and blended workers hand that same step to different row loops.
 */
#include "engine/kernels/colour/SinCity.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kCurveRow = 0;
constexpr int kKeyRow = 1;

// 1 / ln(2)^3 from double, as a float.
const float kCurveScale = (float)(1.0 / std::pow(std::log(2.0), 3.0));

// The key colour's direction, made once per job.
struct SKey
{
    explicit SKey(const MP_Params &p)
    {
        const float *k = p.p[kKeyRow];
        // The offset gives a black key a nonzero length to normalise; it then points along neutral
        // grey.
        float v[3] = {k[2] + 0.001f, k[3] + 0.001f, k[4] + 0.001f};
        MP_Normalize3(v, unit);
    }
    float unit[3];
};

inline int indexOfSinCity(float x)
{
    return MP_OpLutIndexOf(x);
}

// The look of one pixel c (values 0..1).
inline void look(const float *c, const SKey &key, const MP_Params &p, bool inverse, float *out)
{
    // 1. Distance of the colour direction from the key's, 0..about 0.67.
    const float v[3] = {c[0] + 0.001f, c[1] + 0.001f, c[2] + 0.001f};
    const float inv = 1.0f / std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    const float d = (std::fabs(key.unit[1] - v[1] * inv) + std::fabs(key.unit[0] - v[0] * inv) +
                     std::fabs(key.unit[2] - v[2] * inv)) *
                    0.33333299f;
    // 2. Coloured part: the channel curve, rescaled to the pixel's channel sum.
    const float t[3] = {MP_SharedLut2[indexOfSinCity(c[0])], MP_SharedLut2[indexOfSinCity(c[1])], MP_SharedLut2[indexOfSinCity(c[2])]};
    const float curveSum = t[1] + t[0] + t[2];
    // Mid-grey 0.5 has a curve value of about 0.2, so e is about 2.5 and brings it back to 0.5.
    // Black has a curve sum of 0 and takes 1 instead of dividing.
    const float e = curveSum > 0.0f ? (c[1] + c[0] + c[2]) / curveSum : 1.0f;
    // 3. Grey part: the grey curve at the luminance.
    const float grey = MP_SharedLut[indexOfSinCity(c[1] * p.lumg + c[0] * p.lumr + c[2] * p.lumb)];
    if (!inverse) {
        const float near = (1.0f - d) * (1.0f - d);
        // s is (1 - d)^8: 1 at the key's direction, about 0.43 at d = 0.1.
        const float s = near * near * (near * near);
        // Rescaling can lift a channel past 1, as red in (1, 0.5, 0) reaches about 1.25, hence the
        // limit before mixing.
        for (int k = 0; k < 3; ++k)
            out[k] = std::min(1.0f, t[k] * e) * s + (1.0f - s) * grey;
    } else {
        // Up to d = 1/6, d2 stays 0 and the pixel is fully grey; at d = 0.667, w is only about
        // 0.026.
        const float d2 = std::max(0.0f, d * 1.2f - 0.2f);
        const float near = (1.0f - d2) * (1.0f - d2);
        const float w = near * near;
        for (int k = 0; k < 3; ++k)
            out[k] = (1.0f - w) * std::min(1.0f, t[k] * e) + w * grey;
    }
}
} // namespace

void MP_SinCityTables(MP_Job job)
{
    const float *s = job.params->p[kCurveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_SharedLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut2[i] = (float)(std::pow(std::log((double)((float)i * 1.5259022e-05f) + 1.0), 3.0) * kCurveScale);
}

void MP_SinCityRows(const MP_Job &job, bool inverse)
{
    const MP_Params &p = *job.params;
    const SKey key(p);
    MP_ColourPlainRows(job, [&](size_t, const float *c, float *out) { look(c, key, p, inverse, out); });
}

void MP_SinCityRowsBlend(const MP_Job &job, bool inverse)
{
    const MP_Params &p = *job.params;
    const SKey key(p);
    MP_ColourBlendRows(job, MP_SINCITY_GEOMETRY_ROW,
                       [&](const float *c, float *out) { look(c, key, p, inverse, out); });
}
