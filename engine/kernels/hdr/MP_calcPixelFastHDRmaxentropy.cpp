// Maximum-entropy merge weight: the information content of the toned
// brightest channel, compared with the night-day target.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"

namespace
{
void tableJobFastHDRmaxentropy(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    uint16_t *table = MP_mergeWeightTableOf(job);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        // The scaled index keeps c above 0, so the logarithm stays finite.
        const float c = MP_Pow((0.999f * (float)i + 0.001f) * MP_FROM16, b.E);
        const float h = -(c * MP_Log2(c));
        table[i] = MP_encodeMergeWeight((1.0f - MP_Fabs(b.D - h)) * h * b.W);
    }
}
} // namespace

int MP_calcPixelFastHDRmaxentropy(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                  MP_Params *params)
{
    return MP_runMergePointTable(tableJobFastHDRmaxentropy, MergePointIndex::MaxChannel, width, height, source, destination, *params);
}
