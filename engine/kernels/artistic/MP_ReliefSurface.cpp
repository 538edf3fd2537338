#include "engine/kernels/artistic/MP_ReliefSurface.h"

#include "engine/kernels/common/MP_TableJobs.h"

namespace
{
// The normalised slopes are steepened tenfold, so that the lighting shows
// on ordinary pictures, whose neighbours differ by a few percent.
constexpr float kSlopeScale = 10.0f;
} // namespace

SLightKernelSteps MP_ReliefSurfaceSteps(LightJobBlock &b, const MP_Params &p)
{
    b.kernelSize = MP_LightKernelSize(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    b.powerExponent = p.p[1][0] * 2.0f + 0.001f;
    b.light[0] = p.p[2][0] - 0.5f;
    b.light[1] = p.p[2][1] - 0.5f;
    b.light[2] = 0.1f;
    b.slopeScale = kSlopeScale;

    SLightKernelSteps steps;
    steps.geometryRow = MP_RELIEF_GEOMETRY_ROW;
    steps.comboRow = MP_RELIEF_COMBO_ROW;
    steps.fillWeights = MP_FillHarmonicSlopeWeights;
    steps.footprintFromRecord = true;
    steps.lutJob = MP_JobPowerLutScaled;
    steps.lutAtMost16 = false;
    return steps;
}
