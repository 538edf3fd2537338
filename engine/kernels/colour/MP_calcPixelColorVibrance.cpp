// Colour vibrance: the colour intensity's saturation change, weighted per
// pixel so that raising saturation spares colours already saturated and
// hues near skin, and lowering it spares saturated colours.
// Rows: 0 strength, 1 mask curve, 2 layer method and opacity, 3 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourSaturation.h"

namespace
{
constexpr ESaturationKind kColorVibranceKind = ESaturationKind::Vibrance;

void prepareColorVibrance(ColourJobBlock &b, const MP_Params &params)
{
    MP_SaturationPrepare(b, params, kColorVibranceKind);
}

void MP_calcPixelColorVibrance_Rows(MP_Job job)
{
    MP_SaturationRows(job, kColorVibranceKind);
}

void MP_calcPixelColorVibrance_RowsBlend(MP_Job job)
{
    MP_SaturationRowsBlend(job, kColorVibranceKind);
}

const SColourKernel kColorVibrance = {
    MP_SATURATION_GEOMETRY_ROW,
    2,
    prepareColorVibrance,
    MP_JobLogPowerLut,
    true,
    MP_calcPixelColorVibrance_Rows,
    MP_calcPixelColorVibrance_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelColorVibrance(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kColorVibrance, width, height, source, destination, params);
}
