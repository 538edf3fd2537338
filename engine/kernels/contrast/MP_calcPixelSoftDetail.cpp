// Soft detail: each pixel's luminance against its blurred surroundings,
// g = 1 - S + S sqrt(L / A), brings out (S > 0) or softens (S < 0) detail on
// all three channels alike. Works on the image the pipeline hands over in
// place; a separate destination receives the same result. Rows: 0 smoothing,
// 1 detail, 2 curve, 3 layer method and opacity, 4 geometry sets.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/contrast/SoftFrame.h"
#include "engine/runtime/core/MP_DeviceSettings.h"

int MP_calcPixelSoftDetail(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_SoftBlock block;
    MP_SoftDetailBlock(block, width, height, source, destination, *params);
    // The curve in at most 16 jobs, the plane in as many jobs as threads.
    MP_SoftPlan plan = MP_SoftDetailPlan(*params);
    plan.curveJobs = MP_OpLutJobCount(true);
    plan.planeBands = MP_UI_GetThreadCount();
    return MP_runSoftDriver(plan, block, params, true, sourceBytesPerPixel, destinationBytesPerPixel);
}
