// Gradient HD sharpen: contours (a high local luminance gradient) take on
// the local contrast at its strongest increase; flat areas stay the source
// exactly. The map exponent falls as "Konturen" rises, so more and weaker
// gradients get the full mix.
#include "engine/kernels/contrast/ContrastKernels.h"

#include "engine/kernels/contrast/GradientHD.h"

int MP_calcPixelGradientHDSharpen(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runGradientHD(false, width, height, source, destination, sourceBytesPerPixel,
                            destinationBytesPerPixel, params);
}
