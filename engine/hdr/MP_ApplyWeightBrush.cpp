// The de-ghost dab: a parabolic bump added row by row over the part of the
// disc that lies in the plane.
#include "engine/hdr/MP_WeightMaps.h"

#include "engine/runtime/core/MP_Math.h"

#include <algorithm>
#include <cmath>

namespace
{

// Beyond this a coordinate or radius cannot come from any plane the engine
// holds; it also keeps the squared radius inside 64 bits.
constexpr float kCoordinateLimit = 1073741824.0f; // 2^30

bool usableApplyWeightBrush(float v)
{
    return std::isfinite(v) && std::fabs(v) < kCoordinateLimit;
}

} // namespace

void MP_ApplyWeightBrush(int width, int height, float x, float y, int16_t *plane, float radius, float strength)
{
    if (!plane || width <= 0 || height <= 0 || !usableApplyWeightBrush(x) || !usableApplyWeightBrush(y) || !usableApplyWeightBrush(radius) || !std::isfinite(strength))
        return;
    // 1.-2. Integer centre and radius, strength within -1..1.
    const int64_t r = MP_TruncToInt(radius);
    const int64_t cx = MP_TruncToInt(x);
    const int64_t cy = MP_TruncToInt(y);
    strength = std::clamp(strength, -1.0f, 1.0f);
    // 3. The dab's square misses the plane.
    if (cx + r < 0 || cy + r < 0 || cx - r >= width || cy - r >= height)
        return;
    // 4. Height of the bump per unit of r^2 - d^2; the rim uses the integer
    // radius, the height the exact one. In double precision: in single
    // precision (-1 / 100) x 32767 x 100 comes out at -32766.998, and a full
    // dab of integer radius would stop one step short of -32767.
    const double k = radius > 0.0f ? (double)strength / ((double)radius * radius) : (double)strength;
    const double K = k * 32767.0;
    // 5. Rows of the disc inside the plane.
    const int64_t y0 = std::max<int64_t>(cy - r, 0);
    const int64_t y1 = std::min<int64_t>(cy + r, height - 1);
    for (int64_t row = y0; row <= y1; ++row) {
        const int64_t dy = row - cy;
        const int64_t q = r * r - dy * dy;
        const int64_t h = (int64_t)sqrtf((float)q);
        const int64_t x0 = std::max<int64_t>(cx - h, 0);
        const int64_t x1 = std::min<int64_t>(cx + h, width - 1);
        int16_t *line = plane + (size_t)row * (size_t)width;
        for (int64_t col = x0; col <= x1; ++col) {
            const int64_t dx = col - cx;
            const int add = MP_TruncToInt((double)(q - dx * dx) * K);
            const int v = std::clamp(line[col] + add, -32767, 32767);
            line[col] = (int16_t)v;
        }
    }
}
