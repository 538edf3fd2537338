// The two brush shapes. Region growing spreads a paraboloid from the centre
// one generation at a time and stops where edges reach the threshold. The
// cells it reaches are found by sweeps over rows of bits from the centre row
// outwards, and those behind bends by generations from there
// (MP_BrushRegionSweep.cpp); where a generation might exceed the list cap,
// the ordered growth runs instead. Either only marks the region map, and the
// heights are written in row chunks after it. In a stamp the edge and region
// maps are made in chunks of rows from the centre outwards while the sweeps
// already run over the rows made. Ray casting sends rays outwards whose
// energy falls with distance and drains faster across edges; rays run in
// sectors on the pool and meet near the centre, so every cell keeps the
// maximum of all rays, by an atomic maximum where rays of several sectors
// reach it and a plain one where only its own sector's thread does; the
// stamp is the same at any thread count.
#include "engine/masks/MP_BrushWorkspace.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <climits>
#include <cmath>
#include <cstring>

namespace
{
constexpr int BrushShapesC = MP_BRUSH_CENTRE;
constexpr int BrushShapesN = MP_BRUSH_WINDOW;

struct SRayBlock : KernelJobBlock
{
    SBrushShape shape;
    int rays = 6;
    int phase = 0;           // the sectors 2j + phase run together
    int plainFrom = INT_MAX; // the first step whose cells no other sector of the phase reaches
};

// Half the width of the brush circle's row dy: the largest w with
// w^2 + dy^2 <= Q, or -1 where the row misses the circle.
int circleHalfWidth(int Q, int dy)
{
    const int rest = Q - dy * dy;
    if (rest < 0)
        return -1;
    int w = (int)std::sqrt((double)rest);
    while (w * w > rest)
        --w;
    while ((w + 1) * (w + 1) <= rest)
        ++w;
    return w;
}

// Region map rows [y_begin, y_end): cells beyond the brush circle are
// closed, and so are cells whose edge reaches the threshold, so that the
// growth tests one byte per neighbour and the sweeps one bit. Within a row
// the circle is one run of cells, so the loop over it tests the edges alone
// and runs on vectors.
void regionMapRows(const SBrushShape &shape, int first, int end)
{
    static_assert(MP_REGION_FREE == 0 && MP_REGION_OUTSIDE == 1, "a cell's state is its test's result");
    const int Q = shape.Q;
    // Edges of 16 bits never reach a threshold beyond them.
    const bool edgesClose = shape.T <= 65535;
    const uint16_t T = (uint16_t)std::clamp(shape.T, 0, 65535);
    for (int r = first; r < end; ++r) {
        uint8_t *out = MP_BrushWorkspace.region + (size_t)r * BrushShapesN;
        const uint16_t *edges = MP_BrushWorkspace.edges + (size_t)r * BrushShapesN;
        // Cells [inside0, inside1) lie in the circle: (c - C)^2 + dy^2 <= Q.
        const int w = circleHalfWidth(Q, r - BrushShapesC);
        const int inside0 = std::clamp(BrushShapesC - w, 0, BrushShapesN);
        const int inside1 = std::clamp(BrushShapesC + w + 1, inside0, BrushShapesN);
        std::memset(out, MP_REGION_OUTSIDE, (size_t)inside0);
        if (edgesClose) {
            for (int c = inside0; c < inside1; ++c)
                out[c] = (uint8_t)(edges[c] >= T);
        } else {
            std::memset(out + inside0, MP_REGION_FREE, (size_t)(inside1 - inside0));
        }
        std::memset(out + inside1, MP_REGION_OUTSIDE, (size_t)(BrushShapesN - inside1));
    }
}

void regionRows(MP_Job job)
{
    regionMapRows(job.blockAs<SRayBlock>().shape, job.y_begin, job.y_end);
    MP_BrushPackFreeRows(job.y_begin, job.y_end);
}

// Stamp rows [y_begin, y_end) from the grown region (MP_BrushRegionStampRow).
void regionStampRows(MP_Job job)
{
    const SBrushShape &shape = job.blockAs<SRayBlock>().shape;
    for (int r = job.y_begin; r < job.y_end; ++r)
        MP_BrushRegionStampRow(shape, r, shape.stamp + (size_t)r * BrushShapesN);
}

// A generation's list holds each point as index x 4 + the side it was taken
// from (the neighbour that took it): that neighbour is reached already, so
// the point need not test it again. Testing it would take nothing, so the
// cells taken, and their order, stay those of testing all four.
enum ERegionSide : int32_t
{
    kFromBelow = 0, // taken as the upper neighbour
    kFromRight = 1, // as the left one
    kFromLeft = 2,  // as the right one
    kFromAbove = 3  // as the lower one
};

// Takes cell j into the next generation if it is free and the list has
// room; returns the new count.
inline int takeCell(uint8_t *region, int j, int32_t side, int32_t *list, int taken)
{
    if (region[j] != MP_REGION_FREE || taken >= MP_BRUSH_LIST_SIZE)
        return taken;
    region[j] = MP_REGION_REACHED;
    list[taken] = j * 4 + side;
    return taken + 1;
}

// The three neighbours a point tests, by the side it was taken from, in the
// order up, left, right, down.
struct SRegionTakes
{
    int32_t offset[3];
    int32_t side[3];
};
constexpr int32_t kUp = -BrushShapesN, kLeft = -1, kRight = 1, kDown = BrushShapesN;
constexpr SRegionTakes kRegionTakes[4] = {
    {{kUp, kLeft, kRight}, {kFromBelow, kFromRight, kFromLeft}},   // from below: not down
    {{kUp, kLeft, kDown}, {kFromBelow, kFromRight, kFromAbove}},   // from the right: not right
    {{kUp, kRight, kDown}, {kFromBelow, kFromLeft, kFromAbove}},   // from the left: not left
    {{kLeft, kRight, kDown}, {kFromRight, kFromLeft, kFromAbove}}, // from above: not up
};

// Stamp rows [y_begin, y_end) cleared, in chunks rather than by one thread.
void clearStampRows(MP_Job job)
{
    std::memset(job.blockAs<SRayBlock>().shape.stamp + (size_t)job.y_begin * BrushShapesN, 0, (size_t)(job.y_end - job.y_begin) * BrushShapesN * sizeof(uint16_t));
}

inline void raiseCell(uint16_t *stamp, int index, uint16_t v)
{
    std::atomic_ref<uint16_t> cell(stamp[index]);
    uint16_t current = cell.load(std::memory_order_relaxed);
    while (v > current && !cell.compare_exchange_weak(current, v, std::memory_order_relaxed)) {
    }
}

// The cell and its four neighbours.
inline void raiseFootprint(uint16_t *stamp, int cx, int cy, uint16_t v)
{
    const int i = cy * BrushShapesN + cx;
    raiseCell(stamp, i, v);
    raiseCell(stamp, i - BrushShapesN, v);
    raiseCell(stamp, i - 1, v);
    raiseCell(stamp, i + 1, v);
    raiseCell(stamp, i + BrushShapesN, v);
}

// The same for cells only this thread reaches: a plain maximum, without the
// locked compare-exchange that costs more than the rest of a step.
inline void raisePlainCell(uint16_t *stamp, int index, uint16_t v)
{
    if (v > stamp[index])
        stamp[index] = v;
}

inline void raisePlainFootprint(uint16_t *stamp, int cx, int cy, uint16_t v)
{
    const int i = cy * BrushShapesN + cx;
    raisePlainCell(stamp, i, v);
    raisePlainCell(stamp, i - BrushShapesN, v);
    raisePlainCell(stamp, i - 1, v);
    raisePlainCell(stamp, i + 1, v);
    raisePlainCell(stamp, i + BrushShapesN, v);
}

// The rays run in kRaySectors sectors of consecutive rays, the even sectors
// together and then the odd ones, one sector per chunk. Two sectors of a
// phase have a whole sector between them, so beyond a few dozen pixels from
// the centre no cell lies near rays of both (see MP_CastBrushRays): there a
// sector's cells are its thread's alone and take a plain maximum, and only
// nearer the centre, where all rays meet, the atomic one.
constexpr int kRaySectors = 64;

// One ray, numbered i of the block's count.
void castRay(const SRayBlock &b, int i)
{
    const SBrushShape &s = b.shape;
    const int W = (int)(s.opacity * 16384.0f);
    const uint16_t *edges = MP_BrushWorkspace.edges;
    const uint16_t *attenuation = MP_BrushWorkspace.attenuation;
    // 2. Direction, length and the loss per step.
    const float theta = (float)i / (float)b.rays * 3.1415927f * 2.0f;
    const int dx = -(int)(std::sin(theta) * (float)s.R);
    const int dy = -(int)(std::cos(theta) * (float)s.R);
    const float L = std::sqrt((float)(dx * dx + dy * dy));
    int E = 65535;
    if (L == 0.0f) {
        // A ray without a direction (only at radius 1) marks the centre
        // once; its loss per step 65536 / L would not exist.
        raiseFootprint(s.stamp, BrushShapesC, BrushShapesC, (uint16_t)((E * W) >> 14));
        return;
    }
    const int stepX = (int)((float)dx / L * 65536.0f), stepY = (int)((float)dy / L * 65536.0f);
    const int D = (int)(65536.0f / L);
    int px = BrushShapesC << 16, py = BrushShapesC << 16;
    // 3. Steps while energy is left. The loss is truncated, so a ray may
    // take a few steps more than its length; it ends where its footprint
    // would leave the window.
    for (int step = 0;; ++step) {
        const int cx = px >> 16, cy = py >> 16;
        if (cx < 1 || cx > BrushShapesN - 2 || cy < 1 || cy > BrushShapesN - 2)
            break;
        if (step < b.plainFrom)
            raiseFootprint(s.stamp, cx, cy, (uint16_t)((E * W) >> 14));
        else
            raisePlainFootprint(s.stamp, cx, cy, (uint16_t)((E * W) >> 14));
        const int k = edges[cy * BrushShapesN + cx] - s.T;
        if (k > 0)
            E -= attenuation[k];
        E -= D;
        px += stepX;
        py += stepY;
        if (E <= 0)
            break;
    }
}

// The phase's sector pair of chunk j: j with its five bits reversed, so
// that the sectors handed out one after another, which run at the same
// time, lie far apart around the centre (0, 16, 8, 24, ... of the 32 pairs)
// rather than side by side, where cells of two sectors a few dozen pixels
// apart share cache lines that their threads would take from each other on
// every plain write.
int sectorPair(int j)
{
    static_assert(kRaySectors == 64, "five bits number the pairs of a phase");
    int reversed = 0;
    for (int bit = 0; bit < 5; ++bit)
        reversed |= ((j >> bit) & 1) << (4 - bit);
    return reversed;
}

// Sectors 2 sectorPair(j) + phase for j in [y_begin, y_end).
void raySectors(MP_Job job)
{
    const SRayBlock &b = job.blockAs<SRayBlock>();
    for (int j = job.y_begin; j < job.y_end; ++j) {
        const int sector = 2 * sectorPair(j) + b.phase;
        const int end = (int)((int64_t)(sector + 1) * b.rays / kRaySectors);
        for (int i = (int)((int64_t)sector * b.rays / kRaySectors); i < end; ++i)
            castRay(b, i);
    }
}

// Steps 2 to 4 of the growth over the region map, in order, generation by
// generation, on one thread. rowsReady(g) is called before generation g and
// must make sure the map holds the rows C - g - 1 ..
// C + g + 1, the farthest from the centre whose cells the generation tests.
template <class RowsReady> void growRegion(RowsReady &&rowsReady)
{
    // 2. The centre starts the first generation: it has all four neighbours to test.
    rowsReady(0);
    uint8_t *region = MP_BrushWorkspace.region;
    const int centre = BrushShapesC * BrushShapesN + BrushShapesC;
    region[centre] = MP_REGION_REACHED;
    int current = 1, count = 0;
    int32_t *first = MP_BrushWorkspace.list[current];
    count = takeCell(region, centre + kUp, kFromBelow, first, count);
    count = takeCell(region, centre + kLeft, kFromRight, first, count);
    count = takeCell(region, centre + kRight, kFromLeft, first, count);
    count = takeCell(region, centre + kDown, kFromAbove, first, count);

    // 3. and 4. Generations: neighbours up, left, right, down of every point.
    // Cells inside the circle lie at least two cells from the window border,
    // and the circle's outside is closed, so a neighbour is always inside.
    // Once a generation is full, its remaining points take nothing more.
    // Only the map is marked here; the heights follow in chunks.
    for (int generation = 1; count > 0 && generation < MP_BRUSH_CELLS; ++generation) {
        rowsReady(generation);
        const int32_t *points = MP_BrushWorkspace.list[current];
        int32_t *next = MP_BrushWorkspace.list[1 - current];
        int taken = 0;
        for (int p = 0; p < count && taken < MP_BRUSH_LIST_SIZE; ++p) {
            const int i = points[p] >> 2;
            const SRegionTakes &t = kRegionTakes[points[p] & 3];
            taken = takeCell(region, i + t.offset[0], t.side[0], next, taken);
            taken = takeCell(region, i + t.offset[1], t.side[1], next, taken);
            taken = takeCell(region, i + t.offset[2], t.side[2], next, taken);
        }
        current = 1 - current;
        count = taken;
    }
}

// The growth by sweeps (MP_BrushRegionSweep.cpp) over the rows the circle
// reaches and one on either side, each row once the rows up to it are made:
// rowsReady(k) must make sure the map holds the rows C - k - 1 .. C + k + 1.
// Where a generation might exceed the list cap, the growth is cleared and
// runs again in order.
template <class RowsReady> void growBySweeps(const SBrushShape &shape, RowsReady &&rowsReady)
{
    const int reach = std::min(BrushShapesC - 1, shape.R + 1);
    for (int k = 0; k <= reach; ++k) {
        rowsReady(k);
        MP_BrushSweepRow(BrushShapesC + k);
        if (k > 0)
            MP_BrushSweepRow(BrushShapesC - k);
    }
    const int first = BrushShapesC - reach, end = BrushShapesC + reach + 1;
    if (MP_BrushGrowFromSweep(first, end))
        return;
    MP_BrushClearGrowth(first, end);
    growRegion(rowsReady);
}

// The edge and region maps in chunks of rows: chunk 0 holds the rows around
// the centre, then chunks below and above it take turns, each side's
// chunks running outwards. The first chunks on either side are small, so
// that the sweeps, which need the rows near the centre first, start early;
// farther out, larger chunks share fewer of the rows the window's blur
// reads around each chunk.
constexpr int kMapChunkRows = MP_BRUSH_MAP_CHUNK_ROWS;
constexpr int kMapFarChunkRows = MP_BRUSH_MAP_FAR_CHUNK_ROWS;
constexpr int kMapNearChunks = MP_BRUSH_MAP_NEAR_CHUNKS;
constexpr int kMapFirst = BrushShapesC - kMapChunkRows / 2; // chunk 0: rows [kMapFirst, kMapBelow)
constexpr int kMapBelow = kMapFirst + kMapChunkRows;

// Rows from chunk 0's edge to where the i-th chunk of a side starts.
constexpr int sideOffset(int i)
{
    return i <= kMapNearChunks ? i * kMapChunkRows
                               : kMapNearChunks * kMapChunkRows + (i - kMapNearChunks) * kMapFarChunkRows;
}

constexpr int sideChunks(int rows)
{
    int i = 0;
    while (sideOffset(i) < rows)
        ++i;
    return i;
}
constexpr int kMapSideChunks = sideChunks(std::max(BrushShapesN - kMapBelow, kMapFirst));
constexpr int kMapChunks = 1 + 2 * kMapSideChunks;

// Rows [first, end) of chunk k; empty where a side has run out of rows.
void mapChunkRows(int k, int &first, int &end)
{
    if (k == 0) {
        first = kMapFirst;
        end = kMapBelow;
        return;
    }
    const int i = (k - 1) / 2; // the chunk's place on its side
    if (k % 2 == 1) {
        first = std::min(BrushShapesN, kMapBelow + sideOffset(i));
        end = std::min(BrushShapesN, kMapBelow + sideOffset(i + 1));
    } else {
        end = std::max(0, kMapFirst - sideOffset(i));
        first = std::max(0, kMapFirst - sideOffset(i + 1));
    }
}

// A chunk is free, being made by the thread that claimed it, or made.
enum EMapChunk : uint8_t
{
    kChunkFree = 0,
    kChunkClaimed = 1,
    kChunkMade = 2
};

struct SRegionMapChunks : KernelJobBlock
{
    SBrushShape shape;
    const IBrushEdgeRows *edges = nullptr;
    mutable std::atomic<int> next{0}; // the next chunk a helper looks at
    mutable std::atomic<uint8_t> state[kMapChunks] = {};
};

bool claimChunk(const SRegionMapChunks &m, int k)
{
    uint8_t expected = kChunkFree;
    return m.state[k].compare_exchange_strong(expected, kChunkClaimed, std::memory_order_acquire);
}

// Edge rows, then region map rows; the map's rows read only their own edges.
void makeChunk(const SRegionMapChunks &m, int k, int job)
{
    int first = 0, end = 0;
    mapChunkRows(k, first, end);
    m.edges->MakeEdgeRows(first, end, job);
    regionMapRows(m.shape, first, end);
    MP_BrushPackFreeRows(first, end);
    m.state[k].store(kChunkMade, std::memory_order_release);
}

// Chunks in order, those nobody has claimed yet.
void makeFreeChunks(const SRegionMapChunks &m, int job)
{
    for (int k = m.next.fetch_add(1, std::memory_order_relaxed); k < kMapChunks;
         k = m.next.fetch_add(1, std::memory_order_relaxed))
        if (claimChunk(m, k))
            makeChunk(m, k, job);
}

// For the growth: chunk k made, by this thread if nobody has claimed it. A
// claimed chunk is being made by a running job that waits for nothing, so
// the wait ends; meanwhile this thread makes chunks nobody has claimed yet,
// as the growth itself takes little time once its rows are there.
void needChunk(const SRegionMapChunks &m, int k, int job)
{
    if (m.state[k].load(std::memory_order_acquire) == kChunkMade)
        return;
    if (claimChunk(m, k)) {
        makeChunk(m, k, job);
        return;
    }
    while (m.state[k].load(std::memory_order_acquire) != kChunkMade) {
        const int other = m.next.fetch_add(1, std::memory_order_relaxed);
        if (other >= kMapChunks)
            std::this_thread::yield();
        else if (claimChunk(m, other))
            makeChunk(m, other, job);
    }
}

// The first job grows the region as the rows it needs are made, then helps
// with the chunks left; the others make chunks.
void regionOverEdgesJob(MP_Job job)
{
    const SRegionMapChunks &m = job.blockAs<SRegionMapChunks>();
    if (job.band == 0) {
        int madeFirst = kMapFirst, madeLast = kMapBelow - 1; // rows made once chunk 0 is
        int below = 0, above = 0;                            // chunks made on either side
        needChunk(m, 0, 0);
        growBySweeps(m.shape, [&](int generation) {
            const int first = std::max(0, BrushShapesC - generation - 1);
            const int last = std::min(BrushShapesN - 1, BrushShapesC + generation + 1);
            while (madeLast < last) {
                needChunk(m, 1 + 2 * below, 0);
                ++below;
                madeLast = std::min(BrushShapesN - 1, kMapBelow + sideOffset(below) - 1);
            }
            while (madeFirst > first) {
                needChunk(m, 2 + 2 * above, 0);
                ++above;
                madeFirst = std::max(0, kMapFirst - sideOffset(above));
            }
        });
    }
    makeFreeChunks(m, job.band);
}
} // namespace

// Row r of the stamp from the reached cells: a reached cell takes the
// paraboloid's height, every other cell 0. The height depends on the cell
// alone, so writing it after the growth gives the bytes the growth would have
// written. Only cells inside the circle can be reached, and only there is the
// height computed (beyond it the product could leave int). The centre holds
// the full opacity.
void MP_BrushRegionStampRow(const SBrushShape &shape, int r, uint16_t *out)
{
    const int Q = shape.Q;
    const float u = shape.opacity * 65535.0f * (1.0f / (float)Q);
    const uint8_t *region = MP_BrushWorkspace.region + (size_t)r * BrushShapesN;
    const int dy = r - BrushShapesC;
    const int w = std::min(circleHalfWidth(Q, dy), BrushShapesC);
    const int first = BrushShapesC - w, end = BrushShapesC + w + 1;
    if (w < 0) {
        std::memset(out, 0, BrushShapesN * sizeof(uint16_t));
        return;
    }
    std::memset(out, 0, (size_t)first * sizeof(uint16_t));
    const int rest = Q - dy * dy;
    // Heights and a mask of the reached cells, without a branch, so that
    // the loop runs on vectors.
    for (int c = first; c < end; ++c) {
        const int dx = c - BrushShapesC;
        const uint16_t height = (uint16_t)(int)((float)(rest - dx * dx) * u);
        const uint16_t reached = (uint16_t)-(uint16_t)(region[c] == MP_REGION_REACHED);
        out[c] = height & reached;
    }
    std::memset(out + end, 0, (size_t)(BrushShapesN - end) * sizeof(uint16_t));
    if (r == BrushShapesC)
        out[BrushShapesC] = (uint16_t)(int)(shape.opacity * 65535.0f);
}

void MP_BrushStampFromRegion(const SBrushShape &shape)
{
    SRayBlock b;
    b.shape = shape;
    MP_Job job;
    job.block = &b;
    MP_RunRowChunksDefault(regionStampRows, job, BrushShapesN);
}

void MP_GrowBrushRegion(const SBrushShape &shape)
{
    // 1. The region map (edges at the threshold closed).
    SRayBlock b;
    b.shape = shape;
    MP_Job job;
    job.block = &b;
    MP_RunRowChunksDefault(regionRows, job, BrushShapesN);
    growBySweeps(shape, [](int) {});
    MP_BrushStampFromRegion(shape);
}

void MP_GrowBrushRegionOverEdges(const SBrushShape &shape, const IBrushEdgeRows &edges, int jobs)
{
    // One job grows while the others make the maps, the rows around the
    // centre first; every chunk is made before the jobs end.
    SRegionMapChunks chunks;
    chunks.shape = shape;
    chunks.edges = &edges;
    MP_Job job;
    job.block = &chunks;
    jobs = std::max(1, jobs);
    MP_RunBands(regionOverEdgesJob, job, jobs, jobs);
}

void MP_GrowBrushRegionOverEdges(const SBrushShape &shape, int edgeRadius)
{
    // Edge rows from the window in the workspace.
    class CWindowEdges final : public IBrushEdgeRows
    {
    public:
        explicit CWindowEdges(int edgeRadius) : m_iEdgeRadius(edgeRadius) {}
        void MakeEdgeRows(int first, int end, int) const override { MP_BrushEdgeRows(first, end, m_iEdgeRadius); }

    private:
        int m_iEdgeRadius;
    };
    MP_GrowBrushRegionOverEdges(shape, CWindowEdges(edgeRadius), MP_UI_GetThreadCount());
    MP_BrushStampFromRegion(shape);
}

void MP_CastBrushRays(const SBrushShape &shape)
{
    // 1. An empty stamp; the rays in sectors.
    SRayBlock b;
    b.shape = shape;
    b.rays = (int)((float)shape.R * 6.2831855f);
    MP_Job job;
    job.block = &b;
    MP_RunRowChunksDefault(clearStampRows, job, BrushShapesN);
    // Where a sector's cells are its own. A footprint cell lies within
    // 2.5 pixels of its ray's line (the truncated cell plus one neighbour),
    // and a step k at least k - 2.5 pixels from the centre. Two rays of one
    // phase are at least `gap` apart: the sector between them and one ray
    // spacing, less what truncating each ray's end to whole pixels turns it
    // (below 2 / R each). A cell d pixels out within 2.5 pixels of both would
    // need 2 asin(2.5 / d) >= gap; from the step below, d is beyond that.
    const float gap = (float)(b.rays / kRaySectors + 1) * 6.2831855f / (float)b.rays - 4.0f / (float)shape.R;
    if (gap > 0.0f)
        b.plainFrom = 3 + (int)std::ceil(3.0f / std::sin(std::min(gap * 0.5f, 1.5f)));
    // The even sectors, then the odd ones.
    for (int phase = 0; phase < 2; ++phase) {
        b.phase = phase;
        MP_RunRowChunks(raySectors, job, kRaySectors / 2, 1, MP_UI_GetThreadCount());
    }
}
