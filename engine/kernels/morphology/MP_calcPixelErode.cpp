// Erosion: each pixel takes the weighted mean of its darker 3 x 3 neighbours,
// as strongly as the mask curve says for its luminance, once per pass. Rows:
// 0 radius (passes), 1 sharpness, 2 mask curve, 3 layer method and opacity,
// 4 geometry sets.
#include "engine/kernels/morphology/MorphologyKernels.h"

#include "engine/kernels/morphology/MorphFrame.h"

namespace
{
void MP_calcPixelErode_Rows(MP_Job job)
{
    MP_MorphPassRows(job, false);
}
} // namespace

int MP_calcPixelErode(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    return MP_runMorphKernel(MP_calcPixelErode_Rows, width, height, source, destination, params);
}
