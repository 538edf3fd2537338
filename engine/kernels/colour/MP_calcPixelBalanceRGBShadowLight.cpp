// Normalise per channel: as MP_calcPixelBalanceShadowLight, but each channel
// has its own shadow and light amount and the measured colours are used as
// they are. Rows: 0/1 red shadow and light, 2/3 green, 4/5 blue (each
// doubled), 6 layer combo, 7 geometry. The measurement takes the largest
// shadow and the largest light amount of the three channels.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/BalanceMeasure.h"

namespace
{
float largestBalanceRGBShadowLight(float a, float b, float c)
{
    const float ab = a > b ? a : b;
    return ab > c ? ab : c;
}
} // namespace

int MP_calcPixelBalanceRGBShadowLight(int width, int height, uint16_t *source, uint16_t *destination,
                                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    float shadowAmount[3], lightAmount[3];
    for (int c = 0; c < 3; ++c) {
        shadowAmount[c] = params->p[2 * c][0] * 2.0f;
        lightAmount[c] = params->p[2 * c + 1][0] * 2.0f;
    }
    const SBalanceMeasure m =
        MP_MeasureShadowLight(source, width, height, largestBalanceRGBShadowLight(shadowAmount[0], shadowAmount[1], shadowAmount[2]),
                              largestBalanceRGBShadowLight(lightAmount[0], lightAmount[1], lightAmount[2]));
    float low[3], high[3];
    for (int c = 0; c < 3; ++c) {
        const float s = shadowAmount[c] < 1.0f ? shadowAmount[c] : 1.0f;
        const float l = lightAmount[c] < 1.0f ? lightAmount[c] : 1.0f;
        low[c] = s * m.shadow[c];
        high[c] = l * m.light[c] + (1.0f - l);
    }
    return MP_runBalanceKernel(MP_BALANCERGBSHADOWLIGHT_GEOMETRY_ROW, low, high, width, height, source, destination,
                               params);
}
