#include "engine/kernels/styles/StyleKeyTones.h"

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/contrast/ContrastKernels.h"

#include <array>

namespace
{

// The five inner curve points at 0.2 .. 0.8 move by these times I: the
// high-key curve lifts the mid-tones, the low-key curve sinks them.
constexpr float kHighLift[4] = {0.08f, 0.24f, 0.22f, 0.13f};
constexpr float kLowLift[4] = {-0.13f, -0.22f, -0.24f, -0.08f};
// Detail in the light tones (high) or the dark tones (low), none at pure
// white or black.
constexpr float kHighMask[12] = {0.0f, 0.0f, 0.2f, 0.1f, 0.4f, 0.25f, 0.6f, 0.65f, 0.8f, 1.0f, 1.0f, 0.0f};
constexpr float kLowMask[12] = {0.0f, 0.0f, 0.2f, 1.0f, 0.4f, 0.35f, 0.6f, 0.1f, 0.8f, 0.05f, 1.0f, 0.0f};

// Colour intensity at half the look's "Farbe", over the whole tonal range.
void colour(MP_Params &c, const MP_Params &s)
{
    c.p[0][0] = 0.5f * s.p[2][0];
    MP_StyleSetCurve(c, 1, MP_StyleFlatMask);
}

// Local contrast of radius slider r that smooths by "Glättung": 0.25 - g, g
// = 0.2 "Glättung", over the whole tonal range.
template <int RadiusPercent> void smoothing(MP_Params &c, const MP_Params &s)
{
    c.p[0][0] = (float)RadiusPercent * 0.01f;
    c.p[1][0] = 0.25f - 0.2f * s.p[3][0];
    MP_StyleSetCurve(c, 2, MP_StyleFlatMask);
}

// Local contrast of radius slider r adding detail 0.5 "Details" + 0.25 where
// the look's mask lets it.
template <const float (&Mask)[12], int RadiusPercent> void detail(MP_Params &c, const MP_Params &s)
{
    c.p[0][0] = (float)RadiusPercent * 0.01f;
    c.p[1][0] = 0.5f * s.p[1][0] + 0.25f;
    MP_StyleSetCurve(c, 2, Mask);
}

template <const float (&Lift)[4]> void curve(MP_Params &c, const MP_Params &s)
{
    const float i = s.p[0][0];
    MP_StyleSetCurve(c, 0, {0.0f, 0.0f, 0.2f, 0.2f + Lift[0] * i, 0.4f, 0.4f + Lift[1] * i, 0.6f, 0.6f + Lift[2] * i,
                            0.8f, 0.8f + Lift[3] * i, 1.0f, 1.0f});
}

void stretch(MP_Params &c, const MP_Params &)
{
    c.p[0][0] = 0.0f;
}

// The ten shared steps with a look's curve and mask.
template <const float (&Lift)[4], const float (&Mask)[12]> constexpr std::array<SStyleStep, 10> keySteps()
{
    return {{
        {MP_calcPixelColorIntensity, 2, 3, colour},
        {MP_calcPixelLocalContrast, 3, 4, smoothing<5>, nullptr, 25},
        {MP_calcPixelLocalContrast, 3, 4, detail<Mask, 10>, nullptr, 50},
        {MP_calcPixelGradationLagrange, 1, 2, curve<Lift>},
        {MP_calcPixelLocalContrast, 3, 4, detail<Mask, 20>, nullptr, 100},
        {MP_calcPixelGradationLagrange, 1, 2, curve<Lift>},
        {MP_calcPixelLocalContrast, 3, 4, detail<Mask, 30>, nullptr, 150},
        {MP_calcPixelGradationLagrange, 1, 2, curve<Lift>},
        {MP_calcPixelLocalContrast, 3, 4, smoothing<10>, nullptr, 50},
        {MP_calcPixelWeighedBW, 1, 2, stretch},
    }};
}

constexpr std::array<SStyleStep, 10> kHighSteps = keySteps<kHighLift, kHighMask>();
constexpr std::array<SStyleStep, 10> kLowSteps = keySteps<kLowLift, kLowMask>();

} // namespace

const SStyleStep MP_StyleHighKeySteps[11] = {
    kHighSteps[0], kHighSteps[1], kHighSteps[2], kHighSteps[3], kHighSteps[4], kHighSteps[5], kHighSteps[6],
    kHighSteps[7], kHighSteps[8], kHighSteps[9],
    // The bleach towards white, also at "Bleichen" 0.
    {MP_calcPixelColorTint, 2, 3,
     [](MP_Params &c, const MP_Params &s) {
         c.p[0][0] = 0.5f * s.p[4][0];
         MP_StyleSetCurve(c, 1, MP_StyleFlatMask);
     }},
};

const SStyleStep MP_StyleLowKeySteps[10] = {kLowSteps[0], kLowSteps[1], kLowSteps[2], kLowSteps[3], kLowSteps[4],
                                            kLowSteps[5], kLowSteps[6], kLowSteps[7], kLowSteps[8], kLowSteps[9]};
