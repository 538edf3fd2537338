// Running box sums over rows and columns for every pixel kind of the box
// blurs. Cost per sample is one add, one normalisation and one subtract,
// whatever the radius; the vertical half keeps one running sum per column and
// channel and walks whole row segments, so its inner loops are plain element
// loops. RGB16 rows with 32-bit sums take prefix sums instead
// (MP_BoxBlurRowSums.cpp).
#include "engine/runtime/blur/MP_BoxBlurPasses.h"

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <climits>
#include <type_traits>
#include <utility>

namespace
{

// ---------------------------------------------------------------------------
// Normalisation of a window sum of 2r + 1 samples.

// 16-bit fixed point: the sum drops 8 bits before the multiply so that
// k * (S >> 8) stays below 2^25 for every radius.
struct ScaleGrey16Unsigned
{
    uint32_t k;
    explicit ScaleGrey16Unsigned(int r) : k((uint32_t)(65536LL / (2LL * r + 1))) {}
    template <class Acc> uint16_t operator()(Acc s) const { return (uint16_t)((k * (uint32_t)(s >> 8)) >> 8); }
};

// Same with arithmetic shifts for signed samples (floors towards minus infinity).
struct ScaleGrey16Signed
{
    int32_t k;
    explicit ScaleGrey16Signed(int r) : k((int32_t)(65536LL / (2LL * r + 1))) {}
    template <class Acc> int16_t operator()(Acc s) const { return (int16_t)((k * (int32_t)(s >> 8)) >> 8); }
};

struct MeanFloat
{
    float f;
    explicit MeanFloat(int r) : f(1.0f / (float)(2 * r + 1)) {}
    float operator()(float s) const { return s * f; }
};

struct MeanFloatNonNegative
{
    float f;
    explicit MeanFloatNonNegative(int r) : f(1.0f / (float)(2 * r + 1)) {}
    float operator()(float s) const
    {
        const float v = s * f;
        return v < 0.0f ? 0.0f : v;
    }
};

// The float RGB blur keeps raw sums after the horizontal half and divides by
// the window twice at the end of the vertical half.
struct RawSum
{
    explicit RawSum(int) {}
    float operator()(float s) const { return s; }
};

struct MeanFloatSquared
{
    float g;
    explicit MeanFloatSquared(int r) : g((1.0f / (float)(2 * r + 1)) / (float)(2 * r + 1)) {}
    float operator()(float s) const { return s * g; }
};

// ---------------------------------------------------------------------------
// Pixel kinds: sample type, channel layout, normalisation per half and the
// widest window whose sum still fits a 32-bit accumulator.

template <MP_BoxKind K> struct Kind;

template <> struct Kind<MP_BoxKind::RGB16>
{
    using Sample = uint16_t;
    using Acc32 = uint32_t;
    using Acc64 = uint64_t;
    using H = MP_BoxScaleRGB16;
    using V = MP_BoxScaleRGB16;
    static constexpr int stride = 3, mask = 7;
    static constexpr int64_t maxWindow32 = 65537; // 65537 * 65535 = 2^32 - 1
};

template <> struct Kind<MP_BoxKind::Fixed16>
{
    using Sample = uint16_t;
    using Acc32 = uint32_t;
    using Acc64 = uint64_t;
    using H = ScaleGrey16Unsigned;
    using V = ScaleGrey16Unsigned;
    static constexpr int stride = 3, mask = 5; // channels 1 and 3
    static constexpr int64_t maxWindow32 = 65537;
};

template <> struct Kind<MP_BoxKind::Grey16Unsigned>
{
    using Sample = uint16_t;
    using Acc32 = uint32_t;
    using Acc64 = uint64_t;
    using H = ScaleGrey16Unsigned;
    using V = ScaleGrey16Unsigned;
    static constexpr int stride = 1, mask = 1;
    static constexpr int64_t maxWindow32 = 65537;
};

template <> struct Kind<MP_BoxKind::Grey16Signed>
{
    using Sample = int16_t;
    using Acc32 = int32_t;
    using Acc64 = int64_t;
    using H = ScaleGrey16Signed;
    using V = ScaleGrey16Signed;
    static constexpr int stride = 1, mask = 1;
    static constexpr int64_t maxWindow32 = 65535; // 65535 * 32768 < 2^31
};

template <> struct Kind<MP_BoxKind::FloatPlane>
{
    using Sample = float;
    using Acc32 = float;
    using Acc64 = float;
    using H = MeanFloat;
    using V = MeanFloatNonNegative;
    static constexpr int stride = 1, mask = 1;
    static constexpr int64_t maxWindow32 = INT64_MAX;
};

template <> struct Kind<MP_BoxKind::FloatRGB>
{
    using Sample = float;
    using Acc32 = float;
    using Acc64 = float;
    using H = RawSum;
    using V = MeanFloatSquared;
    static constexpr int stride = 3, mask = 7;
    static constexpr int64_t maxWindow32 = INT64_MAX;
};

constexpr bool hasChannel(int mask, int c) { return ((mask >> c) & 1) != 0; }

// Calls f(std::integral_constant<int, i>) for every i < N whose bit is set in
// Mask (blurred channels, rows of a group), unrolled at compile time so the
// running sums live in registers.
template <int N, int Mask, class F> __attribute__((always_inline)) inline void forEach(F &&f)
{
    [&]<int... I>(std::integer_sequence<int, I...>) __attribute__((always_inline)) {
        ((hasChannel(Mask, I) ? f(std::integral_constant<int, I>{}) : void()), ...);
    }(std::make_integer_sequence<int, N>{});
}

// ---------------------------------------------------------------------------
// Horizontal half, clamped edges. Window x - r .. x + r; indices outside the
// row take the edge pixel. S starts as r copies of pixel 0 plus pixels
// 0 .. r - 1; each step adds the entering pixel, writes, removes the leaving
// one (that order matters for float sums).

// G rows side by side (rows in, in + rowLen, ...): a single channel's running
// sum is one long chain of dependent additions, and several rows in one loop
// give the processor independent chains to overlap.
template <int G, int Stride, int Mask, class Acc, class In, class Out, class Norm>
void rowsClamp(const In *__restrict in, Out *__restrict out, size_t rowLen, int n, int r, const Norm &norm)
{
    Acc s[G][Stride] = {};
    const int head = std::min(r, n);
    forEach<G, (1 << G) - 1>([&](auto g) {
        const In *row = in + g * rowLen;
        forEach<Stride, Mask>([&](auto c) {
            s[g][c] = (Acc)r * (Acc)row[c];
            for (int i = 0; i < head; ++i)
                s[g][c] += (Acc)row[i * Stride + c];
            if (r > n)
                s[g][c] += (Acc)(r - n) * (Acc)row[(n - 1) * Stride + c];
        });
    });
    // Inlined by force: as a call per pixel it costs more than the work.
    auto step = [&](int x, int add, int sub) __attribute__((always_inline)) {
        forEach<G, (1 << G) - 1>([&](auto g) __attribute__((always_inline)) {
            const In *row = in + g * rowLen;
            forEach<Stride, Mask>([&](auto c) __attribute__((always_inline)) {
                s[g][c] += (Acc)row[add * Stride + c];
                out[g * rowLen + x * Stride + c] = norm(s[g][c]);
                s[g][c] -= (Acc)row[sub * Stride + c];
            });
        });
    };
    if (2 * r < n) {
        // Left edge, middle, right edge: no clamping inside the loops.
        for (int x = 0; x < r; ++x)
            step(x, x + r, 0);
        for (int x = r; x < n - r; ++x)
            step(x, x + r, x - r);
        for (int x = n - r; x < n; ++x)
            step(x, n - 1, x - r);
    } else {
        for (int x = 0; x < n; ++x)
            step(x, std::min(x + r, n - 1), std::max(x - r, 0));
    }
}

inline int wrapIndex(int64_t i, int n)
{
    const int64_t m = i % n;
    return (int)(m < 0 ? m + n : m);
}

// Horizontal half, wrap-around: every coordinate modulo the width. The
// window may be wider than the row, so the start sum counts whole turns.
template <int Stride, int Mask, class Acc, class In, class Out, class Norm>
void rowWrap(const In *in, Out *out, int n, int r, const Norm &norm)
{
    const int64_t count = 2LL * r; // samples x - r .. x + r - 1 for x = 0
    const Acc turns = (Acc)(count / n);
    const int rest = (int)(count % n);
    const int start = wrapIndex(-(int64_t)r, n);
    Acc s[Stride] = {};
    forEach<Stride, Mask>([&](auto c) {
        if (turns > 0) {
            Acc total = 0;
            for (int i = 0; i < n; ++i)
                total += (Acc)in[i * Stride + c];
            s[c] = turns * total;
        }
        for (int j = 0, i = start; j < rest; ++j) {
            s[c] += (Acc)in[i * Stride + c];
            if (++i == n)
                i = 0;
        }
    });
    int add = wrapIndex(r, n);
    int sub = start;
    for (int x = 0; x < n; ++x) {
        forEach<Stride, Mask>([&](auto c) __attribute__((always_inline)) {
            s[c] += (Acc)in[add * Stride + c];
            out[x * Stride + c] = norm(s[c]);
            s[c] -= (Acc)in[sub * Stride + c];
        });
        if (++add == n)
            add = 0;
        if (++sub == n)
            sub = 0;
    }
}

// ---------------------------------------------------------------------------
// Vertical half over the column stripe x0 .. x1 - 1: the same window over
// rows, one running sum per column and channel in `acc` (indexed like the
// row's elements). Every step walks a whole row segment.

template <int Stride, int Mask, class Acc, class In, class Out, class Norm>
struct Columns
{
    const In *in;
    Out *out;
    Acc *acc;
    size_t rowLen; // elements per row
    size_t e0, e1; // element range of the stripe
    int n;         // rows
    Norm norm;

    const In *row(int y) const { return in + (size_t)y * rowLen; }

    void clear()
    {
        for (size_t e = e0; e < e1; ++e)
            acc[e] = 0;
    }

    void addRow(const In *src, Acc times)
    {
        for (size_t e = e0; e < e1; ++e)
            acc[e] += times * (Acc)src[e];
    }

    void addRow(const In *src)
    {
        for (size_t e = e0; e < e1; ++e)
            acc[e] += (Acc)src[e];
    }

    // Adds the entering row, writes output row y, removes the leaving row.
    // Full pixels run in fixed blocks of kBlock elements, which the compiler
    // turns into vector code without a cost model guess; the rest is scalar.
    static constexpr size_t kBlock = 16;

    // The four rows never overlap (output, temporary and sums are separate
    // buffers), which the restrict qualifiers let the vectoriser assume.
    static void stepBlock(Acc *__restrict a, Out *__restrict o, const In *__restrict enter,
                          const In *__restrict leave, const Norm &norm)
    {
        for (size_t j = 0; j < kBlock; ++j) {
            const Acc v = a[j] + (Acc)enter[j];
            o[j] = norm(v);
            a[j] = v - (Acc)leave[j];
        }
    }

    void stepElement(size_t e, Out *o, const In *enter, const In *leave)
    {
        const Acc v = acc[e] + (Acc)enter[e];
        o[e] = norm(v);
        acc[e] = v - (Acc)leave[e];
    }

    void step(int y, const In *enter, const In *leave)
    {
        Out *o = out + (size_t)y * rowLen;
        if constexpr (Mask == (1 << Stride) - 1) {
            size_t e = e0;
            for (; e + kBlock <= e1; e += kBlock)
                stepBlock(acc + e, o + e, enter + e, leave + e, norm);
            for (; e < e1; ++e)
                stepElement(e, o, enter, leave);
        } else {
            for (size_t e = e0; e < e1; e += Stride)
                for (int c = 0; c < Stride; ++c)
                    if (hasChannel(Mask, c))
                        stepElement(e + c, o, enter, leave);
        }
    }

    void clamp(int r)
    {
        // r copies of row 0, then rows 0 .. r - 1 (the last row repeated below the image).
        for (size_t e = e0; e < e1; ++e)
            acc[e] = (Acc)r * (Acc)in[e];
        const int head = std::min(r, n);
        for (int i = 0; i < head; ++i)
            addRow(row(i));
        if (r > n)
            addRow(row(n - 1), (Acc)(r - n));
        if (2 * r < n) {
            for (int y = 0; y < r; ++y)
                step(y, row(y + r), row(0));
            for (int y = r; y < n - r; ++y)
                step(y, row(y + r), row(y - r));
            for (int y = n - r; y < n; ++y)
                step(y, row(n - 1), row(y - r));
        } else {
            for (int y = 0; y < n; ++y)
                step(y, row(std::min(y + r, n - 1)), row(std::max(y - r, 0)));
        }
    }

    void wrap(int r)
    {
        const int64_t count = 2LL * r;
        const int64_t turns = count / n;
        const int rest = (int)(count % n);
        const int start = wrapIndex(-(int64_t)r, n);
        clear();
        if (turns > 0) {
            for (int i = 0; i < n; ++i)
                addRow(row(i));
            for (size_t e = e0; e < e1; ++e)
                acc[e] *= (Acc)turns;
        }
        for (int j = 0, i = start; j < rest; ++j) {
            addRow(row(i));
            if (++i == n)
                i = 0;
        }
        int add = wrapIndex(r, n);
        int sub = start;
        for (int y = 0; y < n; ++y) {
            step(y, row(add), row(sub));
            if (++add == n)
                add = 0;
            if (++sub == n)
                sub = 0;
        }
    }
};

// ---------------------------------------------------------------------------
// Band jobs. The block holds one half's work; the engine runs one blur at a
// time. Vertical jobs are banded over columns: their y range is a column range.

struct BoxBlock : KernelJobBlock
{
    MP_BoxKind kind = MP_BoxKind::RGB16;
    int r = 0;
    int width = 0;
    int height = 0;
    bool wrap = false;
    const void *in = nullptr;
    void *out = nullptr;
    void *columnSums = nullptr;
    uint32_t *rowSums = nullptr;
    size_t rowSumWords = 0;
    const MP_BoxRowStep *rowStep = nullptr;
};

BoxBlock g_boxBlock;

template <class T> bool fits32(int r) { return 2LL * r + 1 <= T::maxWindow32; }

// `slot`: the job's index, whose row of prefix sums it may use.
template <MP_BoxKind K, class Acc> void horizontalRowsWith(const BoxBlock &b, int y0, int y1, int slot)
{
    using T = Kind<K>;
    using S = typename T::Sample;
    const typename T::H norm(b.r);
    const size_t rowLen = (size_t)b.width * T::stride;
    const S *in = static_cast<const S *>(b.in);
    S *out = static_cast<S *>(b.out);
    if constexpr (std::is_integral_v<Acc>) {
        if (b.wrap) {
            for (int y = y0; y < y1; ++y)
                rowWrap<T::stride, T::mask, Acc>(in + y * rowLen, out + y * rowLen, b.width, b.r, norm);
            return;
        }
    }
    if constexpr (K == MP_BoxKind::RGB16) {
        uint32_t *sums = b.rowSums ? b.rowSums + (size_t)slot * b.rowSumWords : nullptr;
        if constexpr (std::is_same_v<Acc, uint32_t>) {
            if (sums) {
                // The prefix sums read the whole row before the first window
                // is written, so the step may hand over the output row as the
                // row to blur.
                for (int y = y0; y < y1; ++y) {
                    const uint16_t *row = b.rowStep ? b.rowStep->beforeRow(b.rowStep->context, y, out + y * rowLen)
                                                    : in + y * rowLen;
                    MP_BoxRowRGB16(row, out + y * rowLen, b.width, b.r, sums);
                }
                return;
            }
        }
        if (b.rowStep) {
            // Each row is prepared just before it is read, while it stays
            // cached; the running window must not read its own output, so the
            // step's spare row is the job's room for prefix sums.
            for (int y = y0; y < y1; ++y) {
                const uint16_t *row = b.rowStep->beforeRow(b.rowStep->context, y, reinterpret_cast<uint16_t *>(sums));
                rowsClamp<1, T::stride, T::mask, Acc>(row, out + y * rowLen, rowLen, b.width, b.r, norm);
            }
            return;
        }
    }
    // One-channel rows go four at a time; RGB rows already carry three chains.
    constexpr int G = T::stride == 1 ? 4 : 1;
    int y = y0;
    for (; y + G <= y1; y += G)
        rowsClamp<G, T::stride, T::mask, Acc>(in + y * rowLen, out + y * rowLen, rowLen, b.width, b.r, norm);
    for (; y < y1; ++y)
        rowsClamp<1, T::stride, T::mask, Acc>(in + y * rowLen, out + y * rowLen, rowLen, b.width, b.r, norm);
}

template <MP_BoxKind K> void horizontalRows(const BoxBlock &b, int y0, int y1, int slot)
{
    using T = Kind<K>;
    if (fits32<T>(b.r))
        horizontalRowsWith<K, typename T::Acc32>(b, y0, y1, slot);
    else
        horizontalRowsWith<K, typename T::Acc64>(b, y0, y1, slot);
}

#if defined(__x86_64__)
// The RGB16 columns with 32-bit sums on 256-bit lanes: the same integer steps
// in whole blocks, so the same bytes, with half the vector instructions.
using RGB16Columns32 = Columns<3, 7, uint32_t, uint16_t, uint16_t, MP_BoxScaleRGB16>;
__attribute__((target("avx2"), flatten)) void clampColumnsAvx2(RGB16Columns32 &cols, int r) { cols.clamp(r); }
#endif

template <MP_BoxKind K, class Acc> void verticalColumnsWith(const BoxBlock &b, int x0, int x1)
{
    using T = Kind<K>;
    using S = typename T::Sample;
    Columns<T::stride, T::mask, Acc, S, S, typename T::V> cols{static_cast<const S *>(b.in),
                                                               static_cast<S *>(b.out),
                                                               static_cast<Acc *>(b.columnSums),
                                                               (size_t)b.width * T::stride,
                                                               (size_t)x0 * T::stride,
                                                               (size_t)x1 * T::stride,
                                                               b.height,
                                                               typename T::V(b.r)};
    if constexpr (std::is_integral_v<Acc>) {
        if (b.wrap) {
            cols.wrap(b.r);
            return;
        }
    }
#if defined(__x86_64__)
    if constexpr (K == MP_BoxKind::RGB16 && std::is_same_v<Acc, uint32_t>) {
        if (MP_UseAvx2()) {
            clampColumnsAvx2(cols, b.r);
            return;
        }
    }
#endif
    cols.clamp(b.r);
}

template <MP_BoxKind K> void verticalColumns(const BoxBlock &b, int x0, int x1)
{
    using T = Kind<K>;
    if (fits32<T>(b.r))
        verticalColumnsWith<K, typename T::Acc32>(b, x0, x1);
    else
        verticalColumnsWith<K, typename T::Acc64>(b, x0, x1);
}

void horizontalJob(MP_Job job)
{
    const BoxBlock &b = job.blockAs<BoxBlock>();
    const int y0 = job.y_begin, y1 = job.y_end;
    switch (b.kind) {
    case MP_BoxKind::RGB16: horizontalRows<MP_BoxKind::RGB16>(b, y0, y1, job.band); break;
    case MP_BoxKind::Fixed16: horizontalRows<MP_BoxKind::Fixed16>(b, y0, y1, job.band); break;
    case MP_BoxKind::Grey16Signed: horizontalRows<MP_BoxKind::Grey16Signed>(b, y0, y1, job.band); break;
    case MP_BoxKind::Grey16Unsigned: horizontalRows<MP_BoxKind::Grey16Unsigned>(b, y0, y1, job.band); break;
    case MP_BoxKind::FloatPlane: horizontalRows<MP_BoxKind::FloatPlane>(b, y0, y1, job.band); break;
    case MP_BoxKind::FloatRGB: horizontalRows<MP_BoxKind::FloatRGB>(b, y0, y1, job.band); break;
    }
}

void verticalJob(MP_Job job)
{
    const BoxBlock &b = job.blockAs<BoxBlock>();
    const int x0 = job.y_begin, x1 = job.y_end; // banded over columns
    switch (b.kind) {
    case MP_BoxKind::RGB16: verticalColumns<MP_BoxKind::RGB16>(b, x0, x1); break;
    case MP_BoxKind::Fixed16: verticalColumns<MP_BoxKind::Fixed16>(b, x0, x1); break;
    case MP_BoxKind::Grey16Signed: verticalColumns<MP_BoxKind::Grey16Signed>(b, x0, x1); break;
    case MP_BoxKind::Grey16Unsigned: verticalColumns<MP_BoxKind::Grey16Unsigned>(b, x0, x1); break;
    case MP_BoxKind::FloatPlane: verticalColumns<MP_BoxKind::FloatPlane>(b, x0, x1); break;
    case MP_BoxKind::FloatRGB: verticalColumns<MP_BoxKind::FloatRGB>(b, x0, x1); break;
    }
}

// Fills the block and runs `worker` over `items` rows or columns.
// A run on the calling thread keeps its block on the stack, so the
// single-threaded blurs may run on several alignment threads at once.
void runHalf(MP_JobWorker worker, const MP_BoxPassSetup &setup, int r, const void *in, void *out, int items)
{
    BoxBlock local;
    BoxBlock &block = setup.bands > 1 ? g_boxBlock : local;
    block.kind = setup.kind;
    block.r = r;
    block.width = setup.width;
    block.height = setup.height;
    block.wrap = setup.wrap;
    block.in = in;
    block.out = out;
    block.columnSums = setup.columnSums;
    block.rowSums = setup.rowSums;
    block.rowSumWords = setup.rowSumWords;
    block.rowStep = setup.rowStep;

    MP_Job job;
    job.x_begin = 0;
    job.x_end = setup.width;
    job.block = &block;
    if (setup.bands > 1) {
        // Rows and columns are independent, so they go out in chunks on
        // demand: a thread that loses its core to other work takes fewer
        // instead of holding up the half. A column chunk walks every row of
        // the image; at least 512 columns (3 KB of an RGB16 row) keep its
        // memory streams few and each run long enough for the prefetchers:
        // on 24 megapixels at six threads the vertical half took about half
        // the time of 128-column chunks. Chunks run as band j of the job j
        // that takes them, so that each job keeps its own room for prefix sums.
        job.band_count = setup.bands;
        const int chunk = worker == verticalJob ? std::max(512, items / (2 * setup.bands))
                                                : MP_RowChunkSize(items, setup.bands);
        MP_RunRowChunksInBands(worker, job, items, chunk, setup.bands);
    } else {
        // One stripe as wide as the image: whole rows stream through memory,
        // which on one thread beats narrow stripes that keep the leaving rows
        // in the cache.
        job.y_begin = 0;
        job.y_end = items;
        job.band = 0;
        job.band_count = 1;
        worker(job);
    }
}

int strideOf(MP_BoxKind kind)
{
    return (kind == MP_BoxKind::Grey16Signed || kind == MP_BoxKind::Grey16Unsigned || kind == MP_BoxKind::FloatPlane)
               ? 1
               : 3;
}

} // namespace

size_t MP_BoxPixelBytes(MP_BoxKind kind)
{
    const bool isFloat = kind == MP_BoxKind::FloatPlane || kind == MP_BoxKind::FloatRGB;
    return (size_t)strideOf(kind) * (isFloat ? sizeof(float) : sizeof(uint16_t));
}

MP_BoxBuffers::MP_BoxBuffers(MP_BoxKind kind, int width, int height, bool ownTemp, int bands)
{
    if (width <= 0 || height <= 0)
        return;
    if (ownTemp && !m_temp.acquire((size_t)width * (size_t)height * MP_BoxPixelBytes(kind)))
        return;
    if (kind == MP_BoxKind::RGB16) {
        m_rowSumWords = MP_BoxRowSumWords(width);
        if (!m_rowSums.acquire((size_t)std::max(bands, 1) * m_rowSumWords * sizeof(uint32_t)))
            return;
    }
    // Room for 64-bit sums: very wide rows need them (see maxWindow32).
    m_bOk = m_columnSums.acquire((size_t)width * strideOf(kind) * sizeof(uint64_t));
}

void MP_BoxHalfHorizontal(const MP_BoxPassSetup &setup, int r, const void *in, void *out)
{
    runHalf(horizontalJob, setup, r, in, out, setup.height);
}

void MP_BoxHalfVertical(const MP_BoxPassSetup &setup, int r, const void *in, void *out)
{
    runHalf(verticalJob, setup, r, in, out, setup.width);
}

void MP_BoxPass(const MP_BoxPassSetup &setup, int r, const void *in, void *out)
{
    MP_BoxHalfHorizontal(setup, r, in, setup.temp);
    MP_BoxHalfVertical(setup, r, setup.temp, out);
}

int MP_BoxRun(const MP_BoxSplit &split, MP_BoxKind kind, int width, int height, const void *src, void *dst,
              void *callerTemp, bool callerSuppliesTemp, int bands, bool wrap)
{
    const MP_BoxDoor door(bands);
    if (door.Refused())
        return MP_NESTEDRUN;
    // Pass radius i of the split; <= 0 means the pass is skipped.
    auto radiusOf = [&split](int64_t &remaining) -> int64_t {
        if (!split.spread)
            return split.radius;
        const int64_t r = std::min(remaining, split.step);
        remaining -= split.step;
        return r;
    };
    // Pass counts come from records: beyond this many a blur would run for
    // hours and change nothing visible.
    const int passes = std::min(split.passes, MP_BOX_MAX_PASSES);
    {
        int64_t remaining = split.radius;
        bool any = false;
        for (int i = 0; i < passes && !any; ++i)
            any = radiusOf(remaining) > 0;
        if (!any)
            return MP_SUCCESS;
    }
    if (callerSuppliesTemp && !callerTemp)
        return MP_OUTOFMEMORY;

    // Everything the passes need exists before the first band starts.
    MP_BoxBuffers buffers(kind, width, height, !callerSuppliesTemp, bands);
    if (!buffers.ok())
        return MP_OUTOFMEMORY;
    MP_BoxPassSetup setup;
    setup.kind = kind;
    setup.width = width;
    setup.height = height;
    setup.temp = callerSuppliesTemp ? callerTemp : buffers.temp();
    setup.columnSums = buffers.columnSums();
    setup.rowSums = buffers.rowSums();
    setup.rowSumWords = buffers.rowSumWords();
    setup.bands = bands;
    setup.wrap = wrap;

    // The 16-bit fixed-point kinds scale by 65536 / (2r + 1), which is 0 from
    // r = 32768 on: a wider window would turn the image black.
    const bool fixed16 =
        kind == MP_BoxKind::Fixed16 || kind == MP_BoxKind::Grey16Signed || kind == MP_BoxKind::Grey16Unsigned;
    const int64_t widest = std::min<int64_t>(width - 1, fixed16 ? 32767 : INT_MAX);
    int64_t remaining = split.radius;
    const void *in = src;
    for (int i = 0; i < passes; ++i) {
        const int64_t r = radiusOf(remaining);
        if (r <= 0)
            continue;
        // The window never needs to be wider than the row; the same limit
        // holds for the vertical half.
        MP_BoxPass(setup, (int)std::min<int64_t>(r, widest), in, dst);
        in = dst; // later passes compound on the result
    }
    return MP_SUCCESS;
}

int MP_BoxRunChecked(const MP_BoxSplit &split, MP_BoxKind kind, int width, int height, const void *src, void *dst,
                     void *callerTemp, bool callerSuppliesTemp, int bands)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    return MP_BoxRun(split, kind, width, height, src, dst, callerTemp, callerSuppliesTemp, bands, false);
}

MP_BoxSplit MP_BoxEvenSplit(int radius, int passes)
{
    MP_BoxSplit split;
    split.passes = passes;
    split.radius = passes >= 1 ? radius / passes : 0;
    return split;
}
