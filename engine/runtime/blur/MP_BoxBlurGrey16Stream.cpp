// Streamed box passes of an unsigned 16-bit plane. Pass k turns the rows it
// is given into window sums along the row, scaled to 16 bits as the
// pass-by-pass blur keeps them, and keeps the last 2r + 2 of them in a ring;
// once the rows down to y + r are in, its column sums step from row y - 1 to
// row y and the scaled row y goes on to pass k + 1, or to the destination
// after the last pass. A chunk of rows starts each pass's column sums with
// the whole window and begins reading the source passes x r rows above its
// first row, so the chunks may run in any order and on any thread.
//
// A running sum along a single row is one chain of dependent additions, two
// steps per sample (the sample entering, the one leaving). The row's window
// sums are taken instead as differences of its prefix sums: the prefix is a
// chain of one addition per sample, built four samples at a time, and the
// differences are independent. Every sum is an exact integer below 2^32
// (prefix sums may wrap; their differences do not), so the bytes are those of
// the running sums.
#include "engine/runtime/blur/MP_BoxBlurGrey16Stream.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/blur/MP_BoxStreamChunks.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Simd.h"

#include <algorithm>
#include <cstring>

namespace
{

// The 16-bit fixed-point scale's widest window: 65536 / (2r + 1) is 0 beyond.
constexpr int kMostGrey16Radius = 32767;
// Rows kept for a small plane may outgrow the plane itself; up to this many
// bytes that does not matter.
constexpr size_t kGrey16SmallScratch = (size_t)16 << 20;
// Buffers and ring rows start on cache lines.
constexpr size_t kGrey16Align = 64;

size_t grey16AlignUp(size_t bytes)
{
    return (bytes + kGrey16Align - 1) / kGrey16Align * kGrey16Align;
}

typedef uint32_t Grey16Sums4 __attribute__((vector_size(16)));
typedef uint16_t Grey16Samples4 __attribute__((vector_size(8)));

// The pass-by-pass blur's scale of a window sum: the sum drops 8 bits before
// the multiply so that k x (S >> 8) stays below 2^25.
inline uint16_t scaleSum(uint32_t k, uint32_t s)
{
    return (uint16_t)((k * (s >> 8)) >> 8);
}

// prefix[t] (t = 0 .. n + 2r): the sum of the first t samples of the row with
// its edge samples repeated r times on either side.
inline void prefixRowBody(const uint16_t *in, uint32_t *prefix, int n, int r)
{
    const uint32_t first = in[0], last = in[n - 1];
    for (int t = 0; t <= r; ++t)
        prefix[t] = (uint32_t)t * first;
    uint32_t *p = prefix + r + 1;
    Grey16Sums4 carry = Grey16Sums4{} + prefix[r];
    const Grey16Sums4 zero = {};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        Grey16Samples4 a;
        std::memcpy(&a, in + i, sizeof a);
        Grey16Sums4 v = __builtin_convertvector(a, Grey16Sums4);
        v += __builtin_shufflevector(zero, v, 0, 4, 5, 6);
        v += __builtin_shufflevector(zero, v, 0, 1, 4, 5);
        v += carry;
        std::memcpy(p + i, &v, sizeof v);
        carry = __builtin_shufflevector(v, v, 3, 3, 3, 3);
    }
    uint32_t acc = carry[0];
    for (; i < n; ++i) {
        acc += in[i];
        p[i] = acc;
    }
    for (int t = 1; t <= r; ++t)
        p[n - 1 + t] = acc + (uint32_t)t * last;
}

// out[x] = scaled window sum of x - r .. x + r.
inline void windowRowBody(const uint32_t *prefix, uint16_t *out, int n, int r, uint32_t k)
{
    const uint32_t *enter = prefix + 2 * (size_t)r + 1;
    for (int x = 0; x < n; ++x)
        out[x] = scaleSum(k, enter[x] - prefix[x]);
}

// acc[e] += enter[e] - leave[e], then out[e] = scaled acc[e].
inline void verticalRowBody(uint32_t *acc, const uint16_t *enter, const uint16_t *leave, uint16_t *out, int n,
                            uint32_t k)
{
    for (int e = 0; e < n; ++e) {
        const uint32_t s = acc[e] + enter[e] - leave[e];
        acc[e] = s;
        out[e] = scaleSum(k, s);
    }
}

inline void scaleRowBody(const uint32_t *sums, uint16_t *out, int n, uint32_t k)
{
    for (int e = 0; e < n; ++e)
        out[e] = scaleSum(k, sums[e]);
}

struct Grey16RowKernels
{
    void (*prefix)(const uint16_t *in, uint32_t *prefix, int n, int r);
    void (*window)(const uint32_t *prefix, uint16_t *out, int n, int r, uint32_t k);
    void (*vertical)(uint32_t *acc, const uint16_t *enter, const uint16_t *leave, uint16_t *out, int n, uint32_t k);
    void (*scale)(const uint32_t *sums, uint16_t *out, int n, uint32_t k);
};

void prefixBase(const uint16_t *in, uint32_t *prefix, int n, int r) { prefixRowBody(in, prefix, n, r); }
void windowBase(const uint32_t *prefix, uint16_t *out, int n, int r, uint32_t k) { windowRowBody(prefix, out, n, r, k); }
void verticalBase(uint32_t *acc, const uint16_t *enter, const uint16_t *leave, uint16_t *out, int n, uint32_t k)
{
    verticalRowBody(acc, enter, leave, out, n, k);
}
void scaleBase(const uint32_t *sums, uint16_t *out, int n, uint32_t k) { scaleRowBody(sums, out, n, k); }
const Grey16RowKernels kBaseRows = {prefixBase, windowBase, verticalBase, scaleBase};

#if defined(__x86_64__)
// The same loops compiled for AVX2: a 32-bit multiply and the widening of
// eight samples are single instructions there.
__attribute__((target("avx2"), flatten)) void prefixAvx2(const uint16_t *in, uint32_t *prefix, int n, int r)
{
    prefixRowBody(in, prefix, n, r);
}
__attribute__((target("avx2"), flatten)) void windowAvx2(const uint32_t *prefix, uint16_t *out, int n, int r,
                                                         uint32_t k)
{
    windowRowBody(prefix, out, n, r, k);
}
__attribute__((target("avx2"), flatten)) void verticalAvx2(uint32_t *acc, const uint16_t *enter,
                                                           const uint16_t *leave, uint16_t *out, int n, uint32_t k)
{
    verticalRowBody(acc, enter, leave, out, n, k);
}
__attribute__((target("avx2"), flatten)) void scaleAvx2(const uint32_t *sums, uint16_t *out, int n, uint32_t k)
{
    scaleRowBody(sums, out, n, k);
}
const Grey16RowKernels kAvx2Rows = {prefixAvx2, windowAvx2, verticalAvx2, scaleAvx2};
#endif

const Grey16RowKernels &grey16Rows()
{
#if defined(__x86_64__)
    if (MP_UseAvx2())
        return kAvx2Rows;
#endif
    return kBaseRows;
}

// Where one thread's rows live: per pass a ring of horizontal rows and the
// column sums, then the prefix sums of the row being worked on and one row
// that carries a finished row from one pass into the next.
struct Grey16Layout
{
    size_t ringStride = 0; // samples from one ring row to the next
    int slots = 0;         // rows of a ring
    size_t ringBytes = 0, sumsBytes = 0, prefixBytes = 0, rowBytes = 0;

    Grey16Layout(int r, int width, int height)
    {
        // Row y needs the rows y - r - 1 (leaving) to y + r (entering).
        slots = (int)std::min<int64_t>(2LL * r + 2, height);
        ringStride = grey16AlignUp((size_t)width * sizeof(uint16_t)) / sizeof(uint16_t);
        ringBytes = (size_t)slots * ringStride * sizeof(uint16_t);
        sumsBytes = grey16AlignUp((size_t)width * sizeof(uint32_t));
        prefixBytes = grey16AlignUp(((size_t)width + 2 * (size_t)r + 1) * sizeof(uint32_t));
        rowBytes = grey16AlignUp((size_t)width * sizeof(uint16_t));
    }
    size_t perThread(int passes) const { return (size_t)passes * (ringBytes + sumsBytes) + prefixBytes + rowBytes; }
};

using Grey16StreamBlock = SBoxStreamBlock;

struct Grey16PassRows
{
    uint16_t *ring = nullptr;
    uint32_t *sums = nullptr;
    int lo = 0, hi = 0; // rows of this pass the chunk needs
    int next = 0;       // next of them to finish
};

// One chunk of rows on one thread's buffers.
class Grey16Chunk
{
public:
    Grey16Chunk(const Grey16StreamBlock &b, unsigned char *scratch, int y0, int y1)
        : m_b(b), m_layout(b.r, b.width, b.height), m_rows(grey16Rows()),
          m_k((uint32_t)(65536LL / (2LL * b.r + 1)))
    {
        for (int k = 0; k < b.passes; ++k) {
            Grey16PassRows &p = m_pass[k];
            p.ring = reinterpret_cast<uint16_t *>(scratch);
            scratch += m_layout.ringBytes;
            p.sums = reinterpret_cast<uint32_t *>(scratch);
            scratch += m_layout.sumsBytes;
            // Pass k's rows feed passes - 1 - k more passes, each reaching r further.
            const int64_t reach = (int64_t)(b.passes - 1 - k) * b.r;
            p.lo = (int)std::max<int64_t>(0, y0 - reach);
            p.hi = (int)std::min<int64_t>(b.height, y1 + reach);
            p.next = p.lo;
        }
        m_prefix = reinterpret_cast<uint32_t *>(scratch);
        m_carry = reinterpret_cast<uint16_t *>(scratch + m_layout.prefixBytes);
    }

    void run()
    {
        const int first = (int)std::max<int64_t>(0, m_pass[0].lo - (int64_t)m_b.r);
        const int end = (int)std::min<int64_t>(m_b.height, m_pass[0].hi + (int64_t)m_b.r);
        const size_t srcStride = m_b.srcStride ? m_b.srcStride : (size_t)m_b.width;
        for (int j = first; j < end; ++j) {
            // A made row goes through the carry row: the first pass reads
            // its input before it writes anything there.
            if (m_b.source) {
                m_b.source->SourceRow(j, m_carry);
                feed(0, j, m_carry);
            } else {
                feed(0, j, m_b.src + (size_t)(j - m_b.srcFirst) * srcStride);
            }
        }
    }

private:
    uint16_t *ringRow(const Grey16PassRows &p, int y) const
    {
        return p.ring + (size_t)(y % m_layout.slots) * m_layout.ringStride;
    }

    // Row j of pass k's input: its horizontal half goes into the ring (the
    // row is read before anything else is written), then every row of the
    // pass that now has its window finishes.
    void feed(int k, int j, const uint16_t *row)
    {
        Grey16PassRows &p = m_pass[k];
        m_rows.prefix(row, m_prefix, m_b.width, m_b.r);
        m_rows.window(m_prefix, ringRow(p, j), m_b.width, m_b.r, m_k);
        const int n = m_b.height;
        while (p.next < p.hi && std::min(p.next + m_b.r, n - 1) <= j) {
            finish(k, p.next);
            ++p.next;
        }
    }

    void finish(int k, int y)
    {
        Grey16PassRows &p = m_pass[k];
        const bool last = k == m_b.passes - 1;
        uint16_t *out = last ? m_b.dst + (size_t)(y - m_b.dstFirst) * m_b.width : m_carry;
        if (y == p.lo) {
            startSums(p, y);
            m_rows.scale(p.sums, out, m_b.width, m_k);
        } else {
            const int n = m_b.height, r = m_b.r;
            m_rows.vertical(p.sums, ringRow(p, std::min(y + r, n - 1)), ringRow(p, std::max(y - r - 1, 0)), out,
                            m_b.width, m_k);
        }
        if (!last)
            feed(k + 1, y, m_carry);
    }

    void startSums(Grey16PassRows &p, int y)
    {
        MP_BoxStreamWindowSums(p.sums, (size_t)m_b.width, y, m_b.r, m_b.height, [&](int j) { return ringRow(p, j); });
    }

    const Grey16StreamBlock &m_b;
    const Grey16Layout m_layout;
    const Grey16RowKernels &m_rows;
    const uint32_t m_k;
    Grey16PassRows m_pass[MP_BOX_MAX_PASSES];
    uint32_t *m_prefix = nullptr;
    uint16_t *m_carry = nullptr;
};

void grey16StreamJob(MP_Job job)
{
    const Grey16StreamBlock &b = job.blockAs<Grey16StreamBlock>();
    Grey16Chunk chunk(b, b.scratch + (size_t)job.band * b.perThread, job.y_begin, job.y_end);
    chunk.run();
}

} // namespace

bool MP_BoxStreamGrey16Fits(int r, int passes, int width, int height, int bands)
{
    if (r < 0 || r > kMostGrey16Radius || passes < 1 || passes > MP_BOX_MAX_PASSES || width <= 0 || height <= 0)
        return false;
    // A window too tall for a chunk per thread would leave threads idle, where
    // the pass-by-pass blur shares every pass among all of them.
    const int jobs = MP_BoxStreamJobs(r, passes, height, bands);
    if (jobs < bands)
        return false;
    const Grey16Layout layout(r, width, height);
    const size_t plane = (size_t)width * (size_t)height * sizeof(uint16_t);
    return layout.perThread(passes) * (size_t)jobs <= std::max(plane, kGrey16SmallScratch);
}

int MP_BoxStreamGrey16(int r, int passes, int width, int height, const uint16_t *src, uint16_t *dst, uint16_t *temp,
                       int bands, const IBoxStreamSource *source)
{
    const Grey16Layout layout(r, width, height);
    return MP_BoxStreamRun(r, passes, width, height, (size_t)width, layout.perThread(passes), src, dst, temp, bands,
                           grey16StreamJob, source);
}
