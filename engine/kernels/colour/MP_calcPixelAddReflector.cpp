// Photo reflector: adds a reflector colour where the local luminance slope
// faces the light, in proportion to the pixel's luminance.
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_LightRelief.h"

#include "engine/runtime/core/MP_Math.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kAddReflectorComboRow = 2;
constexpr float kAddReflectorExponent = 4.001f;

// The effect colours c + k Q, unclamped: the plain worker clamps them, the
// blended worker hands them on as they are.
void effects(const LightJobBlock &b, const MP_Params &params, int y, int x0, int n, float *e)
{
    const float *c0 = b.luminancePlane + (size_t)y * (size_t)b.width + x0;
    const uint16_t *in = b.source + ((size_t)y * (size_t)b.width + (size_t)x0) * 3;
    float gx[MP_LIGHT_TILE], gy[MP_LIGHT_TILE];
    MP_LightGradientRow(b, params, y, x0, x0 + n, c0, gx, gy);
    for (int i = 0; i < n; ++i) {
        // The slope vector is (Gx, Gy, 0.125): a flatter relief than the tuner's.
        const float a = (gx[i] * b.light[0] + gy[i] * b.light[1] + 0.125f * b.light[2]) /
                        (std::sqrt(gx[i] * gx[i] + gy[i] * gy[i] + 0.015625f) * b.lightLength);
        const float k =
            std::pow(std::fabs(a), kAddReflectorExponent) * (1.0f + kAddReflectorExponent * 0.5f) * (c0[i] * 0.95f) * b.lightLength;
        for (int c = 0; c < 3; ++c)
            e[3 * i + c] = in[3 * i + c] * MP_FROM16 + k * b.colour[c];
    }
}

void plainRowsAddReflector(MP_Job job)
{
    MP_LightPlainRows(job, effects);
}

void blendedRowsAddReflector(MP_Job job)
{
    MP_LightBlendedRows(job, MP_ADDREFLECTOR_GEOMETRY_ROW, effects);
}
} // namespace

int MP_calcPixelAddReflector(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                             MP_Params *params)
{
    const MP_Params &p = *params;
    LightJobBlock b;
    b.kernelSize = MP_LightKernelSize(p.previewscalingfactor * 25.0f * p.unit_kernel_multiplier);
    b.powerExponent = kAddReflectorExponent;
    b.light[0] = (p.p[0][0] - 0.5f) * 0.5f;
    b.light[1] = (p.p[0][1] - 0.5f) * 0.5f;
    b.light[2] = 0.15f;
    // The reflector colour scaled so that its strongest channel is about 1.
    const float q[3] = {p.p[1][2], p.p[1][3], p.p[1][4]};
    const float scale = 1.0f / (std::max({q[0], q[1], q[2]}) + 0.001f);
    for (int c = 0; c < 3; ++c)
        b.colour[c] = q[c] * scale;
    SLightKernelSteps steps;
    steps.geometryRow = MP_ADDREFLECTOR_GEOMETRY_ROW;
    steps.comboRow = kAddReflectorComboRow;
    steps.plain = plainRowsAddReflector;
    steps.blended = blendedRowsAddReflector;
    return MP_runLightKernel(b, width, height, source, destination, params, steps);
}
