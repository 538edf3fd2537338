// Soft contrast: the overlay of each pixel's luminance with its blurred
// surroundings becomes a gain on all three channels, so the hue stays; a
// strength below the middle inverts the surroundings and flattens instead.
// Rows: 0 smoothing, 1 strength, 2 curve, 3 layer method and opacity, 4
// geometry sets.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/contrast/SoftFrame.h"

int MP_calcPixelSoftContrast(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_SoftBlock block;
    MP_SoftContrastBlock(block, width, height, source, destination, *params);
    // The curve in at most 16 jobs, the plane in fewer jobs on small images.
    MP_SoftPlan plan = MP_SoftContrastPlan(*params);
    plan.curveJobs = MP_OpLutJobCount(true);
    plan.planeBands = MP_SoftPlaneBands(width, height);
    return MP_runSoftDriver(plan, block, params, true, sourceBytesPerPixel, destinationBytesPerPixel);
}
