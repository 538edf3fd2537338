// Absolute-distance merge weight: distance of the luminance from a level above
// white, times the night-day factor.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

int MP_calcPixelFastHDRabsdist(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    return MP_runMergePointTable(MP_JobMergeAbsDistTable, MergePointIndex::Luminance14, width, height, source, destination,
                                 *params);
}
