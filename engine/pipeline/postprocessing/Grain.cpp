// Film grain of full-size runs: analog and fractal grain, each in K passes
// with different seeds whose layer opacities 100, 50, 33.3 ... average them,
// in the colour space the dock chose, under an optional protection mask.
#include "engine/pipeline/postprocessing/CPostProcessing.h"

#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/postprocessing/PostProcessingStages.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"

#include <algorithm>

namespace
{
constexpr int kGrainProgressStep = 5;

const char *const kAnalogKernels[3] = {"MP_calcPixelAnalogGrain", "MP_calcPixelAnalogHSVGrain",
                                       "MP_calcPixelAnalogHSLGrain"};
const char *const kFractalKernels[3] = {"MP_calcPixelFractalGrain", "MP_calcPixelFractalHSVGrain",
                                        "MP_calcPixelFractalHSLGrain"};

// Where the analog grain shows, as a luminance curve: everywhere, in the
// lights, in the shadows, or in both but not the mid-tones.
void setShapeCurve(float *row, int shape)
{
    switch (shape) {
    case 1: MP_SetCurveRow(row, 0.0f, 0.05f, 0.15f, 0.4f, 0.85f, 1.0f); break;
    case 2: MP_SetCurveRow(row, 1.0f, 0.85f, 0.4f, 0.15f, 0.05f, 0.0f); break;
    case 3: MP_SetCurveRow(row, 1.0f, 0.7f, 0.1f, 0.1f, 0.7f, 1.0f); break;
    default: MP_SetFlatCurveRow(row, 1.0f); break;
    }
}
} // namespace

void CPostProcessing::ProcessGrain(const SPostProcessingSettings &settings, IKernelRunner &runner, int fullWidth,
                                   int fullHeight, bool preview, uint16_t *buffer, int width, int height) const
{
    if (preview)
        return;
    const SGrainSettings &grain = settings.grain;
    // A quality index outside the combo's three entries would mean no pass
    // or a division by zero.
    const int passes = std::clamp(grain.iQualityIndex, 0, 2) + 1;
    const int space = grain.iSpace >= 0 && grain.iSpace < 3 ? grain.iSpace : 0;
    const float scaling = MP_CalcPreviewScaling(fullWidth, fullHeight, width, height);
    const float k = static_cast<float>(passes);

    const auto runPass = [&](const char *kernel, MP_Params &params, int j) {
        runner.RunKernel(kernel, width, height, buffer, buffer, 6, 6, &params, kGrainProgressStep,
                         0.25f + 0.25f * static_cast<float>(j) / k, 0.25f / k, true, true);
    };

    if (grain.bAnalog) {
        CStageProtection protection(*this, buffer, width, height, fullWidth, fullHeight, grain.iAnalogProtectKind);
        for (int j = 0; j < passes; ++j) {
            MP_Params params;
            MP_InitStageParams(params, settings.engine, scaling);
            // The tiny addition keeps form 0 off exactly zero.
            params.p[0][0] = static_cast<float>(grain.iForm) / 17.0f + 0.000001f;
            params.p[1][0] = grain.fIso / k;
            params.p[2][0] = grain.fSize;
            params.p[3][0] = 17.0f * static_cast<float>(j) + grain.fAnalogRandom; // seed of the pass
            setShapeCurve(params.p[4], grain.iShape);
            params.p[5][2] = 1.0f;
            params.p[5][3] = 1.0f;
            params.p[5][4] = 1.0f;
            MP_SetLayerRow(params.p[6], 0.0f, 100.0f / static_cast<float>(j + 1));
            runPass(kAnalogKernels[space], params, j);
        }
        protection.Finish();
    }

    if (grain.bFractal) {
        CStageProtection protection(*this, buffer, width, height, fullWidth, fullHeight,
                                    grain.iFractalProtectKind);
        for (int j = 0; j < passes; ++j) {
            MP_Params params;
            MP_InitStageParams(params, settings.engine, scaling);
            params.p[0][0] = grain.fFractalIso / k;
            params.p[1][0] = 13.0f * static_cast<float>(j) + grain.fFractalRandom; // seed of the pass
            params.p[2][0] = grain.fIterations;
            MP_SetFlatCurveRow(params.p[3], 1.0f);
            MP_SetLayerRow(params.p[4], 0.0f, 100.0f / static_cast<float>(j + 1));
            runPass(kFractalKernels[space], params, j);
        }
        protection.Finish();
    }
}
