// Sharpen against a non-local-means estimate over wide windows: patch
// radius 2, search radius 11..20.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/HDLumFilter.h"

namespace
{
// Filled by position, so the entries must keep the field order of SHDLumKernel: the plain workers
// for patch 1 and 2, then their blend forms.
const SHDLumKernel kUHDLumSharpenKernel = {EHDLumWindow::UHD, MP_HDLUMSHARPEN_CURVE_ROW, 3, MP_HDLUMSHARPEN_GEOMETRY_ROW,
                              MP_JobHDLumSharpenPatch1, MP_JobHDLumSharpenPatch2, MP_JobHDLumSharpenPatch1Blend,
                              MP_JobHDLumSharpenPatch2Blend};
} // namespace

int MP_calcPixelUHDLumSharpen(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    // The two unnamed ints stop here; the runner gets only size, buffers and parameters.
    return MP_runHDLumKernel(kUHDLumSharpenKernel, width, height, source, destination, params);
}
