// Light tuner: each pixel times the light factor |a|^e (1 + e / 2), a the
// cosine between the local luminance slope normal and the light vector.
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/colour/LightRelief.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
constexpr int kComboRow = 3;

// The light factor of pixel (x, y), read from MP_SharedLut through the
// clamped index: |a| can round just above 1.
inline float lightFactor(const LightJobBlock &b, const MP_Params &params, int x, int y)
{
    const float c0 = b.luminancePlane[(size_t)y * (size_t)b.width + (size_t)x];
    float gx, gy;
    MP_LightGradient(b, params, x, y, c0, gx, gy);
    const float a = (gx * b.light[0] + gy * b.light[1] + b.light[2]) /
                    (std::sqrt(gx * gx + gy * gy + 1.0f) * b.lightLength);
    return MP_SharedLut[MP_OpLutIndexOf(std::fabs(a))];
}

void plainRows(MP_Job job)
{
    const LightJobBlock &b = job.blockAs<LightJobBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const float f = lightFactor(b, *job.params, x, y);
            const uint16_t *in = b.source + row + 3 * (size_t)x;
            uint16_t *out = b.target + row + 3 * (size_t)x;
            const float v[3] = {(float)in[0], (float)in[1], (float)in[2]};
            for (int c = 0; c < 3; ++c)
                out[c] = MP_OpToSample16(f * v[c]);
        }
    }
}

void blendedRows(MP_Job job)
{
    const LightJobBlock &b = job.blockAs<LightJobBlock>();
    const bool geometry = job.params->geometry_needed != 0;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *in = b.source + row + 3 * (size_t)x;
            uint16_t *out = b.target + row + 3 * (size_t)x;
            const float base[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
            const float g =
                geometry ? MP_OpGeometryOpacity(x, y, MP_LIGHTTUNER_GEOMETRY_ROW, b, *job.params) : 1.0f;
            if (g <= 0.0f) {
                MP_OpWriteBase(base, out);
                continue;
            }
            const float f = lightFactor(b, *job.params, x, y);
            const float e[3] = {f * base[0], f * base[1], f * base[2]};
            MP_OpBlendEffect(base, e, g, b, out);
        }
    }
}
} // namespace

int MP_calcPixelLightTuner(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    const MP_Params &p = *params;
    LightJobBlock b;
    b.kernelSize = MP_LightKernelSize(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    b.powerExponent = p.p[1][0] * 2.0f + 0.001f;
    b.light[0] = (p.p[2][0] - 0.5f) * 0.5f;
    b.light[1] = (p.p[2][1] - 0.5f) * 0.5f;
    b.light[2] = 0.1f;
    SLightKernelSteps steps;
    steps.geometryRow = MP_LIGHTTUNER_GEOMETRY_ROW;
    steps.comboRow = kComboRow;
    steps.lutJob = MP_JobPowerLutScaled;
    steps.plain = plainRows;
    steps.blended = blendedRows;
    return MP_runLightKernel(b, width, height, source, destination, params, steps);
}
