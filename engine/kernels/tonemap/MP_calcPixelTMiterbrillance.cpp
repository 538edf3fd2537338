// Iterative tone mapping, brilliance flavour: mid-tone contrast softened.
#include "engine/kernels/tonemap/TonemapIter.h"
#include "engine/kernels/tonemap/TonemapKernels.h"

// Hands every argument unchanged to the shared iterative routine and returns its result as is.
int MP_calcPixelTMiterbrillance(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    // Only the closing pair 1, 0 sets this call apart from the contrast entry point's 0, 1;
    // swapped, it would run that flavour.
    return MP_calcIterTonemapping(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                                  params, 1, 0);
}
