// Per-channel non-local-means denoise over wide windows: patch radius 2,
// search radius 11..20, in more and lower row stripes.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

namespace
{
// Differs from the U2HD table only in the window kind and the last value; parameter rows, workers
// and the 0.27 factor are equal, so a change to the shared row workers alters both denoisers.
const SHDLumKernel kDeNoiseUHDKernel = {EHDLumWindow::UHD,
                              MP_DENOISE_HD_CURVE_ROW,
                              MP_DENOISE_HD_LAYER_ROW,
                              MP_DENOISE_HD_GEOMETRY_ROW,
                              MP_JobChromaDeNoiseRows,
                              MP_JobChromaDeNoiseRows,
                              MP_JobChromaDeNoiseRowsBlend,
                              MP_JobChromaDeNoiseRowsBlend,
                              0.27f,
                              6};
} // namespace

int MP_calcPixelDeNoiseUHD(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    // The two unnamed int arguments are dropped; the window kind in the table, not the caller,
    // selects the wide search.
    return MP_runHDLumKernel(kDeNoiseUHDKernel, width, height, source, destination, params);
}
