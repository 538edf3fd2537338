// The measure-based focus-stack passes: pass 1 stores every pixel's contrast
// measure and the box sums of L measures behind it; pass 2 sums the window
// from box sums and single measures at the borders and updates the sum column
// by column in the interior, so the cost per pixel follows the window height,
// not its area.
#include "engine/kernels/hdr/FocusStackFrame.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace
{
constexpr float kFrom16 = 1.0f / 65535.0f;
constexpr float kThresholdFactor[4] = {0.14f, 0.27f, 0.4f, 0.72f};

// The measure of the pixel at c, its neighbours at the given offsets in
// values (0 where the image ends, so the pixel stands in for itself).
template <int Mode>
inline float measure(const MergeWeightBlock &b, const uint16_t *c, ptrdiff_t left, ptrdiff_t right, ptrdiff_t up,
                     ptrdiff_t down)
{
    if constexpr (Mode == 0) {
        const int d0 = c[0] + c[1] + c[2];
        const ptrdiff_t rows[3] = {up, 0, down}, columns[3] = {left, 0, right};
        float sum = 0.0f;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1)
                    continue;
                const uint16_t *n = c + rows[j] + columns[i];
                const float d = (float)std::abs(n[0] + n[1] + n[2] - d0) * kFrom16 * 0.33333f;
                sum += d * d * d;
            }
        return std::sqrt(sum * 0.125f);
    }
    const uint16_t *n[4] = {c + left, c + right, c + up, c + down};
    if constexpr (Mode == 1) {
        float sum = 0.0f;
        for (const uint16_t *q : n)
            for (int k = 0; k < 3; ++k) {
                const float d = (float)(q[k] - c[k]) * kFrom16;
                sum += d * d;
            }
        return std::sqrt(sum / 12.0f);
    }
    if constexpr (Mode == 2) {
        int sum = 0;
        for (const uint16_t *q : n)
            for (int k = 0; k < 3; ++k)
                sum += std::abs(q[k] - c[k]);
        return (float)sum * kFrom16 / 12.0f;
    }
    const int Y[5] = {MP_mergeLumIndex(b.lumFull, c), MP_mergeLumIndex(b.lumFull, n[0]),
                      MP_mergeLumIndex(b.lumFull, n[1]), MP_mergeLumIndex(b.lumFull, n[2]),
                      MP_mergeLumIndex(b.lumFull, n[3])};
    const int mean = (Y[0] + Y[1] + Y[2] + Y[3] + Y[4]) / 5;
    int dev = 0;
    for (int v : Y)
        dev += std::abs(v - mean);
    return (float)dev * kFrom16 / 5.0f;
}

// Plane layout: s at 2p, the box sum starting at p at 2p + 1. The interior
// columns take fixed neighbour offsets; the two edge columns their own.
template <int Mode> void measureRows(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    float *plane = static_cast<float *>(b.plane);
    const int w = b.width, L = b.boxLength;
    const ptrdiff_t line = 3 * (ptrdiff_t)w;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        float *row = plane + 2 * (size_t)y * (size_t)w;
        const uint16_t *src = b.source + (size_t)y * (size_t)line;
        const ptrdiff_t up = y > 0 ? -line : 0, down = y + 1 < b.height ? line : 0;
        row[0] = measure<Mode>(b, src, 0, w > 1 ? 3 : 0, up, down);
        for (int x = 1; x < w - 1; ++x)
            row[2 * x] = measure<Mode>(b, src + 3 * x, -3, 3, up, down);
        if (w > 1)
            row[2 * (w - 1)] = measure<Mode>(b, src + 3 * (w - 1), -3, 0, up, down);
        for (int x = 0; x <= w - L - 2; ++x) {
            float box = 0.0f;
            for (int k = 0; k < L; ++k)
                box += row[2 * (x + k)];
            row[2 * x + 1] = box;
        }
    }
}

// Sum of s over the columns a..e of one plane row: box sums while a whole
// box fits before e, then single measures.
inline float spanSum(const float *row, int a, int e, int L)
{
    float sum = 0.0f;
    int k = a;
    for (; k <= e - L - 1; k += L)
        sum += row[2 * k + 1];
    for (; k <= e; ++k)
        sum += row[2 * k];
    return sum;
}

inline uint16_t weightOf(const MergeWeightBlock &b, float mean)
{
    return MP_encodeMergeWeight(mean * b.W - b.tau);
}

void windowRowsFocusStackFrame(MP_Job job)
{
    const MergeWeightBlock &b = job.blockAs<MergeWeightBlock>();
    const float *plane = static_cast<const float *>(b.plane);
    const int w = b.width, L = b.boxLength, r = b.radius;
    const int *hw = b.halfWidth + MP_KERNEL_WEIGHT_RADIUS;
    int h0 = 0;
    for (int dy = -r; dy <= r; ++dy)
        h0 = std::max(h0, hw[dy]);
    // Narrow rows: both border sections cover the whole row (the plain mean).
    const bool incremental = w >= 2 * h0 + 2;
    const int leftEnd = incremental ? h0 : w - 1;
    const int rightBegin = incremental ? w - h0 - 1 : w;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const int dy0 = std::max(-r, -y), dy1 = std::min(r, b.height - 1 - y);
        uint16_t *dst = b.destination + (size_t)y * (size_t)w;
        auto direct = [&](int x) {
            float sum = 0.0f;
            int n = 0;
            for (int dy = dy0; dy <= dy1; ++dy) {
                const int a = std::max(0, x - hw[dy]), e = std::min(w - 1, x + hw[dy]);
                sum += spanSum(plane + 2 * (size_t)(y + dy) * (size_t)w, a, e, L);
                n += e - a + 1;
            }
            return std::pair<float, int>(sum, n);
        };
        float sum = 0.0f;
        for (int x = 0; x <= leftEnd; ++x) {
            const auto [s, n] = direct(x);
            sum = s;
            dst[x] = weightOf(b, s / (float)n);
        }
        if (incremental) {
            int n = 0;
            for (int dy = dy0; dy <= dy1; ++dy)
                n += 2 * hw[dy] + 1;
            const float inv = 1.0f / (float)n;
            // The column-to-column change of the sum, gathered row by row
            // over the whole interior (independent columns, so the adds run
            // side by side), then added up along the row.
            float *change = b.bandRows + (size_t)job.band * (size_t)w;
            std::fill(change + h0 + 1, change + rightBegin, 0.0f);
            for (int dy = dy0; dy <= dy1; ++dy) {
                const float *row = plane + 2 * (size_t)(y + dy) * (size_t)w;
                const int h = hw[dy];
                for (int x = h0 + 1; x < rightBegin; ++x)
                    change[x] += row[2 * (x + h)] - row[2 * (x - h - 1)];
            }
            for (int x = h0 + 1; x < rightBegin; ++x) {
                sum += change[x];
                dst[x] = MP_encodeMergeWeight(inv * b.W * sum - b.tau);
            }
        }
        for (int x = rightBegin; x < w; ++x) {
            const auto [s, n] = direct(x);
            dst[x] = weightOf(b, s / (float)n);
        }
    }
}
} // namespace

void MP_setupFocusStack(int mode, int width, int height, const uint16_t *source, uint16_t *destination,
                        const MP_Params &params)
{
    MP_setupMergeWeightBlock(width, height, source, destination, params);
    MergeWeightBlock &b = MP_HDRBlock;
    b.mode = mode;
    const float exponent = MP_UI_GetKernelExponent();
    const float boxes = exponent > 0.0f ? (float)b.radius * 0.33f / exponent : 0.0f;
    // Capped: a tiny exponent from a stored record must not overflow the int.
    b.boxLength = boxes > 4.0f ? (boxes < 65536.0f ? (int)boxes : 65536) : 4;
    b.tau = params.p[3][0] * 0.5f * kThresholdFactor[mode];
    const float megapixels = (float)width * (float)height / 1000000.0f;
    if (megapixels > 1.0f)
        b.tau /= MP_Pow(megapixels, 0.08f);
}

size_t MP_focusStackRowBytes(int width)
{
    return (size_t)MP_UI_GetThreadCount() * (size_t)width * sizeof(float);
}

void MP_runFocusStackLevel(int width, int height, const uint16_t *source, uint16_t *map, void *plane,
                           float *bandRows)
{
    MergeWeightBlock &b = MP_HDRBlock;
    b.bandRows = bandRows;
    b.width = width;
    b.height = height;
    b.source = source;
    b.destination = map;
    b.plane = plane;
    const MP_JobWorker passes[4] = {measureRows<0>, measureRows<1>, measureRows<2>, measureRows<3>};
    MP_runMergePlaneBands(passes[b.mode]);
    // Reads only the plane: no work block, so it cannot fail.
    MP_runMergeFinalBands(windowRowsFocusStackFrame, false);
}

int MP_runFocusStackLuminance(float tau, size_t planeBytes, MP_JobWorker planeJob, MP_JobWorker windowJob,
                              int width, int height, const uint16_t *source, uint16_t *destination,
                              const MP_Params &params)
{
    MP_setupMergeWeightBlock(width, height, source, destination, params);
    MergeWeightBlock &b = MP_HDRBlock;
    b.tau = tau;
    // The luminance plane, then the kernel's own plane on an 8-byte boundary.
    const size_t luminanceBytes = ((size_t)width * (size_t)height * sizeof(uint16_t) + 7) & ~(size_t)7;
    MP_WorkBlock block;
    if (!block.acquire(luminanceBytes + planeBytes))
        return MP_OUTOFMEMORY;
    char *scratch = block.as<char>();
    b.plane2 = scratch;
    b.plane = scratch + luminanceBytes;
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, reinterpret_cast<uint16_t *>(scratch),
                         nullptr, &params);
    if (planeJob)
        MP_runMergePlaneBands(planeJob);
    const int rc = MP_runMergeFinalBands(windowJob, false);
    b.plane = b.plane2 = nullptr; // go back with the block
    return rc;
}
