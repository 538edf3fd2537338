// The RAW development's step table and its slot fillers.
#include "model/RAWDevelopmentSteps.h"

#include "engine/runtime/core/MP_Params.h"
#include "model/RAWGeometry.h"
#include "model/RawModuleData.h"

#include <algorithm>
#include <cmath>

namespace
{
using D = SRawModuleData;
using V = SRawDevelopValues;

// Curve writes these x positions for each curve in this table: six points spaced 0.2 apart over 0
// to 1. The y sets below pair with them by index: kFlat holds 1 throughout, and kBell falls to 0
// at both ends.
constexpr float kCurveX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
constexpr float kFlat[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kBell[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};

// Interleaves x and y, so a curve takes slots 0 to 11 of its row and leaves later slots alone.
// With kBell in row 2, point 1 becomes p[2][2] = 0.2 and p[2][3] = 0.8.
void Curve(MP_Params &params, int row, const float y[6])
{
    for (int i = 0; i < 6; ++i) {
        params.p[row][2 * i] = kCurveX[i];
        params.p[row][2 * i + 1] = y[i];
    }
}

// Clears as many floats as MP_MAX_PARAMETERSETS says, so that count must match the width of a row.
void ZeroStepRow(MP_Params &params, int row) { std::fill_n(params.p[row], MP_MAX_PARAMETERSETS, 0.0f); }

// "p[k][0] = 0, p[k][1] = 100, p[k + 1][*] = 0": the layer settings every step ends with.
void End(MP_Params &params, int row)
{
    // Only slots 0 and 1 of this row are written, while the row after it is cleared whole. `row`
    // must therefore be the first row after the step's own values, and row + 1 must exist: the
    // eight-value steps 14 and 41 pass 8 and so reach row 9.
    params.p[row][0] = 0.0f;
    params.p[row][1] = 100.0f;
    ZeroStepRow(params, row + 1);
}

// Routes the table's tests through the exported RawValueDiffers, so a step switches on at the same
// tolerance that other callers see.
bool Differs(float value, float neutral) { return RawValueDiffers(value, neutral); }
// Stops at the first value off neutral, so one changed entry of a set is enough to switch its step
// on.
bool AnyDiffers(const float *values, int count, float neutral)
{
    for (int i = 0; i < count; ++i)
        if (Differs(values[i], neutral))
            return true;
    return false;
}

// The local contrast curve: y = L, L + M/4, L/4 + M, H/4 + M, H + M/4, H, each in [0, 1].
void LocalContrastCurve(MP_Params &params, float L, float M, float H)
{
    // L = 0.4, M = 0.8, H = 1 gives 0.4, 0.6, 0.9, 1.05, 1.2, 1, and the clamp below brings the
    // fourth and fifth values down to 1.
    float y[6] = {L, L + M / 4, L / 4 + M, H / 4 + M, H + M / 4, H};
    for (float &v : y)
        v = std::clamp(v, 0.0f, 1.0f);
    Curve(params, 2, y);
}

// Serves steps 26 and 27, which run the same kernel with strengths 1.0 and 0.1. Strength, amount
// and curve fill rows 0 to 2, which is why End gets row 3.
void LocalContrast(MP_Params &params, float strength, float s, float L, float M, float H)
{
    params.p[0][0] = strength;
    // An amount up to 0.25 passes unchanged. A larger one is measured from 0.25 and doubled, so
    // 0.75 becomes 1.0 and 1.0 becomes 1.5.
    params.p[1][0] = s > 0.25f ? (s - 0.25f) * 2.0f : s;
    LocalContrastCurve(params, L, M, H);
    End(params, 3);
}

// Steps 51 and 54 call this with spreads 0.94 and 0.005. For v = 0.4, row 0 gets 0.04 and row 2
// gets 0.7; row 2 starts from 0.5, so it stays well above zero even for a small v.
void FractalGrain(MP_Params &params, float v, float spread)
{
    params.p[0][0] = v * 0.1f;
    params.p[1][0] = spread;
    params.p[2][0] = v * 0.5f + 0.5f;
    Curve(params, 3, kBell);
    End(params, 4);
}

// Indexed by the `arg` of steps 29 to 36. The values rise by 1/12 up to 1/3 and by 1/6 from there
// to 5/6.
constexpr float kFilterHue[8] = {0.0f, 1.0f / 12, 1.0f / 6, 0.25f, 1.0f / 3, 0.5f, 2.0f / 3, 5.0f / 6};
constexpr float kFilterStrength[8] = {0.45f, 0.55f, 0.6f, 0.55f, 0.45f, 0.6f, 0.45f, 0.6f};
// Row k is copied to p[2][0..3] by steps 56 to 59, in the order of fTiltGamma. Taken as two
// coordinate pairs, each row spans the middle half of one side of the unit square.
constexpr float kTiltLine[4][4] = {
    {0.25f, 1.0f, 0.75f, 1.0f}, {0.25f, 0.0f, 0.75f, 0.0f}, {1.0f, 0.25f, 1.0f, 0.75f}, {0.0f, 0.25f, 0.0f, 0.75f}};

// clang-format off
const SRawStep kRawSteps[kRawStepCount] = {
    {1, [](const D &d, int) { return Differs(d.fDenoiseColor, 0); }, "MP_calcPixelDeNoiseColor",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = 1; p.p[1][0] = v.data->fDenoiseColor; Curve(p, 2, kFlat); End(p, 3); },
     341.2f, false, 0, 0, kRawStepRefreshWeights},
    {2, [](const D &d, int) { return Differs(d.fDenoiseLuminance, 0); }, "MP_calcPixelDeNoiseLumHD",
     [](MP_Params &p, const V &v, int) {
         // The power flattens low settings: 0.5 gives about 0.435 at P = 1, and half of that at P
         // = 0.25 because of the square root. Neither the setting nor P may be negative, as pow
         // and sqrt would then yield NaN.
         p.p[0][0] = std::pow(v.data->fDenoiseLuminance, 1.2f) * std::sqrt(v.P); p.p[1][0] = v.q;
         Curve(p, 2, kFlat); End(p, 3); },
     0.75f * 995.8f, true, 0, 0, 0},
    {3, [](const D &d, int) { return Differs(d.fDenoiseLuminance, 0); }, "MP_calcPixelDeNoiseLumHD",
     [](MP_Params &p, const V &v, int) {
         // The second run of the same kernel, switched on by the same setting as step 2, uses a
         // third of the strength and half of q. The two steps split one weight of 995.8 as 0.75
         // and 0.25, so a change to one share needs the other adjusted to keep the sum.
         p.p[0][0] = std::pow(v.data->fDenoiseLuminance, 1.2f) * 0.33333f * std::sqrt(v.P); p.p[1][0] = v.q * 0.5f;
         Curve(p, 2, kFlat); End(p, 3); },
     0.25f * 995.8f, true, 0, 0, 0},
    {4, [](const D &d, int) { return Differs(d.fColorClouds, 0); }, "MP_calcPixelColorClouds",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = 0.5f; p.p[1][0] = v.data->fColorClouds; Curve(p, 2, kFlat); End(p, 3); },
     1285.4f, false, 0, 0, 0},
    {5, [](const D &d, int) { return Differs(d.fBanding, 0); }, "MP_calcPixelDeNoiseBanding",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = 1; p.p[1][0] = v.data->fBanding; Curve(p, 2, kFlat); End(p, 3); },
     1360.8f, false, 0, 0, 0},
    {6, [](const D &d, int) { return Differs(d.fSmoothing, 0); }, "MP_calcPixelLocalContrast",
     [](MP_Params &p, const V &v, int) {
         // A stronger setting lowers the amount from 0.25, the neutral value in the tests of steps
         // 26 and 27, to 0.0625 at full smoothing. A setting of 0.5 gives about 0.139.
         p.p[0][0] = 0.1f; p.p[1][0] = 0.25f - std::pow(v.data->fSmoothing, 0.75f) * 0.1875f; Curve(p, 2, kFlat); End(p, 3); },
     525.05f, false, 0, 0, 0},
    {7, [](const D &d, int) { return Differs(d.fSmoothing, 0); }, "MP_calcPixelLocalContrast",
     [](MP_Params &p, const V &v, int) {
         // Repeats the test, values and weight of step 6, so smoothing runs the kernel twice in a
         // row. A change to the formula belongs in both rows.
         p.p[0][0] = 0.1f; p.p[1][0] = 0.25f - std::pow(v.data->fSmoothing, 0.75f) * 0.1875f; Curve(p, 2, kFlat); End(p, 3); },
     525.05f, false, 0, 0, 0},
    {8, [](const D &d, int) { return Differs(d.fHotPixels, 0); }, "MP_calcPixelDeNoiseMedian",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = v.data->fHotPixels; Curve(p, 1, kBell); End(p, 2); },
     208.7f, false, 0, 0, 0},
    {9, [](const D &d, int) { return Differs(d.fColorTemperature, 0.34814814f); }, "MP_calcPixelColorTemperature",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = v.data->fColorTemperature; Curve(p, 1, kFlat); End(p, 2); },
     24.7f, false, 0, 0, 0},
    {10, [](const D &d, int) {
         // White balance has no fixed neutral: equal factors such as 2, 2, 2 leave the step off.
         // All three pairs are tested because the tolerance does not chain: with 1.0, 1.0006 and
         // 1.0012 the neighbours count as equal, but red and blue differ.
         return Differs(d.fWhiteBalanceR, d.fWhiteBalanceG) || Differs(d.fWhiteBalanceG, d.fWhiteBalanceB) ||
                Differs(d.fWhiteBalanceR, d.fWhiteBalanceB); }, "MP_calcPixelWhitebalance",
     [](MP_Params &p, const V &v, int) {
         // The three factors go to slots 2 to 4 of the row, the same places where steps 45 and 55
         // put their triples.
         p.p[0][2] = v.data->fWhiteBalanceR; p.p[0][3] = v.data->fWhiteBalanceG; p.p[0][4] = v.data->fWhiteBalanceB; End(p, 1); },
     14.5f, false, 0, 0, 0},
    {11, [](const D &d, int) {
         return Differs(d.fChromaticZoomR, 0.5f) || Differs(d.fChromaticZoomG, 0.5f) || Differs(d.fChromaticZoomB, 0.5f); },
     "MP_calcPixelChromaticZoom",
     [](MP_Params &p, const V &v, int) {
         // Limits the value passed to the kernel, so 1.2 arrives as 1. The test above looks at the
         // unclamped setting.
         p.p[0][0] = std::clamp(v.data->fChromaticZoomR, 0.0f, 1.0f);
         p.p[1][0] = std::clamp(v.data->fChromaticZoomG, 0.0f, 1.0f);
         p.p[2][0] = std::clamp(v.data->fChromaticZoomB, 0.0f, 1.0f);
         // Rows 3 and 4 are constants, so End starts at row 5. The step weighs 130 but names its
         // own span of 660.1, which RawStepSpan returns in place of the weight.
         p.p[3][0] = 0; p.p[4][0] = 0.5f; p.p[4][1] = 0.5f; End(p, 5); },
     130.0f, false, 660.1f, 0, 0},
    {12, [](const D &d, int) { return Differs(d.fChromaticAberration, 0); }, "MP_calcPixelChromaticAberration",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = 0.4f; p.p[1][0] = v.data->fChromaticAberration; End(p, 2); },
     660.1f, false, 0, 0, 0},
    {13, [](const D &d, int) {
         return Differs(d.fColorBalanceCyanRed, 0.5f) || Differs(d.fColorBalanceMagentaGreen, 0.5f) ||
                Differs(d.fColorBalanceYellowBlue, 0.5f); }, "MP_calcPixelColorBalance",
     [](MP_Params &p, const V &v, int) {
         // Halves the distance from the neutral 0.5, so the full range 0 to 1 reaches the kernel
         // as 0.25 to 0.75. A setting of 0.8 becomes 0.65.
         p.p[0][0] = (v.data->fColorBalanceCyanRed - 0.5f) * 0.5f + 0.5f;
         p.p[1][0] = (v.data->fColorBalanceMagentaGreen - 0.5f) * 0.5f + 0.5f;
         p.p[2][0] = (v.data->fColorBalanceYellowBlue - 0.5f) * 0.5f + 0.5f; End(p, 3); },
     17.7f, false, 0, 0, 0},
    {14, [](const D &d, int) { return AnyDiffers(d.fBWCorrection, 8, 0.5f); }, "MP_calcPixelBWcorrection",
     [](MP_Params &p, const V &v, int) { for (int i = 0; i < 8; ++i) p.p[i][0] = v.data->fBWCorrection[i]; End(p, 8); },
     138.6f, false, 0, 0, 0},
    {15, [](const D &d, int) { return Differs(d.fExposure, 0.5f) || Differs(d.fExposureFine, 0.5f); }, "MP_calcPixelExposureValue",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = v.data->fExposure; p.p[1][0] = v.data->fExposureFine; End(p, 2); },
     131.2f, false, 0, 0, 0},
    {16, [](const D &d, int) { return Differs(d.fBrilliance, 0); }, "MP_calcPixelWeighedBW",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = std::pow(v.brightness, 1.5f) * v.data->fBrilliance; End(p, 1); },
     16.8f, false, 0, 0, kRawStepBrillianceMix},
    {17, [](const D &d, int) { return Differs(d.fHighlightRecovery, 0); }, "MP_calcPixelHighlightRecover",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = v.data->fHighlightRecovery; p.p[1][0] = 1; p.p[2][0] = 1; End(p, 3); },
     131.0f, false, 0, 0, 0},
    {18, [](const D &d, int) { return Differs(d.fVeilingGlare, 0); }, "MP_calcPixelVeilingGlare",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = 0.75f; p.p[1][0] = v.data->fVeilingGlare * 0.6f; Curve(p, 2, kBell); End(p, 3); },
     248.3f, false, 0, 0, 0},
    {19, [](const D &d, int) { return Differs(d.fPolarizer, 0); }, "MP_calcPixelPolfilter",
     [](MP_Params &p, const V &v, int) {
         // The setting goes as a percentage into p[3][1], the slot where End would write 100; 0.4
         // becomes 40. Calling End here would overwrite it, so only the following row is cleared.
         p.p[0][0] = 1; p.p[1][0] = 0.38f; p.p[2][0] = 0; p.p[3][0] = 0; p.p[3][1] = v.data->fPolarizer * 100; ZeroStepRow(p, 4); },
     304.7f, false, 0, 0, 0},
    {20, [](const D &d, int) { return Differs(d.fBrightness, 0.5f) || Differs(d.fContrast, 0.5f); }, "MP_calcPixelBasicTools",
     [](MP_Params &p, const V &v, int) {
         // Contrast passes straight through, while brightness is halved around 0.5: 0.9 becomes
         // 0.7.
         p.p[0][0] = 0.5f; p.p[1][0] = v.data->fContrast; p.p[2][0] = (v.data->fBrightness - 0.5f) * 0.5f + 0.5f;
         Curve(p, 3, kFlat); End(p, 4); },
     72.9f, false, 0, 0, 0},
    {21, [](const D &d, int) { return Differs(d.fDynamicBrightness, 0.5f); }, "MP_calcPixelDynamicLuminance",
     [](MP_Params &p, const V &v, int) {
         p.p[0][0] = v.data->fDynamicBrightness; p.p[1][0] = 0; p.p[2][0] = 0;
         // The amount grows with the distance from neutral in either direction: 0.5 gives 0, 0.6
         // gives 20, and both 0 and 1 give 100. It takes the place of End's fixed 100, so End is
         // not called.
         p.p[2][1] = std::fabs(v.data->fDynamicBrightness - 0.5f) * 200; ZeroStepRow(p, 3); },
     110.5f, false, 0, 0, 0},
    {22, [](const D &d, int) { return Differs(d.fShadows, 0.5f) || Differs(d.fHighlights, 0.5f); }, "MP_calcPixelLightShadow",
     [](MP_Params &p, const V &v, int) {
         // Highlights come before shadows in the record, the reverse of the order in the test
         // above.
         p.p[0][0] = 1; p.p[1][0] = 0; p.p[2][0] = v.data->fHighlights; p.p[3][0] = v.data->fShadows; End(p, 4); },
     62.4f, false, 0, 0, 0},
    {23, [](const D &d, int) { return Differs(d.fSoftContrast, 0.5f); }, "MP_calcPixelSoftContrast",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = 1; p.p[1][0] = 1 - v.data->fSoftContrast; Curve(p, 2, kBell); End(p, 3); },
     47.1f, false, 0, 0, 0},
    {24, [](const D &d, int) { return Differs(d.fShadowNormalise, 0) || Differs(d.fHighlightNormalise, 0); },
     "MP_calcPixelBalanceShadowLight",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = v.data->fShadowNormalise; p.p[1][0] = v.data->fHighlightNormalise; End(p, 2); },
     53.3f, false, 0, 0, 0},
    {25, [](const D &d, int) { return Differs(d.fBlackPoint, 0) || Differs(d.fWhitePoint, 1); }, "MP_calcPixelmanualbwpoint",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = v.data->fBlackPoint; p.p[1][0] = v.data->fWhitePoint; End(p, 2); },
     9.4f, false, 0, 0, 0},
    {26, [](const D &d, int) { return Differs(d.fLocalContrast1, 0.25f); }, "MP_calcPixelLocalContrast",
     [](MP_Params &p, const V &v, int) {
         const D &d = *v.data;
         LocalContrast(p, 1.0f, d.fLocalContrast1, d.fLocalContrast1Low, d.fLocalContrast1Mid, d.fLocalContrast1High); },
     845.1f, false, 0, 0, kRawStepRefreshWeights},
    {27, [](const D &d, int) { return Differs(d.fLocalContrast2, 0.25f); }, "MP_calcPixelLocalContrast",
     [](MP_Params &p, const V &v, int) {
         const D &d = *v.data;
         LocalContrast(p, 0.1f, d.fLocalContrast2, d.fLocalContrast2Low, d.fLocalContrast2Mid, d.fLocalContrast2High); },
     496.2f, false, 0, 0, 0},
    {28, [](const D &d, int) { return Differs(d.fSoftDetail, 0.5f); }, "MP_calcPixelSoftDetail",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = 0.4f; p.p[1][0] = v.data->fSoftDetail; Curve(p, 2, kBell); End(p, 3); },
     47.8f, false, 0, 0, 0},
#define COLOR_FILTER(n, i)                                                                                             \
    {n, [](const D &d, int k) { return Differs(d.fColorFilter[k], 0); }, "MP_calcPixelColorFilter",                 \
     [](MP_Params &p, const V &v, int k) {                                                                           \
         p.p[0][0] = kFilterHue[k]; p.p[1][0] = v.data->fColorFilter[k] * kFilterStrength[k]; p.p[2][0] = 0; End(p, 3); }, \
     47.2f, false, 0, i, 0}
    COLOR_FILTER(29, 0), COLOR_FILTER(30, 1), COLOR_FILTER(31, 2), COLOR_FILTER(32, 3),
    COLOR_FILTER(33, 4), COLOR_FILTER(34, 5), COLOR_FILTER(35, 6), COLOR_FILTER(36, 7),
#undef COLOR_FILTER
    {37, [](const D &d, int) { return Differs(d.fVibrance, 0.5f); }, "MP_calcPixelColorVibrance",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = v.data->fVibrance; Curve(p, 1, kFlat); End(p, 2); },
     65.8f, false, 0, 0, 0},
    {38, [](const D &d, int) { return Differs(d.fColorIntensity, 0.5f); }, "MP_calcPixelColorIntensity",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = v.data->fColorIntensity; Curve(p, 1, kFlat); End(p, 2); },
     35.4f, false, 0, 0, 0},
    {39, [](const D &d, int) { return Differs(d.fGammaR, 0) || Differs(d.fGammaG, 0) || Differs(d.fGammaB, 0); },
     "MP_calcPixelGammaColor",
     [](MP_Params &p, const V &v, int) {
         // The gamma settings are neutral at 0, so they are shifted to 0.5 here: -1 becomes 0.25
         // and 1 becomes 0.75. This step and step 40 both give a span of 105.75, far above their
         // weights.
         p.p[0][0] = v.data->fGammaR * 0.25f + 0.5f; p.p[1][0] = v.data->fGammaG * 0.25f + 0.5f;
         p.p[2][0] = v.data->fGammaB * 0.25f + 0.5f; End(p, 3); },
     10.6f, false, 105.75f, 0, 0},
    {40, [](const D &d, int) { return Differs(d.fHue, 0.5f); }, "MP_calcPixelHSL",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = v.data->fHue; p.p[1][0] = 0.5f; p.p[2][0] = 0.5f; Curve(p, 3, kFlat); End(p, 4); },
     39.4f, false, 105.75f, 0, 0},
    {41, [](const D &d, int) { return AnyDiffers(d.fColorPalette, 8, 0.5f); }, "MP_calcPixelColorPalette",
     [](MP_Params &p, const V &v, int) { for (int i = 0; i < 8; ++i) p.p[i][0] = v.data->fColorPalette[i]; End(p, 8); },
     47.2f, false, 0, 0, 0},
    {42, [](const D &d, int) { return AnyDiffers(d.fColorLightShadow, 2, 0.5f); }, "MP_calcPixelColorLightShadow",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = v.data->fColorLightShadow[1]; p.p[1][0] = v.data->fColorLightShadow[0]; End(p, 2); },
     32.8f, false, 0, 0, 0},
    {43, [](const D &d, int) { return Differs(d.fPastel, 0); }, "MP_calcPixelPastell",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = v.data->fPastel; p.p[1][0] = 0.5f; p.p[2][0] = 0.5f; End(p, 3); },
     115.4f, false, 0, 0, 0},
    {44, [](const D &d, int) { return Differs(d.fBleachBypass, 0); }, "MP_calcPixelBleachBypass",
     [](MP_Params &p, const V &v, int) {
         // One setting drives both values at different rates, reaching 0.65 and 0.9 at full
         // effect.
         p.p[0][0] = v.data->fBleachBypass * 0.65f; p.p[1][0] = v.data->fBleachBypass * 0.9f; Curve(p, 2, kFlat); End(p, 3); },
     11.4f, false, 0, 0, 0},
    {45, [](const D &d, int) { return Differs(d.fVignette, 0.5f); }, "MP_calcPixelVignette",
     [](MP_Params &p, const V &v, int) {
         // Maps the setting from 0 to 1 onto -1 to 1, with 0 at the neutral 0.5.
         const float g = (v.data->fVignette - 0.5f) * 2.0f;
         // The sign is kept apart because pow with exponent 1.5 yields NaN for a negative base;
         // the power below therefore works on the magnitude.
         const float sign = g > 0 ? 1.0f : (g < 0 ? -1.0f : 0.0f);
         // A setting of 0.75 has g = 0.5 and gives about 0.624, and 0.25 gives the mirrored 0.376.
         // The ends 0 and 1 reach 0.15 and 0.85.
         p.p[0][0] = 0.5f + 0.35f * sign * std::pow(std::fabs(g), 1.5f);
         p.p[1][0] = 0; p.p[2][0] = 1; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f;
         p.p[4][2] = 1; p.p[4][3] = 1; p.p[4][4] = 1; End(p, 5); },
     68.4f, false, 0, 0, 0},
    {46, [](const D &d, int) { return RawGeometryChangesImage(d); }, "MP_calcPixelRAWGeometry",
     [](MP_Params &p, const V &v, int) { FillRAWGeometrySlots(p, *v.data); },
     361.2f, false, 0, 0, 0},
    {47, [](const D &d, int) { return Differs(d.fReduceFog, 0); }, "MP_calcPixelReduceFog",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = v.data->fReduceFog; End(p, 1); },
     219.5f, false, 0, 0, 0},
    {48, [](const D &d, int) { return Differs(d.fGaussSmooth, 0); }, "MP_calcPixelGaussSmooth",
     [](MP_Params &p, const V &v, int) {
         // The setting acts twice, as a curved strength and as a percentage in End's slot for 100:
         // 0.25 gives 0.125 and 25. End would replace that percentage, so row 2 is cleared
         // directly.
         p.p[0][0] = std::pow(v.data->fGaussSmooth, 1.5f); p.p[1][0] = 0; p.p[1][1] = v.data->fGaussSmooth * 100; ZeroStepRow(p, 2); },
     181.7f, false, 0, 0, 0},
    {49, [](const D &d, int) { return Differs(d.fAura, 0); }, "MP_calcPixelGaussAura",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = 0.2f; p.p[1][0] = v.data->fAura; p.p[2][0] = v.data->fAura * 0.2f; End(p, 3); },
     211.5f, false, 0, 0, 0},
    {50, [](const D &d, int) { return Differs(d.fGrain, 0); }, "MP_calcPixelAddGrain",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = v.data->fGrain; p.p[1][0] = 0; Curve(p, 2, kFlat); End(p, 3); },
     41.9f, false, 0, 0, 0},
    {51, [](const D &d, int) { return Differs(d.fFractalGrain, 0); }, "MP_calcPixelFractalGrain",
     [](MP_Params &p, const V &v, int) { FractalGrain(p, v.data->fFractalGrain, 0.94f); },
     48.16f, false, 0, 0, 0},
    {52, [](const D &d, int) { return Differs(d.fFractalGrain, 0); }, "MP_calcPixelColorIntensity",
     [](MP_Params &p, const V &v, int) { p.p[0][0] = 0.5f - v.data->fFractalGrain * 0.4f; Curve(p, 1, kFlat); End(p, 2); },
     12.04f, false, 0, 0, 0},
    {53, [](const D &d, int) { return Differs(d.fFractalGrain, 0); }, "MP_calcPixelBasicTools",
     [](MP_Params &p, const V &v, int) {
         // Only the middle value moves, down to 0.35 at full grain; the other two stay at 0.5.
         // Steps 51 to 54 switch on together through fFractalGrain, and their weights split 120.4
         // as 40, 10, 10 and 40 percent.
         p.p[0][0] = 0.5f; p.p[1][0] = 0.5f - v.data->fFractalGrain * 0.15f; p.p[2][0] = 0.5f; Curve(p, 3, kFlat); End(p, 4); },
     12.04f, false, 0, 0, 0},
    {54, [](const D &d, int) { return Differs(d.fFractalGrain, 0); }, "MP_calcPixelFractalGrain",
     [](MP_Params &p, const V &v, int) { FractalGrain(p, v.data->fFractalGrain, 0.005f); },
     48.16f, false, 0, 0, 0},
    {55, [](const D &d, int) { return Differs(d.fSepia, 0); }, "MP_calcPixelSepia",
     [](MP_Params &p, const V &v, int) {
         // All six points take the setting itself, so the curve is a level line at that height. It
         // stands in row 0, where other steps keep a strength, and so carries the amount of the
         // effect.
         const float y[6] = {v.data->fSepia, v.data->fSepia, v.data->fSepia, v.data->fSepia, v.data->fSepia, v.data->fSepia};
         Curve(p, 0, y);
         // Eight-bit colour levels brought to the range 0 to 1, about 0.929, 0.753 and 0.471.
         p.p[1][2] = 237.0f / 255.0f; p.p[1][3] = 192.0f / 255.0f; p.p[1][4] = 120.0f / 255.0f; End(p, 2); },
     10.2f, false, 0, 0, 0},
#define TILT_GAMMA(n, i)                                                                                               \
    {n, [](const D &d, int k) { return Differs(d.fTiltGamma[k], 0.5f); }, "MP_calcPixelTiltGamma",                  \
     [](MP_Params &p, const V &v, int k) {                                                                           \
         p.p[0][0] = v.data->fTiltGamma[k]; p.p[1][0] = 0;                                                           \
         for (int j = 0; j < 4; ++j) p.p[2][j] = kTiltLine[k][j];                                                    \
         End(p, 3); },                                                                                                \
     37.3f, false, 0, i, 0}
    TILT_GAMMA(56, 0), TILT_GAMMA(57, 1), TILT_GAMMA(58, 2), TILT_GAMMA(59, 3),
#undef TILT_GAMMA
    {60, [](const D &d, int) { return Differs(d.fSharpen, 0); }, "MP_calcPixelHDLumSharpen",
     [](MP_Params &p, const V &v, int) {
         // Scaled by the square root of P like step 2, but linear in the setting: 0.8 at P = 0.25
         // gives 0.4. With steps 2 and 3 this is one of the three rows whose weight is multiplied
         // by u.
         p.p[0][0] = std::sqrt(v.P) * v.data->fSharpen; p.p[1][0] = v.q; Curve(p, 2, kFlat); End(p, 3); },
     678.6f, true, 0, 0, kRawStepRefreshWeights},
};
// clang-format on
} // namespace

// The margin lets a rounded setting still count as neutral: a colour temperature of 0.348 leaves
// step 9 off although its neutral is 0.34814814. A NaN compares false and so counts as unchanged.
bool RawValueDiffers(float value, float neutral) { return std::fabs(value - neutral) >= 0.001f; }

// Points at the static table, which lives as long as the program and is not the caller's to free.
// Step n is at index n - 1. A row removed without lowering kRawStepCount would leave a zeroed last
// entry with null function pointers.
const SRawStep *RawDevelopmentSteps() { return kRawSteps; }

// Step 2 weighs 746.85 * u: about 2315 at quality 1, where u is 3.1, but only about 75 at quality
// 0, where u is 0.1. The total of the weights therefore has to be formed with the same u.
float RawStepWeight(const SRawStep &step, float u) { return step.perQuality ? step.weight * u : step.weight; }

// An explicit span, set in steps 11, 39 and 40, is used as it stands and not multiplied by u.
float RawStepSpan(const SRawStep &step, float u) { return step.span > 0.0f ? step.span : RawStepWeight(step, u); }
