// Buttercream: a soft, warm pastel look. Opened shadows and highlights, the
// picture mixed towards the look's colour, cool tones in the shadows, gentle
// local contrast, a lifted gamma, the brightness and a little grain. Rows: 0
// "Intensität" I, 1 "Helligkeit", 2 "Körnung", 3 colour "Farbton", 4 layer
// method and opacity, 5 geometry sets. The local-contrast step's radius (50)
// is the kernel width table the caller filled for this look.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/kernels/styles/StyleChain.h"

namespace
{

constexpr int kStyleButtercreamColourRow = 3;

float intensityStyleButtercream(const MP_Params &s)
{
    return s.p[0][0];
}

const SStyleStep kStyleButtercreamSteps[] = {
    {MP_calcPixelLightShadow, 4, 5,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 1.0f;
         c.p[1][0] = 0.0f;
         c.p[2][0] = 0.5f - 0.25f * intensityStyleButtercream(s);
         c.p[3][0] = 0.5f + 0.25f * intensityStyleButtercream(s);
     }},
    {MP_calcPixelColorMix, 2, 3,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.8f * intensityStyleButtercream(s);
         MP_StyleCopyColour(c, 1, s, kStyleButtercreamColourRow);
     }},
    // Blue tones, strongest in the shadows, at the look's intensity.
    {MP_calcPixelSepia, 2, 3,
     [](MP_Params &c, const MP_Params &s) {
         MP_StyleSetCurve(c, 0, {0.0f, 1.0f, 0.2f, 0.8f, 0.4f, 0.2f, 0.6f, 0.04f, 0.8f, 0.02f, 1.0f, 0.0f});
         MP_StyleSetColour(c, 1, 0.1f, 0.1f, 0.8f);
         c.p[2][1] = 100.0f * intensityStyleButtercream(s);
     }},
    {MP_calcPixelLocalContrast, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.1f;
         c.p[1][0] = 0.25f - 0.25f * intensityStyleButtercream(s);
         MP_StyleSetCurve(c, 2, MP_StyleMidtoneMask);
     }},
    {MP_calcPixelBasicTools, 4, 5,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.5f;
         c.p[1][0] = 0.5f;
         c.p[2][0] = 0.5f + 0.25f * intensityStyleButtercream(s);
         MP_StyleSetCurve(c, 3, MP_StyleFlatMask);
     }},
    {MP_calcPixelDynamicLuminance, 2, 3, [](MP_Params &c, const MP_Params &s) { MP_StyleDynamicLuminance(c, s.p[1][0]); }},
    {MP_calcPixelAddGrain, 3, 4, [](MP_Params &c, const MP_Params &s) { MP_StyleGrain(c, s.p[2][0]); }},
};

const SStyleLook kStyleButtercreamLook = {kStyleButtercreamSteps, 7, 7, MP_BUTTERCREAM_LAYER_ROW, MP_BUTTERCREAM_GEOMETRY_ROW, MP_JobCompositeRow5};

} // namespace

int MP_calcPixelStyleButtercream(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runStyle(kStyleButtercreamLook, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                       params);
}
