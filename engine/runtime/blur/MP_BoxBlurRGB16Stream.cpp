// Streamed RGB16 box passes. Pass k turns the rows it is given into window
// sums along the row (the horizontal half, scaled to 16 bits as the
// pass-by-pass blur keeps them) and keeps the last 2r + 2 of them in a ring;
// once the rows down to y + r are in, its column sums step from row y - 1 to
// row y by the row entering below and the one leaving above, and the scaled
// row y goes on to pass k + 1, or to the destination after the last pass.
// Rows outside the image are the edge rows, as in every pass; a chunk of
// rows starts each pass's column sums with the whole window and begins
// reading the source passes x r rows above its first row, so the chunks of a
// call may run in any order and on any thread.
#include "engine/runtime/blur/MP_BoxBlurRGB16Stream.h"
#include "engine/runtime/blur/MP_BoxStreamChunks.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/blur/MP_BoxBlurRGB16Rows.h"
#include "engine/runtime/core/MP_Params.h"

#include <algorithm>
#include <cstring>

namespace
{

// Largest radius whose window sums of 16-bit samples fit 32 bits:
// 65537 x 65535 = 2^32 - 1.
constexpr int kMostStreamRadius = 32768;
// Rows kept for a small image may outgrow the image itself; up to this many
// bytes that does not matter.
constexpr size_t kSmallScratch = (size_t)16 << 20;
// Buffers start on cache lines.
constexpr size_t kAlign = 64;

size_t alignUp(size_t bytes)
{
    return (bytes + kAlign - 1) / kAlign * kAlign;
}

// Where one thread's rows live: per pass a ring of horizontal rows and the
// column sums, then one padded row shared by all passes (a row goes through
// it from one pass into the next and is used up before the next one comes).
struct StreamLayout
{
    size_t rowLen = 0;     // elements of a row
    size_t ringStride = 0; // elements from one ring row to the next
    int slots = 0;         // rows of a ring
    size_t ringBytes = 0, sumsBytes = 0, paddedBytes = 0;

    StreamLayout(int r, int width, int height)
    {
        rowLen = (size_t)width * 3;
        // Row y needs the rows y - r - 1 (leaving) to y + r (entering).
        slots = (int)std::min<int64_t>(2LL * r + 2, height);
        // Ring rows start on cache lines, so that a vector of a row never
        // straddles two of them.
        ringStride = alignUp(rowLen * sizeof(uint16_t)) / sizeof(uint16_t);
        ringBytes = (size_t)slots * ringStride * sizeof(uint16_t);
        sumsBytes = alignUp(rowLen * sizeof(uint32_t));
        paddedBytes = alignUp(((size_t)width + 2 * (size_t)r) * 3 * sizeof(uint32_t));
    }
    size_t perThread(int passes) const { return (size_t)passes * (ringBytes + sumsBytes) + paddedBytes; }
};

using StreamBlock = SBoxStreamBlock;

struct PassRows
{
    uint16_t *ring = nullptr;
    uint32_t *sums = nullptr;
    int lo = 0, hi = 0; // rows of this pass the chunk needs
    int next = 0;       // next of them to finish
};

// One chunk of rows on one thread's buffers.
class StreamChunk
{
public:
    StreamChunk(const StreamBlock &b, unsigned char *scratch, int y0, int y1)
        : m_b(b), m_layout(b.r, b.width, b.height), m_rows(MP_BoxRGB16Rows()), m_k(MP_BoxRGB16Scale(b.r))
    {
        for (int k = 0; k < b.passes; ++k) {
            PassRows &p = m_pass[k];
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
        m_padded = reinterpret_cast<uint32_t *>(scratch);
    }

    void run()
    {
        const int first = (int)std::max<int64_t>(0, m_pass[0].lo - (int64_t)m_b.r);
        const int end = (int)std::min<int64_t>(m_b.height, m_pass[0].hi + (int64_t)m_b.r);
        const size_t srcStride = m_b.srcStride ? m_b.srcStride : m_layout.rowLen;
        for (int j = first; j < end; ++j) {
            m_rows.widen(m_b.src + (size_t)(j - m_b.srcFirst) * srcStride, m_padded + 3 * (size_t)m_b.r,
                         m_layout.rowLen);
            feed(0, j);
        }
    }

private:
    uint16_t *ringRow(const PassRows &p, int y) const
    {
        return p.ring + (size_t)(y % m_layout.slots) * m_layout.ringStride;
    }

    // Repeats the edge pixels of the row in m_padded r times on either side.
    void pad()
    {
        const size_t r3 = 3 * (size_t)m_b.r;
        uint32_t *left = m_padded, *right = m_padded + r3 + m_layout.rowLen;
        const uint32_t *last = right - 3;
        for (size_t i = 0; i < r3; ++i) {
            left[i] = m_padded[r3 + i % 3];
            right[i] = last[i % 3];
        }
    }

    // Row j of pass k's input is in m_padded (without its edges yet): its
    // horizontal half goes into the ring, then every row of the pass that
    // now has its window finishes.
    void feed(int k, int j)
    {
        PassRows &p = m_pass[k];
        pad();
        m_rows.horizontal(m_padded, ringRow(p, j), m_layout.rowLen, m_b.r, m_k);
        const int n = m_b.height;
        while (p.next < p.hi && std::min(p.next + m_b.r, n - 1) <= j) {
            finish(k, p.next);
            ++p.next;
        }
    }

    void finish(int k, int y)
    {
        PassRows &p = m_pass[k];
        const bool last = k == m_b.passes - 1;
        uint16_t *out16 = last ? m_b.dst + (size_t)(y - m_b.dstFirst) * m_layout.rowLen : nullptr;
        uint32_t *out32 = m_padded + 3 * (size_t)m_b.r;
        const size_t count = m_layout.rowLen;
        if (y == p.lo) {
            startSums(p, y);
            if (last)
                m_rows.scale16(p.sums, out16, count, m_k);
            else
                m_rows.scale32(p.sums, out32, count, m_k);
        } else {
            const int n = m_b.height, r = m_b.r;
            const uint16_t *enter = ringRow(p, std::min(y + r, n - 1));
            const uint16_t *leave = ringRow(p, std::max(y - r - 1, 0));
            if (last)
                m_rows.vertical16(p.sums, enter, leave, out16, count, m_k);
            else
                m_rows.vertical32(p.sums, enter, leave, out32, count, m_k);
        }
        if (!last)
            feed(k + 1, y);
    }

    void startSums(PassRows &p, int y)
    {
        MP_BoxStreamWindowSums(p.sums, m_layout.rowLen, y, m_b.r, m_b.height, [&](int j) { return ringRow(p, j); });
    }

    const StreamBlock &m_b;
    const StreamLayout m_layout;
    const MP_BoxRGB16RowKernels &m_rows;
    const uint32_t m_k;
    PassRows m_pass[MP_BOX_MAX_PASSES];
    uint32_t *m_padded = nullptr;
};

void streamJob(MP_Job job)
{
    const StreamBlock &b = job.blockAs<StreamBlock>();
    StreamChunk chunk(b, b.scratch + (size_t)job.band * b.perThread, job.y_begin, job.y_end);
    chunk.run();
}

} // namespace

bool MP_BoxStreamRGB16Fits(int r, int passes, int width, int height, int bands)
{
    if (r < 0 || r > kMostStreamRadius || passes < 1 || passes > MP_BOX_MAX_PASSES || width <= 0 || height <= 0)
        return false;
    // A chunk is several times passes x r rows tall; a window too wide for
    // a chunk per thread would leave threads idle, where the pass-by-pass
    // blur shares every pass among all of them.
    const int jobs = MP_BoxStreamJobs(r, passes, height, bands);
    if (jobs < bands)
        return false;
    const StreamLayout layout(r, width, height);
    const size_t image = (size_t)width * (size_t)height * 3 * sizeof(uint16_t);
    return layout.perThread(passes) * (size_t)jobs <= std::max(image, kSmallScratch);
}

int MP_BoxStreamRGB16(int r, int passes, int width, int height, const uint16_t *src, uint16_t *dst, uint16_t *temp,
                      int bands)
{
    const StreamLayout layout(r, width, height);
    return MP_BoxStreamRun(r, passes, width, height, layout.rowLen, layout.perThread(passes), src, dst, temp, bands,
                           streamJob);
}

size_t MP_BoxStreamRGB16RowsBytes(int r, int passes, int width, int height)
{
    return StreamLayout(r, width, height).perThread(passes);
}

void MP_BoxStreamRGB16Rows(int r, int passes, int width, int height, const uint16_t *src, int srcFirst,
                           size_t srcStride, uint16_t *dst, int y0, int y1, unsigned char *scratch)
{
    StreamBlock b;
    b.r = r;
    b.passes = passes;
    b.width = width;
    b.height = height;
    b.src = src;
    b.srcFirst = srcFirst;
    b.srcStride = srcStride;
    b.dst = dst;
    b.dstFirst = y0;
    StreamChunk chunk(b, scratch, y0, y1);
    chunk.run();
}
