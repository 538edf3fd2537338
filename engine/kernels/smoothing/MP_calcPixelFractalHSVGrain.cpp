// Fractal grain on the value of the pixel's HSV colour: the driver and
// octaves of MP_calcPixelFractalGrain, hue and saturation kept, so a grey
// pixel stays grey. Rows as MP_calcPixelFractalGrain.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/smoothing/GrainFrame.h"

namespace
{
void MP_calcPixelFractalHSVGrain_Rows(MP_Job job)
{
    MP_FractalGrainHueRows(job, MP_GrainSpace::Hsv, false);
}

void MP_calcPixelFractalHSVGrain_RowsBlend(MP_Job job)
{
    MP_FractalGrainHueRows(job, MP_GrainSpace::Hsv, true);
}
} // namespace

int MP_calcPixelFractalHSVGrain(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return MP_FractalGrainRun(width, height, source, destination, params, MP_calcPixelFractalHSVGrain_Rows,
                              MP_calcPixelFractalHSVGrain_RowsBlend);
}
