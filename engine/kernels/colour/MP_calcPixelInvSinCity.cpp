// Sin City inverse: pixels whose colour lies near the key colour (row 1)
// turn grey through the curve of row 0, the others keep their colour through
// a curve that keeps their channel sum, with weight (1 - max(0, 1.2 d -
// 0.2))^4 for the grey. Row 2 layer method and opacity, 3 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/SinCity.h"

namespace
{
void rowsInvSinCity(MP_Job job)
{
    MP_SinCityRows(job, true);
}

void blendRowsInvSinCity(MP_Job job)
{
    MP_SinCityRowsBlend(job, true);
}

const SColourKernel kInvSinCityLook = {
    MP_SINCITY_GEOMETRY_ROW, MP_SINCITY_COMBO_ROW, nullptr, MP_SinCityTables, false, rowsInvSinCity, blendRowsInvSinCity,
    MP_COLOUR_PROGRESS_EVERY, false,
};
} // namespace

int MP_calcPixelInvSinCity(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                   int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kInvSinCityLook, width, height, source, destination, params);
}
