// Copy of an RGB16 image and expansion of a Grey16 plane to RGB16, in row
// chunks on the band pool.
#include "engine/runtime/image/MP_Copy.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <cstring>

namespace
{

struct CopyBlock : KernelJobBlock
{
    const uint16_t *source = nullptr;
    uint16_t *destination = nullptr;
    int width = 0;
};
CopyBlock g_copyBlock;

void copyRowsJob(MP_Job job)
{
    const CopyBlock &b = job.blockAs<CopyBlock>();
    const size_t row = (size_t)b.width * 3;
    std::memcpy(b.destination + (size_t)job.y_begin * row, b.source + (size_t)job.y_begin * row,
                (size_t)(job.y_end - job.y_begin) * row * sizeof(uint16_t));
}

void greyRowsJob(MP_Job job)
{
    const CopyBlock &b = job.blockAs<CopyBlock>();
    const size_t begin = (size_t)job.y_begin * b.width;
    const size_t end = (size_t)job.y_end * b.width;
    for (size_t i = begin; i < end; ++i) {
        const uint16_t g = b.source[i];
        b.destination[i * 3] = g;
        b.destination[i * 3 + 1] = g;
        b.destination[i * 3 + 2] = g;
    }
}

} // namespace

int MP_CopyRGB16BandCount(int threads, int64_t pixels)
{
    if (threads > 2 && pixels < 60000)
        return 2;
    if (threads > 4 && pixels < 125000)
        return 4;
    return MP_Grey16toRGB16BandCount(threads, pixels);
}

int MP_Grey16toRGB16BandCount(int threads, int64_t pixels)
{
    if (threads > 8 && pixels < 250000)
        return 8;
    if (threads > 12 && pixels < 500000)
        return 12;
    if (threads > 16 && pixels < 1000000)
        return 16;
    if (threads > 32 && pixels < 1500000)
        return 32;
    return threads;
}

bool MP_MT_CopyRGB16(const uint16_t *source, uint16_t *destination, int width, int height)
{
    // The door first: a refused call leaves the running operation's block
    // as it is.
    const MP_EngineOperationScope operation(0, "MP_MT_CopyRGB16");
    if (operation.Refused())
        return false;
    // Null buffers or an empty size have nothing to copy; copying an image
    // onto itself changes nothing.
    if (width <= 0 || height <= 0 || source == destination)
        return true;
    if (!source || !destination)
        return false;
    g_copyBlock.source = source;
    g_copyBlock.destination = destination;
    g_copyBlock.width = width;
    MP_Job job;
    job.block = &g_copyBlock;
    // Rows in chunks on demand over the chosen number of jobs (few on a small
    // image, where more would cost more than they share).
    const int jobs = MP_CopyRGB16BandCount(MP_UI_GetThreadCount(), (int64_t)width * height);
    MP_RunRowChunks(copyRowsJob, job, height, MP_RowChunkSize(height, jobs), jobs);
    return true;
}

bool MP_MT_Grey16toRGB16(const uint16_t *grey16, uint16_t *rgb16, int width, int height)
{
    const MP_EngineOperationScope operation(0, "MP_MT_Grey16toRGB16");
    if (operation.Refused() || !grey16 || !rgb16)
        return false;
    if (width <= 0 || height <= 0)
        return true;
    g_copyBlock.source = grey16;
    g_copyBlock.destination = rgb16;
    g_copyBlock.width = width;
    MP_Job job;
    job.block = &g_copyBlock;
    const int jobs = MP_Grey16toRGB16BandCount(MP_UI_GetThreadCount(), (int64_t)width * height);
    MP_RunRowChunks(greyRowsJob, job, height, MP_RowChunkSize(height, jobs), jobs);
    return true;
}

namespace
{
// The greyscale job: rows [y_begin, y_end) of the block's images.
struct GreyBlock : KernelJobBlock
{
    const uint16_t *rgb = nullptr;
    uint16_t *grey = nullptr;
    int width = 0;
};
GreyBlock g_greyBlock;

void greyRows(MP_Job job)
{
    const GreyBlock &block = job.blockAs<GreyBlock>();
    const size_t w = (size_t)block.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = block.rgb + (size_t)y * w * 3;
        uint16_t *out = block.grey + (size_t)y * w;
        for (size_t x = 0; x < w; ++x)
            out[x] = (uint16_t)(((unsigned)in[3 * x] + in[3 * x + 1] + in[3 * x + 2]) / 3);
    }
}
} // namespace

bool MP_RGB16toGrey16(const uint16_t *rgb16, uint16_t *grey16, int width, int height)
{
    const MP_EngineOperationScope operation(0, "MP_RGB16toGrey16");
    if (operation.Refused() || !rgb16 || !grey16)
        return false;
    if (width <= 0 || height <= 0)
        return true;
    g_greyBlock.rgb = rgb16;
    g_greyBlock.grey = grey16;
    g_greyBlock.width = width;
    MP_Job job;
    job.block = &g_greyBlock;
    MP_RunRowChunksDefault(greyRows, job, height);
    return true;
}
