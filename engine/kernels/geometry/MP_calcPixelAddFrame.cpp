// Add frame: shows the picture smaller (50..100 %) about a chosen point, the
// uncovered border black. At 100 % the picture is enlarged by 1 / 0.9995, as
// in the rotation kernels. Rows: 0 zoom, 1 centre, 2 layer method and
// opacity, 3 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"

namespace
{
constexpr int kAddFrameZoomRow = 0;
constexpr int kAddFrameCentreRow = 1;
constexpr int kAddFrameComboRow = 2;

void mapRowAddFrame(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
{
    const float q = (1.0f / b.zoom) * 0.9995f;
    const float rowY = ((float)y - b.centery) * q + b.centery;
    for (int k = 0; k < count; ++k) {
        sx[k] = ((float)(x0 + k) - b.centerx) * q + b.centerx;
        sy[k] = rowY;
    }
}

void MP_calcPixelAddFrame_Rows(MP_Job job) { MP_GeometryMappedRows(job); }
void MP_calcPixelAddFrame_RowsBlend(MP_Job job) { MP_GeometryMappedRowsBlend(job); }
} // namespace

int MP_calcPixelAddFrame(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    MP_GeometryBlock b;
    b.zoom = params->p[kAddFrameZoomRow][0] * 0.5f + 0.5f;
    b.centerx = params->p[kAddFrameCentreRow][0] * (float)width;
    b.centery = params->p[kAddFrameCentreRow][1] * (float)height;
    b.map = mapRowAddFrame;
    b.geometryRow = MP_ADD_FRAME_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kAddFrameComboRow, MP_calcPixelAddFrame_Rows,
                          MP_calcPixelAddFrame_RowsBlend, 0);
}
