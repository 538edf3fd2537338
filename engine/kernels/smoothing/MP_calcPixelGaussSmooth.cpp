// Gauss smoothing: the image blurred by four box-blur passes whose total size
// follows the smaller image side. Rows: 0 radius fraction, 1 layer method and
// opacity, 2 geometry sets.
#include "engine/kernels/smoothing/SmoothingKernels.h"

#include "engine/kernels/smoothing/GaussFrame.h"

namespace
{
// The blended worker: the blurred image as effect colour.
void MP_calcPixelGaussSmooth_RowsBlend(MP_Job job)
{
    MP_OpBlendEffectImageRows(job, MP_GAUSS_SMOOTH_GEOMETRY_ROW);
}

const SGaussKernel kGaussSmooth = {MP_calcPixelGaussSmooth_Rows, MP_calcPixelGaussSmooth_RowsBlend, true};
} // namespace

int MP_calcPixelGaussSmooth(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runGaussKernel(kGaussSmooth, width, height, source, destination, params);
}
