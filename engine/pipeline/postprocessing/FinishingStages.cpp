// Stages after the operators that hand the image to other engines: the
// selective painter, the colour module, the LUT look and the SCA display.
#include "engine/pipeline/postprocessing/CPostProcessing.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/pipeline/postprocessing/PostProcessingStages.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"
#include "engine/view/MP_Lut3D.h"
#include "engine/view/MP_LutLook.h"

#include <algorithm>

namespace
{
// Every channel of the selective painter's effects.
constexpr int kAllPainterEffects = 31;
// The weights display scales by 65555, a touch above full scale; a weight
// near 1 is held at white instead of wrapping to black.
constexpr float kWeightDisplayScale = 65555.0f;

// Data the row jobs of MP_ShowSCA read. The pointers are borrowed, and each call sets them before
// it starts a job. Only fillWeightColourJob reads colour, so only that branch fills it.
struct ScaBlock : KernelJobBlock
{
    uint16_t *image = nullptr;
    const uint16_t *weights = nullptr;
    int width = 0;
    uint16_t colour[3] = {};
};
// A single block for all calls, which is why MP_ShowSCA checks for refusal before it writes here.
ScaBlock g_scaBlock;

// Shows each stored weight at twice its value, 10000 as 20000. A chunk covers the rows from
// y_begin up to but not including y_end: at width 100, rows 2 to 4 are the indices 600 to 1199, so
// chunks with separate rows never write the same value.
void doubleWeightsJob(MP_Job job)
{
    const ScaBlock &b = job.blockAs<ScaBlock>();
    const size_t begin = size_t(job.y_begin) * size_t(b.width) * 3;
    const size_t end = size_t(job.y_end) * size_t(b.width) * 3;
    for (size_t i = begin; i < end; ++i)
        b.image[i] = static_cast<uint16_t>(2 * b.weights[i]);
}

void fillWeightColourJob(MP_Job job)
{
    const ScaBlock &b = job.blockAs<ScaBlock>();
    // Local copies, because the image has the same element type as colour: without them the
    // compiler must assume a pixel write could change the colour and read it again for each pixel.
    const uint16_t r = b.colour[0], g = b.colour[1], bl = b.colour[2];
    uint16_t *row = b.image + size_t(job.y_begin) * size_t(b.width) * 3;
    const size_t pixels = size_t(job.y_end - job.y_begin) * size_t(b.width);
    for (size_t i = 0; i < pixels; ++i) {
        row[3 * i] = r;
        row[3 * i + 1] = g;
        row[3 * i + 2] = bl;
    }
}

// Turns a weight into a 16-bit shade: 0.3 gives 19666, the fraction cut off, and a negative weight
// gives 0. The clamp has to come before the cast, since converting a float outside the target's
// range is undefined.
uint16_t WeightShade(float weight)
{
    const float v = std::clamp(weight * kWeightDisplayScale, 0.0f, 65535.0f);
    return static_cast<uint16_t>(v);
}
} // namespace

// Replaces the picture with a view of the luminance weights. With per-pixel weights it shows the
// pre-smoothing result, doubled; otherwise one flat colour made from the three global weights.
void MP_ShowSCA(uint16_t *buffer, int width, int height)
{
    // Refused inside another operation's progress report, the picture and
    // the running operation's block stay as they are.
    const MP_EngineOperationScope operation(0, "MP_ShowSCA");
    if (operation.Refused() || buffer == nullptr || width <= 0 || height <= 0)
        return;
    MP_WorkBlock weights;
    // The casts come first so that the product is formed in size_t; 30000 x 30000 x 3 no longer
    // fits an int. If the memory is refused, the picture stays as it is.
    if (!weights.acquire(size_t(width) * size_t(height) * 3 * sizeof(uint16_t)))
        return;
    g_scaBlock.image = buffer;
    g_scaBlock.weights = weights.as<const uint16_t>();
    g_scaBlock.width = width;
    MP_Job job;
    job.block = &g_scaBlock;
    if (MP_UI_GetLuminancePerPixel() > 0) {
        // The weights go to their own block, so the picture is overwritten only by the job that
        // follows.
        MP_calcPreSmoothing(1.0f, buffer, weights.as<uint16_t>(), width, height, 6, 6);
        MP_RunRowChunksDefault(doubleWeightsJob, job, height);
    } else {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_UI_GetLuminanceWeights(&r, &g, &b);
        g_scaBlock.colour[0] = WeightShade(r);
        g_scaBlock.colour[1] = WeightShade(g);
        g_scaBlock.colour[2] = WeightShade(b);
        MP_RunRowChunksDefault(fillWeightColourJob, job, height);
    }
}

void CPostProcessing::SelectivePainter(const SPostProcessingSettings &settings, uint16_t *buffer, int width,
                                       int height) const
{
    const double start = MP_TimerTicks();
    const SDockSettings &dock = settings.dock;
    MP_UI_SetSPAmbientLight(dock.iAmbientLightOn, dock.iAmbientLightMode, dock.fAmbientLightIntensity,
                            dock.fAmbientLightSoftness);
    // Works on a copy, so the window's settings keep their own size and pointers. Source and
    // destination are the same buffer: the effects replace the image in place.
    SSePa_CalcParams params = settings.mainWindow.selectivePainter;
    params.iPositionX = -1;
    params.iPositionY = -1;
    params.iWidth = width;
    params.iHeight = height;
    params.pSeriesImage = settings.mainWindow.pSeriesImage;
    params.pSource = buffer;
    params.pDestination = buffer;
    MP_UI_CalcSPEffects(&params, kAllPainterEffects);
    if (settings.engine.iDebugLevel != 0)
        MP_LogStageTime("SelectivePainter()", MP_TimerElapsedMs(start));
}

void CPostProcessing::ColorModule(const SPostProcessingSettings &settings, uint16_t *buffer, int width,
                                  int height) const
{
    const double start = MP_TimerTicks();
    // As in SelectivePainter, a copy takes this run's size and buffer and the stored settings stay
    // untouched.
    SColorModuleCalcParams params = settings.mainWindow.colorModule;
    params.iWidth = width;
    params.iHeight = height;
    params.pSource = buffer;
    params.pDestination = buffer;
    MP_UI_CalcCMEffects(&params);
    if (settings.engine.iDebugLevel != 0)
        MP_LogStageTime("ColorModule()", MP_TimerElapsedMs(start));
}

// Applies the look to the table first and then the table to the image, so the look is worked out
// once per table entry, not once per pixel. Every early return leaves the image unchanged.
void CPostProcessing::ApplyLUT(const SPostProcessingSettings &settings, bool preview, uint16_t *buffer, int width,
                               int height) const
{
    const SLutSettings &lut = settings.lut;
    if (preview || !lut.bActive || settings.engine.iModuleWindowOpen != 0 || lut.iSize <= 0 || !lut.data)
        return;
    // A table that does not hold N^3 entries cannot be indexed as one.
    const size_t n = size_t(lut.iSize);
    // Three floats per entry: size 33 needs 33 x 33 x 33 x 3 = 107811 floats. A longer table is
    // accepted.
    const size_t floats = n * n * n * 3;
    if (lut.data->size() < floats)
        return;
    // The adjusted table is the run's own: the dock's table stays as loaded.
    MP_WorkBlock adjusted;
    if (!adjusted.acquire(floats * sizeof(float)))
        return;
    float *out = adjusted.as<float>();
    MP_calcLUTtoLUTCalcLook(lut.iSize, lut.data->data(), out, lut.look);
    MP_calcLUTtoImage(width, height, lut.iSize, out, lut.iLayerMode, buffer);
}
