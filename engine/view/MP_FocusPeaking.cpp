// Focus peaking overlay, mask and graphic, all on one neighbour measure.
#include "engine/view/MP_FocusPeaking.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/view/MP_Histogram.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
// Largest and summed absolute difference of the plane value at (x, y) to its
// 8 neighbours, coordinates clamped to the plane.
inline void neighbourDifferences(const uint16_t *plane, int width, int height, int x, int y, int &dmax,
                                 int &dsum)
{
    const int centre = plane[(size_t)y * width + x];
    dmax = 0;
    dsum = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const int ny = std::clamp(y + dy, 0, height - 1);
        const uint16_t *row = plane + (size_t)ny * width;
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            const int d = std::abs((int)row[std::clamp(x + dx, 0, width - 1)] - centre);
            dmax = std::max(dmax, d);
            dsum += d;
        }
    }
}

// The grey plane of the image in `block`, which the caller holds while it
// reads the plane; null when the block cannot be had.
const uint16_t *greyPlane(int width, int height, const uint16_t *image, MP_WorkBlock &block)
{
    if (!block.acquire((size_t)width * height * sizeof(uint16_t)))
        return nullptr;
    auto *plane = block.as<uint16_t>();
    MP_MT_RGB16toGrey16Mean(width, height, image, plane);
    return plane;
}

struct OverlayBlock : KernelJobBlock
{
    uint16_t *image = nullptr;
    const uint16_t *plane = nullptr;
    int width = 0;
    int height = 0;
    int64_t colour[3] = {0, 0, 0}; // peaking colour × 256
    int threshold = 0;
};

// Largest and summed neighbour differences of columns [x0, x0 + n) of one
// row, from the rows above and below (already clamped to the plane). Columns
// at the plane's edge compare against themselves. Branch-free over the
// interior, so the compiler can vectorise it.
void rowDifferences(const uint16_t *up, const uint16_t *mid, const uint16_t *down, int width, int x0, int n,
                    int32_t *dmax, int32_t *dsum)
{
    for (int i = 0; i < n; ++i) {
        const int x = x0 + i;
        const int l = x > 0 ? x - 1 : 0, r = x < width - 1 ? x + 1 : width - 1;
        const int32_t c = mid[x];
        const int32_t d[8] = {std::abs(up[l] - c),  std::abs(up[x] - c),   std::abs(up[r] - c),
                              std::abs(mid[l] - c), std::abs(mid[r] - c),  std::abs(down[l] - c),
                              std::abs(down[x] - c), std::abs(down[r] - c)};
        int32_t m = 0, s = 0;
        for (int k = 0; k < 8; ++k) {
            m = std::max(m, d[k]);
            s += d[k];
        }
        dmax[i] = m;
        dsum[i] = s;
    }
}

void overlayRows(MP_Job job)
{
    const OverlayBlock &b = job.blockAs<OverlayBlock>();
    constexpr int kChunk = 256;
    int32_t dmax[kChunk], dsum[kChunk];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *mid = b.plane + (size_t)y * b.width;
        const uint16_t *up = b.plane + (size_t)std::max(y - 1, 0) * b.width;
        const uint16_t *down = b.plane + (size_t)std::min(y + 1, b.height - 1) * b.width;
        uint16_t *row = b.image + (size_t)y * b.width * 3;
        for (int x0 = 0; x0 < b.width; x0 += kChunk) {
            const int n = std::min(kChunk, b.width - x0);
            rowDifferences(up, mid, down, b.width, x0, n, dmax, dsum);
            for (int i = 0; i < n; ++i) {
                uint16_t *px = row + (size_t)(x0 + i) * 3;
                const int64_t Y = mid[x0 + i];
                if (dmax[i] < b.threshold) {
                    px[0] = px[1] = px[2] = (uint16_t)Y;
                    continue;
                }
                // The mean is divided by 65536, not 65535: even k = 0 lies
                // slightly below the grey value.
                const int64_t k = (int64_t)(std::sqrt(((float)dsum[i] / 8.0f) / 65536.0f) * 16383.0f);
                for (int c = 0; c < 3; ++c)
                    px[c] = (uint16_t)std::min<int64_t>((b.colour[c] * k + (16383 - k) * Y) >> 14, 65535);
            }
        }
    }
}

// Work arrays of the graphic: counts per largest difference and a second row
// for the smoothing. One graphic is drawn at a time.
int32_t g_peakCounts[65536];
int32_t g_peakWork[65536];

// Sampling step that keeps the counted samples near 8 million: the limits are
// 2 k^2 million pixels.
int samplingStep(int64_t pixels)
{
    for (int k = 1; k < 10; ++k)
        if (pixels <= 2'000'000LL * k * k)
            return k;
    return 10;
}

// Four box passes of 2e + 1 bins with a running sum, ends repeated.
void smoothCounts(int e)
{
    const int64_t window = 2 * (int64_t)e + 1;
    auto at = [](int64_t i) { return (int64_t)g_peakCounts[std::clamp<int64_t>(i, 0, 65535)]; };
    for (int pass = 0; pass < 4; ++pass) {
        int64_t sum = 0;
        for (int k = -e; k <= e; ++k)
            sum += at(k);
        for (int i = 0; i < 65536; ++i) {
            g_peakWork[i] = (int32_t)(sum / window);
            sum += at((int64_t)i + e + 1) - at((int64_t)i - e);
        }
        std::copy(g_peakWork, g_peakWork + 65536, g_peakCounts);
    }
}

inline uint32_t opaqueFocusPeaking(int r, int g, int b)
{
    return 0xFF000000u | ((uint32_t)(r & 0xFF) << 16) | ((uint32_t)(g & 0xFF) << 8) | (uint32_t)(b & 0xFF);
}
} // namespace

void MP_MT_RGB16toGrey16Mean(int width, int height, const uint16_t *image, uint16_t *plane)
{
    MP_RGB16toGrey16(image, plane, width, height);
}

void MP_MT_FocusPeakingOverlay(int width, int height, uint16_t *image, int red, int green, int blue, int threshold)
{
    if (!image || width <= 0 || height <= 0)
        return;
    MP_WorkBlock planeBlock;
    const uint16_t *plane = greyPlane(width, height, image, planeBlock);
    if (!plane)
        return;
    OverlayBlock b;
    b.image = image;
    b.plane = plane;
    b.width = width;
    b.height = height;
    b.colour[0] = (int64_t)red * 256;
    b.colour[1] = (int64_t)green * 256;
    b.colour[2] = (int64_t)blue * 256;
    b.threshold = threshold;
    MP_Job job;
    job.block = &b;
    MP_RunRowChunksDefault(overlayRows, job, height);
}

void MP_CalcFocusPeakingMask(int width, int height, const uint16_t *image, uint16_t *mask, int value)
{
    if (!image || !mask || width <= 0 || height <= 0)
        return;
    MP_WorkBlock planeBlock;
    const uint16_t *plane = greyPlane(width, height, image, planeBlock);
    if (!plane)
        return;
    const double exponent = (double)value / 65535.0 + 0.5;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int dmax, dsum;
            neighbourDifferences(plane, width, height, x, y, dmax, dsum);
            const double m = std::pow(((double)dsum / 8.0) / 65536.0, exponent) * 65535.0;
            const uint16_t v = (uint16_t)std::clamp(m, 0.0, 65535.0);
            uint16_t *px = mask + ((size_t)y * width + x) * 3;
            px[0] = px[1] = px[2] = v;
        }
}

void MP_DrawFocusPeakingGraph(uint32_t *picture, int width, int height, int stride, const uint16_t *image,
                              int imageWidth, int imageHeight, int red, int green, int blue, int threshold)
{
    if (!picture || !image || width <= 0 || height <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return;
    // 1. Grey plane and empty counts.
    MP_WorkBlock planeBlock;
    const uint16_t *plane = greyPlane(imageWidth, imageHeight, image, planeBlock);
    if (!plane)
        return;
    std::fill(g_peakCounts, g_peakCounts + 65536, 0);
    // 2. Largest differences of interior pixels on a sampling grid.
    const int s = samplingStep((int64_t)imageWidth * imageHeight);
    for (int y = 1; y < imageHeight - 1; y += s)
        for (int x = 1; x < imageWidth - 1; x += s) {
            int dmax, dsum;
            neighbourDifferences(plane, imageWidth, imageHeight, x, y, dmax, dsum);
            ++g_peakCounts[dmax];
        }
    // 3. Smoothing over about one column's worth of bins.
    smoothCounts(std::max(1, 65536 / width));
    // 4. Column sums; the end columns do not set the scale.
    std::vector<double> columnSum((size_t)width, 0.0);
    double t = 1.0;
    for (int i = 0; i < width; ++i) {
        const int from = std::clamp((int)((int64_t)i * 65536 / width), 0, 65536);
        const int to = std::clamp((int)((int64_t)(i + 1) * 65536 / width), 0, 65536);
        double sum = 0.0;
        for (int v = from; v < to; ++v)
            sum += g_peakCounts[v];
        columnSum[(size_t)i] = sum;
        if (i >= 1 && i <= width - 2)
            t = std::max(t, sum);
    }
    // 5. Background.
    for (int y = 0; y < height; ++y)
        std::fill(picture + (size_t)y * stride, picture + (size_t)y * stride + width, opaqueFocusPeaking(32, 32, 32));
    // 6. Bars, grey left of the threshold column and tinted from it on.
    const int D = (int)((int64_t)width * std::clamp(threshold, 0, 65535) / 65535);
    std::vector<float> f((size_t)width);
    for (int i = 0; i < width; ++i) {
        f[(size_t)i] = (float)std::pow(columnSum[(size_t)i] / t, 0.33);
        // Rows outside the picture are skipped.
        const int rows = std::clamp(MP_TruncToInt(f[(size_t)i] * (float)height), 0, height);
        const int g = (int)((int64_t)255 * i / width);
        const int q = 3 * g / 4 + 64;
        const uint32_t colour = i < D ? opaqueFocusPeaking(q, q, q) : opaqueFocusPeaking((red + q) / 2, (green + q) / 2, (blue + q) / 2);
        for (int r = 0; r < rows; ++r)
            picture[(size_t)(height - 1 - r) * stride + i] = colour;
    }
    // 7. Outline.
    for (int i = 2; i <= width - 2; ++i) {
        const float ya = (float)(height - MP_TruncToInt(f[(size_t)i - 1] * (float)height));
        const float yb = (float)(height - MP_TruncToInt(f[(size_t)i] * (float)height));
        const int n = (3 * (int)((int64_t)255 * i / width) / 4 + 256) / 2;
        if (i < D)
            MP_DrawLine(picture, stride, width, height, (float)(i - 1), ya, (float)i, yb, n, n, n);
        else
            MP_DrawLine(picture, stride, width, height, (float)(i - 1), ya, (float)i, yb, (red + 255) / 2,
                        (green + 255) / 2, (blue + 255) / 2);
    }
    // 8. Grid on top.
    MP_DrawGraphGrid(picture, stride, width, height, true);
}
