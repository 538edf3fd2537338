// Analog grain on the value of the pixel's HSV colour: the driver and
// stamped layers of MP_calcPixelAnalogGrain; hue and saturation are kept and
// each channel is mixed back by its tint component. Rows as
// MP_calcPixelAnalogGrain.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/smoothing/GrainFrame.h"

namespace
{
void MP_calcPixelAnalogHSVGrain_Rows(MP_Job job)
{
    MP_AnalogGrainHueRows(job, MP_GrainSpace::Hsv, false);
}

void MP_calcPixelAnalogHSVGrain_RowsBlend(MP_Job job)
{
    MP_AnalogGrainHueRows(job, MP_GrainSpace::Hsv, true);
}
} // namespace

int MP_calcPixelAnalogHSVGrain(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return MP_AnalogGrainRun(width, height, source, destination, params, MP_calcPixelAnalogHSVGrain_Rows,
                             MP_calcPixelAnalogHSVGrain_RowsBlend);
}
