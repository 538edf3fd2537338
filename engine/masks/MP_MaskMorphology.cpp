// Neighbourhood passes over a whole mask: soft erosion and dilation (a mean
// pulled only by darker or only by brighter neighbours, so edges move softly
// and flat areas stay as they are) and the 3 x 3 median. Passes alternate
// between the mask and the engine's scratch plane and copy back once at the
// end, so a call allocates nothing beyond the grow-only scratch plane.
#include "engine/masks/MP_MaskOperations.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
struct SPassBlock : KernelJobBlock
{
    const uint16_t *source = nullptr;
    uint16_t *target = nullptr;
    int width = 0;
    int height = 0;
};

// The nine values of a 3 x 3 window, named by position, for four
// neighbouring pixels at once (MP_Lanes.h: every lane computes what a
// pixel-by-pixel loop would). Border pixels fill all four lanes alike.
struct SWindow
{
    MP_Int4 ul, u, ur, l, c, r, dl, d, dr;
};

// Soft erosion (Dilate false) or dilation of the window's centre. The sum is
// at most 65535 x 97 < 2^23, so sum and weight are exact floats; a quotient
// that is not whole lies at least 1 / 97 below the next integer, more than
// half a float step at 65535, so the float division truncates exactly as the
// integer one would, and it runs in lanes where integer division does not.
template <bool Dilate> inline MP_Int4 softPixels(const SWindow &w)
{
    MP_Int4 sum = w.c, weight = MP_Int4{1, 1, 1, 1};
    const auto take = [&](MP_Int4 n, int shift) {
        const MP_Int4 taken = Dilate ? n > w.c : n < w.c; // all bits or none
        sum += (n << shift) & taken;
        weight += (1 << shift) & taken;
    };
    take(w.u, 4); // weight 16
    take(w.l, 4);
    take(w.r, 4);
    take(w.d, 4);
    take(w.ul, 3); // weight 8
    take(w.ur, 3);
    take(w.dl, 3);
    take(w.dr, 3);
    return __builtin_convertvector(MP_ToFloat4(sum) / MP_ToFloat4(weight), MP_Int4);
}

inline void order(MP_Int4 &a, MP_Int4 &b)
{
    const MP_Int4 less = a < b;
    const MP_Int4 lo = MP_Select4(less, a, b);
    b = MP_Select4(less, b, a);
    a = lo;
}

// Median of nine by a fixed exchange network (no branches).
inline MP_Int4 medianPixels(const SWindow &w)
{
    MP_Int4 p0 = w.ul, p1 = w.u, p2 = w.ur, p3 = w.l, p4 = w.c, p5 = w.r, p6 = w.dl, p7 = w.d, p8 = w.dr;
    order(p1, p2); order(p4, p5); order(p7, p8);
    order(p0, p1); order(p3, p4); order(p6, p7);
    order(p1, p2); order(p4, p5); order(p7, p8);
    order(p0, p3); order(p5, p8); order(p4, p7);
    order(p3, p6); order(p1, p4); order(p2, p5);
    order(p4, p7); order(p4, p2); order(p6, p4);
    order(p4, p2);
    return p4;
}

struct SErode
{
    static MP_Int4 pixels(const SWindow &w) { return softPixels<false>(w); }
};
struct SDilate
{
    static MP_Int4 pixels(const SWindow &w) { return softPixels<true>(w); }
};
struct SMedian
{
    static MP_Int4 pixels(const SWindow &w) { return medianPixels(w); }
};

// One pixel with explicit neighbour columns (the borders), in all lanes.
template <class Op>
inline uint16_t onePixel(const uint16_t *up, const uint16_t *mid, const uint16_t *down, int xl, int x, int xr)
{
    const auto all = [](int v) { return MP_Int4{v, v, v, v}; };
    const SWindow w{all(up[xl]),  all(up[x]),  all(up[xr]),  all(mid[xl]), all(mid[x]),
                    all(mid[xr]), all(down[xl]), all(down[x]), all(down[xr])};
    return (uint16_t)Op::pixels(w)[0];
}

// Pixels x .. x + 3, all with both neighbour columns inside the row.
template <class Op>
inline void fourPixels(const uint16_t *up, const uint16_t *mid, const uint16_t *down, int x, uint16_t *out)
{
    const SWindow w{MP_LoadU16x4(up + x - 1),  MP_LoadU16x4(up + x),   MP_LoadU16x4(up + x + 1),
                    MP_LoadU16x4(mid + x - 1), MP_LoadU16x4(mid + x),  MP_LoadU16x4(mid + x + 1),
                    MP_LoadU16x4(down + x - 1), MP_LoadU16x4(down + x), MP_LoadU16x4(down + x + 1)};
    const MP_U16x4 result = __builtin_convertvector(Op::pixels(w), MP_U16x4);
    std::memcpy(out + x, &result, sizeof result);
}

// Rows [y_begin, y_end) of one pass; neighbours outside the mask repeat the
// nearest border row or column.
template <class Op> void passRows(MP_Job job)
{
    const SPassBlock &b = job.blockAs<SPassBlock>();
    const int w = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *up = b.source + (size_t)std::max(y - 1, 0) * w;
        const uint16_t *mid = b.source + (size_t)y * w;
        const uint16_t *down = b.source + (size_t)std::min(y + 1, b.height - 1) * w;
        uint16_t *out = b.target + (size_t)y * w;
        out[0] = onePixel<Op>(up, mid, down, 0, 0, std::min(1, w - 1));
        int x = 1;
        for (; x + 4 <= w - 1; x += 4)
            fourPixels<Op>(up, mid, down, x, out);
        for (; x < w - 1; ++x)
            out[x] = onePixel<Op>(up, mid, down, x - 1, x, x + 1);
        if (w > 1)
            out[w - 1] = onePixel<Op>(up, mid, down, w - 2, w - 1, w - 1);
    }
}

void copyRowsMaskMorphology(MP_Job job)
{
    const SPassBlock &b = job.blockAs<SPassBlock>();
    const size_t first = (size_t)job.y_begin * b.width;
    std::memcpy(b.target + first, b.source + first, (size_t)(job.y_end - job.y_begin) * b.width * sizeof(uint16_t));
}

// Checks, then the passes ping-pong between the mask (read by even passes)
// and the scratch plane; after an odd count the scratch plane holds the
// result and is copied back once.
int runPasses(MP_JobWorker pass, int passes, int width, int height, uint16_t *mask)
{
    if (!mask)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    if (passes <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    if (scope.Refused())
        return MP_NESTEDRUN;
    MP_WorkBlock scratchBlock;
    if (!scratchBlock.acquire((size_t)width * (size_t)height * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    auto *scratch = scratchBlock.as<uint16_t>();
    SPassBlock b;
    b.width = width;
    b.height = height;
    MP_Job job;
    job.block = &b;
    for (int p = 0; p < passes; ++p) {
        const bool even = (p & 1) == 0;
        b.source = even ? mask : scratch;
        b.target = even ? scratch : mask;
        MP_RunRowChunksDefault(pass, job, height);
    }
    if (passes & 1) {
        b.source = scratch;
        b.target = mask;
        MP_RunRowChunksDefault(copyRowsMaskMorphology, job, height);
    }
    return MP_SUCCESS;
}
} // namespace

int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, uint16_t *mask)
{
    return runPasses(passRows<SErode>, passes, width, height, mask);
}

int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, uint16_t *mask)
{
    const double start = MP_TimerTicks();
    const int result = runPasses(passRows<SDilate>, passes, width, height, mask);
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("MP_MT_CalcSPGrey16Dilate: %11.4f ms \r\n", MP_TimerElapsedMs(start));
    return result;
}

int MP_MT_CalcGrey16Median(int passes, int width, int height, uint16_t *plane)
{
    return runPasses(passRows<SMedian>, passes, width, height, plane);
}
