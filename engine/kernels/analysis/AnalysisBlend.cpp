#include "engine/kernels/analysis/AnalysisBlend.h"

#include "engine/kernels/common/MP_OpFrame.h"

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
    MP_Job job;
    job.params = &params;
    job.block = &block;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
}
