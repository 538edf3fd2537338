// Automatic tone, clarity, colour and sharpness: each switched-on step
// measures the image and runs its kernels with a strength from the
// measurement, the user's trend and the chosen optimization type. The steps
// share progress step 13 by fixed weights.
#include "engine/pipeline/postprocessing/CPostProcessing.h"

#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/postprocessing/PostProcessingStages.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/view/MP_Estimators.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
constexpr int kOptimizerProgressStep = 13;

float clamp01OptimizerGammaContrastColorSharpen(float v) { return std::clamp(v, 0.0f, 1.0f); }
float powOf(float v, float exponent) { return std::pow(std::max(v, 0.0f), exponent); }

// Item index of the optimizer type combo -> style number; the styles are
// numbered by when they were added, not by their place in the list.
int styleOfTypeIndex(int index)
{
    static const int kStyles[12] = {0, 10, 11, 3, 2, 1, 4, 5, 8, 6, 7, 9};
    return index >= 0 && index < 12 ? kStyles[index] : 0;
}

// What one run of the optimizer needs besides its rows.
struct SOptimizerRun
{
    const SPostProcessingSettings &settings;
    IKernelRunner &runner;
    uint16_t *buffer;
    int width;
    int height;
    float scaling;
    bool log;
    bool preview; // a preset tile's picture: no progress

    void init(MP_Params &params) const { MP_InitStageParams(params, settings.engine, scaling); }
    void run(const char *kernel, MP_Params &params, int step, float offset, float scale) const
    {
        runner.RunKernel(kernel, width, height, buffer, buffer, 6, 6, &params, preview ? -1 : step, offset,
                         preview ? 0.0f : scale, true, true);
    }
};

float gammaExponentOfStyle(int style)
{
    switch (style) {
    case 1:
    case 10: return 1.1f;
    case 2: return 0.75f;
    case 5:
    case 8: return 0.9f;
    case 6: return 0.4f;
    case 7: return 2.09f;
    case 9: return 1.8f;
    case 11: return 0.95f;
    default: return 1.0f;
    }
}

void runGamma(const SOptimizerRun &r, int style, float offset, float scale, bool preview,
              SOptimizerMeasurements &measured)
{
    const SOptimizerSettings &optimizer = r.settings.optimizer;
    const float opacityPercent = optimizer.fOpacity * 100.0f;
    const float k = optimizer.fOpacity;
    if (r.log && !preview)
        MP_LogStageLine("Optimizer Gamma ---------------------------------------------------");

    // Black and white point first, so that the gamma estimate sees the full range.
    // The stretch works on every channel, so its end points are the darkest
    // and brightest channel values: a luminance range lies inside them and
    // would clip colours, and a picture of nearly even luminance (a ramp
    // between two saturated colours) would be stretched into flat bands.
    // A measurement the engine refused (the run started inside a progress
    // report of the operation running on this thread) ends the step: its
    // kernels would be refused too, and the measurements shown stay.
    MP_Params params;
    r.init(params);
    if (!MP_MT_GetMinMaxChannel(static_cast<float>(r.width), static_cast<float>(r.height), r.buffer,
                                &params.lummin, &params.lummax))
        return;
    MP_SetLayerRow(params.p[0], 0.0f, opacityPercent);
    r.run("MP_calcPixelautomaticbwpoint", params, -1, offset, scale);

    const std::optional<float> brightness = MP_EstimateGamma(r.width, r.height, r.buffer);
    if (!brightness)
        return;
    const float gm = clamp01OptimizerGammaContrastColorSharpen(1.0f - *brightness);
    if (r.settings.engine.iBatchMode == 0 && !preview)
        measured.gamma = gm;
    const float c = clamp01OptimizerGammaContrastColorSharpen(optimizer.fTrendGamma + gm);
    float b = std::pow(c * 0.4f + 0.3f, 1.07f);
    b = std::pow(b, gammaExponentOfStyle(style));

    r.init(params);
    if (b >= 0.5f) {
        params.p[0][0] = 0.5f;
        params.p[1][0] = 0.5f;
        params.p[2][0] = b;
        MP_SetCurveRow(params.p[3], 0.0f, 0.8f * k, k, k, 0.8f * k, 0.0f);
        MP_SetLayerRow(params.p[4], 0.0f, 100.0f);
        r.run("MP_calcPixelBasicTools", params, kOptimizerProgressStep, offset, scale);
    } else {
        params.p[0][0] = (b - 0.5f) * 2.0f + 0.5f;
        params.p[1][0] = 0.0f;
        MP_SetLayerRow(params.p[2], 0.0f, opacityPercent);
        r.run("MP_calcPixelDynamicLuminance", params, kOptimizerProgressStep, offset, scale);
    }

    float lights;
    float shadows;
    switch (style) {
    case 2: lights = 0.5f - 0.4f * c; shadows = 0.5f - 0.1f * c; break;
    case 4: lights = 0.5f + 0.1f * c; shadows = 0.5f - 0.1f * c; break;
    case 6: lights = 0.5f + 0.25f * c; shadows = 0.5f; break;
    case 7:
    case 9: lights = 0.5f; shadows = 0.5f - 0.4f * c; break;
    default: return;
    }
    r.init(params);
    params.p[0][0] = 1.0f;
    params.p[1][0] = 0.0f;
    params.p[2][0] = lights;
    params.p[3][0] = shadows;
    MP_SetLayerRow(params.p[4], 0.0f, opacityPercent);
    r.run("MP_calcPixelLightShadow", params, kOptimizerProgressStep, offset, scale);
}

// One contrast run of a style: local contrast (LC) or soft detail (SD).
struct SContrastRun
{
    bool softDetail;
    float radiusA; // LC radius(a, b)
    float radiusB;
    float exponent; // strength = cc(exponent) * factor + add
    float factor;
    float add;
};

void runContrast(const SOptimizerRun &r, int style, float offset, float scale, bool preview,
                 SOptimizerMeasurements &measured)
{
    const SOptimizerSettings &optimizer = r.settings.optimizer;
    const float k = optimizer.fOpacity;
    if (r.log)
        MP_LogStageLine("Optimizer Contrast ------------------------------------------------");

    // A refused measurement ends the step, as in the gamma step.
    const std::optional<float> estimate = MP_EstimateContrast(r.width, r.height, r.buffer, 0.4f);
    if (!estimate)
        return;
    const float contrast = clamp01OptimizerGammaContrastColorSharpen(*estimate * 10.0f);
    const float n = powOf(1.0f - std::pow(contrast, 0.5f), 0.85f);
    if (r.settings.engine.iBatchMode == 0 && !preview)
        measured.contrast = n;
    const float base = clamp01OptimizerGammaContrastColorSharpen(optimizer.fTrendContrast + n);
    // Radii grow with the picture's full-size megapixels, up to 18 of them.
    const float megapixels = static_cast<float>(r.width) * static_cast<float>(r.height) / (r.scaling * r.scaling) /
                             1000000.0f / 18.0f;
    const float radiusShare = std::min(megapixels, 1.0f);

    static const SContrastRun kLC[12] = {
        {false, 0.8f, 0.2f, 1.4f, 1.0f, 0.0f},  {true, 0, 0, 0.333f, 1.0f, 0.0f},
        {false, 0.6f, 0.15f, 1.0f, 1.0f, 0.0f}, {false, 0.1f, 0.1f, 1.0f, 0.25f, 0.0f},
        {false, 0.8f, 0.2f, 1.4f, 1.0f, 0.0f},  {false, 0.6f, 0.2f, 1.5f, 0.4f, 0.0f},
        {false, 0.2f, 0.1f, 1.5f, 0.4f, 0.0f},  {false, 0.8f, 0.2f, 1.5f, 0.4f, 0.0f},
        {false, 0.8f, 0.2f, 1.4f, 1.0f, 0.0f},  {false, 0.8f, 0.2f, 1.2f, 0.4f, 0.0f},
        {false, 0.8f, 0.2f, 1.1f, 1.0f, 0.0f},  {false, 0.8f, 0.2f, 1.3f, 1.0f, 0.0f},
    };
    SContrastRun runs[2] = {kLC[style], {}};
    int count = 1;
    if (style == 2) {
        runs[1] = {true, 0, 0, 0.333f, 0.25f, 0.5f};
        count = 2;
    } else if (style == 4) {
        runs[1] = {true, 0, 0, 0.333f, 1.0f, 0.0f};
        count = 2;
    }

    for (int i = 0; i < count; ++i) {
        const SContrastRun &run = runs[i];
        MP_Params params;
        r.init(params);
        params.p[0][0] = run.softDetail ? 0.5f : radiusShare * run.radiusA + run.radiusB;
        params.p[1][0] = std::pow(base, run.exponent) * run.factor + run.add;
        if (run.softDetail)
            MP_SetCurveRow(params.p[2], k, 0.9f * k, 0.65f * k, 0.35f * k, 0.1f * k, 0.0f);
        else
            MP_SetCurveRow(params.p[2], 0.0f, 0.69f * k, 0.95f * k, 0.95f * k, 0.69f * k, 0.0f);
        MP_SetLayerRow(params.p[3], 0.0f, 100.0f);
        r.run(run.softDetail ? "MP_calcPixelSoftDetail" : "MP_calcPixelLocalContrast", params,
              kOptimizerProgressStep, offset, scale);
    }
}

float colorStyle(int style, float b)
{
    switch (style) {
    case 1: return std::pow(b, 0.9f);
    case 2: return std::pow(b, 1.1f);
    case 3: return std::pow(b, 1.2f);
    case 4: return std::pow(b, 0.83f);
    case 5: return std::pow(b, 2.0f);
    case 6: return std::pow(b, 2.5f) * 0.5f;
    case 7: return std::pow(b, 1.5f);
    case 8: return std::pow(b, 0.65f);
    case 9: return std::pow(b, 0.75f);
    default: return b;
    }
}

void runColor(const SOptimizerRun &r, int style, float offset, float scale, bool preview,
              SOptimizerMeasurements &measured)
{
    const SOptimizerSettings &optimizer = r.settings.optimizer;
    const float k = optimizer.fOpacity;
    if (r.log)
        MP_LogStageLine("Optimizer Color ---------------------------------------------------");

    const std::optional<float> colourfulness = MP_EstimateColor(r.width, r.height, r.buffer);
    if (!colourfulness)
        return;
    const float n = std::pow(std::clamp(*colourfulness, 0.01f, 0.99f), 0.55f);
    if (r.settings.engine.iBatchMode == 0 && !preview)
        measured.color = 1.0f - n;
    const float b = colorStyle(style, clamp01OptimizerGammaContrastColorSharpen(1.0f - n + optimizer.fTrendColor) * 0.6f + 0.2f);

    MP_Params params;
    r.init(params);
    params.p[0][0] = b;
    MP_SetFlatCurveRow(params.p[1], k);
    MP_SetLayerRow(params.p[2], 0.0f, 100.0f);
    r.run("MP_calcPixelColorVibrance", params, kOptimizerProgressStep, offset, scale);

    // 0.35385185 is the neutral position of the colour temperature slider.
    if (style == 10 || style == 11) {
        r.init(params);
        params.p[0][0] = style == 10 ? 0.35385185f - 0.2f * b : 0.35385185f + 0.4f * b;
        MP_SetFlatCurveRow(params.p[1], k);
        MP_SetLayerRow(params.p[2], 0.0f, 100.0f);
        r.run("MP_calcPixelColorTemperature", params, style == 10 ? kOptimizerProgressStep : -1, offset, scale);
    }
}

void runSharpen(const SOptimizerRun &r, float offset, float scale, SOptimizerMeasurements &measured)
{
    const SOptimizerSettings &optimizer = r.settings.optimizer;
    const float k = optimizer.fOpacity;
    if (r.log)
        MP_LogStageLine("Optimizer Sharpen -------------------------------------------------");

    // 0.04 is about the sharpness of a crisp picture.
    const std::optional<float> sharpness = MP_EstimateSharpen(r.width, r.height, 3, r.buffer);
    if (!sharpness)
        return;
    const float n = powOf(clamp01OptimizerGammaContrastColorSharpen(1.0f - *sharpness / 0.04f), 0.65f);
    if (r.settings.engine.iBatchMode == 0)
        measured.sharpen = n;

    MP_Params params;
    r.init(params);
    params.p[0][0] = clamp01OptimizerGammaContrastColorSharpen(n + optimizer.fTrendSharpen);
    params.p[1][0] = 0.112f;
    params.p[2][0] = 0.75f;
    params.p[3][0] = 0.1f;
    params.p[4][0] = 0.5f;
    MP_SetFlatCurveRow(params.p[7], k);
    MP_SetLayerRow(params.p[8], 0.0f, 100.0f);
    r.run("MP_calcPixelMaskHDLumSharpen", params, kOptimizerProgressStep, offset, scale);
}
} // namespace

void CPostProcessing::OptimizerGammaContrastColorSharpen(const SPostProcessingSettings &settings,
                                                         IKernelRunner &runner, int fullWidth, int fullHeight,
                                                         bool preview, uint16_t *buffer, int width, int height,
                                                         SPostProcessingResult &result) const
{
    const SPostProcessingEngineValues &engine = settings.engine;
    const SOptimizerSettings &optimizer = settings.optimizer;
    const bool realtime = engine.iRealtimePreview == 1;
    const bool sharpen = !preview && !realtime && optimizer.bSharpen;
    const bool anyStep = optimizer.bGamma || optimizer.bContrast || optimizer.bColor || sharpen;

    if (anyStep) {
        CStageProtection protection(*this, buffer, width, height, fullWidth, fullHeight, optimizer.iProtectKind);

        // Each step covers its weight's share of the progress step.
        const float u = (optimizer.bGamma ? 0.1f : 0.0f) + (optimizer.bContrast ? 0.2f : 0.0f) +
                        (optimizer.bColor ? 0.1f : 0.0f) + (optimizer.bSharpen ? 0.6f : 0.0f);
        const int style = styleOfTypeIndex(optimizer.iTypeIndex);
        const SOptimizerRun run{settings, runner, buffer, width, height,
                                MP_CalcPreviewScaling(fullWidth, fullHeight, width, height),
                                engine.iDebugLevel != 0 && !realtime && !preview, preview};
        SOptimizerMeasurements &measured = result.optimizer;
        float offset = 0.0f;
        if (optimizer.bGamma) {
            runGamma(run, style, offset, 0.1f / u, preview, measured);
            offset += 0.1f / u;
        }
        if (optimizer.bContrast) {
            runContrast(run, style, offset, 0.2f / u, preview, measured);
            offset += 0.2f / u;
        }
        if (optimizer.bColor) {
            runColor(run, style, offset, 0.1f / u, preview, measured);
            offset += 0.1f / u;
        }
        if (sharpen)
            runSharpen(run, offset, 0.6f / u, measured);

        protection.Finish();
    }
    if (!preview)
        ProgressMessage(kOptimizerProgressStep, 1.0f);
}
