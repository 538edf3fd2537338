// HD luminance denoise limited by a detail mask of the image's own luminance:
// with the default inversion the denoise acts on flat areas and spares detail.
// Rows as the masked frame reads them (MaskedHDLum.h); the blend gain grows
// with the strength, 1 + 0.75 p[0][0].
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/MaskedHDLum.h"

namespace
{
const SMaskedHDLumKernel kMaskDeNoiseLumHDKernel = {
    {EHDLumWindow::HD, MP_MASKED_HDLUM_CURVE_ROW, MP_MASKED_HDLUM_LAYER_ROW, MP_MASKED_HDLUM_GEOMETRY_ROW,
     MP_JobDeNoiseLumPatch1, MP_JobDeNoiseLumPatch2, MP_JobDeNoiseLumPatch1Blend, MP_JobDeNoiseLumPatch2Blend},
    EMaskKind::Detail, true, true};
} // namespace

int MP_calcPixelMaskDeNoiseLumHD(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runMaskedHDLumKernel(kMaskDeNoiseLumHDKernel, width, height, source, destination, sourceBytesPerPixel,
                                   destinationBytesPerPixel, params);
}
