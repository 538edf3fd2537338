// Scissor: shears the picture about a centre, rows sideways (horizontal) and
// columns up or down (vertical), with a zoom; black where the mapping leaves
// the image. At full horizontal shear the top and bottom rows move by a
// quarter of the width in opposite directions. Rows: 0 horizontal, 1
// vertical (0.5 neutral), 2 zoom, 3 centre, 4 layer method and opacity, 5
// geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"

namespace
{
constexpr int kScissorZoomRow = 2;
constexpr int kScissorCentreRow = 3;
constexpr int kScissorComboRow = 4;

// zoom holds the reciprocal of the zoom factor.
void mapRowScissor(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
{
    const float w = (float)b.width, h = (float)b.height;
    const float dy = (float)y - b.centery;
    const float shiftX = dy / h * b.value1 * w;
    for (int k = 0; k < count; ++k) {
        const float dx = (float)(x0 + k) - b.centerx;
        sx[k] = (shiftX + dx) * b.zoom + b.centerx;
        sy[k] = (dx / w * b.value0 * h + dy) * b.zoom + b.centery;
    }
}

void MP_calcPixelScissor_Rows(MP_Job job) { MP_GeometryMappedRows(job); }
void MP_calcPixelScissor_RowsBlend(MP_Job job) { MP_GeometryMappedRowsBlend(job); }
} // namespace

int MP_calcPixelScissor(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    MP_GeometryBlock b;
    b.value0 = 1.0f - params->p[1][0] - 0.5f;
    b.value1 = params->p[0][0] - 0.5f;
    b.zoom = 1.0f / (params->p[kScissorZoomRow][0] + 1.0f);
    b.centerx = params->p[kScissorCentreRow][0] * (float)width;
    b.centery = params->p[kScissorCentreRow][1] * (float)height;
    b.map = mapRowScissor;
    b.geometryRow = MP_SCISSOR_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kScissorComboRow, MP_calcPixelScissor_Rows,
                          MP_calcPixelScissor_RowsBlend, 0);
}
