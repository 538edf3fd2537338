// Colour temperature: one slider warms or cools the image through three
// per-channel power curves, as far as a mask curve over luminance allows.
// Rows: 0 the temperature slider, 1 mask spline, 2 layer combo, 3 geometry.
// The season look calls it directly, in place, with a flat mask of 1.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kSliderRow = 0;
constexpr int kColorTemperatureMaskRow = MP_COLORTEMPERATURE_MASK_ROW;
constexpr int kColorTemperatureComboRow = 2;
constexpr int kColorTemperatureGeometryRow = MP_COLORTEMPERATURE_GEOMETRY_ROW;
// The block's settings 0..2 hold the balanced exponents of red, green, blue.

void prepareColorTemperature(ColourJobBlock &b, const MP_Params &params)
{
    MP_ColorTemperatureExponents(params.p[kSliderRow][0], b.setting);
}

// The mask into the lower half of MP_SharedLutWide and the three curves, over
// the same entries.
void MP_calcPixelColorTemperature_Lut(MP_Job job)
{
    const float *s = job.params->p[kColorTemperatureMaskRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_SharedLutWide, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3],
                       s[5], s[7], s[9], s[11]);
    MP_JobRGBPowerLut(job);
}

// The curve values of the 16-bit value v (rounded back from x, so the entry
// of v itself), mixed with x by the mask weight k.
inline void effectOfColorTemperature(const float *x, const int *v, float k, float *effect)
{
    effect[0] = (1.0f - k) * x[0] + k * MP_SharedLut[v[0]];
    effect[1] = (1.0f - k) * x[1] + k * MP_SharedLut2[v[1]];
    effect[2] = (1.0f - k) * x[2] + k * MP_SharedLut3[v[2]];
}

void MP_calcPixelColorTemperature_Rows(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &params = *job.params;
    const float lr = params.lumr, lg = params.lumg, lb = params.lumb;
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        uint16_t *out = b.target + 3 * i;
        const int v[3] = {in[0], in[1], in[2]};
        const float x[3] = {v[0] * MP_FROM16, v[1] * MP_FROM16, v[2] * MP_FROM16};
        const float k = MP_SharedLutWide[MP_OpLutIndexOf(lr * x[0] + lg * x[1] + lb * x[2])];
        float e[3];
        effectOfColorTemperature(x, v, k, e);
        // Limited to 0..1: a mask curve overshooting 1 extrapolates past it.
        out[0] = MP_OpToSample(e[0]);
        out[1] = MP_OpToSample(e[1]);
        out[2] = MP_OpToSample(e[2]);
    }
}

void MP_calcPixelColorTemperature_RowsBlend(MP_Job job)
{
    const MP_Params &params = *job.params;
    const float lr = params.lumr, lg = params.lumg, lb = params.lumb;
    MP_ColourBlendRows(job, kColorTemperatureGeometryRow, [=](const float *c, float *effect) {
        const int v[3] = {MP_OpLutIndexOf(c[0] + 0.5f * MP_FROM16), MP_OpLutIndexOf(c[1] + 0.5f * MP_FROM16),
                          MP_OpLutIndexOf(c[2] + 0.5f * MP_FROM16)};
        const float k = MP_SharedLutWide[MP_OpLutIndexOf(lr * c[0] + lg * c[1] + lb * c[2])];
        effectOfColorTemperature(c, v, k, effect);
    });
}

const SColourKernel kColorTemperature = {
    kColorTemperatureGeometryRow,
    kColorTemperatureComboRow,
    prepareColorTemperature,
    MP_calcPixelColorTemperature_Lut,
    true,
    MP_calcPixelColorTemperature_Rows,
    MP_calcPixelColorTemperature_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

void MP_ColorTemperatureExponents(float position, float *exponents)
{
    // The neutral position compared in double: the slider's default, stored
    // as a float, lies just above it and so warms by a negligible amount.
    const double t0 = 0.353851852;
    float e[3] = {1.0f, 1.0f, 1.0f};
    if ((double)position < t0) {
        const float g = (0.35385185f - position) / 0.35385185f;
        e[0] = 1.0f + 0.4f * g;
        e[1] = 1.0f + 0.05f * g;
        e[2] = 1.0f - 0.3f * g;
    } else if ((double)position > t0) {
        const float d = (position - 0.35385185f) / 0.64614815f;
        e[0] = 1.0f - 0.7f * d;
        e[1] = 1.0f - 0.12f * d;
        e[2] = 1.0f + 0.6f * d;
    }
    const float dr = std::fabs(1.0f - e[0]), dg = std::fabs(1.0f - e[1]), db = std::fabs(1.0f - e[2]);
    exponents[0] = std::clamp(e[0] - (dg - db) * 0.5f, 0.0f, 4.0f);
    exponents[1] = std::clamp(e[1] - (dr - db) * 0.5f, 0.0f, 4.0f);
    exponents[2] = std::clamp(e[2] - (dr - dg) * 0.5f, 0.0f, 4.0f);
}

int MP_calcPixelColorTemperature(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kColorTemperature, width, height, source, destination, params);
}
