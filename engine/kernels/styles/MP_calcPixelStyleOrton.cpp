// Orton: the dreamy glow of two exposures laid over each other. Brighter
// mid-tones, an edge-preserving smoothing confined to the mid-tones, local
// contrast that brings the structure back, an RGB glow, then the brightness
// and a little grain (always run). Rows: 0 "Intensität" I, 1 "Helligkeit",
// 2 "Körnung", 3 layer method and opacity, 4 geometry sets. The smoothing's
// and the local contrast's radius (100) is the kernel width table the caller
// filled for this look.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/kernels/styles/StyleChain.h"

namespace
{

float intensityStyleOrton(const MP_Params &s)
{
    return s.p[0][0];
}

const SStyleStep kStyleOrtonSteps[] = {
    {MP_calcPixelBasicTools, 4, 5,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.5f;
         c.p[1][0] = 0.5f;
         c.p[2][0] = 0.5f + 0.1f * intensityStyleOrton(s);
         MP_StyleSetCurve(c, 3, MP_StyleMidtoneMask);
     }},
    // The glow: the smoothing mixed in by the intensity.
    {MP_calcPixelImageSmooth, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.2f;
         c.p[1][0] = 0.5f;
         MP_StyleSetCurve(c, 2, MP_StyleMidtoneMask);
         c.p[3][0] = 0.0f;
         c.p[3][1] = 100.0f * intensityStyleOrton(s);
     }},
    {MP_calcPixelLocalContrast, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.2f;
         c.p[1][0] = 0.25f + 0.5f * intensityStyleOrton(s);
         MP_StyleSetCurve(c, 2, MP_StyleMidtoneMask);
     }},
    {MP_calcPixelSoftRGBContrast, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.5f;
         c.p[1][0] = intensityStyleOrton(s);
         MP_StyleSetCurve(c, 2, {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 0.9f, 0.8f, 0.5f, 1.0f, 0.0f});
     }},
    {MP_calcPixelDynamicLuminance, 2, 3, [](MP_Params &c, const MP_Params &s) { MP_StyleDynamicLuminance(c, s.p[1][0]); }},
    {MP_calcPixelAddGrain, 3, 4, [](MP_Params &c, const MP_Params &s) { MP_StyleGrain(c, s.p[2][0]); }},
};

const SStyleLook kStyleOrtonLook = {kStyleOrtonSteps, 6, 6, MP_ORTON_LAYER_ROW, MP_ORTON_GEOMETRY_ROW, MP_JobCompositeRow4};

} // namespace

int MP_calcPixelStyleOrton(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runStyle(kStyleOrtonLook, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                       params);
}
