#include "engine/runtime/kernelkit/MP_KernelWeights.h"

#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>

float MP_KernelWeightTable[MP_KERNEL_WEIGHT_SIZE][MP_KERNEL_WEIGHT_SIZE];
float MP_KernelWeights[MP_SLOPE_WEIGHT_SIZE];
float MP_KernelWeightsAbs[MP_SLOPE_WEIGHT_SIZE];

void MP_JobKernelWeights(MP_Job job)
{
    const MP_KernelWeightBlock &b = job.blockAs<MP_KernelWeightBlock>();
    const int r = std::clamp(b.weightRadius, 0, MP_KERNEL_WEIGHT_RADIUS);
    const int first = std::max(job.y_begin, -MP_KERNEL_WEIGHT_RADIUS);
    const int last = std::min(job.y_end, MP_KERNEL_WEIGHT_RADIUS);
    const float scale = b.weightScale;
    for (int ky = first; ky <= last; ++ky) {
        float *row = MP_KernelWeightTable[MP_KERNEL_WEIGHT_RADIUS + ky] + MP_KERNEL_WEIGHT_RADIUS;
        for (int kx = -r; kx <= r; ++kx) {
            // Limited in float before the conversion: a steep scale with wide
            // columns (65535 / 2 at r = 1, read out to column 500) would
            // overflow an int and index below the table.
            const float e = (float)(kx * kx + ky * ky) * scale;
            const int index = e >= 65535.0f ? 65535 : (e > 0.0f ? (int)e : 0);
            row[kx] = MP_ExpLut[index];
        }
    }
}

namespace
{
// The band helper hands out end-exclusive row ranges; the row job takes both
// ends inclusive.
void kernelWeightBand(MP_Job job)
{
    job.y_end -= 1;
    MP_JobKernelWeights(job);
}
} // namespace

void MP_RunKernelWeightRows(const MP_Job &templateJob, int rowRadius, int bandCount)
{
    rowRadius = std::clamp(rowRadius, 0, MP_KERNEL_WEIGHT_RADIUS);
    MP_Job job = templateJob;
    job.y_begin = -rowRadius;
    MP_RunBands(kernelWeightBand, job, 2 * rowRadius + 1, bandCount);
}
