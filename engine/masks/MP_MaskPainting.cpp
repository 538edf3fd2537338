// The paint modes over the brush stamp's window, clipped to the mask. Band
// jobs carry the window's column range in x_begin / x_end ahead of its row
// range.
#include "engine/masks/MP_MaskPainting.h"

#include "engine/masks/MP_BrushStamp.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int MaskPaintingC = MP_BRUSH_CENTRE;
constexpr int MaskPaintingN = MP_BRUSH_WINDOW;
constexpr int kMaxBoxHalf = 6;

struct SPaintBlock : KernelJobBlock
{
    uint16_t *mask = nullptr;
    uint16_t *copy = nullptr; // smoothing: the unchanged mask in the scratch plane
    int width = 0, height = 0;
    int x = 0, y = 0; // brush position
    int target = 0;
    int k = 4; // smoothing box half-size
};

// The window cells over the mask: rows [r0, r1), columns [c0, c1).
struct SWindowRange
{
    int r0, r1, c0, c1;
    bool empty() const { return r1 <= r0 || c1 <= c0; }
};

// Only the cells the stamp can weigh: beyond its reach every weight is 0 and
// every mode leaves the mask as it is, so a small brush costs what its own
// square costs and not the whole window.
SWindowRange windowOver(int x, int y, int width, int height)
{
    const int reach = MP_BrushStampReach();
    const int first = std::max(0, MaskPaintingC - reach);
    const int end = std::min(MaskPaintingN, MaskPaintingC + reach + 1);
    SWindowRange w;
    w.r0 = (int)std::max<int64_t>(first, (int64_t)MaskPaintingC - y);
    w.r1 = (int)std::min<int64_t>(end, (int64_t)height - y + MaskPaintingC);
    w.c0 = (int)std::max<int64_t>(first, (int64_t)MaskPaintingC - x);
    w.c1 = (int)std::min<int64_t>(end, (int64_t)width - x + MaskPaintingC);
    return w;
}

// The mask pixel under window cell (r, c).
inline uint16_t *maskAt(const SPaintBlock &b, int r, int c)
{
    return b.mask + (size_t)(b.y + r - MaskPaintingC) * b.width + (size_t)(b.x + c - MaskPaintingC);
}

// One painting pass over window rows [y_begin, y_end): values on the wrong
// side of the target move towards it by the stamp's weight.
template <int Direction> void paintRows(MP_Job job)
{
    const SPaintBlock &b = job.blockAs<SPaintBlock>();
    const int target = b.target;
    for (int r = job.y_begin; r < job.y_end; ++r) {
        const uint16_t *stamp = MP_BrushStamp + (size_t)r * MaskPaintingN + job.x_begin;
        uint16_t *m = maskAt(b, r, job.x_begin);
        const int count = job.x_end - job.x_begin;
        for (int i = 0; i < count; ++i) {
            const int v = m[i], w = stamp[i] >> 3;
            const int moved = ((16384 - w) * v + w * target) >> 14;
            const bool towards = Direction > 0 ? v < target : v > target;
            m[i] = (uint16_t)(towards ? moved : v);
        }
    }
}

// Copies mask rows [y_begin, y_end), columns [x_begin, x_end) into the
// scratch plane at the same place.
void copyRowsMaskPainting(MP_Job job)
{
    const SPaintBlock &b = job.blockAs<SPaintBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t at = (size_t)y * b.width + job.x_begin;
        std::memcpy(b.copy + at, b.mask + at, (size_t)(job.x_end - job.x_begin) * 2);
    }
}

// The smoothing pass over window rows [y_begin, y_end). For each row the
// column sums of its box rows are summed up once (prefix sums), so a box
// costs two look-ups; integer sums are exact in any order, so this is the
// box mean itself.
void smoothRows(MP_Job job)
{
    const SPaintBlock &b = job.blockAs<SPaintBlock>();
    const int k = b.k;
    // Columns any box of the band reads.
    const int lo = std::max(0, b.x + job.x_begin - MaskPaintingC - k);
    const int hi = std::min(b.width - 1, b.x + job.x_end - 1 - MaskPaintingC + k);
    int64_t prefix[MaskPaintingN + 2 * kMaxBoxHalf + 2];
    for (int r = job.y_begin; r < job.y_end; ++r) {
        const uint16_t *stamp = MP_BrushStamp + (size_t)r * MaskPaintingN;
        const int my = b.y + r - MaskPaintingC;
        const int top = std::max(0, my - k), bottom = std::min(b.height - 1, my + k);
        prefix[0] = 0;
        for (int xx = lo; xx <= hi; ++xx) {
            int64_t column = 0;
            for (int yy = top; yy <= bottom; ++yy)
                column += b.copy[(size_t)yy * b.width + xx];
            prefix[xx - lo + 1] = prefix[xx - lo] + column;
        }
        const int rows = bottom - top + 1;
        for (int c = job.x_begin; c < job.x_end; ++c) {
            const int v = stamp[c];
            if (v <= 7)
                continue;
            const int mx = b.x + c - MaskPaintingC;
            const int left = std::max(0, mx - k), right = std::min(b.width - 1, mx + k);
            const int64_t sum = prefix[right - lo + 1] - prefix[left - lo];
            const int mean = (int)(sum / ((int64_t)rows * (right - left + 1)));
            const int w = v >> 3;
            uint16_t *m = maskAt(b, r, c);
            *m = (uint16_t)(((16384 - w) * (int)*m + w * mean) >> 14);
        }
    }
}
} // namespace

void MP_UI_PaintMaskAtPos(int x, int y, int width, int height, uint16_t *mask, uint16_t target, int direction)
{
    if (!mask || width <= 0 || height <= 0 || (direction != 1 && direction != -1))
        return;
    const SWindowRange range = windowOver(x, y, width, height);
    if (range.empty())
        return;
    MP_EngineOperationScope scope(0);
    if (scope.Refused())
        return;
    SPaintBlock b;
    b.mask = mask;
    b.width = width;
    b.height = height;
    b.x = x;
    b.y = y;
    b.target = target;
    MP_Job job;
    job.block = &b;
    job.x_begin = range.c0;
    job.x_end = range.c1;
    job.y_begin = range.r0;
    // Two passes; the second starts from the first's result.
    for (int pass = 0; pass < 2; ++pass)
        MP_RunRowChunksDefault(direction > 0 ? paintRows<1> : paintRows<-1>, job, range.r1 - range.r0);
}

void MP_UI_AddMaskAtPos(int x, int y, int width, int height, uint16_t *mask)
{
    MP_UI_PaintMaskAtPos(x, y, width, height, mask, 65535, 1);
}

void MP_UI_AddClipMaskAtPos(int x, int y, int width, int height, uint16_t *mask, int clipLevel)
{
    MP_UI_PaintMaskAtPos(x, y, width, height, mask, (uint16_t)std::clamp(clipLevel, 0, 65535), 1);
}

void MP_UI_SubtractMaskAtPos(int x, int y, int width, int height, uint16_t *mask)
{
    MP_UI_PaintMaskAtPos(x, y, width, height, mask, 0, -1);
}

void MP_UI_SubtractClipMaskAtPos(int x, int y, int width, int height, uint16_t *mask, int clipLevel)
{
    MP_UI_PaintMaskAtPos(x, y, width, height, mask, (uint16_t)std::clamp(clipLevel, 0, 65535), -1);
}

void MP_UI_SmoothMaskAtPos(int x, int y, int width, int height, uint16_t *mask)
{
    // 1. The box grows with the image, so the smoothing looks alike at every
    // size.
    const float megapixels = (float)((int64_t)width * height) / 1000000.0f;
    const int k = megapixels < 8.0f ? 4 : megapixels < 33.0f ? 5 : kMaxBoxHalf;
    const SWindowRange range = windowOver(x, y, width, height);
    if (!mask || width <= 0 || height <= 0 || range.empty())
        return;
    MP_EngineOperationScope scope(0);
    if (scope.Refused())
        return;
    // 2. The copy plane, the call's own.
    MP_WorkBlock copyBlock;
    if (!copyBlock.acquire((size_t)width * (size_t)height * sizeof(uint16_t)))
        return;
    auto *copy = copyBlock.as<uint16_t>();
    SPaintBlock b;
    b.mask = mask;
    b.copy = copy;
    b.width = width;
    b.height = height;
    b.x = x;
    b.y = y;
    b.k = k;
    MP_Job job;
    job.block = &b;

    // 3. The mask under the cells the pass smooths and k around them,
    // unchanged for every box.
    const int top = (int)std::max<int64_t>(0, (int64_t)y + range.r0 - k - MaskPaintingC);
    const int bottom = (int)std::min<int64_t>(height, (int64_t)y + range.r1 + k - MaskPaintingC);
    job.x_begin = (int)std::max<int64_t>(0, (int64_t)x + range.c0 - k - MaskPaintingC);
    job.x_end = (int)std::min<int64_t>(width, (int64_t)x + range.c1 + k - MaskPaintingC);
    job.y_begin = top;
    MP_RunRowChunksDefault(copyRowsMaskPainting, job, bottom - top);

    // 4. One pass over the window.
    job.x_begin = range.c0;
    job.x_end = range.c1;
    job.y_begin = range.r0;
    MP_RunRowChunksDefault(smoothRows, job, range.r1 - range.r0);
}
