/*
 * Lays a computed effect image over its source, or passes it on unblended. The finishing step
 * prepares the geometry sets first, then lets the layer row decide between blending and a plain
 * copy. The blend packs images and layer settings into one frame block, which the row passes reach
 * through the job.
 */
#include "engine/kernels/analysis/AnalysisBlend.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

void MP_runAnalysisBlend(MP_JobWorker worker, int comboRow, int width, int height, const uint16_t *source,
                         const uint16_t *effect, uint16_t *destination, const MP_Params &params)
{
    MP_FrameBlock block;
    block.width = width;
    block.height = height;
    block.source = source;
    block.target = destination;
    // The workers only read the effect image; the block's member is shared
    // with kernels that write theirs.
    block.effect = const_cast<uint16_t *>(effect);
    MP_OpReadCombo(block, params, comboRow);
    // The job only points at the block and the record, so both must outlive the passes.
    MP_Job job;
    job.params = &params;
    job.block = &block;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
}

int MP_finishAnalysisResult(MP_JobWorker worker, int comboRow, int geometryRow, int width, int height,
                            const uint16_t *source, const uint16_t *result, uint16_t *destination,
                            MP_Params *params)
{
    if (MP_prepareGeometrySets(width, height, geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    // This block carries just the layer settings for the decision below; the blend builds its own
    // with the images.
    MP_FrameBlock block;
    MP_OpReadCombo(block, *params, comboRow);
    if (MP_OpNeedsBlend(block, *params))
        MP_runAnalysisBlend(worker, comboRow, width, height, source, result, destination, *params);
    else if (result != destination && MP_UI_GetAbort() == 0)
        MP_MT_CopyRGB16(result, destination, width, height);
    return MP_SUCCESS;
}
