// In-place flips of RGB16 images. The horizontal flip hands out the rows in
// chunks on demand; the vertical flip the height / 2 row pairs, so each chunk
// swaps whole rows that no other chunk touches.
#include "engine/runtime/image/MP_Flip.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>

namespace
{

// Both flips share one instance of this block: fillBlock writes it on the calling thread before
// any chunk starts, and the row jobs only read it.
struct FlipBlock : KernelJobBlock
{
    uint16_t *image = nullptr;
    int width = 0;
    int height = 0;
};
FlipBlock g_flipBlock;

void flipRowsJob(MP_Job job)
{
    const FlipBlock &b = job.blockAs<FlipBlock>();
    const size_t stride = (size_t)b.width * 3;
    // Stopping at half keeps a pair from being swapped back: width 5 gives 2, so pixel 0 trades
    // with 4 and 1 with 3.
    const int half = b.width / 2;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *row = b.image + (size_t)y * stride;
        for (int x = 0; x < half; ++x) {
            uint16_t *l = row + (size_t)x * 3;
            uint16_t *r = row + (size_t)(b.width - 1 - x) * 3;
            std::swap(l[0], r[0]);
            std::swap(l[1], r[1]);
            std::swap(l[2], r[2]);
        }
    }
}

// Here y counts row pairs, not rows, so the range must end at height / 2; beyond it, pairs would
// be swapped a second time.
void swapRowPairsJob(MP_Job job)
{
    const FlipBlock &b = job.blockAs<FlipBlock>();
    const size_t stride = (size_t)b.width * 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *top = b.image + (size_t)y * stride;
        uint16_t *bottom = b.image + (size_t)(b.height - 1 - y) * stride;
        std::swap_ranges(top, top + stride, bottom);
    }
}

// Checks everything before the first write, so a false answer leaves the block as it was.
bool fillBlock(uint16_t *image, int width, int height)
{
    if (!image || width <= 0 || height <= 0)
        return false;
    g_flipBlock.image = image;
    g_flipBlock.width = width;
    g_flipBlock.height = height;
    return true;
}

} // namespace

bool MP_MT_FlipHorizontal(uint16_t *image, int width, int height)
{
    const MP_EngineOperationScope operation(0, "MP_MT_FlipHorizontal");
    // Refused() must come first: the short circuit keeps a refused call from overwriting the block
    // that the running operation may still be using.
    if (operation.Refused() || !fillBlock(image, width, height))
        return false;
    MP_Job job;
    job.block = &g_flipBlock;
    MP_RunRowChunksDefault(flipRowsJob, job, height);
    return true;
}

bool MP_MT_FlipVertical(uint16_t *image, int width, int height)
{
    const MP_EngineOperationScope operation(0, "MP_MT_FlipVertical");
    if (operation.Refused() || !fillBlock(image, width, height))
        return false;
    MP_Job job;
    job.block = &g_flipBlock;
    // Height 5 gives pairs 0 and 1 (rows 0 and 4, 1 and 3).
    MP_RunRowChunksDefault(swapRowPairsJob, job, height / 2);
    return true;
}
