// Light tuner: each pixel times the light factor |a|^e (1 + e / 2), a the
// cosine between the local luminance slope normal and the light vector.
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/colour/LightRelief.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kComboRow = 3;

// The light factors of the pixels x0 .. x0 + n - 1 of row y, read from
// MP_SharedLut through the clamped index: |a| can round just above 1.
void lightFactors(const LightJobBlock &b, const MP_Params &params, int y, int x0, int n, float *f)
{
    float gx[MP_LIGHT_TILE], gy[MP_LIGHT_TILE];
    MP_LightGradientRow(b, params, y, x0, x0 + n, b.luminancePlane + (size_t)y * (size_t)b.width + x0, gx, gy);
    for (int i = 0; i < n; ++i) {
        const float a = (gx[i] * b.light[0] + gy[i] * b.light[1] + b.light[2]) /
                        (std::sqrt(gx[i] * gx[i] + gy[i] * gy[i] + 1.0f) * b.lightLength);
        f[i] = MP_SharedLut[MP_OpLutIndexOf(std::fabs(a))];
    }
}

void plainRows(MP_Job job)
{
    const LightJobBlock &b = job.blockAs<LightJobBlock>();
    float f[MP_LIGHT_TILE];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x0 = 0; x0 < b.width; x0 += MP_LIGHT_TILE) {
            const int n = std::min(MP_LIGHT_TILE, b.width - x0);
            lightFactors(b, *job.params, y, x0, n, f);
            const size_t first = ((size_t)y * (size_t)b.width + (size_t)x0) * 3;
            const uint16_t *in = b.source + first;
            uint16_t *out = b.target + first;
            for (int i = 0; i < 3 * n; ++i)
                out[i] = MP_OpToSample16(f[i / 3] * (float)in[i]);
        }
    }
}

// The effect f c of the blended worker.
void effects(const LightJobBlock &b, const MP_Params &params, int y, int x0, int n, float *e)
{
    float f[MP_LIGHT_TILE];
    lightFactors(b, params, y, x0, n, f);
    const uint16_t *in = b.source + ((size_t)y * (size_t)b.width + (size_t)x0) * 3;
    for (int i = 0; i < 3 * n; ++i)
        e[i] = f[i / 3] * (in[i] * MP_FROM16);
}

void blendedRows(MP_Job job)
{
    MP_LightBlendedRows(job, MP_LIGHTTUNER_GEOMETRY_ROW, effects);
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
