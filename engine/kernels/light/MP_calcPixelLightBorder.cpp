// Light border: a frame-shaped light texture (slots 630..653) stretched to
// 100 % .. 150 % of the image, turned by "Winkel", tinted and added to the
// image, then added again blurred with the "Aura" strength. Rows: 0 Typ,
// 1 Größe, 2 Winkel, 3 Intensität, 4 Aura, 5 Farbton, 6 Sättigung, 7 mask
// spline, 8 combo, 9 geometry.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/light/LightBorderFrame.h"

int MP_calcPixelLightBorder(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                            MP_Params *params)
{
    StructureBlock b;
    SLightLayerRun run;
    MP_ReadLightBorderRun(width, height, *params, b, run);
    run.slot = MP_OpTypSlot(*params, 0, 630, 653);
    run.scale = 1.0f + 0.5f * MP_OpSliderFraction(*params, 1);
    return MP_StructureRunLightLayers(width, height, source, destination, params, b, run);
}
