// Twirl: swirls the picture inside a circle about a centre. The extra turn
// r * twist * (1 - r / R)^2 vanishes at the centre and at the circle's
// radius R and is largest at R / 3; outside the circle the picture is only
// zoomed (with the fixed 0.9995 enlargement). Rows: 0 size (R as a fraction
// of half the shorter side), 1 twist (0.5 none), 2 zoom, 3 centre, 4 layer
// method and opacity, 5 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"
#include "engine/runtime/core/MP_SineTable.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kSizeRow = 0;
constexpr int kTwirlTwistRow = 1;
constexpr int kTwirlZoomRow = 2;
constexpr int kTwirlCentreRow = 3;
constexpr int kTwirlComboRow = 4;

void mapRowTwirl(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
{
    const float dy = (float)y - b.centery;
    const float q = (1.0f / b.zoom) * 0.9995f;
    const float radius = (float)std::min(b.width, b.height) * b.size * 0.5f;
    for (int k = 0; k < count; ++k) {
        const float dx = (float)(x0 + k) - b.centerx;
        const float r = std::sqrt(dx * dx + dy * dy);
        float a = std::atan2(dy, dx) - 1.5707964f;
        if (radius > r) {
            const float fall = 1.0f - r / radius;
            a += r * b.twist * fall * fall;
        }
        const int i = MP_SineIndex(a);
        sx[k] = -(r * MP_SharedLut[i]) * q + b.centerx;
        sy[k] = r * MP_SharedLut[MP_CosineIndex(i)] * q + b.centery;
    }
}

void MP_calcPixelTwirl_Rows(MP_Job job) { MP_GeometryMappedRows(job); }
void MP_calcPixelTwirl_RowsBlend(MP_Job job) { MP_GeometryMappedRowsBlend(job); }
} // namespace

int MP_calcPixelTwirl(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    MP_GeometryBlock b;
    b.size = params->p[kSizeRow][0] + 0.001f;
    b.twist = ((1.0f - params->p[kTwirlTwistRow][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
    b.zoom = params->p[kTwirlZoomRow][0] + 1.0f;
    b.centerx = params->p[kTwirlCentreRow][0] * (float)width;
    b.centery = params->p[kTwirlCentreRow][1] * (float)height;
    b.map = mapRowTwirl;
    b.geometryRow = MP_TWIRL_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kTwirlComboRow, MP_calcPixelTwirl_Rows,
                          MP_calcPixelTwirl_RowsBlend, MP_OpLutJobCount(false));
}
