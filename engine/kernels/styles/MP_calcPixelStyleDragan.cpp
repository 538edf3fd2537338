// Dragan: a hard, bleached portrait look with strong detail. Bleach bypass,
// local contrast at four radii with edge enhancement between them, sharpened
// twice around a light de-noise, then the brightness. Rows: 0 "Intensität" I,
// 1 "Helligkeit", 2 "Detail", 3 "Farbe" (colour kept by the bleach), 4 layer
// method and opacity, 5 geometry sets. The radius-taking steps refill the
// kernel width table for their own radius.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/enhance/EnhanceKernels.h"
#include "engine/kernels/styles/StyleChain.h"

namespace
{

float intensityStyleDragan(const MP_Params &s)
{
    return s.p[0][0];
}

// Strong local contrast over the mid-tones of radius r (slider r / 500).
void wideContrast(MP_Params &c, const MP_Params &s, float radiusSlider)
{
    c.p[0][0] = radiusSlider;
    c.p[1][0] = 0.25f + 0.5f * intensityStyleDragan(s);
    MP_StyleSetCurve(c, 2, MP_StyleMidtoneMask);
}

// Sharpen and de-noise: strength I over the whole tonal range.
void atIntensity(MP_Params &c, const MP_Params &s)
{
    c.p[0][0] = intensityStyleDragan(s);
    MP_StyleSetCurve(c, 1, MP_StyleFlatMask);
}

const SStyleStep kStyleDraganSteps[] = {
    {MP_calcPixelBleachBypass, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.3f * intensityStyleDragan(s);
         c.p[1][0] = 1.0f - s.p[3][0];
         MP_StyleSetCurve(c, 2, MP_StyleMidtoneMask);
     }},
    {MP_calcPixelLocalContrast, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.1f;
         c.p[1][0] = 0.25f - 0.125f * intensityStyleDragan(s);
         MP_StyleSetCurve(c, 2, MP_StyleFlatMask);
     },
     nullptr, 50},
    {MP_calcPixelEnhance, 4, 5,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.1f;
         c.p[1][0] = 0.1f * intensityStyleDragan(s) + 0.5f * s.p[2][0];
         c.p[2][0] = intensityStyleDragan(s);
         MP_StyleSetCurve(c, 3, MP_StyleFlatMask);
     },
     nullptr, 50},
    {MP_calcPixelLocalContrast, 3, 4, [](MP_Params &c, const MP_Params &s) { wideContrast(c, s, 0.3f); }, nullptr,
     150},
    {MP_calcPixelLocalContrast, 3, 4, [](MP_Params &c, const MP_Params &s) { wideContrast(c, s, 1.0f); }, nullptr,
     500},
    {MP_calcPixelSharpen, 2, 3, atIntensity},
    // The de-noise and the second sharpen share one progress share.
    {MP_calcPixelDeNoiseAverage, 2, 3, atIntensity, nullptr, 0, false},
    {MP_calcPixelSharpen, 2, 3, atIntensity},
    {MP_calcPixelDynamicLuminance, 2, 3, [](MP_Params &c, const MP_Params &s) { MP_StyleDynamicLuminance(c, s.p[1][0]); }},
};

const SStyleLook kStyleDraganLook = {kStyleDraganSteps, 9, 9, MP_DRAGAN_LAYER_ROW, MP_DRAGAN_GEOMETRY_ROW, MP_JobCompositeRow5};

} // namespace

int MP_calcPixelStyleDragan(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runStyle(kStyleDraganLook, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                       params);
}
