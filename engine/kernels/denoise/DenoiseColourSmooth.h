// Colour and sky smoothing: the bilateral mean of the variance denoise,
// applied only as far as the window's weighted colour points the way of the
// chosen colour. The two kernels differ in their plain worker's response
// index only; they share the table job and the blended worker, defined with
// the colour smoothing. Include only from those two kernels' .cpp files.
#pragma once

#include "engine/kernels/denoise/DenoiseBilateral.h"

#include <cmath>

// Signed power and range tables, and the colour response
// MP_CurveLut[i] = powf(i / 65535, 24).
void MP_calcPixelColorSmooth_Lut(MP_Job job);
// Blended worker of both kernels.
void MP_calcPixelColorSmooth_RowsBlend(MP_Job job);

// SkyIndex: the sky smoothing's plain worker looks the response up at
// trunc((3 - D) * 21845), every other worker at trunc((1 - D * 0.33333) * 65535).
template <bool SkyIndex> struct DenoiseColourSmooth
{
    template <bool Blend>
    static void group(const DenoiseWindowJobBlock &b, const SSteppedLanes &l, int count, const float opacity[4],
                      uint16_t *out)
    {
        const uint16_t *pixels = b.source + 3 * ((size_t)l.y * (size_t)b.width + (size_t)l.x0);
        const SDenoiseBilateralSums s = MP_DenoiseBilateralSums(b, l);
        for (int i = 0; i < count; ++i) {
            const uint16_t *src = pixels + 3 * i;
            uint16_t *dst = out + 3 * i;
            if (MP_DenoiseKeepsPixel<Blend>(opacity[i], s.weight[i] > 0.0f, src, dst))
                continue;
            const float lambda = s.power[i] / s.weight[i];
            const float meanScale = (1.0f - lambda) * MP_FROM16 / s.weight[i];
            // Direction of the undivided weighted sums; a black window has
            // the neutral one.
            const float v[3] = {s.red[i] + 0.001f, s.green[i] + 0.001f, s.blue[i] + 0.001f};
            const float inverse = 1.0f / sqrtf(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            const float D = std::fabs(b.colour[0] - v[0] * inverse) + std::fabs(b.colour[1] - v[1] * inverse) +
                            std::fabs(b.colour[2] - v[2] * inverse);
            const float index = (SkyIndex && !Blend) ? (3.0f - D) * 21845.0f : (1.0f - D * 0.33333f) * 65535.0f;
            const float response = MP_CurveLut[MP_OpLutIndexScaled(index)];
            const float sums[3] = {s.red[i], s.green[i], s.blue[i]};
            float base[3], result[3];
            MP_DenoiseUnit(src, base);
            for (int c = 0; c < 3; ++c) {
                const float filtered = sums[c] * meanScale + lambda * base[c];
                result[c] = (1.0f - response) * base[c] + response * filtered;
            }
            if (Blend)
                MP_OpBlendEffect(base, result, opacity[i], b, dst);
            else
                for (int c = 0; c < 3; ++c)
                    dst[c] = MP_OpToSample(result[c]);
        }
    }
};

// The window of both: k0 = trunc(r * 500 * scale) on the loop-step grid.
inline SDenoiseWindowKernel MP_DenoiseColourSmoothKernel(MP_JobWorker plainWorker)
{
    return {500.0f, 1.0f, DenoiseWindowStep::LoopStep, true, DenoiseLutJobs::ThreadCount,
            MP_calcPixelColorSmooth_Lut, DenoiseLutJobs::ThreadCount, plainWorker,
            MP_calcPixelColorSmooth_RowsBlend, false, false, false, 2.0f, true};
}
