// Histogram graphic: sampled counts per bin, a ×64 box smoothing, scale
// without the end bins, areas, outlines and the grid on top.
#include "engine/view/MP_Histogram.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace
{
constexpr uint32_t kBackground = 0xFF202020u; // (32, 32, 32)
constexpr uint32_t kGridDot = 0xFF606060u;    // (96, 96, 96)

inline uint32_t opaqueHistogram(int r, int g, int b)
{
    return 0xFF000000u | ((uint32_t)(r & 0xFF) << 16) | ((uint32_t)(g & 0xFF) << 8) | (uint32_t)(b & 0xFF);
}

// Smooths bins 0..n-1 in place with a box of 2e + 1 bins, bins beyond either
// end replaced by the end bin; each result is (sum * scale) / (2e + 1).
void boxSmooth(int32_t *bins, int32_t *work, int n, int e, int64_t scale)
{
    const int64_t window = 2 * (int64_t)e + 1;
    auto at = [&](int64_t i) { return (int64_t)bins[std::clamp<int64_t>(i, 0, n - 1)]; };
    int64_t sum = 0;
    for (int k = -e; k <= e; ++k)
        sum += at(k);
    for (int i = 0; i < n; ++i) {
        work[i] = (int32_t)std::min<int64_t>(sum * scale / window, INT32_MAX);
        sum += at((int64_t)i + e + 1) - at((int64_t)i - e);
    }
    std::copy(work, work + n, bins);
}

// Top row of a channel's area in column i; H for a hidden channel.
inline int areaTop(const int32_t *h, int i, float scale, int height)
{
    // Saturating: an end bin or a running sum may lie far above the scale.
    return height - MP_TruncToInt((float)h[i] / scale * (float)height);
}
} // namespace

void MP_DrawGraphBackground(uint32_t *picture, int stride, int width, int height, bool fullGrid)
{
    for (int y = 0; y < height; ++y)
        std::fill(picture + (size_t)y * stride, picture + (size_t)y * stride + width, kBackground);
    MP_DrawGraphGrid(picture, stride, width, height, fullGrid);
}

void MP_DrawGraphGrid(uint32_t *picture, int stride, int width, int height, bool fullGrid)
{
    if (width <= 0 || height <= 0)
        return;
    const int k = std::max(1, (int)(height / 5.0)), j = std::max(1, (int)(width / 5.0));
    for (int y = height - 1; y >= 0; y -= k) {
        if (!fullGrid && y != height - 1 && y != 0)
            continue;
        for (int x = 0; x < width; x += 2)
            picture[(size_t)y * stride + x] = kGridDot;
    }
    for (int x = 0; x < width; x += j) {
        if (!fullGrid && x != 0 && x != width - 1)
            continue;
        for (int y = 0; y < height; y += 2)
            picture[(size_t)y * stride + x] = kGridDot;
    }
}

int MP_DrawLine(uint32_t *picture, int stride, int width, int height, float x0, float y0, float x1, float y1,
                int red, int green, int blue)
{
    if (!picture)
        return MP_ZEROPOINTER;
    const float dx = x1 - x0, dy = y1 - y0;
    float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0f))
        length = 1.0f;
    const float ux = dx / length, uy = dy / length;
    // Never more points than rows, and a non-finite length draws nothing.
    const int n = std::isfinite(length) ? (int)std::min((float)height, length) : 0;
    const uint32_t colour = opaqueHistogram(red, green, blue);
    for (int i = 0; i < n; ++i) {
        const float fx = ((float)i + 0.5f) * ux + x0, fy = ((float)i + 0.5f) * uy + y0;
        if (!(fx > -1.0f && fx < (float)width && fy > -1.0f && fy < (float)height))
            continue; // also skips NaN
        const int x = (int)fx, y = (int)fy;
        if (x >= 0 && x < width && y >= 0 && y < height)
            picture[(size_t)y * stride + x] = colour;
    }
    return MP_SUCCESS;
}

int MP_DrawHistogram(const uint16_t *image, uint32_t *picture, int stride, int imageWidth, int imageHeight,
                     int width, int height, int luminance, int red, int green, int blue, int cumulative,
                     int fullGrid)
{
    // 1. Background and grid, even when there is nothing to count.
    const bool full = fullGrid == 1;
    if (picture && width > 0 && height > 0)
        MP_DrawGraphBackground(picture, stride, width, height, full);
    // 2. The four histograms (red, green, blue, luminance) and a work row.
    if (!image || !picture)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return MP_SUCCESS;
    const size_t n = (size_t)width + 1;
    std::unique_ptr<int32_t[]> store(new (std::nothrow) int32_t[5 * n]());
    if (!store)
        return MP_OUTOFMEMORY;
    int32_t *hist[4] = {store.get(), store.get() + n, store.get() + 2 * n, store.get() + 3 * n};
    int32_t *work = store.get() + 4 * n;

    // 3. Counts on a grid of at most about 150 x 150 samples.
    float wR, wG, wB;
    MP_UI_GetLuminanceWeights(&wR, &wG, &wB);
    const int sy = std::max(4, imageHeight / 150), sx = std::max(4, imageWidth / 150);
    const int64_t iR = (int64_t)(wR * 256.0f), iG = (int64_t)(wG * 256.0f), iB = (int64_t)(wB * 256.0f);
    const bool integerBins = width <= 16383;
    auto bin = [width](int64_t b) { return (int)std::clamp<int64_t>(b, 0, width); };
    for (int y = 0; y < imageHeight; y += sy) {
        const uint16_t *row = image + (size_t)y * imageWidth * 3;
        for (int x = 0; x < imageWidth; x += sx) {
            const uint16_t *p = row + (size_t)x * 3;
            if (integerBins) {
                for (int c = 0; c < 3; ++c)
                    ++hist[c][bin(((int64_t)width * p[c]) >> 16)];
                const int64_t l = (iR * p[0] + iG * p[1] + iB * p[2]) >> 8;
                ++hist[3][bin(((int64_t)width * l) >> 16)];
            } else {
                for (int c = 0; c < 3; ++c)
                    ++hist[c][bin((int64_t)((float)width * (float)p[c] / 65536.0f))];
                const float l = (float)p[0] / 65536.0f * wR + (float)p[1] / 65536.0f * wG +
                                (float)p[2] / 65536.0f * wB;
                ++hist[3][bin((int64_t)((float)width * l))];
            }
        }
    }
    // 4. Smoothing with ×64 counts from 50 columns on.
    const int e = width >= 50 ? std::max(1, width / 150) : 0;
    if (e > 0)
        for (int32_t *h : hist)
            boxSmooth(h, work, width, e, 64);
    // 5. Running sums.
    if (cumulative)
        for (int32_t *h : hist)
            for (int i = 1; i < width; ++i)
                h[i] = (int32_t)std::min<int64_t>((int64_t)h[i] + h[i - 1], INT32_MAX);
    // 6. Scale from the bins away from both ends.
    const bool shown[4] = {red != 0, green != 0, blue != 0, luminance != 0};
    int32_t top = 1;
    const int first = std::min(e + 1, width - 1), last = std::max(first, width - e - 2);
    for (int c = 0; c < 4; ++c)
        if (shown[c])
            for (int i = first; i <= last; ++i)
                top = std::max(top, hist[c][i]);
    const float scale = (float)top;
    // 7. Areas: tinted channel areas above the grey luminance area.
    for (int i = 0; i < width; ++i) {
        int tops[4];
        for (int c = 0; c < 4; ++c)
            tops[c] = shown[c] ? areaTop(hist[c], i, scale, height) : height;
        const int q = (int)((float)i / (float)width * 255.0f);
        const int lumTop = std::max(tops[3], 0);
        const int highest = std::max(*std::min_element(tops, tops + 4), 0);
        for (int y = highest; y < lumTop; ++y) {
            uint32_t &p = picture[(size_t)y * stride + i];
            int ch[3] = {(int)(p >> 16) & 0xFF, (int)(p >> 8) & 0xFF, (int)p & 0xFF};
            for (int c = 0; c < 3; ++c)
                if (tops[c] < y)
                    ch[c] = std::min(255, ch[c] + q);
            p = opaqueHistogram(ch[0], ch[1], ch[2]);
        }
        for (int y = lumTop; y < height; ++y)
            picture[(size_t)y * stride + i] = opaqueHistogram(q, q, q);
    }
    // 8. Outlines in the order red, green, blue, luminance.
    static const int kOutline[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int i = 0; i + 1 < width; ++i)
        for (int c = 0; c < 4; ++c)
            if (shown[c]) {
                const float ya = (float)height - (float)MP_TruncToInt((float)hist[c][i] / scale * (float)height - 0.9f);
                const float yb =
                    (float)height - (float)MP_TruncToInt((float)hist[c][i + 1] / scale * (float)height - 0.9f);
                MP_DrawLine(picture, stride, width, height, (float)i, ya, (float)(i + 1), yb, kOutline[c][0],
                            kOutline[c][1], kOutline[c][2]);
            }
    // 9. The grid on top.
    MP_DrawGraphGrid(picture, stride, width, height, full);
    return MP_SUCCESS;
}
