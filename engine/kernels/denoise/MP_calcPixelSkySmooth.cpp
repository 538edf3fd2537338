// Sky smoothing ("Himmel entrauschen"): the colour smoothing with a sky-blue
// default colour, for removing noise from skies. Its plain worker looks the
// colour response up at trunc((3 - D) * 21845), a hair off the colour
// smoothing's index; the blended worker is the colour smoothing's. Rows as
// the colour smoothing's.
#include "engine/kernels/denoise/DenoiseColourSmooth.h"

namespace
{
void MP_calcPixelSkySmooth_Rows(MP_Job job)
{
    DenoiseWindowRows<DenoiseColourSmooth<true>, false>(job);
}
} // namespace

int MP_calcPixelSkySmooth(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                          MP_Params *params)
{
    static const SDenoiseWindowKernel kernel = MP_DenoiseColourSmoothKernel(MP_calcPixelSkySmooth_Rows);
    return MP_runDenoiseWindowKernel(kernel, width, height, source, destination, params);
}
