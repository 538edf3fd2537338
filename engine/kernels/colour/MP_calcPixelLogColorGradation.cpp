// Logarithmic colour-channel gradation: squares the six points of the red,
// green and blue curves (rows 0-2, every x and y) in the caller's record, so
// that a second call squares them again, then runs the colour-channel
// gradation with them. Row 3 layer method and opacity, 4 geometry.
#include "engine/kernels/colour/ColourKernels.h"

int MP_calcPixelLogColorGradation(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 12; ++i)
            params->p[row][i] *= params->p[row][i];
    return MP_calcPixelColorGradation(width, height, source, destination, sourceBytesPerPixel,
                                      destinationBytesPerPixel, params);
}
