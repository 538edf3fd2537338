// The two image operations of the alignment passes: copying an RGB16 image and
// writing a shifted copy with repeated edges, both as row bands of the pass's
// task group.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignGroup.h"

#include <cstddef>
#include <cstring>

namespace
{

// A copy of an RGB16 image, or a copy shifted by (dx, dy) with repeated
// edges (dx = dy = 0 for the plain copy).
struct ShiftBlock : KernelJobBlock
{
    int width = 0;
    int height = 0;
    int dx = 0;
    int dy = 0;
    const uint16_t *source = nullptr;
    uint16_t *destination = nullptr;
};

void copyBand(MP_Job job)
{
    const ShiftBlock &b = job.blockAs<ShiftBlock>();
    const size_t rowSamples = (size_t)b.width * 3;
    const uint16_t *source = b.source + (size_t)job.y_begin * rowSamples;
    uint16_t *destination = b.destination + (size_t)job.y_begin * rowSamples;
    std::memcpy(destination, source, (size_t)(job.y_end - job.y_begin) * rowSamples * sizeof(uint16_t));
}

void shiftBand(MP_Job job)
{
    const ShiftBlock &b = job.blockAs<ShiftBlock>();
    MP_ShiftRGB16Rows(b.dx, b.dy, b.width, b.height, job.y_begin, job.y_end, b.destination, b.source);
}

inline void repeatPixel(uint16_t *destination, const uint16_t *pixel, int count)
{
    for (int i = 0; i < count; ++i, destination += 3) {
        destination[0] = pixel[0];
        destination[1] = pixel[1];
        destination[2] = pixel[2];
    }
}

} // namespace

void MP_MT_CopyRGB16InGroup(int threadCount, int group, int width, int height, const uint16_t *source,
                            uint16_t *destination)
{
    if (!source || !destination || width <= 0 || height <= 0 || source == destination)
        return;
    if (group < 0) {
        std::memcpy(destination, source, (size_t)width * height * 3 * sizeof(uint16_t));
        return;
    }
    ShiftBlock block;
    block.width = width;
    block.height = height;
    block.source = source;
    block.destination = destination;
    MP_RunGroupBands(copyBand, group, block, 0, height, threadCount);
}

void MP_ShiftRGB16Rows(int dx, int dy, int width, int height, int firstRow, int endRow, uint16_t *destination,
                       const uint16_t *source)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    if (firstRow < 0)
        firstRow = 0;
    if (endRow > height)
        endRow = height;
    // Columns x with 0 <= x + dx < width are copied as one block; the columns
    // left of it repeat the first source pixel, those right of it the last.
    int copyBegin = dx < 0 ? -dx : 0;
    int copyEnd = dx > 0 ? width - dx : width;
    if (copyBegin > width)
        copyBegin = width;
    if (copyEnd < copyBegin)
        copyEnd = copyBegin;
    for (int y = firstRow; y < endRow; ++y) {
        int sourceRow = y + dy;
        sourceRow = sourceRow < 0 ? 0 : (sourceRow > height - 1 ? height - 1 : sourceRow);
        const uint16_t *in = source + (size_t)sourceRow * width * 3;
        uint16_t *out = destination + (size_t)y * width * 3;
        repeatPixel(out, in, copyBegin);
        if (copyEnd > copyBegin)
            std::memcpy(out + (size_t)copyBegin * 3, in + (size_t)(copyBegin + dx) * 3,
                        (size_t)(copyEnd - copyBegin) * 3 * sizeof(uint16_t));
        repeatPixel(out + (size_t)copyEnd * 3, in + (size_t)(width - 1) * 3, width - copyEnd);
    }
}

void MP_MT_ShiftRGB16InGroup(int threadCount, int group, int dx, int dy, int width, int height,
                             const uint16_t *source, uint16_t *destination)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    if (group < 0) {
        MP_ShiftRGB16Rows(dx, dy, width, height, 0, height, destination, source);
        return;
    }
    ShiftBlock block;
    block.width = width;
    block.height = height;
    block.dx = dx;
    block.dy = dy;
    block.source = source;
    block.destination = destination;
    MP_RunGroupBands(shiftBand, group, block, 0, height, threadCount);
}
