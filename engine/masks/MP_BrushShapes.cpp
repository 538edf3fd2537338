// The two brush shapes. Region growing spreads a paraboloid from the centre
// one generation at a time and stops where edges reach the threshold. Ray
// casting sends rays outwards whose energy falls with distance and drains
// faster across edges; rays run in bands and meet near the centre, so every
// cell keeps the maximum of all rays by an atomic maximum, and the stamp is
// the same at any thread count.
#include "engine/masks/MP_BrushWorkspace.h"

#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <atomic>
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
};

// Region map rows [y_begin, y_end), with the stamp's rows cleared: cells
// beyond the brush circle are closed, and so are cells whose edge reaches the
// threshold, so that the growth, which runs on one thread, tests one byte per
// neighbour. Which cells it takes, and in which order, is unchanged.
void regionRows(MP_Job job)
{
    const SBrushShape &shape = job.blockAs<SRayBlock>().shape;
    const int Q = shape.Q, T = shape.T;
    for (int r = job.y_begin; r < job.y_end; ++r) {
        uint8_t *out = MP_BrushWorkspace.region + (size_t)r * BrushShapesN;
        const uint16_t *edges = MP_BrushWorkspace.edges + (size_t)r * BrushShapesN;
        const int dy2 = (r - BrushShapesC) * (r - BrushShapesC);
        for (int c = 0; c < BrushShapesN; ++c)
            out[c] = (c - BrushShapesC) * (c - BrushShapesC) + dy2 > Q || edges[c] >= T ? MP_REGION_OUTSIDE : MP_REGION_FREE;
        std::memset(MP_BrushStamp + (size_t)r * BrushShapesN, 0, BrushShapesN * sizeof(uint16_t));
    }
}

// Stamp rows [y_begin, y_end) cleared, in bands rather than by one thread.
void clearStampRows(MP_Job job)
{
    std::memset(MP_BrushStamp + (size_t)job.y_begin * BrushShapesN, 0, (size_t)(job.y_end - job.y_begin) * BrushShapesN * sizeof(uint16_t));
}

inline void raiseCell(int index, uint16_t v)
{
    std::atomic_ref<uint16_t> cell(MP_BrushStamp[index]);
    uint16_t current = cell.load(std::memory_order_relaxed);
    while (v > current && !cell.compare_exchange_weak(current, v, std::memory_order_relaxed)) {
    }
}

// The cell and its four neighbours.
inline void raiseFootprint(int cx, int cy, uint16_t v)
{
    const int i = cy * BrushShapesN + cx;
    raiseCell(i, v);
    raiseCell(i - BrushShapesN, v);
    raiseCell(i - 1, v);
    raiseCell(i + 1, v);
    raiseCell(i + BrushShapesN, v);
}

// Rays [y_begin, y_end) of the block's count.
void rayBand(MP_Job job)
{
    const SRayBlock &b = job.blockAs<SRayBlock>();
    const SBrushShape &s = b.shape;
    const int W = (int)(s.opacity * 16384.0f);
    const uint16_t *edges = MP_BrushWorkspace.edges;
    const uint16_t *attenuation = MP_BrushWorkspace.attenuation;
    for (int i = job.y_begin; i < job.y_end; ++i) {
        // 2. Direction, length and the loss per step.
        const float theta = (float)i / (float)b.rays * 3.1415927f * 2.0f;
        const int dx = -(int)(std::sin(theta) * (float)s.R);
        const int dy = -(int)(std::cos(theta) * (float)s.R);
        const float L = std::sqrt((float)(dx * dx + dy * dy));
        int E = 65535;
        if (L == 0.0f) {
            // A ray without a direction (only at radius 1) marks the centre
            // once; its loss per step 65536 / L would not exist.
            raiseFootprint(BrushShapesC, BrushShapesC, (uint16_t)((E * W) >> 14));
            continue;
        }
        const int stepX = (int)((float)dx / L * 65536.0f), stepY = (int)((float)dy / L * 65536.0f);
        const int D = (int)(65536.0f / L);
        int px = BrushShapesC << 16, py = BrushShapesC << 16;
        // 3. Steps while energy is left. The loss is truncated, so a ray may
        // take a few steps more than its length; it ends where its footprint
        // would leave the window.
        for (;;) {
            const int cx = px >> 16, cy = py >> 16;
            if (cx < 1 || cx > BrushShapesN - 2 || cy < 1 || cy > BrushShapesN - 2)
                break;
            raiseFootprint(cx, cy, (uint16_t)((E * W) >> 14));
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
}
} // namespace

void MP_GrowBrushRegion(const SBrushShape &shape)
{
    // 1. An empty stamp and the region map (edges at the threshold closed).
    SRayBlock b;
    b.shape = shape;
    MP_Job job;
    job.block = &b;
    MP_RunBandsDefault(regionRows, job, BrushShapesN);

    // 2. The centre starts the first generation.
    uint8_t *region = MP_BrushWorkspace.region;
    MP_BrushStamp[BrushShapesC * BrushShapesN + BrushShapesC] = (uint16_t)(int)(shape.opacity * 65535.0f);
    region[BrushShapesC * BrushShapesN + BrushShapesC] = MP_REGION_REACHED;
    int current = 0, count = 1;
    MP_BrushWorkspace.listX[0][0] = BrushShapesC;
    MP_BrushWorkspace.listY[0][0] = BrushShapesC;
    const float u = shape.opacity * 65535.0f * (1.0f / (float)shape.Q);

    // 3. and 4. Generations: neighbours up, left, right, down of every point.
    // Cells inside the circle lie at least two cells from the window border,
    // and the circle's outside is closed, so a neighbour is always inside.
    // Once a generation is full, its remaining points take nothing more.
    for (int generation = 0; count > 0 && generation < MP_BRUSH_CELLS; ++generation) {
        const int next = 1 - current;
        const uint16_t *xs = MP_BrushWorkspace.listX[current], *ys = MP_BrushWorkspace.listY[current];
        uint16_t *nx = MP_BrushWorkspace.listX[next], *ny = MP_BrushWorkspace.listY[next];
        int taken = 0;
        const auto take = [&](int x, int y) {
            const int i = y * BrushShapesN + x;
            if (region[i] != MP_REGION_FREE)
                return;
            region[i] = MP_REGION_REACHED;
            const int ddx = x - BrushShapesC, ddy = y - BrushShapesC;
            MP_BrushStamp[i] = (uint16_t)(int)((float)(shape.Q - ddx * ddx - ddy * ddy) * u);
            nx[taken] = (uint16_t)x;
            ny[taken] = (uint16_t)y;
            ++taken;
        };
        for (int p = 0; p < count && taken < MP_BRUSH_LIST_SIZE; ++p) {
            const int px = xs[p], py = ys[p];
            take(px, py - 1);
            if (taken < MP_BRUSH_LIST_SIZE)
                take(px - 1, py);
            if (taken < MP_BRUSH_LIST_SIZE)
                take(px + 1, py);
            if (taken < MP_BRUSH_LIST_SIZE)
                take(px, py + 1);
        }
        current = next;
        count = taken;
    }
}

void MP_CastBrushRays(const SBrushShape &shape)
{
    // 1. An empty stamp; the rays in bands.
    SRayBlock b;
    b.shape = shape;
    b.rays = (int)((float)shape.R * 6.2831855f);
    MP_Job job;
    job.block = &b;
    MP_RunBandsDefault(clearStampRows, job, BrushShapesN);
    MP_RunBandsDefault(rayBand, job, b.rays);
}
