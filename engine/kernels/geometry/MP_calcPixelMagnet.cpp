// Magnet: pushes ("abstoßen") or pulls ("anziehen") the pixels of a circle of
// radius R about a centre; the displacement is 0 at the centre and on the
// rim and largest half-way, at most 5 % of R. The whole picture is zoomed
// about the centre. Rows: 0 strength (0.5 none), 1 size (R as a fraction of
// the shorter side), 2 zoom, 3 centre, 4 layer method and opacity, 5
// geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"
#include "engine/runtime/core/MP_Math.h"

#include <cmath>

namespace
{
constexpr int kMagnetZoomRow = 2;
constexpr int kMagnetCentreRow = 3;
constexpr int kMagnetComboRow = 4;

void mapRowMagnet(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
{
    const float cx = b.centerx, cy = b.centery;
    const float r = MP_MinF((float)b.width, (float)b.height) * b.size;
    const float scale = 1.0f / b.zoom;
    const float dy = cy - (float)y;
    for (int k = 0; k < count; ++k) {
        float px = (float)(x0 + k), py = (float)y;
        const float dx = cx - px;
        const float d2 = dx * dx + dy * dy;
        // At the centre itself (d = 0) the displacement is 0: skipping it
        // keeps a zero-sized circle (1 / R infinite) from making it NaN.
        if (r * r >= d2 && d2 > 0.0f) {
            const float d = std::sqrt(d2);
            const float u = std::fabs((1.0f / r * d - 0.5f) * 2.0f);
            const float u4 = u * u * u * u;
            const float m = r * b.strength * (1.0f - u4 * u4);
            px += m * dx / d;
            py += m * dy / d;
        }
        sx[k] = (px - cx) * scale + cx;
        sy[k] = (py - cy) * scale + cy;
    }
}

void MP_calcPixelMagnet_Rows(MP_Job job) { MP_GeometryMappedRows(job); }
void MP_calcPixelMagnet_RowsBlend(MP_Job job) { MP_GeometryMappedRowsBlend(job); }
} // namespace

int MP_calcPixelMagnet(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    MP_GeometryBlock b;
    b.strength = (params->p[0][0] * 2.0f - 1.0f) * 0.05f;
    b.size = params->p[1][0];
    b.zoom = params->p[kMagnetZoomRow][0] + 1.0f;
    b.centerx = params->p[kMagnetCentreRow][0] * (float)width;
    b.centery = params->p[kMagnetCentreRow][1] * (float)height;
    b.map = mapRowMagnet;
    b.geometryRow = MP_MAGNET_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kMagnetComboRow, MP_calcPixelMagnet_Rows,
                          MP_calcPixelMagnet_RowsBlend, 0);
}
