// Foil: the lit slope of the wax picture (MP_calcPixelWaxPaint) lifts every
// channel to at least the lit brightness, a plastic foil with highlights; no
// channel ever drops below its source in the plain path. Rows: 0 details
// (radius), 1 transparency (the light curve's exponent), 2 light position,
// 3 layer combo, 4 geometry sets.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/artistic/MP_ReliefSurface.h"

#include "engine/kernels/common/MP_LightRelief.h"

#include <algorithm>

namespace
{
// max(source, f) per channel in 0..1 units, not limited. The source by
// division, so that a channel the foil leaves alone comes back exactly.
void foilEffects(const LightJobBlock &b, const MP_Params &params, int y, int x0, int n, float *e)
{
    float f[MP_LIGHT_TILE];
    MP_LightFactorTile(b, params, y, x0, n, f);
    const uint16_t *in = b.source + ((size_t)y * (size_t)b.width + (size_t)x0) * 3;
    for (int i = 0; i < 3 * n; ++i)
        e[i] = std::max((float)in[i] / 65535.0f, f[i / 3]);
}

void MP_calcPixelPlastics_Rows(MP_Job job)
{
    MP_LightPlainRows(job, foilEffects);
}

void MP_calcPixelPlastics_RowsBlend(MP_Job job)
{
    MP_LightBlendedRows(job, MP_RELIEF_GEOMETRY_ROW, foilEffects);
}
} // namespace

int MP_calcPixelPlastics(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                         MP_Params *params)
{
    LightJobBlock b;
    SLightKernelSteps steps = MP_ReliefSurfaceSteps(b, *params);
    steps.plain = MP_calcPixelPlastics_Rows;
    steps.blended = MP_calcPixelPlastics_RowsBlend;
    return MP_runLightKernel(b, width, height, source, destination, params, steps);
}
