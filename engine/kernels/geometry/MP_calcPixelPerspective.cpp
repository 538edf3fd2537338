// Perspective correction: the vertical slider scales each row about the
// centre column by a factor that grows (logarithmically) with the row's
// distance from the centre row, straightening converging verticals; the
// horizontal slider does the same across the columns. Where the logarithm's
// argument is 0 or below the position is not a number and the pixel black.
// Rows: 0 vertical, 1 horizontal (0.5 none), 2 zoom, 3 centre, 4 layer
// method and opacity, 5 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"

#include <cmath>

namespace
{
constexpr int kPerspectiveZoomRow = 2;
constexpr int kPerspectiveCentreRow = 3;
constexpr int kPerspectiveComboRow = 4;

// zoom holds the reciprocal of the zoom factor.
void mapRowPerspective(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
{
    const float cx = b.centerx, cy = b.centery, z = b.zoom;
    const float y1 = ((float)y - cy) * z + cy;
    const float ty = std::log((y1 - cy) * (1.0f / (float)b.height * b.value0) + 1.0f);
    const float y2 = y1 - (y1 - cy) * ty;
    const float kx = 1.0f / (float)b.width * b.value1;
    for (int k = 0; k < count; ++k) {
        const float x1 = ((float)(x0 + k) - cx) * z + cx;
        const float x2 = x1 - (x1 - cx) * ty;
        const float tx = std::log((x2 - cx) * kx + 1.0f);
        sx[k] = x2 - (x2 - cx) * tx;
        sy[k] = y2 - (y2 - cy) * tx;
    }
}

void MP_calcPixelPerspective_Rows(MP_Job job) { MP_GeometryMappedRows(job); }
void MP_calcPixelPerspective_RowsBlend(MP_Job job) { MP_GeometryMappedRowsBlend(job); }
} // namespace

int MP_calcPixelPerspective(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                            MP_Params *params)
{
    MP_GeometryBlock b;
    b.value0 = -(params->p[0][0] - 0.5f);
    b.value1 = -(params->p[1][0] - 0.5f);
    b.zoom = 1.0f / (params->p[kPerspectiveZoomRow][0] + 1.0f);
    b.centerx = params->p[kPerspectiveCentreRow][0] * (float)width;
    b.centery = params->p[kPerspectiveCentreRow][1] * (float)height;
    b.map = mapRowPerspective;
    b.geometryRow = MP_PERSPECTIVE_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kPerspectiveComboRow, MP_calcPixelPerspective_Rows,
                          MP_calcPixelPerspective_RowsBlend, 0);
}
