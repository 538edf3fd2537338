// Bleach bypass: contrast raised by an S-shaped gain curve read at the
// pixel's luminance (row 0 strength), then part of the colour replaced by the
// raised colour's luminance (row 1), as far as the mask curve of row 2 over
// luminance allows. Row 3 layer method and opacity, 4 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourFrame.h"
#include "engine/kernels/colour/LuminanceGain.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kBleachBypassMaskRow = MP_BLEACHBYPASS_SPLINE_ROW;
constexpr int kBleachBypassComboRow = 3;
constexpr int kBleachBypassGeometryRow = MP_BLEACHBYPASS_GEOMETRY_ROW;
constexpr int kBleachBypassKeep = 0;  // k = 1 - decolouring: the share of the colour kept
constexpr int kLow = 1;   // a = 0.2^(1 + s)
constexpr int kBleachBypassHigh = 2;  // b = 0.4^(1 + s)
constexpr int kBleachBypassProgressEvery = 4;

void prepareBleachBypass(ColourJobBlock &b, const MP_Params &params)
{
    const float s = params.p[0][0];
    b.setting[kBleachBypassKeep] = 1.0f - params.p[1][0];
    b.setting[kLow] = std::pow(0.2f, 1.0f + s);
    b.setting[kBleachBypassHigh] = std::pow(0.4f, 1.0f + s);
}

// The S-curve as a gain into MP_SharedLut and the mask into MP_SharedLut2.
// The curve's end values are -0.01 and 1.01 because the spline's end knots
// sit at x = -0.01 and 1.01: so strength 0 (a = 0.2, b = 0.4) is exactly the
// identity, where ends of 0 and 1 would lift the deep shadows (a gain of
// about 10 at luminance 0.001).
void tablesBleachBypass(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const float a = b.setting[kLow], c = b.setting[kBleachBypassHigh];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_SharedLut, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, -0.01f, a, c,
                       1.0f - c, 1.0f - a, 1.01f);
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] /= (float)std::max(i, 1) * MP_GAIN_STEP;
    const float *m = job.params->p[kBleachBypassMaskRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_SharedLut2, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5],
                       m[7], m[9], m[11]);
}

// The look on c, `full` being the channels' full scale (65535 or 1) and
// `index` the table entry of the pixel's luminance.
inline void bleachBleachBypass(const float *c, int index, float full, float keep, const MP_Params &p, float *out)
{
    const float gain = MP_SharedLut[index];
    const float mask = MP_SharedLut2[index];
    float raised[3];
    for (int k = 0; k < 3; ++k)
        raised[k] = std::min(full, gain * c[k]);
    const float lum = p.lumr * raised[0] + p.lumg * raised[1] + p.lumb * raised[2];
    for (int k = 0; k < 3; ++k)
        out[k] = mask * (keep * raised[k] + (1.0f - keep) * lum) + (1.0f - mask) * c[k];
}

// On the 16-bit values as floats. The index is limited to the table: weights
// summing above 1 would read past it (white would get a dark pixel's gain
// if it were wrapped to 16 bits instead).
void rowsBleachBypass(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    const float keep = b.setting[kBleachBypassKeep];
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    for (size_t i = first; i < end; ++i) {
        const uint16_t *in = b.source + 3 * i;
        const float c[3] = {(float)in[0], (float)in[1], (float)in[2]};
        float out[3];
        bleachBleachBypass(c, MP_OpLutIndexScaled(c[1] * p.lumg + c[0] * p.lumr + c[2] * p.lumb), 65535.0f, keep, p, out);
        for (int k = 0; k < 3; ++k)
            b.target[3 * i + k] = out[k] > 0.0f ? (uint16_t)std::min(out[k], 65535.0f) : (uint16_t)0;
    }
}

void blendRowsBleachBypass(MP_Job job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    const MP_Params &p = *job.params;
    const float keep = b.setting[kBleachBypassKeep];
    MP_ColourBlendRows(job, kBleachBypassGeometryRow, [&](const float *c, float *effect) {
        const int index = MP_OpLutIndexScaled((c[1] * p.lumg + c[0] * p.lumr + c[2] * p.lumb) * 65535.0f);
        bleachBleachBypass(c, index, 1.0f, keep, p, effect);
    });
}

const SColourKernel kBleachBypass = {
    kBleachBypassGeometryRow, kBleachBypassComboRow, prepareBleachBypass, tablesBleachBypass, false, rowsBleachBypass, blendRowsBleachBypass, kBleachBypassProgressEvery, false,
};
} // namespace

int MP_calcPixelBleachBypass(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                             int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kBleachBypass, width, height, source, destination, params);
}
