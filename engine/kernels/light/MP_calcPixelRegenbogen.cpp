// Rainbow: a circular band around a centre below the chosen position, its
// colour taken from a 23-step spectrum, brightest in the middle of the band,
// with whitish streaks and soft ends, added onto the image. Rows: 0 intensity,
// 1 radius, 2 band width, 3 left end, 4 right end, 5 position, 6 layer combo,
// 7 geometry sets.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kRegenbogenGeometryRow = MP_REGENBOGEN_GEOMETRY_ROW;
constexpr int kRegenbogenComboRow = 6;
constexpr int kSteps = 23;
constexpr float kRegenbogenPi = 3.14159265358979f;

// Spectrum weights in 1/256 per step, red, green, blue.
const float kSpectrum[3][kSteps] = {
    {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135, 196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0},
    {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254, 252, 247, 234, 209, 172, 126, 83, 49, 26, 12, 0},
    {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0},
};

struct RainbowBlock : MP_OpBlock
{
    float intensity = 0.0f;
    float inner = 0.0f;     // di, inner edge as a fraction of the radius
    float outer = 0.0f;     // do = 2 - di
    float innerSq = 0.0f;   // Ri^2 in pixels
    float outerSq = 0.0f;   // Ro^2 in pixels
    float left = 0.0f;      // aL
    float margin = 0.0f;    // m
    float cx = 0.0f;
    float cy = 0.0f;
};

// The light the rainbow adds at (x, y), in 16-bit steps per channel; false
// outside the arc.
bool rainbowLight(const RainbowBlock &b, int x, int y, int *add)
{
    const float ex = b.cx - (float)x;
    const float ey = b.cy - (float)y;
    const float M = ex * ex + ey * ey;
    if (!(M > b.innerSq && M < b.outerSq))
        return false;
    const float a = std::atan2(ey, ex) / kRegenbogenPi;
    if (!(a >= b.left && a <= 1.0f - b.margin))
        return false;
    const float N = (std::sqrt(M / b.outerSq) * b.outer - b.inner) / (b.outer - b.inner);
    const float q = (std::sin(a * 6.35f * kRegenbogenPi) + std::cos(a * 5.39f * kRegenbogenPi)) * 0.03f + 1.0f;
    const float S = N > 0.5f ? 0.5f + 0.5f * std::pow((N - 0.5f) * 2.0f, q)
                             : 0.5f - 0.5f * std::pow((0.5f - N) * 2.0f, q);
    const float U = S * 22.0f;
    float V = MP_SharedCurveLut[MP_OpLutIndexScaled((1.0f - std::fabs(U - 11.0f) * 0.0909091f) * 65535.0f)];
    // Step k mixes with k + 1; rounding may bring U to 22, where the last
    // step stands alone.
    int k = U > 0.0f ? (int)U : 0;
    k = k < kSteps - 1 ? k : kSteps - 1;
    const int k1 = k + 1 < kSteps ? k + 1 : kSteps - 1;
    const float f = U - (float)k;
    if (a < b.left + 0.1f)
        V *= std::pow(std::fmax(0.0f, (a - b.left) * 10.0f), 0.75f);
    if (a > 0.9f - b.margin)
        V *= std::pow(std::fmax(0.0f, 1.0f - (a - (0.9f - b.margin)) * 10.0f), 0.75f);
    const float Z = ((std::sin(a * 7.31f * kRegenbogenPi) + std::cos(a * 5.73f * kRegenbogenPi)) * 0.5f * 0.29f + 0.3f) * V;
    for (int c = 0; c < 3; ++c) {
        const float colour = (kSpectrum[c][k] * (1.0f - f) + kSpectrum[c][k1] * f) / 256.0f;
        const float v = ((1.0f - Z) * colour + Z * 0.5f) * V * b.intensity * 65535.0f;
        add[c] = v > 0.0f ? (v < 65535.0f ? (int)v : 65535) : 0;
    }
    return true;
}

void MP_calcPixelRegenbogen_Rows(MP_Job job)
{
    const RainbowBlock &b = job.blockAs<RainbowBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *in = b.source + row + 3 * x;
            uint16_t *out = b.target + row + 3 * x;
            int add[3];
            if (!rainbowLight(b, x, y, add)) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const int v = in[c] + add[c];
                out[c] = (uint16_t)(v < 65535 ? v : 65535);
            }
        }
    }
}

void MP_calcPixelRegenbogen_RowsBlend(MP_Job job)
{
    const RainbowBlock &b = job.blockAs<RainbowBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *in = b.source + row + 3 * x;
            float effect[3];
            int add[3];
            if (rainbowLight(b, x, y, add)) {
                for (int c = 0; c < 3; ++c)
                    effect[c] = std::fmin(1.0f, (float)(in[c] + add[c]) / 65535.0f);
            } else {
                MP_OpReadExact(in, effect);
            }
            MP_OpBlendPixel(in, effect, x, y, kRegenbogenGeometryRow, b, *job.params, b.target + row + 3 * x);
        }
    }
}

// A position coordinate: NaN to 0, limited far outside the picture so the
// pixel distances stay finite.
float positionFractionRegenbogen(float v)
{
    if (!(v == v))
        return 0.0f;
    return v < -100.0f ? -100.0f : (v > 100.0f ? 100.0f : v);
}
} // namespace

int MP_calcPixelRegenbogen(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    if (MP_prepareGeometrySets(width, height, kRegenbogenGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    RainbowBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.powerExponent = 0.85f;
    MP_OpReadCombo(b, p, kRegenbogenComboRow);
    MP_Job job;
    job.params = params;
    job.block = &b;
    if (MP_OpRunLutJobs(MP_JobPowerCurveLut, job, MP_OpLutJobCount(false)).aborted)
        return MP_SUCCESS;

    b.intensity = MP_OpSliderFraction(p, 0);
    const float r = MP_OpSliderFraction(p, 1);
    b.inner = 1.0f - (MP_OpSliderFraction(p, 2) * 0.24f + 0.01f);
    b.outer = 2.0f - b.inner;
    b.left = MP_OpSliderFraction(p, 3) * 0.4f;
    b.margin = 0.5f - (MP_OpSliderFraction(p, 4) * 0.4f + 0.1f);
    b.cx = (float)width * positionFractionRegenbogen(p.p[5][0]);
    b.cy = (float)height * (positionFractionRegenbogen(p.p[5][1]) + 0.3f);
    const float T = (float)(width > height ? width : height) * 0.5f;
    const float Ro = b.outer * T * r * 2.0f;
    const float Ri = b.inner * T * r * 2.0f;
    b.outerSq = Ro * Ro;
    b.innerSq = Ri * Ri;

    const MP_JobWorker worker = MP_OpNeedsBlend(b, p) ? MP_calcPixelRegenbogen_RowsBlend : MP_calcPixelRegenbogen_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 8);
    return MP_SUCCESS;
}
