// Exposure fault: a light-leak texture (slots 680..689) stretched over the
// image (100 % .. 150 %), turned by "Winkel", tinted and added to the image,
// then added again blurred with the "Aura" strength. Its placement samples
// every column of the box, so only the texture's last row stays unlit. Rows
// as LightBorder.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/light/LightBorderFrame.h"

int MP_calcPixelFaultExposure(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                              MP_Params *params)
{
    StructureBlock b;
    SLightLayerRun run;
    MP_ReadLightBorderRun(width, height, *params, b, run);
    run.slot = MP_OpTypSlot(*params, 0, 680, 689);
    const float scale = 1.0f + 0.5f * MP_OpSliderFraction(*params, 1);
    run.scale = scale < 1.5f ? scale : 1.5f;
    run.columnPlacement = true;
    run.singleSeries = true;
    return MP_StructureRunLightLayers(width, height, source, destination, params, b, run);
}
