// HorMirror: mirrors one side of the picture onto the other about an axis
// column; the slider's sign picks the side replaced (negative the left
// side, positive the right one), its magnitude the mirror image's
// opacity. The axis column itself and pixels whose partner would lie outside
// the image keep their colour. Rows: 0 direction, 1 axis position, 2 layer
// method and opacity, 3 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"

namespace
{
constexpr int kHorMirrorDirectionRow = 0;
constexpr int kHorMirrorPositionRow = 1;
constexpr int kHorMirrorComboRow = 2;

void MP_calcPixelHorMirror_Rows(MP_Job job) { MP_GeometryMirrorRows(job, false, false); }
void MP_calcPixelHorMirror_RowsBlend(MP_Job job) { MP_GeometryMirrorRows(job, false, true); }
} // namespace

int MP_calcPixelHorMirror(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                          MP_Params *params)
{
    MP_GeometryBlock b;
    b.mirror = 2.0f * params->p[kHorMirrorDirectionRow][0] - 1.0f;
    b.centerx = params->p[kHorMirrorPositionRow][0] * (float)width;
    b.centery = params->p[kHorMirrorPositionRow][1] * (float)height;
    b.geometryRow = MP_MIRROR_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kHorMirrorComboRow, MP_calcPixelHorMirror_Rows,
                          MP_calcPixelHorMirror_RowsBlend, 0);
}
