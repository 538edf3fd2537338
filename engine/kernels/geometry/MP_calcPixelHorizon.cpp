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
constexpr int kHorizonAngleRow = 0;
constexpr int kHorizonZoomRow = 1;
constexpr int kHorizonCentreRow = 2;
constexpr int kHorizonComboRow = 3;
constexpr float kHorizonTwoPi = 6.28318530717958647692f;

void mapRowHorizon(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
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
    b.angle = (1.0f - (params->p[kHorizonAngleRow][0] - 0.5f) / 18.0f + 0.5f - 0.75f) * kHorizonTwoPi;
    b.zoom = params->p[kHorizonZoomRow][0] + 1.0f;
    b.centerx = params->p[kHorizonCentreRow][0] * (float)width;
    b.centery = params->p[kHorizonCentreRow][1] * (float)height;
    b.map = mapRowHorizon;
    b.geometryRow = MP_HORIZON_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kHorizonComboRow, MP_calcPixelHorizon_Rows,
                          MP_calcPixelHorizon_RowsBlend, MP_OpLutJobCount(false));
}
