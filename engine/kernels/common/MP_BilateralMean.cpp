/*
 * Sizes the spatial weight table to the window and fills it through kernel-row jobs.
 */
#include "engine/kernels/common/MP_BilateralMean.h"

#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>

void MP_RunBilateralSpatialWeights(const MP_Job &templateJob, const SSteppedWindow &window, int kernelSize,
                                   float weightScale, int jobs)
{
    MP_KernelWeightBlock spatial;
    // The larger wins, then the cap: kernelSize 5 with columnReach 6 gives 6.
    spatial.weightRadius = std::min(std::max(kernelSize, window.columnReach), MP_MAX_WINDOW_RADIUS);
    spatial.weightScale = weightScale;
    MP_Job weightJob = templateJob;
    // Points into this stack frame, so the jobs must finish before the return.
    weightJob.block = &spatial;
    MP_RunKernelWeightRows(weightJob, kernelSize, jobs);
}
