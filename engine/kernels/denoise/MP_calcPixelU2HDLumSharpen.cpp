// Sharpen against a non-local-means estimate with a free search radius
// 1..50, patch radius 2.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

namespace
{
// Only the window kind sets this record apart from the UHD sharpen's: rows and all four workers
// are the same, so a change to one of those workers reaches both kernels.
const SHDLumKernel kU2HDLumSharpenKernel = {EHDLumWindow::U2HD, MP_HDLUMSHARPEN_CURVE_ROW, 3, MP_HDLUMSHARPEN_GEOMETRY_ROW,
                              MP_JobHDLumSharpenPatch1, MP_JobHDLumSharpenPatch2, MP_JobHDLumSharpenPatch1Blend,
                              MP_JobHDLumSharpenPatch2Blend};
} // namespace

int MP_calcPixelU2HDLumSharpen(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    // The runner's return code goes back to the caller unchanged.
    return MP_runHDLumKernel(kU2HDLumSharpenKernel, width, height, source, destination, params);
}
