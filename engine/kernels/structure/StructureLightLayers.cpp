// The driver steps the light-shape layer operators share (StructureFrame.h).
#include "engine/kernels/structure/StructureFrame.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstring>

namespace
{
SOpBands compositePass(const StructureBlock &b, MP_JobWorker worker, MP_Params *params, bool singleSeries)
{
    MP_Job job;
    job.params = params;
    job.block = &b;
    if (singleSeries)
        return MP_OpRunPassesInBands(worker, job, b.height, 1, MP_UI_GetThreadCount(), MP_OP_NO_PROGRESS);
    return MP_OpRunPasses(worker, job, b.height, MP_OpRowPassCount(b.height), MP_OP_NO_PROGRESS);
}
} // namespace

int MP_StructureRunLightLayers(int width, int height, const uint16_t *source, uint16_t *destination,
                               MP_Params *params, StructureBlock &block, const SLightLayerRun &run)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    StructureBlock &b = block;
    b.width = width;
    b.height = height;

    // The geometry row as the caller gave it: each pass prepares it anew.
    float savedGeometry[MP_MAX_PARAMETERSETS];
    std::memcpy(savedGeometry, params->p[run.geometryRow], sizeof(savedGeometry));

    // 1. Buffers and the rotated texture copy; nothing is written before all
    // of them are here.
    const size_t imageValues = (size_t)width * (size_t)height * 3;
    const size_t imageBytes = imageValues * sizeof(uint16_t);
    SStructureTexture texture;
    if (MP_OpTextureTexels(run.slot, 3, 1, 1) == nullptr)
        return MP_OUTOFMEMORY;
    MP_WorkBlock scratchBlock;
    if (!scratchBlock.acquire(run.windowLayout ? imageBytes : 3 * imageBytes))
        return MP_OUTOFMEMORY;
    auto *scratch = scratchBlock.as<uint16_t>();
    MP_WorkBlock ownLayer;
    if (run.windowLayout && !ownLayer.acquire(imageBytes))
        return MP_OUTOFMEMORY;
    if (!MP_StructureCopyTexture(run.slot, texture))
        return MP_OUTOFMEMORY;
    // A rotation that could not run would show the shape at the wrong angle:
    // reported, never drawn.
    if (!MP_StructureRotateTexture(texture, run.turn))
        return MP_OUTOFMEMORY;
    uint16_t *work = scratch;
    uint16_t *layer = run.windowLayout ? ownLayer.as<uint16_t>() : scratch + imageValues;
    uint16_t *blurTemp = run.windowLayout ? nullptr : scratch + 2 * imageValues;

    // 2. The mask and power tables (after the rotation, which uses MP_SharedLut).
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunLutJobs(run.tableJob, job, run.tableJobs);

    // 3. The light layer: black, with the shape in its box.
    b.target = layer;
    MP_StructureClearTarget(b, job);
    b.layerTexture = texture.texels();
    b.layerTextureWidth = texture.width;
    b.layerTextureHeight = texture.height;
    if (run.glowBox)
        MP_StructureGlowBox(b, texture.width, texture.height, run.glowSize);
    else
        MP_StructureCentredBox(b, run.scale);
    MP_StructurePlaceTexture(b, job, run.columnPlacement);
    MP_ReportKernelProgress(0.25f);

    // 4. Pass 0: the sharp light with the user's layer settings.
    if (!MP_StructurePrepareGeometry(width, height, run.geometryRow, savedGeometry, params))
        return MP_OUTOFMEMORY;
    MP_OpReadCombo(b, *params, run.comboRow);
    const float userOpacity = b.opacity;
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? run.blended : run.plain;
    b.source = source;
    b.target = work;
    b.effect = layer;
    b.intensity = run.intensity[0];
    if (compositePass(b, worker, params, run.singleSeries).aborted)
        return MP_SUCCESS; // the work image is partly stale: the destination keeps its input
    MP_ReportKernelProgress(0.5f);

    // 5. The halo: the layer blurred strongly.
    const int blurred = run.windowLayout
                            ? MP_MT_BlurRGB16(run.blurRadius, run.blurPasses, width, height, layer, layer, 6, 6)
                            : MP_MT_BlurRGB16Temp(run.blurRadius, run.blurPasses, width, height, layer, layer, 6,
                                                  6, blurTemp);
    if (blurred != MP_SUCCESS)
        return MP_OUTOFMEMORY; // a sharp halo is not the picture asked for
    MP_ReportKernelProgress(0.75f);

    // 6. Pass 1: the halo over the first result, without a layer method.
    if (!MP_StructurePrepareGeometry(width, height, run.geometryRow, savedGeometry, params))
        return MP_OUTOFMEMORY;
    b.layerMethod = 0;
    b.opacity = run.pass1KeepsOpacity ? userOpacity : 1.0f;
    b.source = work;
    b.target = run.windowLayout ? work : destination;
    b.intensity = run.intensity[1];
    const SOpBands last = compositePass(b, worker, params, run.singleSeries);
    if (run.windowLayout)
        MP_OpCopyResult(last, work, destination, width, height);
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
