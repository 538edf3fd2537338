// Focus-stack map of sampled channel differences: the mean of
// (|dc| / 65535)^1.25 over R, G and B between samples on a sparse square grid
// of radius p[0][0] x 50 and their neighbours in eight directions, gained by
// (2 p[2][0])^3 and lowered by p[3][0]^1.8 x 0.13.
#include "engine/kernels/hdr/FocusStackFrame.h"
#include "engine/kernels/hdr/HDRKernels.h"

int MP_calcPixelHDRfocusstackpsfrgb(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                    MP_Params *params)
{
    return MP_runFocusStackGrid(3, 1.25f, width, height, source, destination, *params);
}
