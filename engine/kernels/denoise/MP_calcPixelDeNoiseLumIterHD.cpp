// Non-local-means luminance denoise with patch radius 1 throughout: one
// pass; the pipeline repeats it with falling strength for the iteration
// slider of row 2, which the kernel does not read.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

namespace
{
const SHDLumKernel kDeNoiseLumIterHDKernel = {EHDLumWindow::IterHD, MP_DENOISE_LUMITERHD_CURVE_ROW, 4, MP_DENOISE_LUMITERHD_GEOMETRY_ROW,
                              MP_JobDeNoiseLumPatch1, MP_JobDeNoiseLumPatch2, MP_JobDeNoiseLumPatch1Blend,
                              MP_JobDeNoiseLumPatch2Blend};
} // namespace

int MP_calcPixelDeNoiseLumIterHD(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    return MP_runHDLumKernel(kDeNoiseLumIterHDKernel, width, height, source, destination, params);
}
