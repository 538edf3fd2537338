// The image operations of the alignment passes: copying an RGB16 image,
// writing a shifted copy with repeated edges, and writing a softened copy,
// all as row bands of the pass's task group.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignGroup.h"

#include <cstddef>
#include <cstring>

namespace
{

// An RGB16 image written from another: a copy, a copy shifted by (dx, dy)
// with repeated edges (dx = dy = 0 for the others), or a softened copy.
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

// The taps of the softening across three rows or columns: 1, 10, 1 (of 12).
inline uint32_t across(const uint16_t *up, const uint16_t *here, const uint16_t *down, size_t i)
{
    return (uint32_t)up[i] + 10u * here[i] + down[i];
}

void softenBand(MP_Job job)
{
    const ShiftBlock &b = job.blockAs<ShiftBlock>();
    const size_t rowSamples = (size_t)b.width * 3;
    const size_t last = rowSamples - 3;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *here = b.source + (size_t)y * rowSamples;
        const uint16_t *up = y > 0 ? here - rowSamples : here;
        const uint16_t *down = y + 1 < b.height ? here + rowSamples : here;
        uint16_t *out = b.destination + (size_t)y * rowSamples;
        if (b.width == 1) {
            for (size_t i = 0; i < 3; ++i)
                out[i] = (uint16_t)((12u * across(up, here, down, i) + 72u) / 144u);
            continue;
        }
        // The first and last pixels repeat themselves outside the frame.
        for (size_t i = 0; i < 3; ++i) {
            out[i] = (uint16_t)((11u * across(up, here, down, i) + across(up, here, down, i + 3) + 72u) / 144u);
            out[last + i] =
                (uint16_t)((across(up, here, down, last + i - 3) + 11u * across(up, here, down, last + i) + 72u) /
                           144u);
        }
        for (size_t i = 3; i < last; ++i)
            out[i] = (uint16_t)((across(up, here, down, i - 3) + 10u * across(up, here, down, i) +
                                 across(up, here, down, i + 3) + 72u) /
                                144u);
    }
}

// Runs `band` over all rows of the image as `threadCount` row bands of the
// group.
void runImageBands(MP_JobWorker band, int threadCount, int group, int width, int height, int dx, int dy,
                   const uint16_t *source, uint16_t *destination)
{
    ShiftBlock block;
    block.width = width;
    block.height = height;
    block.dx = dx;
    block.dy = dy;
    block.source = source;
    block.destination = destination;
    MP_RunGroupBands(band, group, block, 0, height, threadCount);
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
    runImageBands(copyBand, threadCount, group, width, height, 0, 0, source, destination);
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
    runImageBands(shiftBand, threadCount, group, width, height, dx, dy, source, destination);
}

void MP_MT_SoftenRGB16InGroup(int threadCount, int group, int width, int height, const uint16_t *source,
                              uint16_t *destination)
{
    if (!source || !destination || width <= 0 || height <= 0 || source == destination)
        return;
    runImageBands(softenBand, threadCount, group, width, height, 0, 0, source, destination);
}
