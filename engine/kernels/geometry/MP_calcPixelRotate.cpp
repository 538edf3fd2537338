// Rotation: turns the picture about a centre, adds a twist that grows with
// the distance from it, and zooms; corners that come from outside the image
// are black. Even at neutral settings the picture is enlarged by 1 / 0.9995,
// so that no edge pixel samples past the border. Rows: 0 angle (0.5 none), 1
// twist (0.5 none), 2 zoom, 3 centre, 4 layer method and opacity, 5 geometry
// sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"
#include "engine/runtime/core/MP_FastAngle.h"
#include "engine/runtime/core/MP_Tables.h"

#include <cmath>

namespace
{
constexpr int kAngleRow = 0;
constexpr int kTwistRow = 1;
constexpr int kZoomRow = 2;
constexpr int kCentreRow = 3;
constexpr int kComboRow = 4;
constexpr float kTwoPi = 6.28318530717958647692f;

void mapRow(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
{
    const float dy = (float)y - b.centery;
    const float scale = (1.0f / b.zoom) * 0.9995f;
    for (int k = 0; k < count; ++k) {
        const float dx = (float)(x0 + k) - b.centerx;
        const float r = std::sqrt(dx * dx + dy * dy) * scale;
        const int i = MP_SineIndexOfDirection(dy, dx, b.angle, r * b.twist);
        sx[k] = b.centerx - r * MP_SharedLut[i];
        sy[k] = r * MP_SharedLut[MP_CosineIndex(i)] + b.centery;
    }
}

void MP_calcPixelRotate_Rows(MP_Job job) { MP_GeometryMappedRows(job); }
void MP_calcPixelRotate_RowsBlend(MP_Job job) { MP_GeometryMappedRowsBlend(job); }
} // namespace

int MP_calcPixelRotate(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    MP_GeometryBlock b;
    b.angle = ((1.0f - params->p[kAngleRow][0]) - 0.75f) * kTwoPi;
    b.twist = ((1.0f - params->p[kTwistRow][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
    b.zoom = params->p[kZoomRow][0] + 1.0f;
    b.centerx = params->p[kCentreRow][0] * (float)width;
    b.centery = params->p[kCentreRow][1] * (float)height;
    b.map = mapRow;
    b.geometryRow = MP_ROTATE_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kComboRow, MP_calcPixelRotate_Rows,
                          MP_calcPixelRotate_RowsBlend, MP_OpLutJobCount(true));
}
