// HD luminance denoise limited to the 8 x 8 block grid of block-compressed
// images: the mask is low in the middle of each block and high towards its
// edges and corners, where blocking shows. Rows as the masked frame reads
// them (MaskedHDLum.h); blend gain 1; the effect image lives in its own work
// block rather than behind the plane in the scratch buffer.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/MaskedHDLum.h"

namespace
{
const SMaskedHDLumKernel kMaskDeNoiseArtifactsLumHDKernel = {
    {EHDLumWindow::HD, MP_MASKED_HDLUM_CURVE_ROW, MP_MASKED_HDLUM_LAYER_ROW, MP_MASKED_HDLUM_GEOMETRY_ROW,
     MP_JobDeNoiseLumPatch1, MP_JobDeNoiseLumPatch2, MP_JobDeNoiseLumPatch1Blend, MP_JobDeNoiseLumPatch2Blend},
    EMaskKind::BlockGrid, false, false};
} // namespace

int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, uint16_t *source, uint16_t *destination,
                                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runMaskedHDLumKernel(kMaskDeNoiseArtifactsLumHDKernel, width, height, source, destination, sourceBytesPerPixel,
                                   destinationBytesPerPixel, params);
}
