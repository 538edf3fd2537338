// Photo reflector: adds a reflector colour where the local luminance slope
// faces the light, in proportion to the pixel's luminance.
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/colour/LightRelief.h"

#include "engine/runtime/core/MP_Math.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kComboRow = 2;
constexpr float kExponent = 4.001f;

// The effect colour of pixel (x, y) with base colour `base` (0..1), unclamped.
inline void reflect(const LightJobBlock &b, const MP_Params &params, int x, int y, const float *base, float *e)
{
    const float c0 = b.luminancePlane[(size_t)y * (size_t)b.width + (size_t)x];
    float gx, gy;
    MP_LightGradient(b, params, x, y, c0, gx, gy);
    // The slope vector is (Gx, Gy, 0.125): a flatter relief than the tuner's.
    const float a = (gx * b.light[0] + gy * b.light[1] + 0.125f * b.light[2]) /
                    (std::sqrt(gx * gx + gy * gy + 0.015625f) * b.lightLength);
    const float k = std::pow(std::fabs(a), kExponent) * (1.0f + kExponent * 0.5f) * (c0 * 0.95f) * b.lightLength;
    for (int c = 0; c < 3; ++c)
        e[c] = base[c] + k * b.colour[c];
}

void plainRows(MP_Job job)
{
    const LightJobBlock &b = job.blockAs<LightJobBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *in = b.source + row + 3 * (size_t)x;
            uint16_t *out = b.target + row + 3 * (size_t)x;
            const float base[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
            float e[3];
            reflect(b, *job.params, x, y, base, e);
            for (int c = 0; c < 3; ++c)
                out[c] = MP_OpToSample(e[c]);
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
                geometry ? MP_OpGeometryOpacity(x, y, MP_ADDREFLECTOR_GEOMETRY_ROW, b, *job.params) : 1.0f;
            if (g <= 0.0f) {
                MP_OpWriteBase(base, out);
                continue;
            }
            float e[3];
            reflect(b, *job.params, x, y, base, e);
            MP_OpBlendEffect(base, e, g, b, out);
        }
    }
}
} // namespace

int MP_calcPixelAddReflector(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                             MP_Params *params)
{
    const MP_Params &p = *params;
    LightJobBlock b;
    b.kernelSize = MP_LightKernelSize(p.previewscalingfactor * 25.0f * p.unit_kernel_multiplier);
    b.powerExponent = kExponent;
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
    steps.comboRow = kComboRow;
    steps.plain = plainRows;
    steps.blended = blendedRows;
    return MP_runLightKernel(b, width, height, source, destination, params, steps);
}
