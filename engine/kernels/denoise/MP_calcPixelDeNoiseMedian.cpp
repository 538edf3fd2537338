// Median denoise: every channel moves towards the median of that channel over
// the 3 x 3 window by the share n, and the mask curve (at the pixel's
// luminance) decides how much of that reaches the pixel. With n = 1 and the
// curve at 1 it is the plain 3 x 3 median the hot-pixel removal relies on.
// Rows: 0 share n, 1 mask curve, 2 layer method and opacity, 3 geometry sets.
#include "engine/kernels/denoise/DenoiseKernels.h"

#include "engine/kernels/denoise/DenoiseFrame.h"
#include "engine/kernels/denoise/DenoiseWindow.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace
{
constexpr int kDeNoiseMedianGeometryRow = MP_DENOISE_MEDIAN_GEOMETRY_ROW;
constexpr int kDeNoiseMedianLayerRow = 2;
constexpr int kDeNoiseMedianCurveRow = MP_DENOISE_MEDIAN_CURVE_ROW;
constexpr float kDeNoiseMedianUnit = 1.0f / 65535.0f;
// Pixels per chunk of a row; the sorted column triples of one chunk live in
// fixed arrays on the job's stack.
constexpr int kDeNoiseMedianChunk = 256;

// A chunk's window medians, worked out on the row's interleaved values (three
// per pixel) so that every step is one loop over plain arrays of 16-bit
// values: first each column's three window rows sorted (low, middle, high;
// value slot v stands for the value v - 3 of the chunk, the outer slots for
// the clamped or wrapped neighbour columns), then per value the median of the
// nine: the largest of the column minima, the median of the column medians
// and the smallest of the column maxima hold it between them.
//
// Rows go in pairs: the windows of rows y and y + 1 share the source rows y
// and y + 1, so that pair is ordered once (its minimum and maximum) and each
// output row adds only its own outer row to it. Minimum, median and maximum
// of three values do not depend on their order, so the pair gives the bytes
// of sorting each window's rows on their own.
struct ChunkMedians
{
    uint16_t lo[2][3 * (kDeNoiseMedianChunk + 2)];
    uint16_t mid[2][3 * (kDeNoiseMedianChunk + 2)];
    uint16_t hi[2][3 * (kDeNoiseMedianChunk + 2)];
    uint16_t median[2][3 * kDeNoiseMedianChunk];
};

// The window rows of an output row pair: the row above the pair, the pair's
// two rows and the row below (edges clamped). A single row (the pair's second
// row beyond the job) uses slots 0..2 only.
struct SMedianRows
{
    const uint16_t *r[4];
};

// Sorts the window columns' values [from, from + n) into the slots [to, to + n)
// of output row 0 (rows r[0..2]) and, for a pair, of output row 1 (rows
// r[1..3]).
template <bool Pair>
__attribute__((always_inline)) inline void sortValues(const SMedianRows &rows, int from, int to, int n, ChunkMedians &t)
{
    const uint16_t *__restrict a = rows.r[0] + from;
    const uint16_t *__restrict b = rows.r[1] + from;
    const uint16_t *__restrict c = rows.r[2] + from;
    const uint16_t *__restrict d = rows.r[Pair ? 3 : 2] + from;
    uint16_t *__restrict lo0 = t.lo[0] + to;
    uint16_t *__restrict mid0 = t.mid[0] + to;
    uint16_t *__restrict hi0 = t.hi[0] + to;
    uint16_t *__restrict lo1 = t.lo[1] + to;
    uint16_t *__restrict mid1 = t.mid[1] + to;
    uint16_t *__restrict hi1 = t.hi[1] + to;
    for (int i = 0; i < n; ++i) {
        const uint16_t low = std::min(b[i], c[i]), high = std::max(b[i], c[i]);
        lo0[i] = std::min(a[i], low);
        mid0[i] = std::max(low, std::min(high, a[i]));
        hi0[i] = std::max(a[i], high);
        if (Pair) {
            lo1[i] = std::min(d[i], low);
            mid1[i] = std::max(low, std::min(high, d[i]));
            hi1[i] = std::max(d[i], high);
        }
    }
}

__attribute__((always_inline)) inline void mediansOfNine(const ChunkMedians &t, int row, int count,
                                                         uint16_t *__restrict median)
{
    const uint16_t *__restrict lo = t.lo[row];
    const uint16_t *__restrict mid = t.mid[row];
    const uint16_t *__restrict hi = t.hi[row];
    for (int v = 0; v < 3 * count; ++v)
        median[v] = MP_DenoiseMed3(MP_DenoiseMax3(lo[v], lo[v + 3], lo[v + 6]),
                                   MP_DenoiseMed3(mid[v], mid[v + 3], mid[v + 6]),
                                   MP_DenoiseMin3(hi[v], hi[v + 3], hi[v + 6]));
}

// The medians of one chunk of output row 0 and, for a pair, of row 1, into
// `out[0]` and `out[1]` (the chunk's own median slots or straight into the
// destination rows).
template <bool Pair>
__attribute__((always_inline)) inline void chunkMedians(const SMedianRows &rows, int width, int x0, int count,
                                                        bool panorama, ChunkMedians &t, uint16_t *const out[2])
{
    sortValues<Pair>(rows, 3 * MP_OpWindowColumn(x0 - 1, width, panorama), 0, 3, t);
    sortValues<Pair>(rows, 3 * x0, 3, 3 * count, t);
    sortValues<Pair>(rows, 3 * MP_OpWindowColumn(x0 + count, width, panorama), 3 * (count + 1), 3, t);
    mediansOfNine(t, 0, count, out[0]);
    if (Pair)
        mediansOfNine(t, 1, count, out[1]);
}

#if defined(__x86_64__)
// chunkMedians with AVX-512 BW, 32 values per step, all in registers: each
// step loads the window rows at the value and at its left and right
// neighbours (three values away) straight from the rows, sorts the three
// column triples of each output row and takes the median of nine as above.
// The two pixels whose outer column is clamped or wrapped (the row's first
// and last) go one by one. The median of nine values is one value however
// it is found, so these are the bytes of chunkMedians.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
struct SColumnTriples
{
    __m512i lo, mid, hi;
};

__attribute__((always_inline, target("avx2,avx512f,avx512bw"))) inline __m512i medianOf3Wide(__m512i a, __m512i b,
                                                                                              __m512i c)
{
    return _mm512_max_epu16(_mm512_min_epu16(a, b), _mm512_min_epu16(_mm512_max_epu16(a, b), c));
}

// The sorted column of the pair's shared rows (low, high) with the outer row.
__attribute__((always_inline, target("avx2,avx512f,avx512bw"))) inline SColumnTriples
columnTriples(__m512i low, __m512i high, __m512i outer)
{
    return {_mm512_min_epu16(outer, low), _mm512_max_epu16(low, _mm512_min_epu16(high, outer)),
            _mm512_max_epu16(outer, high)};
}

__attribute__((always_inline, target("avx2,avx512f,avx512bw"))) inline __m512i
medianOfColumns(const SColumnTriples &l, const SColumnTriples &m, const SColumnTriples &r)
{
    const __m512i lo = _mm512_max_epu16(_mm512_max_epu16(l.lo, m.lo), r.lo);
    const __m512i hi = _mm512_min_epu16(_mm512_min_epu16(l.hi, m.hi), r.hi);
    return medianOf3Wide(lo, medianOf3Wide(l.mid, m.mid, r.mid), hi);
}

// One pixel x of the chunk starting at x0, its window columns through
// MP_OpWindowColumn.
template <bool Pair>
void edgeMedians(const SMedianRows &rows, int width, int x, int x0, bool panorama, uint16_t *const out[2])
{
    const int cols[3] = {MP_OpWindowColumn(x - 1, width, panorama), x, MP_OpWindowColumn(x + 1, width, panorama)};
    for (int o = 0; o < (Pair ? 2 : 1); ++o)
        for (int ch = 0; ch < 3; ++ch) {
            uint16_t v[9];
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k)
                    v[3 * r + k] = rows.r[o + r][3 * cols[k] + ch];
            out[o][3 * (x - x0) + ch] = MP_DenoiseMedian9(v);
        }
}

// The window rows' values at `at` (all 32, or those of `lanes`).
template <bool Masked>
__attribute__((always_inline, target("avx2,avx512f,avx512bw"))) inline __m512i loadWide(const uint16_t *p,
                                                                                       __mmask32 lanes)
{
    return Masked ? _mm512_maskz_loadu_epi16(lanes, p) : _mm512_loadu_si512(p);
}

// One step of 32 values from value v on. The column triples are separate
// values, not arrays indexed in a loop, which GCC would keep on the stack.
template <bool Pair, bool Masked>
__attribute__((always_inline, target("avx2,avx512f,avx512bw"))) inline void
stepWide(const SMedianRows &rows, int v, __mmask32 lanes, uint16_t *out0, uint16_t *out1)
{
    const uint16_t *a = rows.r[0] + v, *b = rows.r[1] + v, *c = rows.r[2] + v, *d = rows.r[Pair ? 3 : 2] + v;
    const __m512i bl = loadWide<Masked>(b - 3, lanes), cl = loadWide<Masked>(c - 3, lanes);
    const __m512i bm = loadWide<Masked>(b, lanes), cm = loadWide<Masked>(c, lanes);
    const __m512i br = loadWide<Masked>(b + 3, lanes), cr = loadWide<Masked>(c + 3, lanes);
    const __m512i lowL = _mm512_min_epu16(bl, cl), highL = _mm512_max_epu16(bl, cl);
    const __m512i lowM = _mm512_min_epu16(bm, cm), highM = _mm512_max_epu16(bm, cm);
    const __m512i lowR = _mm512_min_epu16(br, cr), highR = _mm512_max_epu16(br, cr);
    const __m512i top = medianOfColumns(columnTriples(lowL, highL, loadWide<Masked>(a - 3, lanes)),
                                        columnTriples(lowM, highM, loadWide<Masked>(a, lanes)),
                                        columnTriples(lowR, highR, loadWide<Masked>(a + 3, lanes)));
    if (Masked)
        _mm512_mask_storeu_epi16(out0 + v, lanes, top);
    else
        _mm512_storeu_si512(out0 + v, top);
    if (!Pair)
        return;
    const __m512i bottom = medianOfColumns(columnTriples(lowL, highL, loadWide<Masked>(d - 3, lanes)),
                                           columnTriples(lowM, highM, loadWide<Masked>(d, lanes)),
                                           columnTriples(lowR, highR, loadWide<Masked>(d + 3, lanes)));
    if (Masked)
        _mm512_mask_storeu_epi16(out1 + v, lanes, bottom);
    else
        _mm512_storeu_si512(out1 + v, bottom);
}

template <bool Pair>
__attribute__((target("avx2,avx512f,avx512bw"))) void chunkMediansWide(const SMedianRows &rows, int width, int x0,
                                                                       int count, bool panorama,
                                                                       uint16_t *const out[2])
{
    const int first = std::max(x0, 1), end = std::min(x0 + count, width - 1);
    if (x0 < first)
        edgeMedians<Pair>(rows, width, x0, x0, panorama, out);
    if (x0 + count > end && x0 + count - 1 >= first)
        edgeMedians<Pair>(rows, width, x0 + count - 1, x0, panorama, out);
    uint16_t *out0 = out[0] - 3 * x0, *out1 = out[1] - 3 * x0;
    int v = 3 * first;
    for (; v + 32 <= 3 * end; v += 32)
        stepWide<Pair, false>(rows, v, ~0u, out0, out1);
    // The last step of a chunk may be short: its loads and stores masked.
    if (v < 3 * end)
        stepWide<Pair, true>(rows, v, (1u << (3 * end - v)) - 1u, out0, out1);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// The same steps with AVX2, 16 values per step. AVX2 has no masked 16-bit
// loads, so a chunk's last pixels that do not fill a step go one by one.
struct SColumnTriples16
{
    __m256i lo, mid, hi;
};

__attribute__((always_inline, target("avx2"))) inline __m256i medianOf3Avx2(__m256i a, __m256i b, __m256i c)
{
    return _mm256_max_epu16(_mm256_min_epu16(a, b), _mm256_min_epu16(_mm256_max_epu16(a, b), c));
}

__attribute__((always_inline, target("avx2"))) inline __m256i loadAvx2(const uint16_t *p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
}

__attribute__((always_inline, target("avx2"))) inline SColumnTriples16 columnTriplesAvx2(__m256i low, __m256i high,
                                                                                        const uint16_t *outer)
{
    const __m256i o = loadAvx2(outer);
    return {_mm256_min_epu16(o, low), _mm256_max_epu16(low, _mm256_min_epu16(high, o)), _mm256_max_epu16(o, high)};
}

__attribute__((always_inline, target("avx2"))) inline void storeMedianOfColumnsAvx2(const SColumnTriples16 &l,
                                                                                   const SColumnTriples16 &m,
                                                                                   const SColumnTriples16 &r,
                                                                                   uint16_t *to)
{
    const __m256i lo = _mm256_max_epu16(_mm256_max_epu16(l.lo, m.lo), r.lo);
    const __m256i hi = _mm256_min_epu16(_mm256_min_epu16(l.hi, m.hi), r.hi);
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(to), medianOf3Avx2(lo, medianOf3Avx2(l.mid, m.mid, r.mid), hi));
}

template <bool Pair>
__attribute__((always_inline, target("avx2"))) inline void stepAvx2(const SMedianRows &rows, int v, uint16_t *out0,
                                                                    uint16_t *out1)
{
    const uint16_t *a = rows.r[0] + v, *b = rows.r[1] + v, *c = rows.r[2] + v, *d = rows.r[Pair ? 3 : 2] + v;
    const __m256i bl = loadAvx2(b - 3), cl = loadAvx2(c - 3), bm = loadAvx2(b), cm = loadAvx2(c);
    const __m256i br = loadAvx2(b + 3), cr = loadAvx2(c + 3);
    const __m256i lowL = _mm256_min_epu16(bl, cl), highL = _mm256_max_epu16(bl, cl);
    const __m256i lowM = _mm256_min_epu16(bm, cm), highM = _mm256_max_epu16(bm, cm);
    const __m256i lowR = _mm256_min_epu16(br, cr), highR = _mm256_max_epu16(br, cr);
    storeMedianOfColumnsAvx2(columnTriplesAvx2(lowL, highL, a - 3), columnTriplesAvx2(lowM, highM, a),
                             columnTriplesAvx2(lowR, highR, a + 3), out0 + v);
    if (Pair)
        storeMedianOfColumnsAvx2(columnTriplesAvx2(lowL, highL, d - 3), columnTriplesAvx2(lowM, highM, d),
                                 columnTriplesAvx2(lowR, highR, d + 3), out1 + v);
}

template <bool Pair>
__attribute__((target("avx2"))) void chunkMediansAvx2(const SMedianRows &rows, int width, int x0, int count,
                                                      bool panorama, uint16_t *const out[2])
{
    const int first = std::max(x0, 1), end = std::min(x0 + count, width - 1);
    if (x0 < first)
        edgeMedians<Pair>(rows, width, x0, x0, panorama, out);
    if (x0 + count > end && x0 + count - 1 >= first)
        edgeMedians<Pair>(rows, width, x0 + count - 1, x0, panorama, out);
    uint16_t *out0 = out[0] - 3 * x0, *out1 = out[1] - 3 * x0;
    int v = 3 * first;
    for (; v + 16 <= 3 * end; v += 16)
        stepAvx2<Pair>(rows, v, out0, out1);
    // From the pixel the unfinished values belong to; a value written twice
    // is the same median twice.
    for (int x = v / 3; x < end && v < 3 * end; ++x)
        edgeMedians<Pair>(rows, width, x, x0, panorama, out);
}
#endif

// The curve index of the plain workers: the 16-bit luminance truncated, taken
// modulo 65536; weights outside the data model (negative, NaN) read entry 0.
inline int plainLevel(const MP_Params &p, const float *c)
{
    const float l = (c[1] * p.lumg + c[0] * p.lumr) + c[2] * p.lumb;
    return l > 0.0f && l < 2147483520.0f ? (int)l & 0xffff : 0;
}

inline float maskOf(int level)
{
    const float m = MP_CurveLut[level];
    return m < 1.0f ? m : 1.0f; // at or above 1: the mixed value alone
}

// The plain worker, in 16-bit units: per value, mixed = median n + (1 - n) c,
// then m mixed + (1 - m) c where the curve m at the pixel is below 1. For n
// and the curve in 0..1 the result stays in range; a record outside the data
// model is clamped rather than wrapped.
__attribute__((always_inline)) inline void plainChunk(const MP_Params &p, float n, const uint16_t *in, const uint16_t *medians, int count, uint16_t *out)
{
    float mask[3 * kDeNoiseMedianChunk];
    for (int i = 0; i < count; ++i) {
        const float c[3] = {(float)in[3 * i], (float)in[3 * i + 1], (float)in[3 * i + 2]};
        mask[3 * i] = mask[3 * i + 1] = mask[3 * i + 2] = maskOf(plainLevel(p, c));
    }
    const uint16_t *__restrict median = medians;
    const uint16_t *__restrict src = in;
    uint16_t *__restrict dst = out;
    for (int v = 0; v < 3 * count; ++v) {
        const float c = (float)src[v];
        const float m = mask[v];
        const float mixed = (float)median[v] * n + (1.0f - n) * c;
        // m is at most 1, and at 1 this is `mixed` exactly: no select needed.
        // The operand order of the clamps sends NaN to 0.
        const float r = std::min(65535.0f, std::max(0.0f, m * mixed + (1.0f - m) * c));
        dst[v] = (uint16_t)(int)r;
    }
}

// The mix of one chunk of output row y, whose medians are in `median`.
template <bool Blend>
__attribute__((always_inline)) inline void mixChunk(const DenoiseJobBlock &b, const MP_Params &p, int y, int x0,
                                                    int count, const uint16_t *in, const uint16_t *median,
                                                    uint16_t *out)
{
    const float n = b.noiseFactor;
    if (!Blend) {
        plainChunk(p, n, in + 3 * x0, median, count, out + 3 * x0);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const int x = x0 + i;
        const uint16_t *c16 = in + 3 * x;
        uint16_t *o = out + 3 * x;
        const float c[3] = {c16[0] * kDeNoiseMedianUnit, c16[1] * kDeNoiseMedianUnit, c16[2] * kDeNoiseMedianUnit};
        const float g = MP_OpGeometryOpacity(x, y, kDeNoiseMedianGeometryRow, b, p);
        if (g <= 0.0f) {
            MP_OpWriteBase(c, o); // outside every set: the source, through the float round trip
            continue;
        }
        const float lum = (c[1] * p.lumg + c[0] * p.lumr) + c[2] * p.lumb;
        const float m = maskOf(MP_OpLutIndexOf(lum));
        float f[3];
        for (int ch = 0; ch < 3; ++ch) {
            const float mixed = (float)median[3 * i + ch] * n * kDeNoiseMedianUnit + (1.0f - n) * c[ch];
            f[ch] = m < 1.0f ? m * mixed + (1.0f - m) * c[ch] : mixed;
        }
        MP_OpBlendEffect(c, f, g, b, o);
    }
}

// Output rows y and, for a pair, y + 1, chunk by chunk, into `target[0]`
// and `target[1]`.
// The medians of a chunk: in AVX-512 (Wide 2) or AVX2 (Wide 1) registers,
// or through the chunk's sorted columns (0).
template <bool Pair, int Wide>
__attribute__((always_inline)) inline void anyChunkMedians(const SMedianRows &rows, int width, int x0, int count,
                                                           bool panorama, ChunkMedians &t, uint16_t *const out[2])
{
#if defined(__x86_64__)
    if (Wide == 2) {
        chunkMediansWide<Pair>(rows, width, x0, count, panorama, out);
        return;
    }
    if (Wide == 1) {
        chunkMediansAvx2<Pair>(rows, width, x0, count, panorama, out);
        return;
    }
#endif
    chunkMedians<Pair>(rows, width, x0, count, panorama, t, out);
}

template <bool Blend, bool Pair, int Wide = 0>
__attribute__((always_inline)) inline void rowPairDeNoiseMedian(const DenoiseJobBlock &b, const MP_Params &p, int y,
                                                                ChunkMedians &t, uint16_t *const target[2])
{
    const size_t stride = (size_t)b.width * 3;
    const auto row = [&](int r) { return b.source + (size_t)std::clamp(r, 0, b.height - 1) * stride; };
    const SMedianRows rows = {{row(y - 1), row(y), row(y + 1), row(y + 2)}};
    for (int x0 = 0; x0 < b.width; x0 += kDeNoiseMedianChunk) {
        const int count = std::min(kDeNoiseMedianChunk, b.width - x0);
        if (!Blend && b.windowOnly) {
            // The result is the median itself: straight into the target rows.
            uint16_t *const out[2] = {target[0] + 3 * x0, target[1] + 3 * x0};
            anyChunkMedians<Pair, Wide>(rows, b.width, x0, count, b.panorama, t, out);
            continue;
        }
        uint16_t *const medians[2] = {t.median[0], t.median[1]};
        anyChunkMedians<Pair, Wide>(rows, b.width, x0, count, b.panorama, t, medians);
        mixChunk<Blend>(b, p, y, x0, count, rows.r[1], t.median[0], target[0]);
        if (Pair)
            mixChunk<Blend>(b, p, y + 1, x0, count, rows.r[2], t.median[1], target[1]);
    }
}

// In place (the block's row ring set): result row y of the job's band goes
// from the ring to the destination once no window of the band reads input
// row y any more; the band's first and last rows, whose input rows the
// neighbouring bands' windows read, go to the held rows instead.
__attribute__((always_inline)) inline void flushDeNoiseMedianRow(const DenoiseJobBlock &b, const MP_Job &job,
                                                                 const uint16_t *ring, int y)
{
    const size_t stride = (size_t)b.width * 3;
    uint16_t *to = b.target + (size_t)y * stride;
    if (y == job.y_begin || y == job.y_end - 1) {
        to = b.heldRows + (size_t)y * stride;
        b.heldMarks[y] = 1;
    }
    std::memcpy(to, ring + (size_t)(y % 3) * stride, stride * sizeof(uint16_t));
}

template <bool Blend, int Wide = 0> __attribute__((always_inline)) inline void rowsDeNoiseMedian(MP_Job job)
{
    const DenoiseJobBlock &b = job.blockAs<DenoiseJobBlock>();
    const MP_Params &p = *job.params;
    const size_t stride = (size_t)b.width * 3;
    ChunkMedians t;
    int y = job.y_begin;
    if (!b.rowRing) {
        for (; y + 1 < job.y_end; y += 2) {
            uint16_t *const target[2] = {b.target + (size_t)y * stride, b.target + (size_t)(y + 1) * stride};
            rowPairDeNoiseMedian<Blend, true, Wide>(b, p, y, t, target);
        }
        if (y < job.y_end) {
            uint16_t *const target[2] = {b.target + (size_t)y * stride, b.target + (size_t)y * stride};
            rowPairDeNoiseMedian<Blend, false, Wide>(b, p, y, t, target);
        }
        return;
    }
    // A pair (y, y + 1) reads input rows y - 1 .. y + 2: after it, rows y - 1
    // and y are done with, y + 1 waits for the next pair.
    uint16_t *ring = b.rowRing + (size_t)job.band * 3 * stride;
    const auto slot = [&](int r) { return ring + (size_t)(r % 3) * stride; };
    for (; y + 1 < job.y_end; y += 2) {
        uint16_t *const target[2] = {slot(y), slot(y + 1)};
        rowPairDeNoiseMedian<Blend, true, Wide>(b, p, y, t, target);
        if (y > job.y_begin)
            flushDeNoiseMedianRow(b, job, ring, y - 1);
        flushDeNoiseMedianRow(b, job, ring, y);
    }
    if (y < job.y_end) {
        uint16_t *const target[2] = {slot(y), slot(y)};
        rowPairDeNoiseMedian<Blend, false, Wide>(b, p, y, t, target);
        if (y > job.y_begin)
            flushDeNoiseMedianRow(b, job, ring, y - 1);
        flushDeNoiseMedianRow(b, job, ring, y);
    } else if (job.y_end > job.y_begin) {
        flushDeNoiseMedianRow(b, job, ring, job.y_end - 1);
    }
}

void MP_calcPixelDeNoiseMedian_Lut(MP_Job job)
{
    const float *s = job.params->p[kDeNoiseMedianCurveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
}

// The panorama variants differ only in how the window's outer columns are
// found (MP_OpWindowColumn wraps them); the frame's block carries the mode.
#if defined(__x86_64__)
// The plain rows once more for AVX2, whose 16-bit unsigned minimum and
// maximum the baseline lacks (it builds them from other steps): the medians
// in registers (chunkMediansAvx2) and the same float mix, so the same bytes.
__attribute__((target("avx2"))) void plainRowsAvx2(MP_Job job)
{
    rowsDeNoiseMedian<false, 1>(job);
}

// And with the AVX-512 BW medians (chunkMediansWide); the mix as above.
__attribute__((target("avx2,avx512f,avx512bw"))) void plainRowsAvx512(MP_Job job)
{
    rowsDeNoiseMedian<false, 2>(job);
}
#endif

void plainRows(MP_Job job)
{
#if defined(__x86_64__)
    if (MP_UseAvx512()) {
        plainRowsAvx512(job);
        return;
    }
    if (MP_UseAvx2()) {
        plainRowsAvx2(job);
        return;
    }
#endif
    rowsDeNoiseMedian<false>(job);
}

void MP_calcPixelDeNoiseMedian_Rows(MP_Job job)
{
    plainRows(job);
}
void MP_calcPixelDeNoiseMedian_RowsPano(MP_Job job)
{
    plainRows(job);
}
void MP_calcPixelDeNoiseMedian_RowsBlend(MP_Job job)
{
    rowsDeNoiseMedian<true>(job);
}
void MP_calcPixelDeNoiseMedian_RowsBlendPano(MP_Job job)
{
    rowsDeNoiseMedian<true>(job);
}

void plainWorkerDeNoiseMedian(MP_Job job)
{
    if (job.blockAs<DenoiseJobBlock>().panorama)
        MP_calcPixelDeNoiseMedian_RowsPano(job);
    else
        MP_calcPixelDeNoiseMedian_Rows(job);
}
void blendWorkerDeNoiseMedian(MP_Job job)
{
    if (job.blockAs<DenoiseJobBlock>().panorama)
        MP_calcPixelDeNoiseMedian_RowsBlendPano(job);
    else
        MP_calcPixelDeNoiseMedian_RowsBlend(job);
}
void fillSlotsDeNoiseMedian(DenoiseJobBlock &b, const MP_Params &p)
{
    b.noiseFactor = p.p[0][0];
}

// At share 1 with the mask curve nowhere below 1 the plain worker's mix is
// m = 1, mixed = median 1 + 0 c: the median itself, to the bit (c is a finite
// 16-bit value, so 0 c is 0). Then the rows skip the luminance, the curve and
// the float mix. A curve entry that is NaN also reads as 1 (maskOf).
void afterTables(DenoiseJobBlock &b)
{
    if (b.noiseFactor != 1.0f)
        return;
    for (int i = 0; i < MP_LUT_SIZE; ++i)
        if (MP_CurveLut[i] < 1.0f)
            return;
    b.windowOnly = true;
}

const SDenoiseKernel kMedian = {
    kDeNoiseMedianGeometryRow, kDeNoiseMedianLayerRow, MP_calcPixelDeNoiseMedian_Lut, DenoiseLutJobs::AtMostSixteen, plainWorkerDeNoiseMedian, blendWorkerDeNoiseMedian,
    8,            fillSlotsDeNoiseMedian, afterTables, true,
};
} // namespace

int MP_calcPixelDeNoiseMedian(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    return MP_runDenoiseKernel(kMedian, width, height, source, destination, params);
}
