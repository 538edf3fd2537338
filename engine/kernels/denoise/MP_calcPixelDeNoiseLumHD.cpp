// Non-local-means luminance denoise, patch radius 1 (quality 1 and 2) or 2,
// search radius quality + 1. The pipeline follows it with a weaker second
// run; the exposure model and the optimizer call it directly.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

namespace
{
const SHDLumKernel kDeNoiseLumHDKernel = {EHDLumWindow::HD, MP_DENOISE_LUMHD_CURVE_ROW, 3, MP_DENOISE_LUMHD_GEOMETRY_ROW,
                              MP_JobDeNoiseLumPatch1, MP_JobDeNoiseLumPatch2, MP_JobDeNoiseLumPatch1Blend,
                              MP_JobDeNoiseLumPatch2Blend};
} // namespace

int MP_calcPixelDeNoiseLumHD(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    return MP_runHDLumKernel(kDeNoiseLumHDKernel, width, height, source, destination, params);
}
