// Weighted black and white point: measures the black and white points from
// the histogram of all channel values and stretches the image between them;
// the spread (row 0) widens the share clipped at both ends. Row 1 layer
// method and opacity, 2 geometry sets. The points stay in lummin and lummax.
#include "engine/kernels/analysis/AnalysisKernels.h"

#include "engine/kernels/analysis/WeighedBW.h"

int MP_calcPixelWeighedBW(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runWeighedBWDriver(false, width, height, source, destination, params);
}
