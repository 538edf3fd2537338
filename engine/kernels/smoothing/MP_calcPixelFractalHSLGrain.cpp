// Fractal grain on the lightness of the pixel's HSL colour: the driver and
// octaves of MP_calcPixelFractalGrain, hue and saturation kept, so a grey
// pixel stays grey. Rows as MP_calcPixelFractalGrain.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/smoothing/GrainFrame.h"

namespace
{
void MP_calcPixelFractalHSLGrain_Rows(MP_Job job)
{
    MP_FractalGrainHueRows(job, MP_GrainSpace::Hsl, false);
}

void MP_calcPixelFractalHSLGrain_RowsBlend(MP_Job job)
{
    MP_FractalGrainHueRows(job, MP_GrainSpace::Hsl, true);
}
} // namespace

int MP_calcPixelFractalHSLGrain(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return MP_FractalGrainRun(width, height, source, destination, params, MP_calcPixelFractalHSLGrain_Rows,
                              MP_calcPixelFractalHSLGrain_RowsBlend);
}
