// Light tuner: each pixel times the light factor |a|^e (1 + e / 2), a the
// cosine between the local luminance slope normal and the light vector.
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/common/MP_LightRelief.h"

#include "engine/kernels/common/MP_TableJobs.h"

namespace
{
constexpr int kLightTunerComboRow = 3;

void blendedRowsLightTuner(MP_Job job)
{
    MP_LightBlendedRows(job, MP_LIGHTTUNER_GEOMETRY_ROW, MP_LightShadeEffects);
}
} // namespace

int MP_calcPixelLightTuner(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    const MP_Params &p = *params;
    LightJobBlock b;
    b.kernelSize = MP_LightKernelSize(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    b.powerExponent = p.p[1][0] * 2.0f + 0.001f;
    b.light[0] = (p.p[2][0] - 0.5f) * 0.5f;
    b.light[1] = (p.p[2][1] - 0.5f) * 0.5f;
    b.light[2] = 0.1f;
    SLightKernelSteps steps;
    steps.geometryRow = MP_LIGHTTUNER_GEOMETRY_ROW;
    steps.comboRow = kLightTunerComboRow;
    steps.lutJob = MP_JobPowerLutScaled;
    steps.plain = MP_LightShadeRows;
    steps.blended = blendedRowsLightTuner;
    return MP_runLightKernel(b, width, height, source, destination, params, steps);
}
