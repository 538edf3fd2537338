/*
 * Maps the parameter rows to the curve and tint shifts in the block and to the workers, layer
 * intensities and halo blur in the run; no pixels are touched here.
 */
#include "engine/kernels/light/LightBorderFrame.h"

#include "engine/kernels/light/LightKernels.h"
#include "engine/runtime/core/MP_Math.h"

void MP_ReadLightBorderRun(int width, int height, const MP_Params &p, StructureBlock &block, SLightLayerRun &run)
{
    const float intensity = p.p[3][0];
    const float aura = 3.0f * MP_OpSliderFraction(p, 4);
    block.powerExponent = 1.0f + 1.2f * intensity;
    block.hueShift = p.p[5][0] - 0.5f;
    block.saturationShift = 2.0f * p.p[6][0] - 1.0f;
    // The middle of the slider means no turn; its ends give 0.5 and -0.5.
    run.turn = 0.5f - MP_OpSliderFraction(p, 2);
    run.tableJob = MP_JobLightLayerLut;
    run.tableJobs = MP_OpLutJobCount(true);
    run.plain = MP_JobLightLayerRows;
    run.blended = MP_JobLightLayerRowsBlend2;
    run.geometryRow = MP_LIGHT_BORDER_GEOMETRY_ROW;
    run.comboRow = 8;
    run.intensity[0] = intensity;
    run.intensity[1] = aura;
    // For 4000 x 3000 pixels and a slider at 0.5, aura is 1.5 and the radius 675.
    run.blurRadius = MP_TruncToInt((float)(width < height ? width : height) * 0.3f * 0.5f * aura);
    run.blurPasses = 4;
}
