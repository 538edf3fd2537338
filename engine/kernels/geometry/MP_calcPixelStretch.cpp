// Stretch: widens or narrows the picture about a centre, separately across
// and down, with a zoom; black where the mapping leaves the image. Rows: 0
// horizontal, 1 vertical (0.5 neutral, towards 1 wider), 2 zoom, 3 centre,
// 4 layer method and opacity, 5 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"

namespace
{
constexpr int kStretchZoomRow = 2;
constexpr int kStretchCentreRow = 3;
constexpr int kStretchComboRow = 4;

// zoom holds the reciprocal of the zoom factor.
void mapRowStretch(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
{
    const float dy = (float)y - b.centery;
    const float rowY = (dy * b.value0 + dy) * b.zoom + b.centery;
    for (int k = 0; k < count; ++k) {
        const float dx = (float)(x0 + k) - b.centerx;
        sx[k] = (dx * b.value1 + dx) * b.zoom + b.centerx;
        sy[k] = rowY;
    }
}

void MP_calcPixelStretch_Rows(MP_Job job) { MP_GeometryMappedRows(job); }
void MP_calcPixelStretch_RowsBlend(MP_Job job) { MP_GeometryMappedRowsBlend(job); }
} // namespace

int MP_calcPixelStretch(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    MP_GeometryBlock b;
    b.value0 = 1.0f - params->p[1][0] - 0.5f;
    b.value1 = 1.0f - params->p[0][0] - 0.5f;
    b.zoom = 1.0f / (params->p[kStretchZoomRow][0] + 1.0f);
    b.centerx = params->p[kStretchCentreRow][0] * (float)width;
    b.centery = params->p[kStretchCentreRow][1] * (float)height;
    b.map = mapRowStretch;
    b.geometryRow = MP_STRETCH_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kStretchComboRow, MP_calcPixelStretch_Rows,
                          MP_calcPixelStretch_RowsBlend, 0);
}
