// Non-local-means luminance denoise with a free search radius 1..50 (the
// quality slider), patch radius 2, in more row stripes for wide windows.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

namespace
{
const SHDLumKernel kDeNoiseLumU2HDKernel = {EHDLumWindow::U2HD, MP_DENOISE_LUMHD_CURVE_ROW, 3, MP_DENOISE_LUMHD_GEOMETRY_ROW,
                              MP_JobDeNoiseLumPatch1, MP_JobDeNoiseLumPatch2, MP_JobDeNoiseLumPatch1Blend,
                              MP_JobDeNoiseLumPatch2Blend};
} // namespace

int MP_calcPixelDeNoiseLumU2HD(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    return MP_runHDLumKernel(kDeNoiseLumU2HDKernel, width, height, source, destination, params);
}
