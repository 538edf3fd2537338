// Per-channel sharpen against the non-local-means estimate: the detail the
// denoise would remove is added once more, 2c - estimate, clamped.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

namespace
{
const SHDLumKernel kHDSharpenKernel = {EHDLumWindow::HD,
                              MP_DENOISE_HD_CURVE_ROW,
                              MP_DENOISE_HD_LAYER_ROW,
                              MP_DENOISE_HD_GEOMETRY_ROW,
                              MP_calcPixelHDSharpen_Rows,
                              MP_calcPixelHDSharpen_Rows,
                              MP_calcPixelHDSharpen_RowsBlend,
                              MP_calcPixelHDSharpen_RowsBlend,
                              0.27f,
                              4};
} // namespace

int MP_calcPixelHDSharpen(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    return MP_runHDLumKernel(kHDSharpenKernel, width, height, source, destination, params);
}
