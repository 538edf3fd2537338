// Entropy merge weight: high where the toned luminance is dark and near the
// night-day target, lowest for white.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"

namespace
{
void tableJobFastHDRentropy(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    uint16_t *table = MP_mergeWeightTableOf(job);
    const float ew = b.E * b.W;
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float c = MP_Pow((float)i * MP_FROM16, b.E);
        table[i] = MP_encodeMergeWeight((1.0f - MP_Fabs(b.D - c)) * (MP_Fabs(1.0f - c) * ew));
    }
}
} // namespace

int MP_calcPixelFastHDRentropy(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    return MP_runMergePointTable(tableJobFastHDRentropy, MergePointIndex::Luminance14, width, height, source, destination,
                                 *params);
}
