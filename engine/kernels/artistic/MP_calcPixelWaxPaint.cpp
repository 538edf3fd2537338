// Wax picture: the luminance around every pixel seen as a relief (its slope
// over the superquadric footprint of the record's half widths, weighted
// sign(k) R / (|k| + 1)), lit from a chosen direction; each pixel is
// multiplied by the lit brightness. Rows: 0 radius, 1 sharpness, 2 light
// position, 3 layer combo, 4 geometry sets.
//
// Also the relief step of the painting operators, which run it in place on
// their own image with a private record whose half widths they filled with
// MP_calcKernelWidths: neighbours are read only from the luminance plane.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/artistic/MP_ReliefSurface.h"

#include "engine/kernels/common/MP_LightRelief.h"

namespace
{
void MP_calcPixelWaxPaint_RowsBlend(MP_Job job)
{
    MP_LightBlendedRows(job, MP_RELIEF_GEOMETRY_ROW, MP_LightShadeEffects);
}
} // namespace

int MP_calcPixelWaxPaint(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                         MP_Params *params)
{
    LightJobBlock b;
    SLightKernelSteps steps = MP_ReliefSurfaceSteps(b, *params);
    steps.plain = MP_LightShadeRows;
    steps.blended = MP_calcPixelWaxPaint_RowsBlend;
    return MP_runLightKernel(b, width, height, source, destination, params, steps);
}
