// The two de-ghost map builders: quantile thresholds of the whole preview
// (global) or of each pixel's neighbourhood (local).
#include "engine/hdr/MP_DeGhost.h"

#include "engine/hdr/MP_MTB.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace
{

constexpr int kLastBin = MP_MTB_INDEX_COUNT - 1;

// The bin k with cum[k] < share <= cum[k + 1] (the one just below the bin
// where the running count reaches the share), or `none`.
int shareBin(const int32_t *histogram, int64_t share, int none)
{
    int64_t cum = histogram[0];
    for (int k = 0; k < kLastBin; ++k) {
        const int64_t next = cum + histogram[k + 1];
        if (cum < share && share <= next)
            return k;
        cum = next;
    }
    return none;
}

// The local map's city-block radius and the 8-bit range where a pixel can be
// decided at all (near black and near white carry no usable detail).
constexpr int kReach = 4;
constexpr int kDarkest = 9;
constexpr int kBrightest = 247;

inline int lum8(const uint16_t *p, int wr, int wg, int wb)
{
    return (wr * p[0] + wg * p[1] + wb * p[2]) >> 22;
}

uint8_t classOf(int v, int n, int atMost, int below)
{
    if (atMost <= n * 45 / 100 && v >= kDarkest)
        return 0;
    if (below > n * 55 / 100 && v <= kBrightest)
        return 1;
    return 2;
}

// Classes every pixel from its neighbourhood. v < d (the 45 % quantile of
// the sorted window values s, d = s[n * 45 / 100]) holds exactly when at most
// n * 45 / 100 window values are <= v, and v > u (u = s[n * 55 / 100]) when
// more than n * 55 / 100 are < v: two counts per pixel instead of a
// histogram and its running sums. Pixel by pixel: the path without memory
// for a luminance plane.
template <class Lum> void classifyLocal(const Lum &lum, uint8_t *map, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int v = lum(x, y);
            int n = 0, atMost = 0, below = 0;
            for (int dy = -kReach; dy <= kReach; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= height)
                    continue;
                const int span = kReach - (dy < 0 ? -dy : dy);
                const int xa = std::max(x - span, 0);
                const int xb = std::min(x + span, width - 1);
                for (int xx = xa; xx <= xb; ++xx) {
                    const int w = lum(xx, yy);
                    atMost += w <= v ? 1 : 0;
                    below += w < v ? 1 : 0;
                }
                n += xb - xa + 1;
            }
            map[(size_t)y * width + x] = classOf(v, n, atMost, below);
        }
    }
}

// One offset of the diamond along a row: the counts of the pixels `row`
// against their neighbours `other`. Separate buffers, which the restrict
// qualifiers let the vectoriser assume.
void countOffset(const uint8_t *__restrict other, const uint8_t *__restrict row, uint8_t *__restrict atMost,
                 uint8_t *__restrict below, uint8_t *__restrict n, int count)
{
    for (int x = 0; x < count; ++x) {
        const uint8_t w = other[x], v = row[x];
        atMost[x] = (uint8_t)(atMost[x] + (uint8_t)(w <= v));
        below[x] = (uint8_t)(below[x] + (uint8_t)(w < v));
        n[x] = (uint8_t)(n[x] + 1);
    }
}

// The same counts a whole row at a time: for each of the 41 offsets of the
// diamond one pass along the row, which the compiler turns into vector code.
// `counts` holds three rows of width bytes (at most 41 fits a byte).
void classifyLocalRows(const uint8_t *plane, uint8_t *map, int width, int height, uint8_t *counts)
{
    uint8_t *atMost = counts;
    uint8_t *below = counts + width;
    uint8_t *n = counts + 2 * (size_t)width;
    for (int y = 0; y < height; ++y) {
        const uint8_t *row = plane + (size_t)y * width;
        std::memset(counts, 0, 3 * (size_t)width);
        for (int dy = -kReach; dy <= kReach; ++dy) {
            const int yy = y + dy;
            if (yy < 0 || yy >= height)
                continue;
            const uint8_t *other = plane + (size_t)yy * width;
            const int span = kReach - (dy < 0 ? -dy : dy);
            for (int dx = -span; dx <= span; ++dx) {
                const int x0 = std::max(0, -dx), x1 = std::min(width, width - dx);
                countOffset(other + x0 + dx, row + x0, atMost + x0, below + x0, n + x0, x1 - x0);
            }
        }
        uint8_t *out = map + (size_t)y * width;
        for (int x = 0; x < width; ++x)
            out[x] = classOf(row[x], n[x], atMost[x], below[x]);
    }
}

} // namespace

void MP_CalcMTBThresholds(const uint16_t *image, uint8_t *map, int width, int height, float *lower, float *upper)
{
    if (width < 0)
        width = 0;
    if (height < 0)
        height = 0;
    int wr, wg, wb;
    MP_MTBLuminanceWeights(&wr, &wg, &wb);

    // 1.-2. Histogram of the 14-bit luminance index on a sample grid.
    int32_t histogram[MP_MTB_INDEX_COUNT];
    std::memset(histogram, 0, sizeof histogram);
    int64_t samples = 0;
    if (image) {
        const int rowStep = std::max(1, height / 400);
        const int columnStep = std::max(1, width / 400);
        for (int y = 0; y < height; y += rowStep) {
            const uint16_t *row = image + (size_t)y * width * 3;
            for (int x = 0; x < width; x += columnStep) {
                const uint16_t *p = row + (size_t)x * 3;
                ++histogram[(wr * p[0] + wg * p[1] + wb * p[2]) >> 16];
                ++samples;
            }
        }
    }

    // 3.-5. Quantile bins and their fractions.
    const int a = shareBin(histogram, samples * 45 / 100, 0);
    const int b = shareBin(histogram, samples * 55 / 100, kLastBin);
    const float low = (float)a / 16383.0f;
    const float high = (float)b / 16383.0f;

    // 6.-7. Class table and the map of every pixel.
    if (image && map) {
        uint8_t table[MP_MTB_INDEX_COUNT];
        for (int i = 0; i < MP_MTB_INDEX_COUNT; ++i)
            table[i] = i < a ? 0 : (i > b ? 1 : 2);
        MP_MT_ApplyMTBTable(-1, image, map, width, height, 0, height, wr, wg, wb, table);
    }

    // 8. The thresholds.
    if (lower)
        *lower = low;
    if (upper)
        *upper = high;
}

void MP_CalcMTBThresholdsAlt(const uint16_t *image, uint8_t *map, int width, int height, float *lower,
                             float *upper)
{
    if (image && map && width > 0 && height > 0) {
        int wr, wg, wb;
        MP_MTBLuminanceWeights(&wr, &wg, &wb);
        // 1. The 8-bit luminance plane (and three rows of counts); without
        // them every value is taken from its pixel where it is needed, with
        // the same result.
        const size_t pixels = (size_t)width * (size_t)height;
        const std::unique_ptr<uint8_t[]> plane(new (std::nothrow) uint8_t[pixels + 3 * (size_t)width]);
        if (plane) {
            for (size_t i = 0; i < pixels; ++i)
                plane[i] = (uint8_t)lum8(image + i * 3, wr, wg, wb);
            classifyLocalRows(plane.get(), map, width, height, plane.get() + pixels);
        } else {
            classifyLocal(
                [=](int x, int y) { return lum8(image + ((size_t)y * width + x) * 3, wr, wg, wb); }, map, width,
                height);
        }
    }
    // 3. Fixed thresholds.
    if (lower)
        *lower = 0.45f;
    if (upper)
        *upper = 0.55f;
}
