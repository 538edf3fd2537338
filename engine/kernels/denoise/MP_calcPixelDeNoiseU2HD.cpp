// Per-channel non-local-means denoise with a free search radius 1..50 and
// patch radius 2.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

namespace
{
// The workers for patch radius 1 and 2 are the same function here, plain and blended alike, so a
// replacement worker must go into both slots of its pair.
const SHDLumKernel kDeNoiseU2HDKernel = {EHDLumWindow::U2HD,           MP_DENOISE_HD_CURVE_ROW,      MP_DENOISE_HD_LAYER_ROW,
                              MP_DENOISE_HD_GEOMETRY_ROW,   MP_JobChromaDeNoiseRows,      MP_JobChromaDeNoiseRows,
                              MP_JobChromaDeNoiseRowsBlend, MP_JobChromaDeNoiseRowsBlend, 0.27f,
                              8};
} // namespace

int MP_calcPixelDeNoiseU2HD(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    // The runner's status is returned unchanged, so a failure reaches the caller.
    return MP_runHDLumKernel(kDeNoiseU2HDKernel, width, height, source, destination, params);
}
