// HD luminance sharpen applied through a detail mask of the image's own
// luminance: where the mask is full the sharpening difference is applied with
// a gain of 1 to 1.75 that grows with the strength, where it is empty the
// source stays. Rows as the masked frame reads them (MaskedHDLum.h). The
// optimizer's sharpen step runs it in place with quality 0.112 (patch radius
// 1, search radius 2).
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/MaskedHDLum.h"

namespace
{
const SMaskedHDLumKernel kMaskHDLumSharpenKernel = {
    {EHDLumWindow::HD, MP_MASKED_HDLUM_CURVE_ROW, MP_MASKED_HDLUM_LAYER_ROW, MP_MASKED_HDLUM_GEOMETRY_ROW,
     MP_JobHDLumSharpenPatch1, MP_JobHDLumSharpenPatch2, MP_JobHDLumSharpenPatch1Blend,
     MP_JobHDLumSharpenPatch2Blend},
    EMaskKind::Detail, true, true};
} // namespace

int MP_calcPixelMaskHDLumSharpen(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runMaskedHDLumKernel(kMaskHDLumSharpenKernel, width, height, source, destination, sourceBytesPerPixel,
                                   destinationBytesPerPixel, params);
}
