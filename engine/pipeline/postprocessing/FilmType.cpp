// The film look: the record's film type (a row of 25 values from the
// film-type table) mixed towards neutral by the film intensity, then up to
// twelve fixed kernels, each run only where its value leaves neutral.
#include "engine/pipeline/postprocessing/CPostProcessing.h"

#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/postprocessing/PostProcessingStages.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"

#include <cmath>

namespace
{
// Places of the values in a film-type row.
enum EFilmValue
{
    kGradation,
    kBrightness,
    kContrast,
    kDenoiseSharp,
    kSaturation,
    kTemperature,
    kGrainStrength, // not used: the amount is the record's film graining
    kGrainSize,
    // The eight palette values take places 8 to 15, so kInfrared is set to 16 by hand; the places
    // after it count on from there.
    kPaletteRed, // eight palette values: red .. magenta
    kInfrared = kPaletteRed + 8,
    kColorizeI,
    kColorizeR,
    kColorizeG,
    kColorizeB,
    kAura,
    kVignette,
    kBlackPoint,
    kWhitePoint,
};
// Ties the last place to the row length: with 25 values kWhitePoint has to be 24. A place added or
// dropped without changing the table stops the build instead of shifting every later value.
static_assert(kWhitePoint == kFilmTypeValueCount - 1);

// Smallest departure from neutral that is worth a kernel run.
constexpr float kMinChange = 0.001f;
// Neutral position of the colour temperature slider in film types.
constexpr float kNeutralTemperature = 0.36f;

// What the kernel runs of one film look share. It owns nothing: params is a reference, so a block
// fills the caller's parameters and the next run() sees them.
struct SFilmRun
{
    IKernelRunner &runner;
    uint16_t *buffer;
    int width;
    int height;
    MP_Params &params;

    // Source and destination are the same buffer, so each kernel works on the result of the one
    // before it. Upload and read back are both on: the image is in host memory between kernels,
    // and a block can be skipped without its neighbours knowing. Step -1 sends no progress.
    void run(const char *kernel) const
    {
        runner.RunKernel(kernel, width, height, buffer, buffer, 6, 6, &params, -1, 0.0f, 1.0f, true, true);
    }
};

// A departure of exactly kMinChange is meant to count, a smaller one not: saturation 0.5005 is
// skipped, 0.502 runs. NaN compares false and so passes as neutral.
bool differs(float value, float neutral) { return std::fabs(value - neutral) >= kMinChange; }
} // namespace

void CPostProcessing::ProcessFilmtype(const SPostProcessingSettings &settings, IKernelRunner &runner,
                                      int fullWidth, int fullHeight, bool /*preview*/, uint16_t *buffer, int width,
                                      int height) const
{
    // Index 0 is "no film type"; an index the table does not hold has no row to read.
    if (m_iFilmType < 1 || m_iFilmType >= static_cast<int>(settings.filmTypes.size()))
        return;
    const SFilmTypeRow &row = settings.filmTypes[static_cast<size_t>(m_iFilmType)];
    const float d = m_fFilmIntensity;
    // Mix for values whose neutral is 0: at intensity 0.5 a row value of 0.8 becomes 0.4.
    const auto mix0 = [d](float x) { return d * x; };
    // Mix for values whose neutral is 0.5: at intensity 0.5 a row value of 0.8 becomes 0.4 + 0.25
    // = 0.65, and at intensity 0 any finite row value gives 0.5.
    const auto mixHalf = [d](float x) { return d * x + (1.0f - d) * 0.5f; };

    const float gradation = mix0(row[kGradation]);
    const float brightness = mixHalf(row[kBrightness]);
    const float contrast = mixHalf(row[kContrast]);
    const float denoiseSharp = mix0(row[kDenoiseSharp]);
    const float saturation = mixHalf(row[kSaturation]);
    // Same mix around the slider's own neutral: intensity 0.5 and row value 0.6 give 0.3 + 0.18 =
    // 0.48.
    const float temperature = d * row[kTemperature] + (1.0f - d) * kNeutralTemperature;
    const float infrared = mix0(row[kInfrared]);
    const float colorize = mix0(row[kColorizeI]);
    const float aura = mix0(row[kAura]);
    const float vignette = mix0(row[kVignette]);
    // The palette bends towards its extremes less than linearly.
    float palette[8];
    bool paletteChanged = false;
    for (int i = 0; i < 8; ++i) {
        const float v = d * (row[kPaletteRed + i] - 0.5f);
        // The power is taken of the magnitude and the sign put back, because a negative base with
        // a fractional exponent gives NaN. Small departures grow: v = 0.0625 becomes 0.125, so the
        // palette value is 0.625. The change test sees this bent value, so v of about 0.0001
        // already reaches the threshold.
        palette[i] = std::copysign(std::pow(std::fabs(v), 0.75f), v) + 0.5f;
        paletteChanged = paletteChanged || differs(palette[i], 0.5f);
    }
    // Graining comes from the record and is not scaled by the film intensity; only the grain size
    // is read from the row.
    const float graining = m_fFilmGraining;

    MP_Params params;
    MP_InitStageParams(params, settings.engine, MP_CalcPreviewScaling(fullWidth, fullHeight, width, height));
    const SFilmRun film{runner, buffer, width, height, params};

    if (infrared > 0.005f) {
        // One params object serves all the blocks, and the same row means something else to each
        // kernel. Every block therefore clears the rows first, or a layer row left by the last
        // kernel would be read as a value.
        MP_ClearParameterRows(params);
        // Blends six weights from an even 0.5 towards 0, 0.4, 1, 0.1, 0, 0. At infrared 0.5, o is
        // 0.25 and the rows become 0.25, 0.45, 0.75, 0.3, 0.25, 0.25.
        const float o = (1.0f - infrared) * 0.5f;
        params.p[0][0] = o;
        params.p[1][0] = o + 0.4f * infrared;
        params.p[2][0] = o + infrared;
        params.p[3][0] = o + 0.1f * infrared;
        params.p[4][0] = o;
        params.p[5][0] = o;
        MP_SetLayerRow(params.p[6], 0.0f, 100.0f);
        film.run("MP_calcPixelHueExpose");
    }
    if (paletteChanged) {
        MP_ClearParameterRows(params);
        for (int i = 0; i < 8; ++i)
            params.p[i][0] = palette[i];
        MP_SetLayerRow(params.p[8], 0.0f, 100.0f);
        film.run("MP_calcPixelColorPalette");
    }
    if (differs(colorize, 0.0f)) {
        MP_ClearParameterRows(params);
        // Only the amount follows the film intensity; the colour itself is passed as the row
        // stores it.
        params.p[0][0] = colorize;
        params.p[1][2] = row[kColorizeR];
        params.p[1][3] = row[kColorizeG];
        params.p[1][4] = row[kColorizeB];
        MP_SetLayerRow(params.p[2], 0.0f, 100.0f);
        film.run("MP_calcPixelColorMix");
    }
    if (differs(vignette, 0.0f)) {
        MP_ClearParameterRows(params);
        // Moves a signed amount around 0 to one around 0.5: 0.4 becomes 0.7 and -0.4 becomes 0.3.
        params.p[0][0] = vignette * 0.5f + 0.5f;
        params.p[1][0] = 0.1f;
        params.p[2][0] = 1.0f;
        params.p[3][0] = 0.5f;
        params.p[3][1] = 0.5f;
        params.p[4][2] = 1.0f;
        params.p[4][3] = 1.0f;
        params.p[4][4] = 1.0f;
        MP_SetLayerRow(params.p[5], 0.0f, 100.0f);
        film.run("MP_calcPixelVignette");
    }
    if (differs(gradation, 0.0f)) {
        MP_ClearParameterRows(params);
        const float s = gradation;
        // The end points stay fixed while the inner points move apart for a positive gradation:
        // 0.1 gives 0, 0.1, 0.35, 0.65, 0.9, 1, a steeper middle. A negative value flattens it.
        MP_SetCurveRow(params.p[0], 0.0f, 0.2f - s, 0.4f - s / 2.0f, 0.6f + s / 2.0f, 0.8f + s, 1.0f);
        MP_SetLayerRow(params.p[1], 0.0f, 100.0f);
        film.run("MP_calcPixelGradationLagrange");
    }
    // One kernel handles both values, so either one leaving neutral runs it and the other goes
    // along at its neutral.
    if (differs(brightness, 0.5f) || differs(contrast, 0.5f)) {
        MP_ClearParameterRows(params);
        params.p[0][0] = brightness;
        params.p[1][0] = contrast;
        params.p[2][0] = 0.5f;
        MP_SetFlatCurveRow(params.p[3], 1.0f);
        MP_SetLayerRow(params.p[4], 0.0f, 100.0f);
        film.run("MP_calcPixelBasicTools");
    }
    if (differs(denoiseSharp, 0.0f)) {
        MP_ClearParameterRows(params);
        MP_SetFlatCurveRow(params.p[1], 1.0f);
        MP_SetLayerRow(params.p[2], 0.0f, 100.0f);
        params.p[0][0] = std::fabs(denoiseSharp);
        // The sign picks the kernel and the magnitude is its strength: -0.3 denoises with 0.3, 0.3
        // sharpens with 0.3.
        film.run(denoiseSharp < 0.0f ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen");
    }
    if (differs(saturation, 0.5f)) {
        MP_ClearParameterRows(params);
        params.p[0][0] = saturation;
        MP_SetFlatCurveRow(params.p[1], 1.0f);
        MP_SetLayerRow(params.p[2], 0.0f, 100.0f);
        film.run("MP_calcPixelColorIntensity");
    }
    if (differs(temperature, kNeutralTemperature)) {
        MP_ClearParameterRows(params);
        params.p[0][0] = temperature;
        MP_SetFlatCurveRow(params.p[1], 1.0f);
        MP_SetLayerRow(params.p[2], 0.0f, 100.0f);
        film.run("MP_calcPixelColorTemperature");
    }
    if (differs(graining, 0.0f)) {
        MP_ClearParameterRows(params);
        params.p[0][0] = graining;
        params.p[1][0] = row[kGrainSize];
        // Grain shows most in the shadows and fades towards the lights.
        MP_SetCurveRow(params.p[2], 1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f);
        MP_SetLayerRow(params.p[3], 0.0f, 100.0f);
        film.run("MP_calcPixelAddGrain");
    }
    if (differs(aura, 0.0f)) {
        MP_ClearParameterRows(params);
        params.p[0][0] = 0.2f;
        params.p[1][0] = aura;
        params.p[2][0] = aura * 0.25f;
        MP_SetLayerRow(params.p[3], 0.0f, 100.0f);
        film.run("MP_calcPixelGaussAura");
    }
    // Both points are tested and passed as the row stores them, against a neutral range of 0 to 1.
    if (differs(row[kBlackPoint], 0.0f) || differs(row[kWhitePoint], 1.0f)) {
        MP_ClearParameterRows(params);
        params.p[0][0] = row[kBlackPoint];
        params.p[1][0] = row[kWhitePoint];
        MP_SetLayerRow(params.p[2], 0.0f, 100.0f);
        film.run("MP_calcPixelmanualbwpoint");
    }
}
