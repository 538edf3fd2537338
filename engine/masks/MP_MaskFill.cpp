// Flood fill of a mask in generations over a byte map with a wall ring, so
// the inner loops never test coordinates. Each point takes the cells above
// and below it and sweeps whole horizontal runs, so an area fills in about
// one generation per row. The map lives in the engine's scratch buffer; the
// mask is written only at the end, so a failure leaves it as it was.
#include "engine/masks/MP_MaskFill.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace
{
// Map cells: open, wall (a pixel at F or above, or the outer ring), filled.
constexpr uint8_t kOpen = 0;
constexpr uint8_t kWall = 1;
constexpr uint8_t kFilled = 2;

struct SFillBlock : KernelJobBlock
{
    uint16_t *mask = nullptr;
    uint8_t *map = nullptr; // (width + 2) x (height + 2)
    int width = 0;
    uint16_t fill = 0;
};

// Map rows of mask rows [y_begin, y_end), with their two ring cells.
void prepareRows(MP_Job job)
{
    const SFillBlock &b = job.blockAs<SFillBlock>();
    const size_t stride = (size_t)b.width + 2;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.mask + (size_t)y * b.width;
        uint8_t *cells = b.map + (size_t)(y + 1) * stride;
        cells[0] = kWall;
        for (int x = 0; x < b.width; ++x)
            cells[x + 1] = in[x] >= b.fill ? kWall : kOpen;
        cells[b.width + 1] = kWall;
    }
}

void finalizeRows(MP_Job job)
{
    const SFillBlock &b = job.blockAs<SFillBlock>();
    const size_t stride = (size_t)b.width + 2;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *out = b.mask + (size_t)y * b.width;
        const uint8_t *cells = b.map + (size_t)(y + 1) * stride + 1;
        for (int x = 0; x < b.width; ++x)
            out[x] = cells[x] == kFilled ? b.fill : out[x];
    }
}

// A generation's points, (column, row) pairs. It starts at the size a
// generation normally needs and doubles when a maze-like mask collects more.
class CPointList
{
public:
    explicit CPointList(size_t capacity)
        : m_pPoints(new (std::nothrow) int32_t[capacity * 2]), m_capacity(m_pPoints ? capacity : 0)
    {
    }
    ~CPointList() { delete[] m_pPoints; }
    CPointList(const CPointList &) = delete;
    CPointList &operator=(const CPointList &) = delete;

    bool valid() const { return m_pPoints != nullptr; }
    size_t count() const { return m_count; }
    int32_t x(size_t i) const { return m_pPoints[2 * i]; }
    int32_t y(size_t i) const { return m_pPoints[2 * i + 1]; }
    void clear() { m_count = 0; }
    // False when the list was full and could not grow.
    bool push(int32_t x, int32_t y)
    {
        if (m_count == m_capacity && !grow())
            return false;
        m_pPoints[2 * m_count] = x;
        m_pPoints[2 * m_count + 1] = y;
        ++m_count;
        return true;
    }

private:
    bool grow()
    {
        const size_t capacity = m_capacity * 2;
        auto *points = new (std::nothrow) int32_t[capacity * 2];
        if (!points)
            return false;
        std::memcpy(points, m_pPoints, m_count * 2 * sizeof(int32_t));
        delete[] m_pPoints;
        m_pPoints = points;
        m_capacity = capacity;
        return true;
    }

    int32_t *m_pPoints;
    size_t m_capacity;
    size_t m_count = 0;
};

struct SFillCounts
{
    int64_t generations = 0;
    size_t maxAm = 0; // the most points one generation appended
};

// Step 5: the generations from the seed, which is already marked. False when
// a list could not grow; the map is then incomplete and must not be used.
bool spread(uint8_t *map, int width, int height, int ipx, int ipy, CPointList *current, CPointList *next,
            SFillCounts &counts)
{
    const ptrdiff_t stride = (ptrdiff_t)width + 2;
    const int64_t limit = (int64_t)width * height;
    if (!current->push(ipx, ipy))
        return false;
    for (;;) {
        next->clear();
        for (size_t i = 0; i < current->count(); ++i) {
            const int px = current->x(i), py = current->y(i);
            uint8_t *cell = map + (py + 1) * stride + (px + 1);
            bool ok = true;
            if (cell[-stride] == kOpen) {
                cell[-stride] = kFilled;
                ok = next->push(px, py - 1);
            }
            if (ok && cell[stride] == kOpen) {
                cell[stride] = kFilled;
                ok = next->push(px, py + 1);
            }
            for (int x = px - 1; ok && cell[x - px] == kOpen; --x) {
                cell[x - px] = kFilled;
                ok = next->push(x, py);
            }
            for (int x = px + 1; ok && cell[x - px] == kOpen; ++x) {
                cell[x - px] = kFilled;
                ok = next->push(x, py);
            }
            if (!ok)
                return false;
        }
        counts.maxAm = std::max(counts.maxAm, next->count());
        ++counts.generations;
        if (next->count() == 0 || counts.generations >= limit)
            return true;
        std::swap(current, next);
    }
}
} // namespace

bool MP_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, uint16_t *mask, int opacity)
{
    const bool debug = MP_UI_GetDebugLevel() != 0;
    if (debug)
        std::printf("MP_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%d, opacity=%d) \r\n", ipx, ipy,
                    isizex, isizey, (int)(intptr_t)mask, opacity);
    double step = MP_TimerTicks();
    // 1.-2. The map and both lists; a click outside the mask has no area to
    // fill, and nothing may be written at its position.
    const bool inside = mask && isizex > 0 && isizey > 0 && ipx >= 0 && ipx < isizex && ipy >= 0 && ipy < isizey;
    const uint16_t level = (uint16_t)opacity;
    const uint16_t fill = level > 192 ? (uint16_t)(level - 192) : 0;
    bool ran = true;
    if (inside) {
        // Inside another operation's progress report the fill is refused
        // before anything is prepared: the mask stays as it is.
        const MP_EngineOperationScope scope(0, "the flood fill");
        if (scope.Refused())
            return false;
        const size_t stride = (size_t)isizex + 2;
        MP_WorkBlock mapBlock;
        auto *map = mapBlock.acquire(stride * ((size_t)isizey + 2)) ? mapBlock.as<uint8_t>() : nullptr;
        const size_t capacity = 4 * ((size_t)isizex + (size_t)isizey + 1);
        CPointList first(capacity), second(capacity);
        ran = map && first.valid() && second.valid();
        if (ran) {
            // 3. Walls where the mask already holds F or more, and the ring.
            SFillBlock b;
            b.mask = mask;
            b.map = map;
            b.width = isizex;
            b.fill = fill;
            MP_Job job;
            job.block = &b;
            MP_RunRowChunksDefault(prepareRows, job, isizey);
            std::memset(map, kWall, stride);
            std::memset(map + stride * ((size_t)isizey + 1), kWall, stride);
            if (debug)
                std::printf("Prepare Buffer.. %10.4f ms \r\n", MP_TimerElapsedMs(step));

            // 4.-5. The seed is filled whatever it held, then the generations.
            step = MP_TimerTicks();
            map[((size_t)ipy + 1) * stride + (size_t)ipx + 1] = kFilled;
            SFillCounts counts;
            const bool complete = spread(map, isizex, isizey, ipx, ipy, &first, &second, counts);
            if (debug)
                std::printf("Flood fill...... %10.4f ms - Iterations: %d  MaxAm: %d\r\n", MP_TimerElapsedMs(step),
                            (int)counts.generations, (int)counts.maxAm);

            // 6. Only a complete fill reaches the mask.
            if (complete) {
                step = MP_TimerTicks();
                MP_RunRowChunksDefault(finalizeRows, job, isizey);
                if (debug)
                    std::printf("Finalize Buffer. %10.4f ms \r\n", MP_TimerElapsedMs(step));
            }
        }
        step = MP_TimerTicks();
    }
    // 7. The lists went with the block above.
    if (debug)
        std::printf("Free Memory..... %10.4f ms \r\n", MP_TimerElapsedMs(step));
    return ran;
}
