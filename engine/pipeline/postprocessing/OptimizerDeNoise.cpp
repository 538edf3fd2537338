// Automatic denoise: measures the noise of the image and runs a luminance
// denoise and a colour-noise pass whose strength follows the measurement plus
// the user's learned trend.
#include "engine/pipeline/postprocessing/CPostProcessing.h"

#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/postprocessing/PostProcessingStages.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/view/MP_Estimators.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
constexpr int kDeNoiseProgressStep = 12;

float clamp01OptimizerDeNoise(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Estimates are at least 0; a stray negative one must not turn into NaN.
float rootOf(float v, float exponent) { return std::pow(std::max(v, 0.0f), exponent); }
} // namespace

void CPostProcessing::OptimizerDeNoise(const SPostProcessingSettings &settings, IKernelRunner &runner, int fullWidth,
                                       int fullHeight, bool preview, uint16_t *buffer, int width, int height,
                                       SPostProcessingResult &result) const
{
    const SPostProcessingEngineValues &engine = settings.engine;
    const SOptimizerSettings &optimizer = settings.optimizer;
    if (!preview && engine.iRealtimePreview != 1 && engine.iGalleryMode == 0 && optimizer.bDeNoise) {
        CStageProtection protection(*this, buffer, width, height, fullWidth, fullHeight, optimizer.iProtectKind);
        if (engine.iDebugLevel != 0)
            MP_LogStageLine("Optimizer DeNoise -------------------------------------------------");

        // The noise estimate shrinks with the preview scale; the gamma estimate
        // damps it in dark pictures, where noise shows less after the tone curve.
        // Either refused (the run started inside a progress report of the
        // operation running on this thread) leaves the image and the shown
        // measurement as they were: the kernels would be refused as well.
        const float scaling = MP_CalcPreviewScaling(fullWidth, fullHeight, width, height);
        const std::optional<float> noise = MP_EstimateDeNoise(width, height, buffer, 2);
        const std::optional<float> brightness = noise ? MP_EstimateGamma(width, height, buffer) : std::nullopt;
        if (!brightness) {
            protection.Finish();
            ProgressMessage(kDeNoiseProgressStep, 1.0f);
            return;
        }
        const float a = rootOf(*noise, 0.5f);
        const float g = clamp01OptimizerDeNoise(a * std::pow(scaling, 0.5f));
        const float gamma = rootOf(*brightness, 0.25f);
        const float h = std::pow(std::pow(clamp01OptimizerDeNoise(g * gamma), 2.1f), 0.5f);
        if (engine.iBatchMode == 0)
            result.optimizer.deNoise = h;
        const float s = std::pow(clamp01OptimizerDeNoise(optimizer.fTrendDeNoise + h), 2.0f);

        const float k = optimizer.fOpacity;
        MP_Params params;
        MP_InitStageParams(params, engine, scaling);
        params.p[0][0] = s;
        params.p[1][0] = 0.112f;
        MP_SetFlatCurveRow(params.p[2], k);
        MP_SetLayerRow(params.p[3], 0.0f, 100.0f);
        runner.RunKernel("MP_calcPixelDeNoiseLumHD", width, height, buffer, buffer, 6, 6, &params,
                         kDeNoiseProgressStep, 0.0f, 1.0f, true, true);

        MP_InitStageParams(params, engine, scaling);
        params.p[0][0] = 0.05f;
        params.p[1][0] = std::pow(s, 0.25f);
        MP_SetFlatCurveRow(params.p[2], k);
        MP_SetLayerRow(params.p[3], 0.0f, 100.0f);
        runner.RunKernel("MP_calcPixelColorClouds", width, height, buffer, buffer, 6, 6, &params,
                         kDeNoiseProgressStep, 0.0f, 1.0f, true, true);

        protection.Finish();
    }
    ProgressMessage(kDeNoiseProgressStep, 1.0f);
}
