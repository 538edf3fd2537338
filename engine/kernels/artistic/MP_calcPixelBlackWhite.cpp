// Black and white: turns each pixel black or white by comparing its
// luminance with a quantile of the luminances around it (an adaptive
// threshold), mixed with the source by a luminance mask curve. Rows:
// 0 radius (px), 1 "Weißpunkt" (the quantile q), 2 mask curve, 3 layer combo,
// 4 geometry sets (rewritten in place). The neighbourhood is the stepped
// window of the record's half widths over an 8-bit luminance plane, so its
// histogram has 256 bins; a row's histograms slide along it one loop step at
// a time.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_SteppedWindow.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cstddef>
#include <cstring>

namespace
{
constexpr int kBlackWhiteComboRow = 3;
constexpr int kBlackWhiteGeometryRow = MP_BLACKWHITE_GEOMETRY_ROW;
static_assert(MP_BLACKWHITE_MASK_ROW == 2, "the mask table job reads row 2");
constexpr int kBlackWhiteReportEvery = 4; // progress after the passes 0, 4, 8, ...
constexpr int kBins = 256;

struct SBlackWhiteBlock : MP_OpBlock
{
    uint8_t *grey = nullptr; // the 8-bit luminance plane
    SSteppedWindow window;
    float whitePoint = 0.5f; // q
};

// grey = ((l_r R + l_g G + l_b B) >> 22) & 255, the record's weights in 14-bit
// fixed point.
void MP_calcPixelBlackWhite_Lum(MP_Job job)
{
    const SBlackWhiteBlock &b = job.blockAs<SBlackWhiteBlock>();
    const MP_Params &p = *job.params;
    const int wr = MP_OpFixedWeight(p.lumr, 16384.0f), wg = MP_OpFixedWeight(p.lumg, 16384.0f),
              wb = MP_OpFixedWeight(p.lumb, 16384.0f);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width;
        const uint16_t *in = b.source + row * 3;
        uint8_t *out = b.grey + row;
        for (int x = 0; x < b.width; ++x)
            out[x] = (uint8_t)(((wr * in[3 * x] + wg * in[3 * x + 1] + wb * in[3 * x + 2]) >> 22) & 255);
    }
}

// The histogram of the window of one pixel, its sample count, and the counts
// of its 16 groups of 16 bins, so that a count below a bin adds 31 numbers at
// most.
constexpr int kGroupBits = 4;
struct SWindowHistogram
{
    int bins[kBins];
    int groups[kBins >> kGroupBits];
    int count;
};

inline void addColumn(SWindowHistogram &h, const SBlackWhiteBlock &b, const uint8_t *row, int column, int delta)
{
    const SSteppedWindow &w = b.window;
    if (w.panorama)
        column = w.wrap[w.columnReach + column];
    else if (column < 0 || column >= w.width)
        return;
    const int v = row[column];
    h.bins[v] += delta;
    h.groups[v >> kGroupBits] += delta;
    h.count += delta;
}

// The window of pixel x of row y from scratch.
void fillWindow(SWindowHistogram &h, const SBlackWhiteBlock &b, int x, int y, int firstRow, int lastRow)
{
    const SSteppedWindow &w = b.window;
    std::memset(&h, 0, sizeof h);
    for (int dy = firstRow; dy <= lastRow; dy += w.step) {
        const int half = w.halfWidth[MP_MAX_WINDOW_RADIUS + dy];
        const uint8_t *row = b.grey + (size_t)(y + dy) * (size_t)w.width;
        for (int dx = -half; dx <= half; dx += w.step)
            addColumn(h, b, row, x + dx, 1);
    }
}

// The window of pixel x moved on to x + s: each row loses its first column
// x - h and gains x - h + (K + 1) s, K s being its last offset from -h.
void slideWindow(SWindowHistogram &h, const SBlackWhiteBlock &b, int x, int y, int firstRow, int lastRow)
{
    const SSteppedWindow &w = b.window;
    for (int dy = firstRow; dy <= lastRow; dy += w.step) {
        const int half = w.halfWidth[MP_MAX_WINDOW_RADIUS + dy];
        const uint8_t *row = b.grey + (size_t)(y + dy) * (size_t)w.width;
        const int first = x - half;
        addColumn(h, b, row, first, -1);
        addColumn(h, b, row, first + (2 * half / w.step + 1) * w.step, 1);
    }
}

// 1 for white, 0 for black: the pixel is white when its luminance l is at
// least N / 256, N the smallest count from 1 up whose first N bins hold more
// than t = trunc(n q) of the n samples. With q = 1 no count of bins holds
// more than n; the search then stops at N = 256, so only l = 1 turns white.
inline float blackOrWhite(const SWindowHistogram &h, float q, float l)
{
    const float scaled = l * 256.0f; // exact: l >= N / 256 exactly when trunc(l * 256) >= N
    if (!(scaled >= 1.0f))
        return 0.0f;
    if (scaled >= 256.0f)
        return 1.0f;
    const int j = (int)scaled;
    const int t = (int)((float)h.count * q);
    int below = 0;
    for (int g = 0; g < j >> kGroupBits; ++g)
        below += h.groups[g];
    for (int i = j & ~((1 << kGroupBits) - 1); i < j; ++i)
        below += h.bins[i];
    return below > t ? 1.0f : 0.0f;
}

// Rows y_begin .. y_end - 1; in each row the pixels x = r, r + s, r + 2s, ...
// for every start r below the loop step s share one sliding histogram.
template <bool Blend> void blackWhiteRows(const MP_Job &job)
{
    const SBlackWhiteBlock &b = job.blockAs<SBlackWhiteBlock>();
    const MP_Params &p = *job.params;
    const SSteppedWindow &w = b.window;
    SWindowHistogram h;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const int firstRow = MP_SteppedFirstRow(w, y), lastRow = MP_SteppedLastRow(w, y);
        for (int start = 0; start < w.step && start < b.width; ++start)
            for (int x = start; x < b.width; x += w.step) {
                if (x == start)
                    fillWindow(h, b, x, y, firstRow, lastRow);
                else
                    slideWindow(h, b, x - w.step, y, firstRow, lastRow);
                const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
                float o[3];
                MP_OpReadExact(b.source + at, o);
                float g = 1.0f;
                if (Blend) {
                    g = MP_OpGeometryOpacity(x, y, kBlackWhiteGeometryRow, b, p);
                    if (g <= 0.0f) {
                        MP_OpWriteBase(o, b.target + at);
                        continue;
                    }
                }
                const float l = p.lumr * o[0] + p.lumg * o[1] + p.lumb * o[2];
                const float bw = blackOrWhite(h, b.whitePoint, l);
                const float m = MP_CurveLut[MP_OpLutIndexOf(l)];
                float e[3];
                for (int c = 0; c < 3; ++c)
                    e[c] = (1.0f - m) * o[c] + m * bw;
                if (Blend) {
                    MP_OpBlendEffect(o, e, g, b, b.target + at);
                } else {
                    for (int c = 0; c < 3; ++c)
                        b.target[at + c] = MP_OpToSample(e[c]);
                }
            }
    }
}

void MP_calcPixelBlackWhite_Rows(MP_Job job)
{
    blackWhiteRows<false>(job);
}

void MP_calcPixelBlackWhite_RowsBlend(MP_Job job)
{
    blackWhiteRows<true>(job);
}
} // namespace

int MP_calcPixelBlackWhite(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;
    SBlackWhiteBlock b;
    MP_OpReadRadius(b, p);
    int halfWidth[2 * MP_MAX_WINDOW_RADIUS + 1];
    b.window = MP_makeSteppedWindow(p, width, height, b.kernelSize, b.loopStep, halfWidth);
    b.whitePoint = MP_OpSliderFraction(p, 1);

    MP_WorkBlock plane, wrap;
    if (!plane.acquire((size_t)width * (size_t)height))
        return MP_OUTOFMEMORY;
    if (b.window.panorama && (b.window.wrap = MP_FillSteppedWrap(wrap, width, b.window.columnReach)) == nullptr)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kBlackWhiteGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.grey = plane.as<uint8_t>();
    MP_OpReadCombo(b, p, kBlackWhiteComboRow);

    MP_Job job;
    job.params = params;
    job.block = &b;
    if (MP_OpRunOnePass(MP_calcPixelBlackWhite_Lum, job, height).aborted)
        return MP_SUCCESS;
    if (MP_OpRunLutJobs(MP_JobSplineLutRow2, job, MP_OpLutJobCount(false)).aborted)
        return MP_SUCCESS;
    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, *params) ? MP_calcPixelBlackWhite_RowsBlend : MP_calcPixelBlackWhite_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), kBlackWhiteReportEvery);
    return MP_SUCCESS;
}
