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

// The reflector's weights k of the pixels x0 .. x0 + n - 1 of row y: the
// effect colour is base + k Q.
void reflections(const LightJobBlock &b, const MP_Params &params, int y, int x0, int n, float *k)
{
    const float *c0 = b.luminancePlane + (size_t)y * (size_t)b.width + x0;
    float gx[MP_LIGHT_TILE], gy[MP_LIGHT_TILE];
    MP_LightGradientRow(b, params, y, x0, x0 + n, c0, gx, gy);
    for (int i = 0; i < n; ++i) {
        // The slope vector is (Gx, Gy, 0.125): a flatter relief than the tuner's.
        const float a = (gx[i] * b.light[0] + gy[i] * b.light[1] + 0.125f * b.light[2]) /
                        (std::sqrt(gx[i] * gx[i] + gy[i] * gy[i] + 0.015625f) * b.lightLength);
        k[i] = std::pow(std::fabs(a), kExponent) * (1.0f + kExponent * 0.5f) * (c0[i] * 0.95f) * b.lightLength;
    }
}

void plainRows(MP_Job job)
{
    const LightJobBlock &b = job.blockAs<LightJobBlock>();
    float k[MP_LIGHT_TILE];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x0 = 0; x0 < b.width; x0 += MP_LIGHT_TILE) {
            const int n = std::min(MP_LIGHT_TILE, b.width - x0);
            reflections(b, *job.params, y, x0, n, k);
            const size_t first = ((size_t)y * (size_t)b.width + (size_t)x0) * 3;
            const uint16_t *in = b.source + first;
            uint16_t *out = b.target + first;
            for (int i = 0; i < 3 * n; ++i)
                out[i] = MP_OpToSample(in[i] * MP_FROM16 + k[i / 3] * b.colour[i % 3]);
        }
    }
}

void blendedRows(MP_Job job)
{
    const LightJobBlock &b = job.blockAs<LightJobBlock>();
    const bool geometry = job.params->geometry_needed != 0;
    float k[MP_LIGHT_TILE];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        for (int x0 = 0; x0 < b.width; x0 += MP_LIGHT_TILE) {
            const int n = std::min(MP_LIGHT_TILE, b.width - x0);
            reflections(b, *job.params, y, x0, n, k);
            for (int i = 0; i < n; ++i) {
                const int x = x0 + i;
                const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
                const uint16_t *in = b.source + at;
                uint16_t *out = b.target + at;
                const float base[3] = {in[0] * MP_FROM16, in[1] * MP_FROM16, in[2] * MP_FROM16};
                const float g =
                    geometry ? MP_OpGeometryOpacity(x, y, MP_ADDREFLECTOR_GEOMETRY_ROW, b, *job.params) : 1.0f;
                if (g <= 0.0f) {
                    MP_OpWriteBase(base, out);
                    continue;
                }
                // Unclamped into the blending.
                const float e[3] = {base[0] + k[i] * b.colour[0], base[1] + k[i] * b.colour[1],
                                    base[2] + k[i] * b.colour[2]};
                MP_OpBlendEffect(base, e, g, b, out);
            }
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
