// VerMirror: mirrors one side of the picture onto the other about an axis
// row; the slider's sign picks the side replaced (negative the upper
// side, positive the lower one), its magnitude the mirror image's
// opacity. The axis row itself and pixels whose partner would lie outside
// the image keep their colour. Rows: 0 direction, 1 axis position, 2 layer
// method and opacity, 3 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"

namespace
{
constexpr int kVerMirrorDirectionRow = 0;
constexpr int kVerMirrorPositionRow = 1;
constexpr int kVerMirrorComboRow = 2;

void MP_calcPixelVerMirror_Rows(MP_Job job) { MP_GeometryMirrorRows(job, true, false); }
void MP_calcPixelVerMirror_RowsBlend(MP_Job job) { MP_GeometryMirrorRows(job, true, true); }
} // namespace

int MP_calcPixelVerMirror(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                          MP_Params *params)
{
    MP_GeometryBlock b;
    b.mirror = 2.0f * params->p[kVerMirrorDirectionRow][0] - 1.0f;
    b.centerx = params->p[kVerMirrorPositionRow][0] * (float)width;
    b.centery = params->p[kVerMirrorPositionRow][1] * (float)height;
    b.geometryRow = MP_MIRROR_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kVerMirrorComboRow, MP_calcPixelVerMirror_Rows,
                          MP_calcPixelVerMirror_RowsBlend, 0);
}
