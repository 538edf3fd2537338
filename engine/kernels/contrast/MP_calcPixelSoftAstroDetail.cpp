// Astro detail ("Klarheit"): the soft contrast overlay against an inverted
// plane, which lifts small bright structures over their surroundings, mixed
// by the strength as (1 - w) c + w c min(g c, 1), w = p[0][0]^0.75. Rows: 0
// strength, 1 smoothing, 2 layer method and opacity, 3 geometry sets.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/contrast/SoftFrame.h"

#include <cmath>

namespace
{
constexpr int kStrengthRow = 0;
constexpr int kSmoothingRow = 1;
constexpr int kSoftAstroDetailComboRow = 2;

// Plain: in 16-bit units, (1 - w) C + w C min(g C, 65535) / 65535.
void MP_calcPixelSoftAstroDetail_Rows(MP_Job job)
{
    const MP_SoftBlock &b = job.blockAs<MP_SoftBlock>();
    const float absS = std::fabs(b.strength);
    MP_SoftRows(job, [&](size_t i, int, int, const uint16_t *C, const float *c, uint16_t *out) {
        const float g = MP_SoftOverlayGain(absS, MP_SoftLuminance(b, i, c), b.plane[i] * (1.0f / 32767.0f));
        for (int k = 0; k < 3; ++k) {
            const float v = (float)C[k];
            out[k] = MP_OpToSample16((1.0f - b.mix) * v + b.mix * v * std::fmin(g * v, 65535.0f) / 65535.0f);
        }
    });
}

void MP_calcPixelSoftAstroDetail_RowsBlend(MP_Job job)
{
    const MP_SoftBlock &b = job.blockAs<MP_SoftBlock>();
    const float absS = std::fabs(b.strength);
    MP_SoftRows(job, [&](size_t i, int x, int y, const uint16_t *C, const float *c, uint16_t *out) {
        const float g = MP_SoftOverlayGain(absS, MP_SoftLuminance(b, i, c), b.plane[i] * (1.0f / 32767.0f));
        float e[3];
        for (int k = 0; k < 3; ++k)
            e[k] = (1.0f - b.mix) * c[k] + b.mix * c[k] * std::fmin(g * c[k], 1.0f);
        MP_SoftWriteEffect(true, job, C, e, x, y, out);
    });
}
} // namespace

int MP_calcPixelSoftAstroDetail(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_SoftBlock block;
    const float strength = params->p[kStrengthRow][0];
    // S = 3 p - 6 is negative for every strength on the slider: the plane is inverted.
    MP_SoftFillBlock(block, width, height, source, destination, 3.0f * strength - 6.0f,
                     MP_SOFTASTRODETAIL_GEOMETRY_ROW, kSoftAstroDetailComboRow, *params);
    block.mix = std::pow(strength, 0.75f);

    MP_SoftPlan plan;
    plan.plain = MP_calcPixelSoftAstroDetail_Rows;
    plan.blended = MP_calcPixelSoftAstroDetail_RowsBlend;
    plan.curveJobs = 0; // the strength mixes, no curve
    plan.planeBands = MP_SoftPlaneBands(width, height);
    plan.reportEvery = 8;
    const float smoothing = MP_OpSliderFraction(*params, kSmoothingRow);
    plan.radiusFactor = 0.6f * (0.95f * std::pow(smoothing, 1.7f) + 0.05f);
    plan.preSmoothing = MP_OpSliderFraction(*params, kStrengthRow);
    return MP_runSoftDriver(plan, block, params, false, sourceBytesPerPixel, destinationBytesPerPixel);
}
