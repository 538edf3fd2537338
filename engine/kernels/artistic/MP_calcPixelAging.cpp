// Aging: an old photograph. Five operators run in a row on a temporary image:
// fractal grain, less colour intensity, a sepia tone in the shadows, less
// contrast, and a second, finer grain; the result is laid over the source by
// the look's own layer method, opacity and geometry sets. Rows: 0 "Alter"
// (age A), 1 "Variation" (the grain's randomness), 2 tone colour, 3 layer
// combo, 4 geometry sets (rewritten in place). A step that fails ends the
// chain with the destination untouched.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/kernels/styles/StyleChain.h"

#include <cmath>

namespace
{
constexpr int kToneRow = 2;

float age(const MP_Params &s)
{
    return MP_OpSliderFraction(s, 0);
}

float variation(const MP_Params &s)
{
    return MP_OpSliderFraction(s, 1);
}

// Strength, randomness and iterations of a grain step; its mask spares the
// deepest shadows and the brightest lights.
void grain(MP_Params &c, float strength, float randomness, const MP_Params &s)
{
    c.p[0][0] = strength;
    c.p[1][0] = randomness;
    c.p[2][0] = 0.5f * age(s) + 0.5f;
    MP_StyleSetCurve(c, 3, MP_StyleMidtoneMask);
}

const SStyleStep kSteps[] = {
    {MP_calcPixelFractalGrain, 4, MP_FRACTAL_GRAIN_GEOMETRY_ROW,
     [](MP_Params &c, const MP_Params &s) { grain(c, 0.13f * age(s), powf(variation(s), 0.81f), s); }},
    {MP_calcPixelColorIntensity, 2, 3,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.5f - 0.25f * age(s);
         MP_StyleSetCurve(c, 1, MP_StyleFlatMask);
     }},
    // The tone strongest in the shadows, gone at white.
    {MP_calcPixelSepia, 2, MP_SEPIA_GEOMETRY_ROW,
     [](MP_Params &c, const MP_Params &s) {
         const float a = age(s);
         MP_StyleSetCurve(c, MP_SEPIA_MASK_ROW,
                          {0.0f, a, 0.2f, 0.9f * a, 0.4f, 0.6f * a, 0.6f, 0.4f * a, 0.8f, 0.1f * a, 1.0f, 0.0f});
         MP_StyleCopyColour(c, 1, s, kToneRow);
     }},
    {MP_calcPixelBasicTools, 4, MP_BASICTOOLS_GEOMETRY_ROW,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.5f;
         c.p[1][0] = 0.5f - 0.2f * age(s);
         c.p[2][0] = 0.5f;
         MP_StyleSetCurve(c, MP_BASICTOOLS_SPLINE_ROW, MP_StyleFlatMask);
     }},
    {MP_calcPixelFractalGrain, 4, MP_FRACTAL_GRAIN_GEOMETRY_ROW,
     [](MP_Params &c, const MP_Params &s) { grain(c, 0.11f * age(s), powf(1.0f - variation(s), 0.75f), s); }},
};

const SStyleLook kLook = {kSteps, 5, 5, 3, MP_AGING_GEOMETRY_ROW, MP_JobCompositeRow4};

} // namespace

int MP_calcPixelAging(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runStyle(kLook, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                       params);
}
