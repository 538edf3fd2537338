/*
 * Fills a band of the attached weight table from two distances multiplied together; with D = 0.5
 * and W = E = 1, level 0.5 gives 0.6.
 */
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_Math.h"

void MP_JobMergeAbsDistTable(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    uint16_t *table = MP_mergeWeightTableOf(job);
    const float k = 0.5f * b.D + 1.0f;
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float c = (float)i * MP_FROM16;
        table[i] = MP_encodeMergeWeight(((1.0f - MP_Fabs(b.D - c)) * b.W) * (MP_Fabs(k - c) * b.E / k));
    }
}
