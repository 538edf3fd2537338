// Soft relief: the smoothed luminance seen as a relief lit by a movable
// light, each pixel shaded by the light factor and then tinted twice towards
// a colour. Row 0 radius, 1 sharpness, 2 smoothing, 3 tint strength, 4 light
// position (x, y), 5 tint colour (red, green, blue in slots 2-4), 6 layer
// combo, 7 geometry.
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_LightRelief.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kSoftReliefComboRow = 6;
constexpr int kSmoothingRow = 2;
constexpr int kTintRow = 3;
// The grey plane holds half the 16-bit luminance, so the signed wrap-around
// blur can take it; the float plane is grey / 2^15.
constexpr float kFromGrey = 1.0f / 32768.0f;
// The relief's slopes are steepened so that the shading shows on a smoothed
// plane, whose neighbours differ little.
constexpr float kSlopeScale = 40.0f;

// Grey plane: (R lr + G lg + B lb) >> 15 with the 14-bit luminance weights,
// limited to the signed plane's range (a record's weights may sum above 1).
void greyRows(MP_Job job)
{
    const LightJobBlock &b = job.blockAs<LightJobBlock>();
    const MP_Params &p = *job.params;
    const int lr = MP_OpFixedWeight(p.lumr, 16384.0f), lg = MP_OpFixedWeight(p.lumg, 16384.0f),
              lb = MP_OpFixedWeight(p.lumb, 16384.0f);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * (size_t)b.width * 3;
        uint16_t *out = b.greyPlane + (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x) {
            const int64_t v = ((int64_t)in[3 * x] * lr + (int64_t)in[3 * x + 1] * lg + (int64_t)in[3 * x + 2] * lb) >> 15;
            out[x] = (uint16_t)std::clamp<int64_t>(v, 0, 32767);
        }
    }
}

void floatRows(MP_Job job)
{
    const LightJobBlock &b = job.blockAs<LightJobBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t first = (size_t)y * (size_t)b.width;
        for (int x = 0; x < b.width; ++x)
            b.luminancePlane[first + x] = (float)b.greyPlane[first + x] * kFromGrey;
    }
}

// Grey plane, its smoothing (two wrap-around passes of half the total radius
// each; below a radius of 1 nothing is blurred), then the float plane.
MP_LightStage planeStage(LightJobBlock &b, const MP_Job &job, void *extra)
{
    b.greyPlane = static_cast<uint16_t *>(extra);
    if (MP_OpRunOnePass(greyRows, job, b.height).aborted)
        return MP_LightStage::Aborted;
    const float smoothing = MP_OpSliderFraction(*job.params, kSmoothingRow);
    const int half = MP_TruncToInt((float)std::max(b.width, b.height) * (smoothing * 0.05f + 0.001f) * 0.5f);
    if (half >= 1) {
        MP_Params record{};
        record.p[0][0] = (float)(2 * half);
        record.p[1][0] = 2.0f;
        const int rc = MP_BlurGrey16Seemless(b.width, b.height, b.greyPlane, b.greyPlane, 2, 2, &record);
        if (rc != MP_SUCCESS)
            return MP_LightStage::OutOfMemory;
    }
    if (MP_OpRunOnePass(floatRows, job, b.height).aborted)
        return MP_LightStage::Aborted;
    return MP_LightStage::Done;
}

inline float luminance(const MP_Params &p, const float *v)
{
    return p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2];
}

// One tint step: the colour `from` turned towards the direction of from + C
// with the luminance of `from`, mixed with (1 - t) of the shaded colour.
inline void tintStep(const LightJobBlock &b, const MP_Params &p, const float *from, const float *shaded, float *out)
{
    const float u[3] = {from[0] + b.colour[0], from[1] + b.colour[1], from[2] + b.colour[2]};
    const float n2 = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
    float d[3] = {0.57735f, 0.57735f, 0.57735f};
    if (n2 > 0.0f) {
        const float inv = 1.0f / std::sqrt(n2);
        for (int c = 0; c < 3; ++c)
            d[c] = u[c] * inv;
    }
    const float t = b.tintStrength;
    const float k = t * luminance(p, from) / (luminance(p, d) + 0.001f);
    for (int c = 0; c < 3; ++c)
        out[c] = k * d[c] + (1.0f - t) * shaded[c];
}

// The effect colours of the pixels x0 .. x0 + n - 1 of row y (three floats
// each into e), clamped to 0..1.
void reliefs(const LightJobBlock &b, const MP_Params &p, int y, int x0, int n, float *e)
{
    const uint16_t *in = b.source + ((size_t)y * (size_t)b.width + (size_t)x0) * 3;
    // The centre is the unsmoothed luminance: the relief's slopes compare
    // the pixel itself with its smoothed surroundings.
    float c0[MP_LIGHT_TILE], gx[MP_LIGHT_TILE], gy[MP_LIGHT_TILE];
    for (int i = 0; i < n; ++i) {
        const float base[3] = {in[3 * i] * MP_FROM16, in[3 * i + 1] * MP_FROM16, in[3 * i + 2] * MP_FROM16};
        c0[i] = luminance(p, base);
    }
    MP_LightGradientRow(b, p, y, x0, x0 + n, c0, gx, gy);
    for (int i = 0; i < n; ++i) {
        const float a = (gx[i] * b.light[0] + gy[i] * b.light[1] + b.light[2]) /
                        (std::sqrt(gx[i] * gx[i] + gy[i] * gy[i] + 1.0f) * b.lightLength);
        const float f = MP_SharedLut[MP_OpLutIndexOf(std::fabs(a))];
        const float shaded[3] = {f * in[3 * i] * MP_FROM16, f * in[3 * i + 1] * MP_FROM16,
                                 f * in[3 * i + 2] * MP_FROM16};
        // Twice: the second step starts from the first's result but mixes
        // with the shaded colour again, pulling the tint in twice.
        float first[3];
        float *out = e + 3 * i;
        tintStep(b, p, shaded, shaded, first);
        tintStep(b, p, first, shaded, out);
        for (int c = 0; c < 3; ++c)
            out[c] = MP_ClampF(out[c], 0.0f, 1.0f);
    }
}

void plainRowsSoftRelief(MP_Job job)
{
    MP_LightPlainRows(job, reliefs);
}

// The effect is clamped before the layer method: the tint can leave 0..1.
void blendedRowsSoftRelief(MP_Job job)
{
    MP_LightBlendedRows(job, MP_SOFTRELIEF_GEOMETRY_ROW, reliefs);
}
} // namespace

int MP_calcPixelSoftRelief(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    const MP_Params &p = *params;
    LightJobBlock b;
    b.kernelSize = MP_LightKernelSize(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    b.powerExponent = p.p[1][0] * 1.5f + 0.001f;
    b.light[0] = (p.p[4][0] - 0.5f) * 0.95f;
    b.light[1] = (p.p[4][1] - 0.5f) * 0.95f;
    b.light[2] = 0.1f;
    b.colour[0] = p.p[5][2];
    b.colour[1] = p.p[5][3];
    b.colour[2] = p.p[5][4];
    b.tintStrength = MP_OpSliderFraction(p, kTintRow);
    b.slopeScale = kSlopeScale;

    SLightKernelSteps steps;
    steps.geometryRow = MP_SOFTRELIEF_GEOMETRY_ROW;
    steps.comboRow = kSoftReliefComboRow;
    steps.extraBytesPerPixel = sizeof(uint16_t);
    steps.gridScale = 32768.0f;
    steps.planeStage = planeStage;
    steps.fillWeights = MP_FillHarmonicSlopeWeights;
    steps.lutJob = MP_JobPowerLutScaled;
    steps.lutAtMost16 = true;
    steps.plain = plainRowsSoftRelief;
    steps.blended = blendedRowsSoftRelief;
    return MP_runLightKernel(b, width, height, source, destination, params, steps);
}
