// Multi-scale Retinex with colour restoration, each colour channel blurred on
// its own: lifts detail in shadows and highlights by comparing every pixel
// with its surround at up to five scales.
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/kernels/tonemap/TonemapRetinex.h"

int MP_calcPixelRetinex(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runRetinexDriver(false, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params);
}
