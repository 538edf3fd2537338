// Constant merge weight: every pixel of the map gets the exposure weight
// p[2][0]; the exposure itself is not looked at.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"

#include <algorithm>

namespace
{
void fillRows(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    std::fill(b.destination + (size_t)job.y_begin * (size_t)b.width,
              b.destination + (size_t)job.y_end * (size_t)b.width, b.constant);
}
} // namespace

int MP_calcPixelHDRaverage(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    MP_setupMergeWeightBlock(width, height, source, destination, *params);
    MP_HDRBlock.constant = MP_encodeMergeWeight(MP_ClampF(params->p[2][0], 0.0f, 1.0f));
    return MP_runMergeFinalBands(fillRows, false);
}
