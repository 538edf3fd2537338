// Horizon: straightens a tilted picture by turning it up to 10 degrees
// either way about a centre, with a zoom to hide the black corners. Rows: 0
// angle (0.5 none, the ends -+600 arc minutes), 1 zoom, 2 centre, 3 layer
// method and opacity, 4 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"
#include "engine/runtime/core/MP_FastAngle.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
constexpr int kAngleRow = 0;
constexpr int kZoomRow = 1;
constexpr int kCentreRow = 2;
constexpr int kComboRow = 3;
constexpr float kTwoPi = 6.28318530717958647692f;

void mapRow(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
{
    const float dy = (float)y - b.centery;
    for (int k = 0; k < count; ++k) {
        const float dx = (float)(x0 + k) - b.centerx;
        const float r = std::sqrt(dx * dx + dy * dy) / b.zoom * 0.9995f;
        const int i = MP_SineIndexOfDirection(dy, dx, b.angle, 0.0f);
        sx[k] = b.centerx - r * MP_SharedLut[i];
        sy[k] = r * MP_SharedLut[MP_CosineIndex(i)] + b.centery;
    }
}

void MP_calcPixelHorizon_Rows(MP_Job job) { MP_GeometryMappedRows(job); }
void MP_calcPixelHorizon_RowsBlend(MP_Job job) { MP_GeometryMappedRowsBlend(job); }
} // namespace

int MP_calcPixelHorizon(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    MP_GeometryBlock b;
    // The slider's half travel is 1/36 turn (10 degrees).
    b.angle = (1.0f - (params->p[kAngleRow][0] - 0.5f) / 18.0f + 0.5f - 0.75f) * kTwoPi;
    b.zoom = params->p[kZoomRow][0] + 1.0f;
    b.centerx = params->p[kCentreRow][0] * (float)width;
    b.centery = params->p[kCentreRow][1] * (float)height;
    b.map = mapRow;
    b.geometryRow = MP_HORIZON_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kComboRow, MP_calcPixelHorizon_Rows,
                          MP_calcPixelHorizon_RowsBlend, MP_OpLutJobCount(false));
}
