// Absolute-distance merge weight of the brightest channel.
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

int MP_calcPixelFastHDRrgbabsdist(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    // Shares its table job with MP_calcPixelFastHDRabsdist; only the index differs, so equal index
    // values give equal weights under the same parameters.
    return MP_runMergePointTable(MP_JobMergeAbsDistTable, MergePointIndex::MaxChannel, width, height, source, destination,
                                 *params);
}
