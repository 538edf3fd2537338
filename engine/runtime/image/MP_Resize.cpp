// Resampling of a source rectangle to a destination size: row copy, bilinear
// and area average, single-threaded or banded over destination rows, and the
// bilinear crop-and-scale of Grey16 planes. The column positions and weights
// are computed once per call by the driver; band jobs only read them.
#include "engine/runtime/image/MP_Resize.h"

#include "engine/runtime/image/MP_SamplingAxis.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cstring>

using namespace mp_sampling;

namespace
{

struct Region
{
    int W, H, dstStride, srcWidth, srcHeight;
    float x0, y0, x1, y1;
    const uint16_t *source;
    uint16_t *destination;
};

bool usable(const Region &r)
{
    return r.source && r.destination && r.W > 0 && r.H > 0 && r.srcWidth > 0 && r.srcHeight > 0;
}

// Column of the bilinear methods: sample indices (in values, not pixels) and
// the 14-bit weight of the right one.
struct BilinearColumn
{
    int left;
    int right;
    int fx;
};

// Column of the area average: the covered source columns first..last and the
// weights of the two partly covered ones.
struct AreaColumn
{
    int first;
    int last;
    float firstWeight;
    float lastWeight;
};

struct ResizeBlock : KernelJobBlock
{
    Region region{};
    int channels = 3;
    const BilinearColumn *bilinear = nullptr;
    bool ascendingPositiveColumns = false; // see ascendingPositive
    const AreaColumn *area = nullptr;
    bool unitColumns = false; // every column's weights 0 or 1 (unitWeights)
};
ResizeBlock g_resizeBlock;

uint16_t toShortResize(int v)
{
    return (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}

// Destination rows are independent: they are handed out in chunks, so no
// thread idles while the slowest band finishes.
void runChunks(MP_JobWorker worker, const MP_Job &job, int rows)
{
    const int threads = MP_UI_GetThreadCount();
    MP_RunRowChunks(worker, job, rows, MP_RowChunkSize(rows, threads), threads);
}

// --- bilinear -------------------------------------------------------------

MP_WorkBlock bilinearColumns(const Region &r, int channels)
{
    MP_WorkBlock block((size_t)r.W * sizeof(BilinearColumn));
    BilinearColumn *table = block.as<BilinearColumn>();
    if (!table)
        return block;
    const float sx = (r.x1 - r.x0) / (float)r.W;
    for (int i = 0; i < r.W; ++i) {
        const Axis a = clampAxis(sx * (float)i + r.x0, r.srcWidth);
        table[i] = BilinearColumn{a.i0 * channels, a.i1 * channels, a.f};
    }
    return block;
}

// The vertical step of the values [from, from + n) of two source rows, as
// the general form below takes it per destination value.
__attribute__((always_inline)) inline void verticalSpan(const uint16_t *__restrict top, const uint16_t *__restrict bottom, int fy, int n,
                         int32_t *__restrict out)
{
    for (int k = 0; k < n; ++k)
        out[k] = ((int32_t)top[k] * (kOne - fy) + (int32_t)bottom[k] * fy) >> 14;
}

// Destination values of a row chunk whose columns read the source values
// [lo, lo + span): the vertical step once per source value into `vertical`,
// then the horizontal one from there. Used where both weights are
// non-negative: then every vertical result lies in 0..65535 and the
// horizontal sum below 65535 * 16384 < 2^31, so 32-bit sums give the bytes
// of the general form.
template <int Channels>
__attribute__((always_inline)) inline void bilinearChunk(const ResizeBlock &b, const uint16_t *top, const uint16_t *bottom, int fy, int i0, int i1, int lo,
                   int span, int32_t *vertical, uint16_t *out)
{
    verticalSpan(top + lo, bottom + lo, fy, span, vertical);
    for (int i = i0; i < i1; ++i) {
        const BilinearColumn &col = b.bilinear[i];
        const int32_t *l = vertical + (col.left - lo), *r = vertical + (col.right - lo);
        for (int c = 0; c < Channels; ++c)
            out[(size_t)i * Channels + c] = (uint16_t)((l[c] * (kOne - col.fx) + r[c] * col.fx) >> 14);
    }
}

// Vertical step first, then horizontal, in 14-bit fixed point. A source
// rectangle that starts left of or above the image extrapolates (negative
// weight); the result is then limited to the 16-bit range.
template <int Channels> __attribute__((always_inline)) inline void bilinearRows(const ResizeBlock &b, int jBegin, int jEnd)
{
    // Destination columns per chunk of the shared vertical step, and the most
    // source values such a chunk may read (wider spans - strong reductions
    // across - take the general form).
    constexpr int kChunkColumns = 256;
    constexpr int kSpanValues = 4096;
    int32_t vertical[kSpanValues];
    const Region &r = b.region;
    const float sy = (r.y1 - r.y0) / (float)r.H;
    const size_t srcRow = (size_t)r.srcWidth * Channels;
    for (int j = jBegin; j < jEnd; ++j) {
        const Axis ay = clampAxis(sy * (float)j + r.y0, r.srcHeight);
        const uint16_t *top = r.source + (size_t)ay.i0 * srcRow;
        const uint16_t *bottom = r.source + (size_t)ay.i1 * srcRow;
        const int fy = ay.f;
        uint16_t *out = r.destination + (size_t)j * r.dstStride * Channels;
        for (int i0 = 0; i0 < r.W; i0 += kChunkColumns) {
            const int i1 = std::min(r.W, i0 + kChunkColumns);
            if (b.ascendingPositiveColumns && fy >= 0) {
                const int lo = b.bilinear[i0].left;
                const int span = b.bilinear[i1 - 1].right + Channels - lo;
                if (span <= kSpanValues) {
                    bilinearChunk<Channels>(b, top, bottom, fy, i0, i1, lo, span, vertical, out);
                    continue;
                }
            }
            for (int i = i0; i < i1; ++i) {
                const BilinearColumn &col = b.bilinear[i];
                for (int c = 0; c < Channels; ++c) {
                    const int left = ((int)top[col.left + c] * (kOne - fy) + (int)bottom[col.left + c] * fy) >> 14;
                    const int right =
                        ((int)top[col.right + c] * (kOne - fy) + (int)bottom[col.right + c] * fy) >> 14;
                    const int v = (int)(((int64_t)left * (kOne - col.fx) + (int64_t)right * col.fx) >> 14);
                    out[(size_t)i * Channels + c] = toShortResize(v);
                }
            }
        }
    }
}

// Whether the columns' indices never fall (left to right, and right at or
// after left) and no weight is negative: the chunked form's preconditions.
bool ascendingPositive(const BilinearColumn *table, int W)
{
    for (int i = 0; i < W; ++i) {
        if (table[i].fx < 0 || table[i].right < table[i].left)
            return false;
        if (i > 0 && (table[i].left < table[i - 1].left || table[i].right < table[i - 1].right))
            return false;
    }
    return true;
}

#if defined(__x86_64__)
// The RGB rows once more for AVX2 (wider lanes for the vertical step): the
// same integer steps, so the same bytes.
__attribute__((target("avx2"))) void bilinearRowsAvx2(const ResizeBlock &b, int jBegin, int jEnd)
{
    bilinearRows<3>(b, jBegin, jEnd);
}
#endif

void bilinearJob(MP_Job job)
{
    const ResizeBlock &b = job.blockAs<ResizeBlock>();
#if defined(__x86_64__)
    if (b.channels == 3 && MP_UseAvx2()) {
        bilinearRowsAvx2(b, job.y_begin, job.y_end);
        return;
    }
#endif
    if (b.channels == 1)
        bilinearRows<1>(b, job.y_begin, job.y_end);
    else
        bilinearRows<3>(b, job.y_begin, job.y_end);
}

bool runBilinear(const Region &r, int channels, bool banded)
{
    if (!usable(r))
        return true;
    const MP_WorkBlock table = bilinearColumns(r, channels);
    if (!table)
        return false;
    // The single-threaded member keeps its block on the stack: alignment
    // threads resize their own exposures at the same time.
    ResizeBlock local;
    ResizeBlock &block = banded ? g_resizeBlock : local;
    block.region = r;
    block.channels = channels;
    block.bilinear = table.as<BilinearColumn>();
    block.ascendingPositiveColumns = ascendingPositive(block.bilinear, r.W);
    MP_Job job;
    job.block = &block;
    if (banded) {
        runChunks(bilinearJob, job, r.H);
    } else {
        job.y_end = r.H;
        bilinearJob(job);
    }
    block.bilinear = nullptr;
    return true;
}

// --- area average ---------------------------------------------------------

// Source pixels covered by [a, b) on an axis of `size` pixels, with the
// weights of the first and the last (the first rule wins when they
// coincide). A span entirely outside the source - which the plain rule would
// leave empty and divide 0 by 0 - takes the nearest edge pixel alone.
AreaColumn coverage(float a, float b, int size)
{
    a = limitCoordinate(a);
    b = limitCoordinate(b);
    AreaColumn c;
    c.first = std::max((int)a, 0);
    c.last = std::min((int)b, size - 1);
    if (c.first > c.last || c.first > size - 1) {
        c.first = c.last = std::clamp((int)a, 0, size - 1);
        c.firstWeight = c.lastWeight = 1.0f;
        return c;
    }
    c.firstWeight = (float)(c.first + 1) - a;
    c.lastWeight = b - (float)c.last;
    return c;
}

inline float weightAt(const AreaColumn &c, int k)
{
    return k == c.first ? c.firstWeight : (k == c.last ? c.lastWeight : 1.0f);
}

MP_WorkBlock areaColumns(const Region &r)
{
    MP_WorkBlock block((size_t)r.W * sizeof(AreaColumn));
    AreaColumn *table = block.as<AreaColumn>();
    if (!table)
        return block;
    const float sx = (r.x1 - r.x0) / (float)r.W;
    for (int i = 0; i < r.W; ++i)
        table[i] = coverage((float)i * sx + r.x0, (float)(i + 1) * sx + r.x0, r.srcWidth);
    return block;
}

// Whether every weight of a span is 0 or 1 (a whole-numbered ratio from a
// whole-numbered start): then each product of weights is 0 or 1, the double
// sums of the plain rule hold whole numbers exactly, and integer sums over
// the pixels of weight 1 give the same sums and the same means.
inline bool unitWeights(const AreaColumn &c)
{
    return c.firstWeight == 1.0f && (c.last == c.first || c.lastWeight == 0.0f || c.lastWeight == 1.0f);
}

// One past the last pixel of weight 1 of a span of unit weights.
inline int unitEnd(const AreaColumn &c)
{
    return c.last > c.first && c.lastWeight == 0.0f ? c.last : c.last + 1;
}

// A destination row of the area average with unit weights on both axes.
void unitAreaRow(const ResizeBlock &b, const AreaColumn &rows, uint16_t *out)
{
    const Region &r = b.region;
    const size_t srcRow = (size_t)r.srcWidth * 3;
    const int rowEnd = unitEnd(rows);
    for (int i = 0; i < r.W; ++i) {
        const AreaColumn &cols = b.area[i];
        const int colEnd = unitEnd(cols);
        uint64_t s0 = 0, s1 = 0, s2 = 0;
        for (int k = rows.first; k < rowEnd; ++k) {
            const uint16_t *p = r.source + (size_t)k * srcRow + (size_t)cols.first * 3;
            for (int m = cols.first; m < colEnd; ++m, p += 3) {
                s0 += p[0];
                s1 += p[1];
                s2 += p[2];
            }
        }
        const double ws = (double)(rowEnd - rows.first) * (double)(colEnd - cols.first);
        out[(size_t)i * 3] = (uint16_t)std::min((double)s0 / ws, 65535.0);
        out[(size_t)i * 3 + 1] = (uint16_t)std::min((double)s1 / ws, 65535.0);
        out[(size_t)i * 3 + 2] = (uint16_t)std::min((double)s2 / ws, 65535.0);
    }
}

void areaJob(MP_Job job)
{
    const ResizeBlock &b = job.blockAs<ResizeBlock>();
    const Region &r = b.region;
    const float sy = (r.y1 - r.y0) / (float)r.H;
    const size_t srcRow = (size_t)r.srcWidth * 3;
    for (int j = job.y_begin; j < job.y_end; ++j) {
        const AreaColumn rows = coverage((float)j * sy + r.y0, (float)(j + 1) * sy + r.y0, r.srcHeight);
        uint16_t *out = r.destination + (size_t)j * r.dstStride * 3;
        if (b.unitColumns && unitWeights(rows)) {
            unitAreaRow(b, rows, out);
            continue;
        }
        for (int i = 0; i < r.W; ++i) {
            const AreaColumn &cols = b.area[i];
            // Sums in double: over a large area a float sum stops growing
            // (16.7 million pixel-weights), and the mean drifts far off.
            double s0 = 0.0, s1 = 0.0, s2 = 0.0, ws = 0.0;
            for (int k = rows.first; k <= rows.last; ++k) {
                const float wr = weightAt(rows, k);
                const uint16_t *row = r.source + (size_t)k * srcRow;
                // The weights of weightAt in the same order: the first
                // column's, 1 inside (wr * 1 is wr), the last column's where
                // it is another column.
                const uint16_t *p = row + (size_t)cols.first * 3;
                float w = wr * cols.firstWeight;
                s0 += (double)p[0] * w;
                s1 += (double)p[1] * w;
                s2 += (double)p[2] * w;
                ws += w;
                for (int m = cols.first + 1; m < cols.last; ++m) {
                    p = row + (size_t)m * 3;
                    s0 += (double)p[0] * wr;
                    s1 += (double)p[1] * wr;
                    s2 += (double)p[2] * wr;
                    ws += wr;
                }
                if (cols.last > cols.first) {
                    p = row + (size_t)cols.last * 3;
                    w = wr * cols.lastWeight;
                    s0 += (double)p[0] * w;
                    s1 += (double)p[1] * w;
                    s2 += (double)p[2] * w;
                    ws += w;
                }
            }
            out[(size_t)i * 3] = (uint16_t)std::min(s0 / ws, 65535.0);
            out[(size_t)i * 3 + 1] = (uint16_t)std::min(s1 / ws, 65535.0);
            out[(size_t)i * 3 + 2] = (uint16_t)std::min(s2 / ws, 65535.0);
        }
    }
}

bool runArea(const Region &r, bool banded)
{
    if (!usable(r))
        return true;
    const MP_WorkBlock table = areaColumns(r);
    if (!table)
        return false;
    ResizeBlock local; // as in runBilinear
    ResizeBlock &block = banded ? g_resizeBlock : local;
    block.region = r;
    block.channels = 3;
    block.area = table.as<AreaColumn>();
    block.unitColumns = std::all_of(block.area, block.area + r.W, unitWeights);
    MP_Job job;
    job.block = &block;
    if (banded) {
        runChunks(areaJob, job, r.H);
    } else {
        job.y_end = r.H;
        areaJob(job);
    }
    block.area = nullptr;
    return true;
}

// --- method choice --------------------------------------------------------

enum class Method
{
    Copy,
    Bilinear,
    Area
};

Method chooseMethod(const Region &r)
{
    const float w = r.x1 - r.x0, h = r.y1 - r.y0;
    if (w == (float)r.W && h == (float)r.H)
        return Method::Copy;
    if (w / (float)r.W < 2.0f || h / (float)r.H < 2.0f)
        return Method::Bilinear;
    return Method::Area;
}

bool resize(const Region &r, bool banded)
{
    if (!usable(r))
        return true;
    switch (chooseMethod(r)) {
    case Method::Copy:
        MP_ResizeCopy(r.W, r.H, r.dstStride, r.srcWidth, r.srcHeight, r.x0, r.y0, r.x1, r.y1, r.source,
                      r.destination);
        return true;
    case Method::Bilinear: return runBilinear(r, 3, banded);
    case Method::Area: return runArea(r, banded);
    }
    return true;
}

} // namespace

void MP_Resize(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1, float y1,
               const uint16_t *source, uint16_t *destination)
{
    resize(Region{W, H, dstStride, srcWidth, srcHeight, x0, y0, x1, y1, source, destination}, false);
}

bool MP_MT_Resize(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1, float y1,
                  const uint16_t *source, uint16_t *destination)
{
    // The door before the block: a refused call writes neither the running
    // operation's block nor the destination.
    const MP_EngineOperationScope operation(0, "MP_MT_Resize");
    if (operation.Refused())
        return false;
    return resize(Region{W, H, dstStride, srcWidth, srcHeight, x0, y0, x1, y1, source, destination}, true);
}

void MP_ResizeCopy(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1,
                   float y1, const uint16_t *source, uint16_t *destination)
{
    const Region r{W, H, dstStride, srcWidth, srcHeight, x0, y0, x1, y1, source, destination};
    if (!usable(r))
        return;
    const int sx0 = (int)limitCoordinate(x0);
    const int sy0 = (int)limitCoordinate(y0);
    const bool columnsInside = sx0 >= 0 && (int64_t)sx0 + W <= srcWidth;
    for (int j = 0; j < H; ++j) {
        const int sy = (int)std::clamp<int64_t>((int64_t)sy0 + j, 0, srcHeight - 1);
        const uint16_t *from = source + (size_t)sy * srcWidth * 3;
        uint16_t *to = destination + (size_t)j * dstStride * 3;
        if (columnsInside) {
            std::memmove(to, from + (size_t)sx0 * 3, (size_t)W * 6);
            continue;
        }
        for (int i = 0; i < W; ++i) {
            const int sx = (int)std::clamp<int64_t>((int64_t)sx0 + i, 0, srcWidth - 1);
            std::memcpy(to + (size_t)i * 3, from + (size_t)sx * 3, 6);
        }
    }
}

void MP_ResizeBilinear(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1,
                       float y1, const uint16_t *source, uint16_t *destination)
{
    runBilinear(Region{W, H, dstStride, srcWidth, srcHeight, x0, y0, x1, y1, source, destination}, 3, false);
}

bool MP_MT_ResizeBilinear(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1,
                          float y1, const uint16_t *source, uint16_t *destination)
{
    const MP_EngineOperationScope operation(0, "MP_MT_ResizeBilinear");
    if (operation.Refused())
        return false;
    return runBilinear(Region{W, H, dstStride, srcWidth, srcHeight, x0, y0, x1, y1, source, destination}, 3, true);
}

void MP_ResizeArea(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1,
                   float y1, const uint16_t *source, uint16_t *destination)
{
    runArea(Region{W, H, dstStride, srcWidth, srcHeight, x0, y0, x1, y1, source, destination}, false);
}

bool MP_MT_ResizeArea(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1,
                      float y1, const uint16_t *source, uint16_t *destination)
{
    const MP_EngineOperationScope operation(0, "MP_MT_ResizeArea");
    if (operation.Refused())
        return false;
    return runArea(Region{W, H, dstStride, srcWidth, srcHeight, x0, y0, x1, y1, source, destination}, true);
}

bool MP_MT_CropScale(int W, int H, int dstStride, int srcWidth, int srcHeight, float x0, float y0, float x1,
                     float y1, const uint16_t *source, uint16_t *destination)
{
    const MP_EngineOperationScope operation(0, "MP_MT_CropScale");
    if (operation.Refused())
        return false;
    return runBilinear(Region{W, H, dstStride, srcWidth, srcHeight, x0, y0, x1, y1, source, destination}, 1, true);
}

bool FitImageSizeToBox(int &width, int &height, int imageWidth, int imageHeight)
{
    const bool requested = width > 0 || height > 0;
    if (width > 0 && height > 0 && width <= imageWidth && height <= imageHeight) {
        // Exact integer arithmetic: a floating-point ratio can land a hair
        // below a whole number and cut a pixel off.
        const int64_t boxWidth = width;
        const int64_t boxHeight = height;
        if (boxWidth * imageHeight >= imageWidth * boxHeight)
            width = static_cast<int>(boxHeight * imageWidth / imageHeight);
        else
            height = static_cast<int>(boxWidth * imageHeight / imageWidth);
    } else {
        width = imageWidth;
        height = imageHeight;
    }
    return requested;
}
