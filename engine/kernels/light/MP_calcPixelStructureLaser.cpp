// Laser light: a beam texture (slots 930..941) stretched to 100 % .. 199.9 %
// of the image, turned by "Winkel", tinted by Farbton and Sättigung and added
// to the image, then added again blurred with the "Aura" strength. Rows:
// 0 Typ, 1 Größe, 2 Winkel, 3 Intensität, 4 Aura, 5 Farbton, 6 Sättigung,
// 7 mask spline, 8 combo, 9 geometry.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/structure/StructureFrame.h"
#include "engine/runtime/core/MP_Math.h"

namespace
{
// The plain composite, tinted with the chroma floor.
void MP_calcPixelStructureLaser_Rows(MP_Job job)
{
    MP_LightLayerPlainRows(job, true);
}
} // namespace

int MP_calcPixelStructureLaser(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    const MP_Params &p = *params;
    StructureBlock b;
    const float intensity = p.p[3][0];
    const float aura = 3.0f * MP_OpSliderFraction(p, 4);
    b.powerExponent = 1.0f + 1.2f * intensity;
    b.hueShift = p.p[5][0] - 0.5f;
    b.saturationShift = 2.0f * p.p[6][0] - 1.0f;

    SLightLayerRun run;
    run.slot = MP_OpTypSlot(p, 0, 930, 941);
    run.turn = 0.5f - MP_OpSliderFraction(p, 2);
    run.scale = 1.0f + 0.999f * MP_OpSliderFraction(p, 1);
    run.tableJob = MP_JobLightLayerLut;
    run.tableJobs = MP_OpLutJobCount(false);
    run.plain = MP_calcPixelStructureLaser_Rows;
    run.blended = MP_JobLightLayerRowsBlend;
    run.geometryRow = MP_STRUCTURE_LASER_GEOMETRY_ROW;
    run.comboRow = 8;
    run.intensity[0] = intensity;
    run.intensity[1] = aura;
    run.blurRadius = MP_TruncToInt((float)(width < height ? width : height) * 0.3f * 0.5f * aura);
    run.blurPasses = 4;
    return MP_StructureRunLightLayers(width, height, source, destination, params, b, run);
}
