// Lith print: the darkroom print developed in lith developer. Hard, deep
// shadows against soft highlights, strong local contrast, a warm toning in
// the look's colour and a glow in the highlights, then the brightness and
// grain. Rows: 0 "Intensität" I, 1 "Helligkeit", 2 "Körnung", 3 colour
// "Farbton", 4 layer method and opacity, 5 geometry sets. The radius-taking
// steps refill the kernel width table for their own radius.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/kernels/styles/StyleChain.h"

namespace
{

constexpr int kStyleLithPrintColourRow = 3;

float intensityStyleLithPrint(const MP_Params &s)
{
    return s.p[0][0];
}

const SStyleStep kStyleLithPrintSteps[] = {
    {MP_calcPixelGradationLagrange, 1, 2,
     [](MP_Params &c, const MP_Params &s) {
         const float i = intensityStyleLithPrint(s);
         MP_StyleSetCurve(c, 0, {0.0f, 0.0f, 0.2f, 0.2f - 0.18f * i, 0.4f, 0.4f - 0.12f * i, 0.6f, 0.6f + 0.05f * i,
                                 0.8f, 0.8f + 0.1f * i, 1.0f, 1.0f});
     }},
    {MP_calcPixelLocalContrast, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.1f;
         c.p[1][0] = 0.25f - 0.25f * intensityStyleLithPrint(s);
         MP_StyleSetCurve(c, 2, MP_StyleMidtoneMask);
     },
     nullptr, 50},
    {MP_calcPixelLocalContrast, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 1.0f;
         c.p[1][0] = 0.25f + 0.5f * intensityStyleLithPrint(s);
         MP_StyleSetCurve(c, 2, MP_StyleMidtoneMask);
     },
     nullptr, 500},
    {MP_calcPixelSepia, 2, 3,
     [](MP_Params &c, const MP_Params &s) {
         MP_StyleSetCurve(c, 0, MP_StyleFlatMask);
         MP_StyleCopyColour(c, 1, s, kStyleLithPrintColourRow);
     }},
    // The glow shares its progress share with the brightness step.
    {MP_calcPixelImageBloom, 4, 5,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.15f;
         c.p[1][0] = intensityStyleLithPrint(s);
         c.p[2][0] = 0.35385185f;
         MP_StyleSetCurve(c, 3, {0.0f, 0.0f, 0.2f, 0.04f, 0.4f, 0.1f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f});
     },
     nullptr, 75, false},
    {MP_calcPixelDynamicLuminance, 2, 3, [](MP_Params &c, const MP_Params &s) { MP_StyleDynamicLuminance(c, s.p[1][0]); }},
    {MP_calcPixelAddGrain, 3, 4, [](MP_Params &c, const MP_Params &s) { MP_StyleGrain(c, s.p[2][0]); }},
};

const SStyleLook kStyleLithPrintLook = {kStyleLithPrintSteps, 7, 7, MP_LITHPRINT_LAYER_ROW, MP_LITHPRINT_GEOMETRY_ROW, MP_JobCompositeRow5};

} // namespace

int MP_calcPixelStyleLithPrint(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runStyle(kStyleLithPrintLook, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                       params);
}
