// Rebuilds a preview weight map from the full-size one: the mean of a small
// box of source values at the first source pixel of each destination cell.
#include "engine/hdr/MP_WeightMaps.h"

#include "engine/runtime/core/MP_Math.h"

#include <algorithm>
#include <cmath>

namespace
{

bool usableScalePreviewRegion(float v)
{
    return std::isfinite(v) && std::fabs(v) < 1073741824.0f; // 2^30
}

} // namespace

void MP_ScalePreviewRegion(float destinationWidth, float destinationHeight, float destinationStride,
                           float sourceWidth, float sourceHeight, float left, float top, float right, float bottom,
                           const int16_t *source, int16_t *destination)
{
    // 1. Nothing to do.
    if (!source || !destination)
        return;
    for (float v : {destinationWidth, destinationHeight, destinationStride, sourceWidth, sourceHeight, left, top,
                    right, bottom})
        if (!usableScalePreviewRegion(v))
            return;
    if (!(destinationWidth > 0.0f) || !(destinationHeight > 0.0f))
        return;
    // 2. Cell size and half box.
    const float sx = (right - left) / destinationWidth;
    const float sy = (bottom - top) / destinationHeight;
    const int hx = MP_TruncToInt(sx * 0.5f);
    const int hy = MP_TruncToInt(sy * 0.5f);
    const int dw = MP_TruncToInt(destinationWidth);
    const int dh = MP_TruncToInt(destinationHeight);
    const int sw = MP_TruncToInt(sourceWidth);
    const int sh = MP_TruncToInt(sourceHeight);
    const int64_t stride = MP_TruncToInt(destinationStride);
    if (stride < dw)
        return; // rows would overlap, or run backwards out of the buffer
    const int x0 = MP_TruncToInt(left);
    const int y0 = MP_TruncToInt(top);
    for (int i = 0; i < dh; ++i) {
        // 3. Source rows of the box.
        const int64_t cy = (int64_t)y0 + MP_TruncToInt((float)i * sy);
        const int64_t ya = std::max<int64_t>(cy - hy, 0);
        const int64_t yb = std::min<int64_t>(cy + hy, (int64_t)sh - 1);
        int16_t *out = destination + i * stride;
        for (int j = 0; j < dw; ++j) {
            // 4. Source columns, the sum and the mean. 64-bit sums: a strong
            // shrink makes boxes of millions of values.
            const int64_t cx = (int64_t)x0 + MP_TruncToInt((float)j * sx);
            const int64_t xa = std::max<int64_t>(cx - hx, 0);
            const int64_t xb = std::min<int64_t>(cx + hx, (int64_t)sw - 1);
            if (xa > xb || ya > yb) {
                out[j] = 0; // a box outside the source has no mean
                continue;
            }
            int64_t sum = 0;
            for (int64_t y = ya; y <= yb; ++y) {
                const int16_t *row = source + y * (int64_t)sw;
                for (int64_t x = xa; x <= xb; ++x)
                    sum += row[x];
            }
            const float count = (float)((xb - xa + 1) * (yb - ya + 1));
            out[j] = (int16_t)MP_TruncToInt((1.0f / count) * (float)sum);
        }
    }
}
