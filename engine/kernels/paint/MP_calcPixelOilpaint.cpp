// Oil painting: flat areas become paint patches, the mean of the pixel's
// window; a pixel on a balanced edge (more than a quarter and less than three
// quarters of its window darker than it, by R + G + B) keeps its colour, so
// the strokes keep their outlines. Rows: 0 radius (on the loop-step grid), 1
// layer combo, 2 geometry sets. The result goes to a scratch image first, so
// in place and out of place agree.
#include "engine/kernels/paint/MP_DrawingWindow.h"
#include "engine/kernels/paint/PaintKernels.h"

#include "engine/kernels/common/MP_SteppedWindow.h"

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
void effectOfOilpaint(const SDrawingBlock &b, const MP_Params &, int x, int y, bool, float *e)
{
    const uint16_t *centre = b.source + ((size_t)y * (size_t)b.width + (size_t)x) * 3;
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
    MP_DrawingPlainRows(job, effectOfOilpaint);
}

void MP_calcPixelOilpaint_RowsBlend(MP_Job job)
{
    MP_DrawingBlendedRows(job, effectOfOilpaint);
}
} // namespace

int MP_calcPixelOilpaint(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                         MP_Params *params)
{
    SDrawingBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    MP_OpReadRadius(b, *params);
    b.geometryRow = MP_OILPAINT_GEOMETRY_ROW;
    SDrawingKernel kernel;
    kernel.comboRow = MP_OILPAINT_COMBO_ROW;
    kernel.scratch = true;
    kernel.plain = MP_calcPixelOilpaint_Rows;
    kernel.blended = MP_calcPixelOilpaint_RowsBlend;
    return MP_runDrawing(kernel, b, destination, params);
}
