// Sin City: pixels whose colour lies near the key colour (row 1) keep it,
// through a curve that keeps their channel sum; the others turn grey through
// the curve of row 0, with weight (1 - d)^8 for the colour, d the distance of
// the colour directions. Row 2 layer method and opacity, 3 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/SinCity.h"

namespace
{
void rowsSinCity(MP_Job job)
{
    MP_SinCityRows(job, false);
}

void blendRowsSinCity(MP_Job job)
{
    MP_SinCityRowsBlend(job, false);
}

const SColourKernel kSinCityLook = {
    MP_SINCITY_GEOMETRY_ROW, MP_SINCITY_COMBO_ROW, nullptr, MP_SinCityTables, false, rowsSinCity, blendRowsSinCity,
    MP_COLOUR_PROGRESS_EVERY, false,
};
} // namespace

int MP_calcPixelSinCity(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                   int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kSinCityLook, width, height, source, destination, params);
}
