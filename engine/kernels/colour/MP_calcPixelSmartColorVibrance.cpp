// Smart colour vibrance: the vibrance with its weight multiplied by 1 - S
// when saturation is raised (pure colours hardly change) and by S when it is
// lowered (grey hardly changes). The iterative tone mapping calls it with a
// flat mask through the plain worker.
// Rows: 0 strength, 1 mask curve, 2 layer method and opacity, 3 geometry.
#include "engine/kernels/colour/ColourKernels.h"

#include "engine/kernels/colour/ColourSaturation.h"

namespace
{
constexpr ESaturationKind kSmartColorVibranceKind = ESaturationKind::SmartVibrance;

void prepareSmartColorVibrance(ColourJobBlock &b, const MP_Params &params)
{
    MP_SaturationPrepare(b, params, kSmartColorVibranceKind);
}

void MP_calcPixelSmartColorVibrance_Rows(MP_Job job)
{
    MP_SaturationRows(job, kSmartColorVibranceKind);
}

void MP_calcPixelSmartColorVibrance_RowsBlend(MP_Job job)
{
    MP_SaturationRowsBlend(job, kSmartColorVibranceKind);
}

const SColourKernel kSmartColorVibrance = {
    MP_SATURATION_GEOMETRY_ROW,
    2,
    prepareSmartColorVibrance,
    MP_JobLogPowerLut,
    true,
    MP_calcPixelSmartColorVibrance_Rows,
    MP_calcPixelSmartColorVibrance_RowsBlend,
    MP_COLOUR_PROGRESS_EVERY,
    false,
};
} // namespace

int MP_calcPixelSmartColorVibrance(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runColourKernel(kSmartColorVibrance, width, height, source, destination, params);
}
