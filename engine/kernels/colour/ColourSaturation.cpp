/*
 * Raises or lowers the colour saturation of 16-bit RGB rows by bending each channel through a
 * lookup table and then restoring the pixel's channel sum. MP_SaturationPrepare puts the constants
 * into the job block, MP_JobLogPowerLut reads them to fill the shared tables, and the row workers
 * then read both the tables and the block. That order is required, because the row workers look up
 * table entries without checking that they have been filled. Plain and blended output run the same
 * loop, specialised at compile time.
 */
#include "engine/kernels/colour/ColourSaturation.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/colour/ColourSectorHue.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
constexpr int kColourSaturationGeometryRow = MP_SATURATION_GEOMETRY_ROW;

float exponentOf(float p)
{
    // Both branches give 1.25 at p = 0.5, so the slider has no jump there; p = 0 gives 0, p = 0.4
    // gives 1 and p = 1 gives 6.25.
    return p < 0.5f ? 2.5f * p : 10.0f * p - 3.75f;
}

// The vibrance weight of a colour (lifted, 0..1) for slider p: it spares
// saturated colours and hues near 30 degrees (skin) when p raises
// saturation, and saturated colours when it lowers it.
template <ESaturationKind Kind> inline float vibranceWeight(const float *c, float p)
{
    float h, S;
    MP_SectorHueSaturation(c[0], c[1], c[2], h, S);
    // A is the angular distance from hue 210 over 180: 1 at 30 degrees, 0 at 210, and 150 / 180 at
    // both 0 and 360, so it is continuous across red.
    const float A = h >= 30.0f ? std::fabs(210.0f - h) / 180.0f : (h + 150.0f) / 180.0f;
    float w = p >= 0.5f ? 1.0f - (std::sqrt(A) + S) * 0.5f : 1.0f - (0.6f * S * S + 0.4f * p);
    if (Kind == ESaturationKind::SmartVibrance)
        w *= p >= 0.5f ? 1.0f - S : S;
    return w;
}

// The effect of a lifted colour c (not clamped).
template <ESaturationKind Kind> inline void saturationEffect(const float *c, const MP_Params &params, float p,
                                                             float *effect)
{
    const float K = MP_CurveLut[MP_OpLutIndexOf(params.lumr * c[0] + params.lumg * c[1] + params.lumb * c[2])];
    float t[3];
    for (int k = 0; k < 3; ++k)
        t[k] = MP_SharedLut[MP_OpLutIndexOf(c[k])];
    const float sum = t[0] + t[1] + t[2];
    // Scaling by this ratio restores the channel sum. With q = 0 each t is 1, so (0.2, 0.4, 0.6)
    // has ratio 1.2 / 3 = 0.4 and every channel becomes 0.4, a grey. Where the limit of 1 below
    // cuts a channel, the sum comes out lower.
    const float ratio = sum > 0.0f ? (c[0] + c[1] + c[2]) / sum : 1.0f;
    float masked[3];
    for (int k = 0; k < 3; ++k) {
        const float boosted = std::fmin(1.0f, t[k] * ratio);
        masked[k] = (1.0f - K) * c[k] + K * boosted;
    }
    if (Kind == ESaturationKind::Intensity) {
        for (int k = 0; k < 3; ++k)
            effect[k] = masked[k];
        return;
    }
    const float w = vibranceWeight<Kind>(c, p);
    // Together with the mask this moves c by w * K of the way to the boosted colour.
    for (int k = 0; k < 3; ++k)
        effect[k] = (1.0f - w) * c[k] + w * masked[k];
}

template <ESaturationKind Kind, bool Blended> void rows(const MP_Job &job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &params = *job.params;
    const bool geometry = Blended && params.geometry_needed != 0;
    const float p = b.setting[2];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        // Widening before the multiplication keeps large frames from overflowing int.
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *in = b.source + row + 3 * (size_t)x;
            uint16_t *out = b.target + row + 3 * (size_t)x;
            float c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = in[k] * MP_FROM16 * 0.999f + 0.001f;
            const float g = geometry ? MP_OpGeometryOpacity(x, y, kColourSaturationGeometryRow, b, params) : 1.0f;
            if (g <= 0.0f) {
                MP_OpWriteBase(c, out);
                continue;
            }
            float e[3];
            saturationEffect<Kind>(c, params, p, e);
            if (Blended)
                MP_OpBlendEffect(c, e, g, b, out);
            else
                for (int k = 0; k < 3; ++k)
                    out[k] = MP_OpToSample(e[k]);
        }
    }
}

template <bool Blended> void rowsOf(const MP_Job &job, ESaturationKind kind)
{
    // The kind is resolved once per job, outside the pixel loops; a new kind needs its own case
    // here, or its rows stay unwritten.
    switch (kind) {
    case ESaturationKind::Intensity:
        rows<ESaturationKind::Intensity, Blended>(job);
        break;
    case ESaturationKind::Vibrance:
        rows<ESaturationKind::Vibrance, Blended>(job);
        break;
    case ESaturationKind::SmartVibrance:
        rows<ESaturationKind::SmartVibrance, Blended>(job);
        break;
    }
}
} // namespace

void MP_SaturationPrepare(ColourJobBlock &b, const MP_Params &params, ESaturationKind kind)
{
    const float p = params.p[0][0];
    const float q = exponentOf(p);
    b.setting[0] = q;
    // The norm cancels the curve's value at full scale: entry 65535 is (ln 2)^q * norm = 1 for any
    // q.
    b.setting[1] = kind == ESaturationKind::Intensity ? (float)(1.0 / std::pow(std::log(2.0), (double)q))
                                                      : 1.0f / std::pow(std::log(2.0f), q);
    b.setting[2] = p;
}

void MP_JobLogPowerLut(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float q = b.setting[0], norm = b.setting[1];
    // Entry 0 (0 to the power q) is never read: lifted channels index from 65.
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = std::pow(std::log(1.0f + (float)i * MP_FROM16), q) * norm;
    MP_JobSplineLutRow1(job);
}

void MP_SaturationRows(const MP_Job &job, ESaturationKind kind)
{
    rowsOf<false>(job, kind);
}

void MP_SaturationRowsBlend(const MP_Job &job, ESaturationKind kind)
{
    rowsOf<true>(job, kind);
}
