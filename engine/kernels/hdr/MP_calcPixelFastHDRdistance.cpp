// Distance merge weight: peaks where the toned luminance is mid-grey.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"

namespace
{
void tableJobFastHDRdistance(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    uint16_t *table = MP_mergeWeightTableOf(job);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        // The weight follows how near l lies to 0.5: a is 0 there and 1 at l = 0 or l = 1, so the
        // logarithm runs from 1 down to 0. For l = 0.25, a is 0.5 and the logarithm is log2(1.5),
        // about 0.585.
        const float l = MP_Pow((float)i * MP_FROM16, b.E);
        const float a = MP_Fabs(0.5f - l) * 2.0f;
        const float c = MP_Pow(MP_Log2((1.0f - a) + 1.0f), b.bp);
        // The trailing factor c keeps the product at 0 for l = 0 or 1, whatever b.D is.
        table[i] = MP_encodeMergeWeight((1.0f - MP_Fabs(b.D - c)) * c * b.W);
    }
}
} // namespace

int MP_calcPixelFastHDRdistance(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                MP_Params *params)
{
    return MP_runMergePointTable(tableJobFastHDRdistance, MergePointIndex::Luminance14, width, height, source, destination,
                                 *params);
}
