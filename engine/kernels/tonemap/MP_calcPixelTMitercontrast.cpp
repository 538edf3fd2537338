// Iterative tone mapping, contrast flavour: detail lifted most in the shadows.
#include "engine/kernels/tonemap/TonemapIter.h"
#include "engine/kernels/tonemap/TonemapKernels.h"

int MP_calcPixelTMitercontrast(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                               int destinationBytesPerPixel, MP_Params *params)
{
    return MP_calcIterTonemapping(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                                  params, 0, 1);
}
