// Multi-scale Retinex on the luminance only: one surround, blurred from the
// luminance plane, serves all three channels, so hues stay as they were and
// the work is a third of the per-channel variant's.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapRetinex.h"

int MP_calcPixelLumRetinex(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runRetinexDriver(true, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}
