// Cross-processing: slide film developed as negative film. Each channel gets
// its own S-curve or flattened curve, then the brightness, grain and light
// or dark borders. Rows: 0 "Rot", 1 "Grün", 2 "Blau" (0.5 neutral), 3
// "Helligkeit", 4 "Körnung", 5 "Vignette", 6 layer method and opacity, 7
// geometry sets. Every step runs.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/kernels/styles/StyleChain.h"

void MP_StyleCrossAmounts(const MP_Params &params, float (&amounts)[3])
{
    const float r = params.p[0][0] - 0.5f;
    const float g = params.p[1][0] - 0.5f;
    const float b = params.p[2][0] - 0.5f;
    // A channel's own offset, less a quarter of the other two: raising all
    // three alike moves each by half as much, so the grey balance holds.
    amounts[0] = r - (g + b) / 4.0f;
    amounts[1] = g - (r + b) / 4.0f;
    amounts[2] = b - (r + g) / 4.0f;
}

namespace
{

// A positive amount lifts the shadows and lowers the highlights (flatter),
// a negative one steepens the curve.
void crossCurve(MP_Params &c, int row, float amount)
{
    MP_StyleSetCurve(c, row, {0.0f, 0.0f, 0.2f, 0.2f + 0.195f * amount, 0.4f, 0.4f + 0.095f * amount, 0.6f,
                              0.6f - 0.095f * amount, 0.8f, 0.8f - 0.195f * amount, 1.0f, 1.0f});
}

const SStyleStep kStyleCrossSteps[] = {
    {MP_calcPixelColorGradation, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         float amounts[3];
         MP_StyleCrossAmounts(s, amounts);
         for (int k = 0; k < 3; ++k)
             crossCurve(c, k, amounts[k]);
     }},
    {MP_calcPixelDynamicLuminance, 2, 3, [](MP_Params &c, const MP_Params &s) { MP_StyleDynamicLuminance(c, s.p[3][0]); }},
    {MP_calcPixelAddGrain, 3, 4, [](MP_Params &c, const MP_Params &s) { MP_StyleGrain(c, s.p[4][0]); }},
    {MP_calcPixelSoftBorderlight, 7, 8,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.75f;
         c.p[1][0] = 0.05f;
         for (int row = 2; row <= 5; ++row)
             c.p[row][0] = s.p[5][0];
         MP_StyleSetCurve(c, 6, MP_StyleFlatMask);
     }},
};

const SStyleLook kStyleCrossLook = {kStyleCrossSteps, 4, 4, MP_CROSS_LAYER_ROW, MP_CROSS_GEOMETRY_ROW, MP_JobCompositeRow7};

} // namespace

int MP_calcPixelStyleCross(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runStyle(kStyleCrossLook, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                       params);
}
