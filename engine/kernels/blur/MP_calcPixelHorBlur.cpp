// Horizontal blur: one horizontal box-blur pass whose radius is an eighth of
// the line's horizontal extent, with the glow mixed in and weighted by the
// masking curve over luminance. Rows: 0 glow, 1 line, 2 masking curve, 3
// layer method and opacity, 4 geometry sets.
#include "engine/kernels/blur/BlurKernels.h"

#include "engine/kernels/blur/BoxGlow.h"

int MP_calcPixelHorBlur(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    return MP_runBoxGlow(true, width, height, source, destination, params);
}
