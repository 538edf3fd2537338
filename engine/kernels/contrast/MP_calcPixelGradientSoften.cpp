// Gradient soften: areas without a local luminance gradient take on the
// local contrast at its strongest reduction, contours keep the source. The
// map exponent rises with "Konturen", so fewer areas count as flat.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/contrast/GradientHD.h"

int MP_calcPixelGradientSoften(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runGradientHD(true, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                            params);
}
