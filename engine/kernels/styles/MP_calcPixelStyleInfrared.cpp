// Infrared: the look of infrared film. A gentle local contrast and the
// brightness, then two colour filters swap foliage towards light tones and
// turn the sky dark, and a warm glow lies over the mid-tones; grain last.
// Rows: 0 "Intensität" I, 1 "Helligkeit", 2 "Körnung", 3 layer method and
// opacity, 4 geometry sets. Every step runs.
#include "engine/kernels/styles/StylesKernels.h"

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/kernels/styles/StyleChain.h"

namespace
{

float intensityStyleInfrared(const MP_Params &s)
{
    return s.p[0][0];
}

const SStyleStep kStyleInfraredSteps[] = {
    {MP_calcPixelLocalContrast, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.1f;
         c.p[1][0] = 0.25f - 0.25f * intensityStyleInfrared(s);
         MP_StyleSetCurve(c, 2, MP_StyleFlatMask);
     },
     nullptr, 50},
    {MP_calcPixelDynamicLuminance, 2, 3, [](MP_Params &c, const MP_Params &s) { MP_StyleDynamicLuminance(c, s.p[1][0]); }},
    {MP_calcPixelColorFilter, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.0f;
         c.p[1][0] = 0.5f * intensityStyleInfrared(s);
         c.p[2][0] = 0.0f;
     }},
    {MP_calcPixelColorFilter, 3, 4,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.291f;
         c.p[1][0] = 0.95f * intensityStyleInfrared(s);
         c.p[2][0] = 1.0f;
     }},
    // The glow shares its progress share with the grain.
    {MP_calcPixelImageBloom, 4, 5,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.1f;
         c.p[1][0] = 0.3f * intensityStyleInfrared(s);
         c.p[2][0] = 0.348148f;
         MP_StyleSetCurve(c, 3, MP_StyleGlowMask);
     },
     nullptr, 50, false},
    {MP_calcPixelAddGrain, 3, 4, [](MP_Params &c, const MP_Params &s) { MP_StyleGrain(c, s.p[2][0]); }},
};

const SStyleLook kStyleInfraredLook = {kStyleInfraredSteps, 6, 6, MP_INFRARED_LAYER_ROW, MP_INFRARED_GEOMETRY_ROW, MP_JobCompositeRow4};

} // namespace

int MP_calcPixelStyleInfrared(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runStyle(kStyleInfraredLook, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                       params);
}
