// Airbag: bulges the picture about a chosen point. The offset from the point,
// each axis normalised by its own length, is scaled by a radial power curve
// r^(g - 1) / zoom held in the shared table, so points near the centre are
// sampled closer to it and the middle swells. Rows: 0 distortion (exponent
// g = 1 .. 1.5), 1 zoom, 2 position (fractions), 3 layer method and opacity,
// 4 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/geometry/GeometryFrame.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
constexpr int kAirbagStrengthRow = 0;
constexpr int kAirbagZoomRow = 1;
constexpr int kAirbagPositionRow = 2;
constexpr int kAirbagComboRow = 3;

// MP_SharedLut[i] = (1 / zoom) (2 i / 65535)^g: the curve over radii 0 .. 2.
void MP_calcPixelAirbag_Lut(MP_Job job)
{
    const MP_GeometryBlock &b = job.blockAs<MP_GeometryBlock>();
    const float scale = 1.0f / b.zoom;
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = scale * std::pow((float)i * 2.0f * (1.0f / 65535.0f), b.strength);
}

void mapRowAirbag(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
{
    const float w = (float)b.width, h = (float)b.height;
    const float ey = (1.0f / h) * ((float)y - h * b.centery);
    for (int k = 0; k < count; ++k) {
        const float ex = (1.0f / w) * ((float)(x0 + k) - w * b.centerx);
        const float r = std::sqrt(ex * ex + ey * ey);
        // r stays below 2 for a position inside the image; a position far
        // outside wraps its index like the table's other users.
        const float f = MP_SharedLut[MP_GeometryWrapIndex(r * 32767.0f)] / (r + 0.0001f);
        sx[k] = f * ex * w + w * b.centerx;
        sy[k] = f * ey * h + h * b.centery;
    }
}

void MP_calcPixelAirbag_Rows(MP_Job job) { MP_GeometryMappedRows(job); }
void MP_calcPixelAirbag_RowsBlend(MP_Job job) { MP_GeometryMappedRowsBlend(job); }
} // namespace

int MP_calcPixelAirbag(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    MP_GeometryBlock b;
    b.strength = params->p[kAirbagStrengthRow][0] * 0.5f + 1.0f;
    b.zoom = params->p[kAirbagZoomRow][0] + 1.0f;
    b.centerx = params->p[kAirbagPositionRow][0];
    b.centery = params->p[kAirbagPositionRow][1];
    b.map = mapRowAirbag;
    b.geometryRow = MP_AIRBAG_GEOMETRY_ROW;
    SGeometryRunOptions options;
    options.tableJob = MP_calcPixelAirbag_Lut;
    options.tableJobs = MP_OpLutJobCount(false);
    return MP_GeometryRunWith(width, height, source, destination, params, b, kAirbagComboRow, MP_calcPixelAirbag_Rows,
                              MP_calcPixelAirbag_RowsBlend, options);
}
