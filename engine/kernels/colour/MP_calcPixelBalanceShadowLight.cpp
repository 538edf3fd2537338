// Normalise: measures a shadow colour (the darkest 0.25 % x amount of a
// sampled image) and a highlight colour (the brightest 0.25 % x amount),
// bends them by a power rule and stretches each channel so that the shadow
// colour moves towards black and the highlight colour towards white, which
// neutralises casts at both ends. Rows: 0 shadow slider, 1 light slider (each
// doubled: 0.5 is 100 %), 2 layer combo, 3 geometry. The iterative tone
// mapping calls it directly, in place.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/BalanceMeasure.h"

#include <cmath>

namespace
{
float clampTo(float x, float lo, float hi)
{
    return x > lo ? (x < hi ? x : hi) : lo;
}
} // namespace

int MP_calcPixelBalanceShadowLight(int width, int height, uint16_t *source, uint16_t *destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float shadowAmount = params->p[0][0] * 2.0f;
    const float lightAmount = params->p[1][0] * 2.0f;
    const SBalanceMeasure m = MP_MeasureShadowLight(source, width, height, shadowAmount, lightAmount);

    // The measured colours bent: the shadow by 1 - (1 - s)^(1 - D), the
    // highlight by h^P, D the brightest shadow channel, P the darkest
    // highlight channel; amounts above 100 % only widened the measurement.
    const float d = clampTo(std::fmax(m.shadow[0], std::fmax(m.shadow[1], m.shadow[2])), 0.001f, 0.999f);
    const float p = clampTo(std::fmin(m.light[0], std::fmin(m.light[1], m.light[2])), 0.001f, 0.999f);
    const float s = shadowAmount < 1.0f ? shadowAmount : 1.0f;
    const float l = lightAmount < 1.0f ? lightAmount : 1.0f;
    float low[3], high[3];
    for (int c = 0; c < 3; ++c) {
        low[c] = s * (1.0f - std::pow(1.0f - m.shadow[c], 1.0f - d));
        high[c] = l * std::pow(m.light[c], p) + (1.0f - l);
    }
    return MP_runBalanceKernel(MP_BALANCESHADOWLIGHT_GEOMETRY_ROW, low, high, width, height, source, destination,
                               params);
}
