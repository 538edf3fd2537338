// Glow light shape: a light-shape texture (slots 600..623), turned by
// "Winkel" and scaled to 1 % .. 250 % of the larger image side around the
// position, tinted by Farbton and Sättigung and added to the image, then added
// again blurred as a halo. Rows: 0 Typ, 1 Größe, 2 Winkel, 3 Intensität,
// 4 Farbton, 5 Sättigung, 6 position, 7 mask spline, 8 combo, 9 geometry.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/structure/StructureFrame.h"
#include "engine/runtime/core/MP_Math.h"

int MP_calcPixelStructureGlow(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                              MP_Params *params)
{
    const MP_Params &p = *params;
    StructureBlock b;
    const float intensity = p.p[3][0];
    b.powerExponent = 1.0f + 1.2f * intensity;
    b.hueShift = p.p[4][0] - 0.5f;
    b.saturationShift = 2.0f * p.p[5][0] - 1.0f;
    b.positionX = p.p[6][0];
    b.positionY = p.p[6][1];

    SLightLayerRun run;
    run.slot = MP_OpTypSlot(p, 0, 600, 623);
    // The shape turns clockwise on screen by the displayed angle (w - 0.5) * 360.
    run.turn = 1.0f - MP_OpSliderFraction(p, 2);
    run.glowBox = true;
    run.glowSize = MP_OpSliderFraction(p, 1);
    run.tableJob = MP_JobLightLayerLut;
    run.tableJobs = MP_OpLutJobCount(true);
    run.plain = MP_JobLightLayerRows;
    run.blended = MP_JobLightLayerRowsBlend;
    run.geometryRow = MP_STRUCTURE_GLOW_GEOMETRY_ROW;
    run.comboRow = 8;
    run.intensity[0] = run.intensity[1] = intensity;
    run.pass1KeepsOpacity = true;
    run.blurRadius = MP_TruncToInt(0.48f * (float)(width < height ? width : height));
    run.blurPasses = 3;
    return MP_StructureRunLightLayers(width, height, source, destination, params, b, run);
}
