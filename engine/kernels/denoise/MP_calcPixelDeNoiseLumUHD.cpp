// Non-local-means luminance denoise over wide windows: patch radius 2,
// search radius 11..20, in more and lower row stripes so that the jobs of a
// stripe share the rows their windows read.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

namespace
{
const SHDLumKernel kDeNoiseLumUHDKernel = {EHDLumWindow::UHD, MP_DENOISE_LUMHD_CURVE_ROW, 3, MP_DENOISE_LUMHD_GEOMETRY_ROW,
                              MP_JobDeNoiseLumPatch1, MP_JobDeNoiseLumPatch2, MP_JobDeNoiseLumPatch1Blend,
                              MP_JobDeNoiseLumPatch2Blend};
} // namespace

int MP_calcPixelDeNoiseLumUHD(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    return MP_runHDLumKernel(kDeNoiseLumUHDKernel, width, height, source, destination, params);
}
