#include "engine/kernels/common/MP_BilateralMean.h"

#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>

void MP_RunBilateralSpatialWeights(const MP_Job &templateJob, const SSteppedWindow &window, int kernelSize,
                                   int jobs)
{
    const float k = (float)kernelSize;
    MP_KernelWeightBlock spatial;
    spatial.weightRadius = std::min(std::max(kernelSize, window.columnReach), MP_MAX_WINDOW_RADIUS);
    spatial.weightScale = 65535.0f / (k * 2.0f * k);
    MP_Job weightJob = templateJob;
    weightJob.block = &spatial;
    MP_RunKernelWeightRows(weightJob, kernelSize, jobs);
}
