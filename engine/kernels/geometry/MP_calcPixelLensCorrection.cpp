// Lens correction: scales the picture about the image centre by a factor that
// depends on the distance from a chosen point, measured in units of the
// shorter side: towards "Tonne" (barrel) the edges are pulled in, towards
// "Kissen" (pincushion) pushed out. Positions count as inside only below the
// last column and row, so those always come out black. Rows: 0 strength (0.5
// none), 1 position (fractions), 2 layer method and opacity, 3 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr int kLensCorrectionStrengthRow = 0;
constexpr int kLensCorrectionPositionRow = 1;
constexpr int kLensCorrectionComboRow = 2;

// Positions outside 0 <= sx < W - 1, 0 <= sy < H - 1 become NaN, which the
// frame's samplers write as black.
void mapRowLensCorrection(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
{
    const float w = (float)b.width, h = (float)b.height;
    const float m = (float)std::min(b.width, b.height);
    const float c = 10.0f - b.lensk;
    const float s = b.lensraw - 0.5f;
    const float h4 = std::pow(2.0f * std::fabs(s), 4.0f);
    const float hp = 1.0f / (0.4f * h4 + 1.0f);
    const float e = b.lensraw > 0.5f ? 1.0f / hp : hp;
    const float dy = ((float)y / h - b.centery) * (h / m);
    const float rowY = (float)y - h * 0.5f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The factor M e per pixel: M = 1 without strength, c' / rho towards the
    // pincushion and rho / c' towards the barrel side.
    float factor[MP_GEOMETRY_MAP_CHUNK];
    if (s == 0.0f) {
        for (int k = 0; k < count; ++k)
            factor[k] = e;
    } else {
        const float dy2 = dy * dy, c2 = c * c;
        for (int k = 0; k < count; ++k) {
            const float dx = ((float)(x0 + k) / w - b.centerx) * (w / m);
            factor[k] = std::sqrt(dx * dx + dy2 + c2); // rho
        }
        if (s > 0.0f) {
            for (int k = 0; k < count; ++k)
                factor[k] = c / factor[k] * e;
        } else {
            for (int k = 0; k < count; ++k)
                factor[k] = factor[k] / c * e;
        }
    }
    // Both tests on every pixel (no short cut), so the loop vectorises.
    for (int k = 0; k < count; ++k) {
        const float px = ((float)(x0 + k) - w * 0.5f) * factor[k] + w * 0.5f;
        const float py = rowY * factor[k] + h * 0.5f;
        const bool inside = (px >= 0.0f) & (px < w - 1.0f) & (py >= 0.0f) & (py < h - 1.0f);
        sx[k] = inside ? px : nan;
        sy[k] = inside ? py : nan;
    }
}

void MP_calcPixelLensCorrection_Rows(MP_Job job) { MP_GeometryMappedRows(job); }
void MP_calcPixelLensCorrection_RowsBlend(MP_Job job) { MP_GeometryMappedRowsBlend(job); }
} // namespace

int MP_calcPixelLensCorrection(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    MP_GeometryBlock b;
    const float s = params->p[kLensCorrectionStrengthRow][0] - 0.5f;
    const float sign = s > 0.0f ? 1.0f : (s < 0.0f ? -1.0f : 0.0f);
    // 9.5 (2 |s|)^(1/8), in the steps the strength has always been computed in.
    b.lensk = 9.5f * std::pow(2.0f * std::fabs(0.5f * sign * std::sqrt(2.0f * std::fabs(s))), 0.25f);
    b.lensraw = params->p[kLensCorrectionStrengthRow][0];
    b.centerx = params->p[kLensCorrectionPositionRow][0];
    b.centery = params->p[kLensCorrectionPositionRow][1];
    b.map = mapRowLensCorrection;
    b.geometryRow = MP_LENS_CORRECTION_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kLensCorrectionComboRow, MP_calcPixelLensCorrection_Rows,
                          MP_calcPixelLensCorrection_RowsBlend, 0);
}
