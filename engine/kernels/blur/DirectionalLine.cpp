#include "engine/kernels/blur/DirectionalLine.h"

#include "engine/kernels/blur/BlurKernels.h"
#include "engine/kernels/common/MP_ScratchRun.h"
#include "engine/runtime/core/MP_ImageSettings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// A line end as a fraction: NaN to 0, limited to -16 .. 16.
double lineEnd(float v)
{
    return v > -16.0f ? (v < 16.0f ? (double)v : 16.0) : (v <= -16.0f ? -16.0 : 0.0);
}

// One sample's column (or row) for pixel coordinate p: the truncation of p +
// f towards zero, from the offsets rounded down and up.
inline int truncated(int p, int down, int up)
{
    const int v = p + down;
    return v >= 0 ? v : p + up;
}

inline int wrapColumn(int x, int width)
{
    if (x < 0)
        x += width;
    else if (x >= width)
        x -= width;
    // A line longer than the image leaves some samples further out.
    return x >= 0 && x < width ? x : ((x % width) + width) % width;
}

inline int clampTo(int v, int size)
{
    return v < 0 ? 0 : (v >= size ? size - 1 : v);
}

typedef uint16_t U16x8 __attribute__((vector_size(16)));
typedef uint32_t U32x4 __attribute__((vector_size(16)));

inline void addWidened(const uint16_t *p, U32x4 &low, U32x4 &high)
{
    U16x8 v;
    std::memcpy(&v, p, sizeof v);
    low += __builtin_convertvector(__builtin_shufflevector(v, v, 0, 1, 2, 3), U32x4);
    high += __builtin_convertvector(__builtin_shufflevector(v, v, 4, 5, 6, 7), U32x4);
}

inline void storeAdded(uint32_t *acc, U32x4 v)
{
    U32x4 old;
    std::memcpy(&old, acc, sizeof old);
    old += v;
    std::memcpy(acc, &old, sizeof old);
}

// acc[i] += the sum over k of starts[k][i], i < values: 32 values at a time
// held in registers through all samples, so that the sums are not loaded and
// stored once per sample.
void sumRuns(const uint16_t *const *starts, int count, int values, uint32_t *acc)
{
    int i = 0;
    for (; i + 32 <= values; i += 32) {
        U32x4 a[8] = {};
        for (int k = 0; k < count; ++k) {
            const uint16_t *p = starts[k] + i;
            addWidened(p, a[0], a[1]);
            addWidened(p + 8, a[2], a[3]);
            addWidened(p + 16, a[4], a[5]);
            addWidened(p + 24, a[6], a[7]);
        }
        for (int j = 0; j < 8; ++j)
            storeAdded(acc + i + 4 * j, a[j]);
    }
    for (; i + 8 <= values; i += 8) {
        U32x4 low = {}, high = {};
        for (int k = 0; k < count; ++k)
            addWidened(starts[k] + i, low, high);
        storeAdded(acc + i, low);
        storeAdded(acc + i + 4, high);
    }
    for (; i < values; ++i) {
        uint32_t total = 0;
        for (int k = 0; k < count; ++k)
            total += starts[k][i];
        acc[i] += total;
    }
}
} // namespace

void MP_calcDirLine(SDirLine &line, const MP_Params &params, int lineRow, int width, int height)
{
    const float *row = params.p[lineRow];
    const double dx = (lineEnd(row[2]) - lineEnd(row[0])) * width;
    const double dy = (lineEnd(row[3]) - lineEnd(row[1])) * height;
    const double qx = dx / 4.0, qy = dy / 4.0;
    const int len = (int)std::sqrt(qx * qx + qy * qy);
    const int step = std::max(1, (int)std::pow((double)std::max(len - 1000, 0), 0.125));
    float scaling = params.previewscalingfactor;
    scaling = scaling > 0.0f ? std::min(scaling, 4.0f) : 0.0f;
    const int samples = std::max(1, std::min((int)(500.0f * scaling), len));
    line.count = std::min((samples + step - 1) / step, MP_DIRLINE_MAX_SAMPLES);
    line.scale = (float)step / ((float)samples * 65535.0f);
    const double incX = qx * step / samples, incY = qy * step / samples;
    line.minX = line.minY = 0;
    line.maxX = line.maxY = 0;
    for (int k = 0; k < line.count; ++k) {
        const double fx = -dx / 8.0 + k * incX;
        const double fy = -dy / 8.0 + k * incY;
        line.floorX[k] = (int)std::floor(fx);
        line.ceilX[k] = (int)std::ceil(fx);
        line.floorY[k] = (int)std::floor(fy);
        line.ceilY[k] = (int)std::ceil(fy);
        if (k == 0) {
            line.minX = line.maxX = line.floorX[0];
            line.minY = line.maxY = line.floorY[0];
        }
        line.minX = std::min(line.minX, line.floorX[k]);
        line.maxX = std::max(line.maxX, line.floorX[k]);
        line.minY = std::min(line.minY, line.floorY[k]);
        line.maxY = std::max(line.maxY, line.floorY[k]);
    }
}

void MP_DirLineChunkSums(const SDirLine &line, const uint16_t *source, int width, int height, int y, int x0,
                         int count, bool panorama, uint32_t *sums)
{
    std::fill(sums, sums + 3 * count, 0u);
    // Pixels whose samples all lie inside: every offset rounded down lands
    // in the image, and for x + f >= 0 rounding down is the truncation.
    int first = x0 + count, end = x0 + count;
    if (y + line.minY >= 0 && y + line.maxY <= height - 1) {
        first = std::max(x0, -line.minX);
        end = std::min(x0 + count, width - line.maxX);
        if (end < first)
            first = end = x0 + count;
    }
    if (end > first) {
        const uint16_t *starts[MP_DIRLINE_MAX_SAMPLES];
        for (int k = 0; k < line.count; ++k)
            starts[k] =
                source + ((size_t)(y + line.floorY[k]) * (size_t)width + (size_t)(first + line.floorX[k])) * 3;
        sumRuns(starts, line.count, 3 * (end - first), sums + 3 * (first - x0));
    }
    // The rest sample by sample, with the border rule.
    for (int x = x0; x < x0 + count; ++x) {
        if (x >= first && x < end)
            continue;
        uint32_t *acc = sums + 3 * (x - x0);
        for (int k = 0; k < line.count; ++k) {
            int sx = truncated(x, line.floorX[k], line.ceilX[k]);
            sx = panorama ? wrapColumn(sx, width) : clampTo(sx, width);
            const int sy = clampTo(truncated(y, line.floorY[k], line.ceilY[k]), height);
            const uint16_t *s = source + ((size_t)sy * (size_t)width + (size_t)sx) * 3;
            acc[0] += s[0];
            acc[1] += s[1];
            acc[2] += s[2];
        }
    }
}

void MP_DirLineRows(const MP_Job &job, const SDirLine &line, bool panorama, MP_DirLinePixel pixel)
{
    const MP_FrameBlock &b = job.blockAs<MP_FrameBlock>();
    uint32_t sums[3 * MP_DIRLINE_CHUNK];
    // Column strips, row by row within each: the next row's samples are the
    // same source rows shifted by one, still in the cache (row after row
    // across the whole width would evict them first).
    for (int x0 = 0; x0 < b.width; x0 += MP_DIRLINE_CHUNK)
        for (int y = job.y_begin; y < job.y_end; ++y) {
            const int count = b.width - x0 < MP_DIRLINE_CHUNK ? b.width - x0 : MP_DIRLINE_CHUNK;
            MP_DirLineChunkSums(line, b.source, b.width, b.height, y, x0, count, panorama, sums);
            for (int i = 0; i < count; ++i)
                pixel(job, x0 + i, y, sums + 3 * i);
        }
}

int MP_runDirLineKernel(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                        MP_JobWorker tableJob, int tableJobs, MP_JobWorker plain, MP_JobWorker blended)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    SDirLine line;
    MP_calcDirLine(line, *params, 1, width, height);
    SDirLineBlock b;
    b.line = &line;
    b.amount = params->p[0][0];
    b.panorama = MP_UI_GetPanoramaMode() == 1;

    SScratchRun run;
    run.geometryRow = MP_DIRBLUR_GEOMETRY_ROW;
    run.comboRow = 3;
    run.tableJob = tableJob;
    run.tableJobs = tableJobs;
    run.plain = plain;
    run.blended = blended;
    return MP_OpRunScratch(width, height, source, destination, params, b, run);
}
