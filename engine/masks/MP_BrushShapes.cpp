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
constexpr int C = MP_BRUSH_CENTRE;
constexpr int N = MP_BRUSH_WINDOW;

struct SRayBlock : KernelJobBlock
{
    SBrushShape shape;
    int rays = 6;
};

// Region map rows [y_begin, y_end): cells beyond the brush circle are closed.
void regionRows(MP_Job job)
{
    const int Q = job.blockAs<SRayBlock>().shape.Q;
    for (int r = job.y_begin; r < job.y_end; ++r) {
        uint8_t *out = MP_BrushWorkspace.region + (size_t)r * N;
        const int dy2 = (r - C) * (r - C);
        for (int c = 0; c < N; ++c)
            out[c] = (c - C) * (c - C) + dy2 > Q ? MP_REGION_OUTSIDE : MP_REGION_FREE;
    }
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
    const int i = cy * N + cx;
    raiseCell(i, v);
    raiseCell(i - N, v);
    raiseCell(i - 1, v);
    raiseCell(i + 1, v);
    raiseCell(i + N, v);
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
            raiseFootprint(C, C, (uint16_t)((E * W) >> 14));
            continue;
        }
        const int stepX = (int)((float)dx / L * 65536.0f), stepY = (int)((float)dy / L * 65536.0f);
        const int D = (int)(65536.0f / L);
        int px = C << 16, py = C << 16;
        // 3. Steps while energy is left. The loss is truncated, so a ray may
        // take a few steps more than its length; it ends where its footprint
        // would leave the window.
        for (;;) {
            const int cx = px >> 16, cy = py >> 16;
            if (cx < 1 || cx > N - 2 || cy < 1 || cy > N - 2)
                break;
            raiseFootprint(cx, cy, (uint16_t)((E * W) >> 14));
            const int k = edges[cy * N + cx] - s.T;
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
    // 1. An empty stamp and the region map.
    std::memset(MP_BrushStamp, 0, sizeof MP_BrushStamp);
    SRayBlock b;
    b.shape = shape;
    MP_Job job;
    job.block = &b;
    MP_RunBandsDefault(regionRows, job, N);

    // 2. The centre starts the first generation.
    uint8_t *region = MP_BrushWorkspace.region;
    const uint16_t *edges = MP_BrushWorkspace.edges;
    MP_BrushStamp[C * N + C] = (uint16_t)(int)(shape.opacity * 65535.0f);
    region[C * N + C] = MP_REGION_REACHED;
    int current = 0, count = 1;
    MP_BrushWorkspace.listX[0][0] = C;
    MP_BrushWorkspace.listY[0][0] = C;
    const float u = shape.opacity * 65535.0f * (1.0f / (float)shape.Q);

    // 3. and 4. Generations: neighbours up, left, right, down of every point.
    // Cells inside the circle lie at least two cells from the window border,
    // and the circle's outside is closed, so a neighbour is always inside.
    for (int generation = 0; count > 0 && generation < MP_BRUSH_CELLS; ++generation) {
        const int next = 1 - current;
        const uint16_t *xs = MP_BrushWorkspace.listX[current], *ys = MP_BrushWorkspace.listY[current];
        uint16_t *nx = MP_BrushWorkspace.listX[next], *ny = MP_BrushWorkspace.listY[next];
        int taken = 0;
        for (int p = 0; p < count; ++p) {
            const int px = xs[p], py = ys[p];
            const int around[4][2] = {{px, py - 1}, {px - 1, py}, {px + 1, py}, {px, py + 1}};
            for (const auto &a : around) {
                const int i = a[1] * N + a[0];
                if (region[i] != MP_REGION_FREE || edges[i] >= shape.T || taken >= MP_BRUSH_LIST_SIZE)
                    continue;
                region[i] = MP_REGION_REACHED;
                const int ddx = a[0] - C, ddy = a[1] - C;
                MP_BrushStamp[i] = (uint16_t)(int)((float)(shape.Q - ddx * ddx - ddy * ddy) * u);
                nx[taken] = (uint16_t)a[0];
                ny[taken] = (uint16_t)a[1];
                ++taken;
            }
        }
        current = next;
        count = taken;
    }
}

void MP_CastBrushRays(const SBrushShape &shape)
{
    // 1. An empty stamp; the rays in bands.
    std::memset(MP_BrushStamp, 0, sizeof MP_BrushStamp);
    SRayBlock b;
    b.shape = shape;
    b.rays = (int)((float)shape.R * 6.2831855f);
    MP_Job job;
    job.block = &b;
    MP_RunBandsDefault(rayBand, job, b.rays);
}
