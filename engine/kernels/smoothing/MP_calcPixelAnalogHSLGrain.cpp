// Analog grain on the lightness of the pixel's HSL colour: the driver and
// stamped layers of MP_calcPixelAnalogGrain; hue and saturation are kept and
// each channel is mixed back by its tint component. Rows as
// MP_calcPixelAnalogGrain.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/smoothing/GrainFrame.h"

namespace
{
void MP_calcPixelAnalogHSLGrain_Rows(MP_Job job)
{
    MP_AnalogGrainHueRows(job, MP_GrainSpace::Hsl, false);
}

void MP_calcPixelAnalogHSLGrain_RowsBlend(MP_Job job)
{
    MP_AnalogGrainHueRows(job, MP_GrainSpace::Hsl, true);
}
} // namespace

int MP_calcPixelAnalogHSLGrain(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return MP_AnalogGrainRun(width, height, source, destination, params, MP_calcPixelAnalogHSLGrain_Rows,
                             MP_calcPixelAnalogHSLGrain_RowsBlend);
}
