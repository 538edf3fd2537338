// Half weighted black and white point: the measurement of the weighted black
// and white point, but each value becomes the mean of its stretched and its
// own value, a gentler correction. Rows as the full variant.
#include "engine/kernels/analysis/AnalysisKernels.h"

#include "engine/kernels/analysis/WeighedBW.h"

int MP_calcPixelHalfWeighedBW(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runWeighedBWDriver(true, width, height, source, destination, params);
}
