// Sharpen against a non-local-means estimate: patch radius 1 or 2, search
// radius quality + 1; every pixel moves away from the weighted mean of the
// candidates whose luminance patches match its own.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

namespace
{
const SHDLumKernel kHDLumSharpenKernel = {EHDLumWindow::HD, MP_HDLUMSHARPEN_CURVE_ROW, 3, MP_HDLUMSHARPEN_GEOMETRY_ROW,
                              MP_JobHDLumSharpenPatch1, MP_JobHDLumSharpenPatch2, MP_JobHDLumSharpenPatch1Blend,
                              MP_JobHDLumSharpenPatch2Blend};
} // namespace

int MP_calcPixelHDLumSharpen(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    return MP_runHDLumKernel(kHDLumSharpenKernel, width, height, source, destination, params);
}
