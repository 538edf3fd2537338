// CPostProcessing::Process: the fixed order of the stages around the operator
// loop, the two image copies (the unprocessed input for the kernels that
// blend with it, the pre-operator image for the intensity blend) and the
// engine settings the run changes for its length.
#include "engine/pipeline/postprocessing/CPostProcessing.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/pipeline/MP_KernelInfo.h"
#include "engine/pipeline/postprocessing/OperatorLoop.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/pipeline/postprocessing/PostProcessingStages.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_BlendRGB16.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/view/MP_AdaptiveLuminance.h"
#include "engine/view/MP_FocusPeaking.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kProcessProgressStep = 5;
// Panorama wrap-around needs room: smaller images are processed without it.
constexpr int kPanoramaMinSide = 500;
// Closer than this to the slider's middle counts as neutral: no copy, no blend.
constexpr float kNeutralIntensityTolerance = 0.001f;
// Focus peaking tints in blue.
constexpr int kPeakingRed = 0;
constexpr int kPeakingGreen = 0;
constexpr int kPeakingBlue = 255;

// A banded copy of the image in work memory; empty when none can be had.
MP_WorkBlock CopyOfImage(const uint16_t *buffer, int width, int height)
{
    MP_WorkBlock copy;
    if (copy.acquire(size_t(width) * size_t(height) * 3 * sizeof(uint16_t)))
        MP_MT_CopyRGB16(buffer, copy.as<uint16_t>(), width, height);
    return copy;
}

bool NeedsUnprocessedImage(const CPostProcessing &record)
{
    for (const SPPOperator &op : record.m_vecOperators)
        if (CPostProcessing::OperatorRuns(op) && MP_kernelNeedsUnprocessedImage(op.strKernel.toLatin1().constData()))
            return true;
    return false;
}
} // namespace

void CPostProcessing::ReadFilmTypeSettings(const SDockSettings &dock)
{
    m_iFilmType = dock.iFilmType;
    m_fFilmIntensity = dock.fFilmIntensity;
    m_fFilmGraining = dock.fFilmGraining;
}

void CPostProcessing::Process(const SPostProcessingSettings &settings, IKernelRunner &runner, int fullWidth,
                              int fullHeight, bool preview, SPostProcessingResult &result)
{
    // 1. and 2. The slot's image; nothing to develop while the slot is empty.
    PostProcessingImage &slot = PostProcessingImageSlot(preview);
    uint16_t *buffer = slot.pixels;
    const int width = slot.width;
    const int height = slot.height;
    if (buffer == nullptr || width <= 0 || height <= 0)
        return;
    const double start = MP_TimerTicks();
    // The run's own copy: the luminance weights of its records follow step 7.
    SPostProcessingSettings run = settings;
    const SPostProcessingEngineValues &engine = run.engine;
    const bool debug = engine.iDebugLevel != 0;
    const bool realtime = engine.iRealtimePreview == 1;
    const bool logSteps = debug && !realtime && !preview;
    const bool batch = engine.iBatchMode != 0;

    // 3. and 4. A full-size run holds the processing flag and changes the
    // project, which the GUI thread marks afterwards.
    if (logSteps)
        MP_LogStageLine("BEGIN");
    if (!preview) {
        MP_UI_FreeScratchBuffer();
        MP_UI_SetProcessing(1);
        result.requests.bMarkProjectChanged = true;
    }

    // 5. The dock's film type wins over the preset's; panorama off for small images.
    ReadFilmTypeSettings(run.dock);
    const int panorama = MP_UI_GetPanoramaMode();
    if (width < kPanoramaMinSide || height < kPanoramaMinSide)
        MP_UI_SetPanoramaMode(0);

    // 6. The image as it came in, for the kernels that blend with it.
    const float intensity = run.dock.fIntensity;
    const bool intensityBlend = std::fabs(intensity - 0.5f) > kNeutralIntensityTolerance;
    MP_WorkBlock unprocessed;
    if (NeedsUnprocessedImage(*this))
        unprocessed = CopyOfImage(buffer, width, height);

    // 7. Luminance weights for every record of the run.
    if (run.luminance.bAdaptive)
        MP_CalcAdaptiveLuminanceWeights(buffer, width, height, 1);
    else
        MP_UI_SetLuminanceWeights(run.luminance.fRed, run.luminance.fGreen, run.luminance.fBlue);
    MP_UI_GetLuminanceWeights(&run.engine.fLumRed, &run.engine.fLumGreen, &run.engine.fLumBlue);
    const float previewScale = MP_CalcPreviewScaling(fullWidth, fullHeight, width, height);

    // 8. to 25. The stages. The Escape key raises the engine's abort flag;
    // it is looked at between stages and between operators, so an aborted
    // run keeps the image of the last step that finished.
    const auto aborted = [] { return MP_UI_GetAbort() != 0; };
    const auto stages = [&]() -> bool {
        // 8. and 9. Automatic denoise, then the film type when it goes first.
        if (!preview && !m_bShowStructure)
            OptimizerDeNoise(run, runner, fullWidth, fullHeight, preview, buffer, width, height, result);
        if (engine.iFilmTypePrePost == 0) {
            if (logSteps)
                MP_LogStageLine("Process Filmtype (Pre) --------------------------------------------");
            ProcessFilmtype(run, runner, fullWidth, fullHeight, preview, buffer, width, height);
        }
        if (aborted())
            return false;

        // 10. The blend only happens in full-size runs: a preview makes no copy.
        MP_WorkBlock intensityCopy;
        if (intensityBlend && !preview)
            intensityCopy = CopyOfImage(buffer, width, height);

        // 11. to 13. The operators; a mask operator forces the processor until the loop ends.
        if (logSteps)
            MP_LogStageLine("Post-Processing ---------------------------------------------------");
        const int forceMode = MP_UI_GetCalcForceMode();
        MP_RunOperatorLoop({*this, run, runner, buffer, width, height, preview, previewScale,
                            unprocessed ? unprocessed.as<const uint16_t>() : nullptr});
        MP_UI_FreeOptimizerBuffers(0);
        MP_UI_SetCalcForceMode(forceMode);
        if (aborted())
            return false;

        // 14. Opacity 2 x intensity around the image before the operators.
        if (intensityCopy) {
            // Engine diagnostics only show at a debug level.
            const bool logBlend = debug && !realtime;
            if (logBlend)
                MP_LogStageLine("PP-Intensity Blending ---------------------------------------------");
            const double blendStart = MP_TimerTicks();
            MP_MT_BlendRGB16(intensityCopy.as<const uint16_t>(), buffer, width, height, 2.0f * intensity);
            if (logBlend)
                MP_LogStageTime("PP-Intensity Blending", MP_TimerElapsedMs(blendStart));
            intensityCopy.release();
        }
        if (aborted())
            return false;

        // 15. to 21. Painter (before or after the optimizer), optimizer, film type
        // when it goes last, virtual detail, grain.
        if (!preview)
            ProgressMessage(kProcessProgressStep, 1.0f);
        const bool painter = !preview && !batch && engine.iSelectivePainterActive != 0;
        if (painter && run.dock.bSelectivePainterOptimize)
            SelectivePainter(run, buffer, width, height);
        // The tone, clarity and colour steps run in a preset tile's picture
        // too: they set the black and white points after the operators, and
        // a tile without them showed a brightened preset washed out and
        // tinted where the result is not. Sharpening stays full-size only.
        if (!m_bShowStructure)
            OptimizerGammaContrastColorSharpen(run, runner, fullWidth, fullHeight, preview, buffer, width, height,
                                               result);
        if (aborted())
            return false;
        if (engine.iFilmTypePrePost != 0) {
            if (logSteps)
                MP_LogStageLine("Process Filmtype (Post) -------------------------------------------");
            ProcessFilmtype(run, runner, fullWidth, fullHeight, preview, buffer, width, height);
        }
        ProcessMicroStructure(run, runner, fullWidth, fullHeight, preview, buffer, width, height);
        if (!preview)
            ProcessGrain(run, runner, fullWidth, fullHeight, preview, buffer, width, height);
        if (painter && !run.dock.bSelectivePainterOptimize)
            SelectivePainter(run, buffer, width, height);
        if (aborted())
            return false;

        // 22. Stencils, in previews and batch runs too.
        if (engine.iStencilActive != 0 && run.mainWindow.stencils) {
            const double stencilStart = MP_TimerTicks();
            const MP_StencilList &s = *run.mainWindow.stencils;
            // The arrays hold MP_MAX_STENCILS entries whatever the count says.
            const int count = std::clamp(s.count, 0, MP_MAX_STENCILS);
            MP_StencilCopyList(count, s.x1, s.y1, s.radius, s.x2, s.y2, width, height, buffer, buffer);
            if (debug)
                MP_LogStageTime("StencilPainter()", MP_TimerElapsedMs(stencilStart));
        }
        if (aborted())
            return false;

        // 23. to 25. Colour module, LUT look, focus peaking.
        if (!preview && !batch && engine.iColorModuleActive != 0)
            ColorModule(run, buffer, width, height);
        ApplyLUT(run, preview, buffer, width, height);
        if (engine.iDialogOpen == 0 && run.dock.bFocusPeaking && !preview) {
            if (!batch)
                result.requests.bUpdateFocusPeakingGraph = true;
            MP_MT_FocusPeakingOverlay(width, height, buffer, kPeakingRed, kPeakingGreen, kPeakingBlue,
                                      static_cast<int>(run.dock.fFocusPeakingValue * 65535.0f));
        }
        return !aborted();
    };
    const bool completed = stages();

    // 26. to 28. An aborted run leaves the stack marked as changed and hands
    // the engine's work buffer back; the GUI thread marks the view as needing
    // a recompute.
    unprocessed.release();
    if (completed) {
        if (run.dock.bShowSCA)
            MP_ShowSCA(buffer, width, height);
        if (!preview)
            m_bRecalc = false;
    } else {
        MP_UI_FreeScratchBuffer();
        result.requests.bAborted = true;
    }

    // 29. to 31. Settings back, timing for the statistic, processing flag off.
    MP_UI_SetPanoramaMode(panorama);
    const double elapsed = MP_TimerElapsedMs(start);
    if (logSteps)
        MP_LogStageLine("END");
    if (debug)
        MP_LogStageTime("Process()", elapsed);
    result.requests.calcTimeMs = static_cast<int>(elapsed);
    if (!preview)
        MP_UI_SetProcessing(0);
}
