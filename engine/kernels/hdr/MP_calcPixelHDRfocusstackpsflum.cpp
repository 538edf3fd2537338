// Focus-stack map of sampled luminance differences: the mean of
// (|dY| / 65535)^1.5 between samples on a sparse square grid of radius
// p[0][0] x 50 and their neighbours in eight directions, gained by
// (2 p[2][0])^3 and lowered by p[3][0]^1.8 x 0.13. Reads lumr, lumg, lumb.
#include "engine/kernels/hdr/FocusStackFrame.h"
#include "engine/kernels/hdr/HDRKernels.h"

int MP_calcPixelHDRfocusstackpsflum(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                    MP_Params *params)
{
    return MP_runFocusStackGrid(1, 1.5f, width, height, source, destination, *params);
}
