/*
 * Flattens an image into single-coloured patches: pixels are numbered by region, each region's
 * source colours are averaged, and the averages are written back through the numbers. The seed
 * scan and the fill it calls share the label map, and the count it returns sizes the tables of the
 * averaging step. Both row workers look a pixel's colour up by its label, so labels and means must
 * be complete before they run.
 */
#include "engine/kernels/paint/RegionPaint.h"

#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The + 1 leaves one step at slider 0, enough for a fill to label its seed. Slider 0.5 gives 436
// steps at preview scale 1 and 109 at scale 0.5.
int MP_RegionStepLimit(const MP_Params &params, int row)
{
    const float psf = MP_OpPreviewScale(params);
    const int limit = (int)(powf(MP_OpSliderFraction(params, row), 1.2f) * 1000.0f * powf(psf, 2.0f) + 1.0f);
    return std::min(limit, 1001);
}

int MP_RegionSeedScan(int width, int height, int32_t *labels, MP_RegionFill fill, void *context, float progressShare)
{
    std::fill(labels, labels + (size_t)width * height, -1);
    const int u = width >> 1, g = height >> 1;
    const int rings = (std::max(width, height) >> 1) + 1;
    int regions = 0;
    auto visit = [&](int v, int j, int m) {
        // Where the image border clips a ring, the clipped rows and columns lie nearer the centre
        // than m and are turned away here.
        if (labels[(size_t)j * width + v] >= 0 || std::max(std::abs(u - v), std::abs(g - j)) != m)
            return;
        // The fill must label at least its seed: a label left at -1 would index before the tables
        // of means.
        fill(context, v, j, regions);
        ++regions;
    };
    for (int m = 0; m < rings; ++m) {
        const int firstRow = std::max(0, g - m), lastRow = std::min(g + m, height - 1);
        const int firstColumn = std::max(0, u - m), lastColumn = std::min(u + m, width - 1);
        // A step of 2 * m jumps from column u - m to u + m. With width 4, ring 2 starts at column
        // 0 and its right edge, column 4, is already outside.
        const int edgeStep = std::max(1, 2 * m);
        for (int j = firstRow; j <= lastRow; ++j) {
            const int step = (j == firstRow || j == lastRow) ? 1 : edgeStep;
            for (int v = firstColumn; v <= lastColumn; v += step)
                visit(v, j, m);
        }
        if (m % 511 == 0)
            MP_ReportKernelProgress((float)m / (float)rings * progressShare);
    }
    return regions;
}

void MP_RegionMeanRows(MP_Job job)
{
    const RegionBlock &b = job.blockAs<RegionBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * b.width;
        uint16_t *out = b.target + row * 3;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const uint16_t *mean = b.means + (size_t)b.labels[row + x] * 3;
            out[0] = mean[0];
            out[1] = mean[1];
            out[2] = mean[2];
        }
    }
}

void MP_RegionMeanRowsBlend(MP_Job job)
{
    const RegionBlock &b = job.blockAs<RegionBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * b.width;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *mean = b.means + (size_t)b.labels[row + x] * 3;
            float effect[3];
            MP_OpReadExact(mean, effect);
            MP_OpBlendPixel(b.source + (row + x) * 3, effect, x, y, b.geometryRow, b, *job.params,
                            b.target + (row + x) * 3);
        }
    }
}

int MP_PaintRegionMeans(RegionBlock &block, int regionCount, const MP_Params *params, MP_JobWorker plain,
                        MP_JobWorker blended, SOpBands *bands)
{
    const size_t n = (size_t)std::max(regionCount, 1);
    // Sums, then counts and means, in blocks of the call.
    MP_WorkBlock sumBlock, table;
    if (!sumBlock.acquire(n * 3 * sizeof(int64_t)) || !table.acquire(n * (sizeof(int32_t) + 3 * sizeof(uint16_t))))
        return MP_OUTOFMEMORY;
    auto *sums = sumBlock.as<int64_t>();
    auto *counts = table.as<int32_t>();
    auto *means = reinterpret_cast<uint16_t *>(counts + n);
    std::fill(sums, sums + n * 3, 0);
    std::fill(counts, counts + n, 0);
    const size_t pixels = (size_t)block.width * block.height;
    for (size_t i = 0; i < pixels; ++i) {
        const int32_t id = block.labels[i];
        const uint16_t *s = block.source + i * 3;
        sums[id * 3] += s[0];
        sums[id * 3 + 1] += s[1];
        sums[id * 3 + 2] += s[2];
        ++counts[id];
    }
    // Integer division truncates: values 10 and 13 give 11. The count test avoids dividing by zero
    // for an id without pixels.
    for (size_t id = 0; id < n; ++id)
        for (int c = 0; c < 3; ++c)
            means[id * 3 + c] = counts[id] > 0 ? (uint16_t)(sums[id * 3 + c] / counts[id]) : 0;
    // The means live in this call's own block, so the pointer serves only the passes below.
    block.means = means;

    MP_Job job;
    job.params = params;
    job.block = &block;
    const SOpBands work = MP_OpRunPasses(MP_OpNeedsBlend(block, *params) ? blended : plain, job, block.height,
                                         MP_OpRowPassCount(block.height), MP_OP_NO_PROGRESS);
    if (bands != nullptr)
        *bands = work;
    return MP_SUCCESS;
}
