// Per-channel non-local-means denoise: patch radius 1 or 2, search radius
// quality + 1; each channel weighs the candidates by its own patch distance.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

namespace
{
const SHDLumKernel kDeNoiseHDKernel = {EHDLumWindow::HD,
                              MP_DENOISE_HD_CURVE_ROW,
                              MP_DENOISE_HD_LAYER_ROW,
                              MP_DENOISE_HD_GEOMETRY_ROW,
                              MP_JobChromaDeNoiseRows,
                              MP_JobChromaDeNoiseRows,
                              MP_JobChromaDeNoiseRowsBlend,
                              MP_JobChromaDeNoiseRowsBlend,
                              0.27f,
                              4};
} // namespace

int MP_calcPixelDeNoiseHD(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    return MP_runHDLumKernel(kDeNoiseHDKernel, width, height, source, destination, params);
}
