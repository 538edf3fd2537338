// Oil painting: flat areas become paint patches, the mean of the pixel's
// window; a pixel on a balanced edge (more than a quarter and less than three
// quarters of its window darker than it, by R + G + B) keeps its colour, so
// the strokes keep their outlines. Rows: 0 radius (on the loop-step grid), 1
// layer combo, 2 geometry sets. The result goes to a scratch image first, so
// in place and out of place agree.
#include "engine/kernels/paint/MP_DrawingWindow.h"
#include "engine/kernels/paint/PaintKernels.h"

#include "engine/kernels/common/MP_SteppedWindow.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <algorithm>

namespace
{
struct SOilSums
{
    int64_t r = 0, g = 0, b = 0;
    int n = 0;    // neighbours
    int dark = 0; // neighbours with R + G + B below the centre's
};

// The window of pixel (x, y) with centre brightness sc: rows on the step
// grid from the first inside the image (in panorama mode from row 0 for a
// window reaching above the image), columns on the grid inside the image or
// every one wrapped.
SOilSums windowSums(const SDrawingBlock &b, int x, int y, int sc)
{
    const int k = b.kernelSize, s = b.loopStep;
    int first = -k;
    if (y - k < 0)
        first = b.panorama ? -y : -k + (k - y + s - 1) / s * s;
    const int last = std::min(k, b.height - 1 - y);
    SOilSums sums;
    for (int dy = first; dy <= last; dy += s) {
        const uint16_t *row = b.source + (size_t)(y + dy) * (size_t)b.width * 3;
        const int h = b.halfWidth[MP_MAX_WINDOW_RADIUS + dy];
        auto add = [&](const uint16_t *px) {
            const int r = px[0], g = px[1], bl = px[2];
            sums.r += r;
            sums.g += g;
            sums.b += bl;
            sums.dark += r + g + bl < sc ? 1 : 0;
            ++sums.n;
        };
        if (b.panorama) {
            const int *columns = b.wrap + b.columnReach + x;
            for (int dx = -h; dx <= h; dx += s)
                add(row + 3 * columns[dx]);
        } else {
            const int x0 = x - h >= 0 ? -h : -h + (h - x + s - 1) / s * s;
            const int x1 = std::min(h, b.width - 1 - x);
            for (int dx = x0; dx <= x1; dx += s)
                add(row + 3 * (x + dx));
        }
    }
    return sums;
}

// The effect colour in 16-bit units: the source pixel on a balanced edge,
// else the window mean, each sum times 1 / n.
void effectOf(const SDrawingBlock &b, int x, int y, const uint16_t *centre, float *e)
{
    const int sc = centre[0] + centre[1] + centre[2];
    const SOilSums s = windowSums(b, x, y, sc);
    if ((s.n >> 2) < s.dark && s.dark < (3 * s.n) >> 2) {
        for (int c = 0; c < 3; ++c)
            e[c] = (float)centre[c];
        return;
    }
    const float inv = 1.0f / (float)s.n;
    e[0] = (float)s.r * inv;
    e[1] = (float)s.g * inv;
    e[2] = (float)s.b * inv;
}

void MP_calcPixelOilpaint_Rows(MP_Job job)
{
    const SDrawingBlock &b = job.blockAs<SDrawingBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t i = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
            float e[3];
            effectOf(b, x, y, b.source + i, e);
            for (int c = 0; c < 3; ++c)
                b.target[i + c] = MP_OpToSample16(e[c]);
        }
}

void MP_calcPixelOilpaint_RowsBlend(MP_Job job)
{
    const SDrawingBlock &b = job.blockAs<SDrawingBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t i = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
            float base[3];
            const float g = MP_DrawingBase(b, p, x, y, b.source + i, base);
            if (g <= 0.0f) {
                MP_OpWriteBase(base, b.target + i);
                continue;
            }
            float e[3];
            effectOf(b, x, y, b.source + i, e);
            for (float &v : e)
                v /= 65535.0f;
            MP_OpBlendEffect(base, e, g, b, b.target + i);
        }
}
} // namespace

int MP_calcPixelOilpaint(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                         MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;
    SDrawingBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    MP_OpReadRadius(b, p);
    b.geometryRow = MP_OILPAINT_GEOMETRY_ROW;
    MP_OpReadCombo(b, p, MP_OILPAINT_COMBO_ROW);

    auto *result = static_cast<uint16_t *>(MP_GetScratchBuffer((size_t)width * (size_t)height * 6));
    if (!result)
        return MP_OUTOFMEMORY;
    MP_WorkBlock wrapBlock;
    if (!MP_DrawingPrepareWindow(b, p, wrapBlock))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, MP_OILPAINT_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    b.target = result;

    MP_Job job;
    job.params = params;
    job.block = &b;
    const MP_JobWorker worker = MP_OpNeedsBlend(b, p) ? MP_calcPixelOilpaint_RowsBlend : MP_calcPixelOilpaint_Rows;
    const SOpBands bands = MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), 1);
    MP_OpCopyResult(bands, result, destination, width, height);
    return MP_SUCCESS;
}
