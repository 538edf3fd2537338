// Lomo: a saturated snapshot look. A lit centre in a dark border,
// more contrast, a soft zone away from the centre, warm shifted channel
// gammas and lifted shadows, then the brightness and grain when asked for.
// Rows: 0 "Intensität" I, 1 "Helligkeit", 2 "Körnung", 3 position "Zentrum",
// 4 layer method and opacity, 5 geometry sets. The focus step's radius (100)
// is the kernel width table the caller filled for this look.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/lens/LensKernels.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/kernels/styles/StyleChain.h"

namespace
{

constexpr int kStyleLomoCentreRow = 3;

float intensityStyleLomo(const MP_Params &s)
{
    return s.p[0][0];
}

const SStyleStep kStyleLomoSteps[] = {
    {MP_calcPixelCenterLight, 4, 5,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.5f + 0.15f * intensityStyleLomo(s);
         c.p[1][0] = 0.5f - 0.5f * intensityStyleLomo(s);
         c.p[2][0] = 1.0f;
         MP_StyleCopyPosition(c, 3, s, kStyleLomoCentreRow);
     }},
    {MP_calcPixelBasicTools, 4, 5,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.5f - 0.05f * intensityStyleLomo(s);
         c.p[1][0] = 0.5f + 0.25f * intensityStyleLomo(s);
         c.p[2][0] = 0.5f;
         MP_StyleSetCurve(c, 3, MP_StyleMidtoneMask);
     }},
    // The soft zone, mixed in by the double-distance method.
    {MP_calcPixelFocus, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.2f;
         c.p[1][0] = 0.7f;
         MP_StyleCopyPosition(c, 2, s, kStyleLomoCentreRow);
         c.p[3][0] = 6.0f;
         c.p[3][1] = 100.0f * intensityStyleLomo(s);
     }},
    {MP_calcPixelGammaColor, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.5f + 0.15f * intensityStyleLomo(s);
         c.p[1][0] = 0.5f + 0.1f * intensityStyleLomo(s);
         c.p[2][0] = 0.5f - 0.075f * intensityStyleLomo(s);
     }},
    {MP_calcPixelGradationLagrange, 1, 2,
     [](MP_Params &c, const MP_Params &s) {
         const float i = intensityStyleLomo(s);
         MP_StyleSetCurve(c, 0, {0.0f, 0.0f, 0.2f, 0.2f + 0.04f * i, 0.4f, 0.4f + 0.03f * i, 0.6f, 0.6f, 0.8f, 0.8f,
                                 1.0f, 1.0f});
     }},
    {MP_calcPixelDynamicLuminance, 2, 3, [](MP_Params &c, const MP_Params &s) { MP_StyleDynamicLuminance(c, s.p[1][0]); },
     MP_StyleBrightnessMoves},
    {MP_calcPixelAddGrain, 3, 4, [](MP_Params &c, const MP_Params &s) { MP_StyleGrain(c, s.p[2][0]); },
     MP_StyleHasGrain},
};

const SStyleLook kStyleLomoLook = {kStyleLomoSteps, 7, 7, MP_LOMO_LAYER_ROW, MP_LOMO_GEOMETRY_ROW, MP_JobCompositeRow5};

} // namespace

int MP_calcPixelStyleLomo(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runStyle(kStyleLomoLook, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                       params);
}
