#include "engine/pipeline/MP_KernelParams.h"

#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelInfo.h"
#include "engine/pipeline/OpenCLStripePlan.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>

namespace
{

// Factor of the loop-step multipliers.
constexpr float kLoopstepScale = 17.5f;

// Geometry set j counts as used when the first value of its eight is not 0
// (a NaN counts as used); the count reaches to the highest used set.
void StoreGeometryCount(int row, MP_Params &params)
{
    params.geometry_needed = 0;
    if (row < 0 || row >= MP_MAX_PARAMETER)
        return;
    for (int j = 0; j < MP_MAX_GEOMETRYSETS; ++j) {
        if (params.p[row][8 * j] != 0.0f)
            params.geometry_needed = j + 1;
    }
}

// The six curve points (x, y) of the spline row, for the device kernels. The
// first x is fixed outside 0..1 and not handed over.
void StoreSplineCoefficients(int row, MP_Params &params)
{
    if (row < 0 || row >= MP_MAX_PARAMETER)
        return;
    const float *q = params.p[row];
    MP_calcSplineCoefficients(q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9], q[11], &params);
}

} // namespace

int MP_kernelParamsMargin(const SKernelRecord &kernel, const MP_Params &params)
{
    const int radius = std::max(MP_kernelRecordRadius(kernel, params), 1);
    return MP_calcKernelMargin(radius, params.unit_kernel_multiplier);
}

void MP_CompleteKernelParams(const SKernelRecord &kernel, int width, int height, MP_Params &params)
{
    params.videoposinseconds = MP_GetAnimationTime();
    params.videodurationinseconds = MP_UI_GetVideoDuration();
    StoreGeometryCount(kernel.m_iGeometrySlot, params);
    StoreSplineCoefficients(kernel.m_iSplineSlot, params);
    params.panoramamode = MP_UI_GetPanoramaMode();
    params.tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    params.tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    params.width = width;
    params.height = height;
    params.y_offset = 0;
    params.unit_kernel_multiplier = MP_UI_GetQuality();
    params.anim_count = MP_UI_GetAnimCount();
    const float loopstepMultiplier = MP_kernelRecordLoopstepFactor(kernel) * MP_UI_GetSampleRate() * kLoopstepScale;
    params.gpu_loopstep_mulitplier = loopstepMultiplier;
    params.cpu_loopstep_mulitplier = loopstepMultiplier;
    MP_calcKernelWidths(MP_kernelParamsMargin(kernel, params), &params);
}
