// Chromatic shift: enlarges each colour channel about the image centre by its
// own factor, which is 1 at a chosen point and falls with the distance from
// it (in units of the shorter side), so colour fringes grow towards the
// edges; a larger channel amount enlarges that channel less. Rows: 0
// diffraction, 1 red, 2 green, 3 blue, 4 position (fractions), 5 layer method
// and opacity, 6 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kDiffractionRow = 0;
constexpr int kRedRow = 1;
constexpr int kChromaticMovePositionRow = 4;
constexpr int kChromaticMoveComboRow = 5;
constexpr float kChromaticMoveToUnit = 0x1.0001p-16f; // 1/65535

// One channel sampled at (sx, sy) by the frame's bilinear rule (14-bit
// weights, down the columns first), or 0 when trunc(sx) or trunc(sy) lies
// outside the image. The float tests come first, so NaN is 0 as well.
inline int sampleChannel(const MP_GeometryBlock &b, float sx, float sy, int channel)
{
    if (!(sx > -1.0f && sx < (float)b.width && sy > -1.0f && sy < (float)b.height))
        return 0;
    const int ix = (int)sx, iy = (int)sy;
    const int ix1 = ix + 1 < b.width ? ix + 1 : b.width - 1;
    const int iy1 = iy + 1 < b.height ? iy + 1 : b.height - 1;
    const int fx = (int)((sx - (float)ix) * 16384.0f);
    const int fy = (int)((sy - (float)iy) * 16384.0f);
    const uint16_t *r0 = b.source + (size_t)iy * (size_t)b.width * 3 + channel;
    const uint16_t *r1 = b.source + (size_t)iy1 * (size_t)b.width * 3 + channel;
    const int c1 = (r0[3 * ix] * (16384 - fy) + r1[3 * ix] * fy) >> 14;
    const int c2 = (r0[3 * ix1] * (16384 - fy) + r1[3 * ix1] * fy) >> 14;
    return (c1 * (16384 - fx) + c2 * fx) >> 14;
}

// The three channels of destination pixel (x, y) in 16-bit units.
inline void shiftedPixel(const MP_GeometryBlock &b, int x, float dy2, float rowY, float unitX, int *v)
{
    const float w = (float)b.width, h = (float)b.height;
    const float dx = ((float)x / w - b.centerx) * unitX;
    const float r2 = dx * dx + dy2;
    const float amounts[3] = {b.shiftr, b.shiftg, b.shiftb};
    for (int c = 0; c < 3; ++c) {
        const float e = amounts[c] + 10.0f - b.lensk;
        const float f = e / std::sqrt(e * e + r2);
        v[c] = sampleChannel(b, ((float)x - w * 0.5f) * f + w * 0.5f, rowY * f + h * 0.5f, c);
    }
}

void rowsChromaticMove(const MP_Job &job, bool blend)
{
    const MP_GeometryBlock &b = job.blockAs<MP_GeometryBlock>();
    const float w = (float)b.width, h = (float)b.height;
    const float m = (float)std::min(b.width, b.height);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const float dy = ((float)y / h - b.centery) * (h / m);
        const float rowY = (float)y - h * 0.5f;
        uint16_t *out = b.target + (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x, out += 3) {
            int v[3];
            shiftedPixel(b, x, dy * dy, rowY, w / m, v);
            if (!blend) {
                out[0] = (uint16_t)v[0];
                out[1] = (uint16_t)v[1];
                out[2] = (uint16_t)v[2];
            } else {
                const float e[3] = {v[0] * kChromaticMoveToUnit, v[1] * kChromaticMoveToUnit, v[2] * kChromaticMoveToUnit};
                MP_GeometryBlendEffect(x, y, e, b, *job.params, out);
            }
        }
    }
}

void MP_calcPixelChromaticMove_Rows(MP_Job job) { rowsChromaticMove(job, false); }
void MP_calcPixelChromaticMove_RowsBlend(MP_Job job) { rowsChromaticMove(job, true); }
} // namespace

int MP_calcPixelChromaticMove(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                              MP_Params *params)
{
    MP_GeometryBlock b;
    const float c = std::pow(params->p[kDiffractionRow][0] + 0.001f, 0.125f);
    b.lensk = 8.0f * c;
    b.shiftr = params->p[kRedRow][0] * 0.25f / c;
    b.shiftg = params->p[kRedRow + 1][0] * 0.25f / c;
    b.shiftb = params->p[kRedRow + 2][0] * 0.25f / c;
    b.centerx = params->p[kChromaticMovePositionRow][0];
    b.centery = params->p[kChromaticMovePositionRow][1];
    b.geometryRow = MP_CHROMATIC_MOVE_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kChromaticMoveComboRow, MP_calcPixelChromaticMove_Rows,
                          MP_calcPixelChromaticMove_RowsBlend, 0);
}
