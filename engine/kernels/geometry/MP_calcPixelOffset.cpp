// Offset: shifts the picture by up to half its size each way with
// wrap-around, so what leaves one edge enters at the other. Rows: 0
// horizontal, 1 vertical (0.5 neutral, towards 1 right / down), 2 layer
// method and opacity, 3 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"

namespace
{
constexpr int kOffsetComboRow = 2;

void mapRowOffset(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
{
    const float dx = (float)b.width * b.value1;
    const float rowY = (float)y + (float)b.height * b.value0;
    for (int k = 0; k < count; ++k) {
        sx[k] = (float)(x0 + k) + dx;
        sy[k] = rowY;
    }
}

void MP_calcPixelOffset_Rows(MP_Job job) { MP_GeometryMappedRows(job); }
void MP_calcPixelOffset_RowsBlend(MP_Job job) { MP_GeometryMappedRowsBlend(job); }
} // namespace

int MP_calcPixelOffset(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    MP_GeometryBlock b;
    b.value0 = 1.0f - params->p[1][0] - 0.5f;
    b.value1 = 1.0f - params->p[0][0] - 0.5f;
    b.wrap = true;
    b.map = mapRowOffset;
    b.geometryRow = MP_OFFSET_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kOffsetComboRow, MP_calcPixelOffset_Rows,
                          MP_calcPixelOffset_RowsBlend, 0);
}
