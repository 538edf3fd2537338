// Box smoothing of an MTB over a 2r x 2r window: a horizontal running sum into
// the scratch map, then a vertical running column sum back into the map, each
// divided by 2r with the fraction dropped. On a two-level map this is an
// erosion; on four and six levels a mean. The radius-2 path sums four bytes
// directly and runs both passes as row bands of the caller's group.
#include "engine/hdr/MP_AlignGroup.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_DeviceSettings.h"

#include <cstddef>
#include <memory>
#include <new>

namespace
{

inline int clampIndexSmoothMTB(int i, int last)
{
    return i < 0 ? 0 : (i > last ? last : i);
}

// (sum * trunc(2^20 / 2r)) >> 20: for r = 2 the integer part of sum / 4.
inline int divisorFactor(int radius)
{
    return (1 << 20) / (2 * radius);
}

// Output x sums columns x - r + 1 .. x + r of the row, edges repeated.
void smoothRowsHorizontal(const uint8_t *map, uint8_t *scratch, int width, int firstRow, int endRow, int radius)
{
    const int factor = divisorFactor(radius);
    const int last = width - 1;
    for (int y = firstRow; y < endRow; ++y) {
        const uint8_t *in = map + (size_t)y * width;
        uint8_t *out = scratch + (size_t)y * width;
        int sum = 0;
        for (int k = 1 - radius; k <= radius; ++k)
            sum += in[clampIndexSmoothMTB(k, last)];
        for (int x = 0; x < width; ++x) {
            out[x] = (uint8_t)((sum * factor) >> 20);
            sum += in[clampIndexSmoothMTB(x + radius + 1, last)] - in[clampIndexSmoothMTB(x - radius + 1, last)];
        }
    }
}

// Radius 2: each output is (in[x - 1] + in[x] + in[x + 1] + in[x + 2]) / 4;
// away from the edges that is four loads and adds per byte, which the
// compiler vectorises. Maps narrower than 4 go through the general loop.
void smoothRowsHorizontal4(const uint8_t *map, uint8_t *scratch, int width, int firstRow, int endRow)
{
    if (width < 4) {
        smoothRowsHorizontal(map, scratch, width, firstRow, endRow, 2);
        return;
    }
    const int last = width - 1;
    for (int y = firstRow; y < endRow; ++y) {
        const uint8_t *in = map + (size_t)y * width;
        uint8_t *out = scratch + (size_t)y * width;
        out[0] = (uint8_t)((in[0] + in[0] + in[1] + in[2]) >> 2);
        for (int x = 1; x < last - 1; ++x)
            out[x] = (uint8_t)((in[x - 1] + in[x] + in[x + 1] + in[x + 2]) >> 2);
        out[last - 1] = (uint8_t)((in[last - 2] + in[last - 1] + in[last] + in[last]) >> 2);
        out[last] = (uint8_t)((in[last - 1] + in[last] + in[last] + in[last]) >> 2);
    }
}

// Radius 2 down the columns: output row y is (rows y - 1, y, y + 1, y + 2 of
// the scratch map, edges repeated) / 4. A band writes only its own rows of
// the map and reads the finished scratch map, so the rows can run in bands
// like the horizontal pass.
void smoothRowsVertical4(const uint8_t *scratch, uint8_t *map, int width, int height, int firstRow, int endRow)
{
    const int last = height - 1;
    for (int y = firstRow; y < endRow; ++y) {
        const uint8_t *r0 = scratch + (size_t)clampIndexSmoothMTB(y - 1, last) * width;
        const uint8_t *r1 = scratch + (size_t)y * width;
        const uint8_t *r2 = scratch + (size_t)clampIndexSmoothMTB(y + 1, last) * width;
        const uint8_t *r3 = scratch + (size_t)clampIndexSmoothMTB(y + 2, last) * width;
        uint8_t *out = map + (size_t)y * width;
        for (int x = 0; x < width; ++x)
            out[x] = (uint8_t)((r0[x] + r1[x] + r2[x] + r3[x]) >> 2);
    }
}

// One of the two passes of the 4 x 4 smoothing: the map it reads and the map
// it writes.
struct SmoothBlock : KernelJobBlock
{
    int width = 0;
    int height = 0;
    const uint8_t *source = nullptr;
    uint8_t *destination = nullptr;
};

void verticalBand(MP_Job job)
{
    const SmoothBlock &b = job.blockAs<SmoothBlock>();
    smoothRowsVertical4(b.source, b.destination, b.width, b.height, job.y_begin, job.y_end);
}

void horizontalBand(MP_Job job)
{
    const SmoothBlock &b = job.blockAs<SmoothBlock>();
    smoothRowsHorizontal4(b.source, b.destination, b.width, job.y_begin, job.y_end);
}

// Output row y sums rows y - r + 1 .. y + r of the scratch map, edges
// repeated; one running sum per column.
void smoothVertical(const uint8_t *scratch, uint8_t *map, int width, int height, int radius, int32_t *columnSums)
{
    const int factor = divisorFactor(radius);
    const int last = height - 1;
    for (int x = 0; x < width; ++x)
        columnSums[x] = 0;
    for (int k = 1 - radius; k <= radius; ++k) {
        const uint8_t *row = scratch + (size_t)clampIndexSmoothMTB(k, last) * width;
        for (int x = 0; x < width; ++x)
            columnSums[x] += row[x];
    }
    for (int y = 0; y < height; ++y) {
        uint8_t *out = map + (size_t)y * width;
        for (int x = 0; x < width; ++x)
            out[x] = (uint8_t)((columnSums[x] * factor) >> 20);
        const uint8_t *enter = scratch + (size_t)clampIndexSmoothMTB(y + radius + 1, last) * width;
        const uint8_t *leave = scratch + (size_t)clampIndexSmoothMTB(y - radius + 1, last) * width;
        for (int x = 0; x < width; ++x)
            columnSums[x] += enter[x] - leave[x];
    }
}

std::unique_ptr<int32_t[]> columnSumRow(int width)
{
    return std::unique_ptr<int32_t[]>(new (std::nothrow) int32_t[(size_t)width]);
}

} // namespace

void MP_SmoothMTB(int group, int radius, int width, int height, uint8_t *mtb, uint8_t *scratch)
{
    (void)group;
    if (!mtb || !scratch || width <= 0 || height <= 0 || radius < 1)
        return;
    // A map one pixel wide leaves a radius of 0, whose window is empty: there
    // is nothing to average, so the map stays as it is.
    const int r = radius < width - 1 ? radius : width - 1;
    if (r < 1)
        return;
    std::unique_ptr<int32_t[]> sums = columnSumRow(width);
    if (!sums)
        return;
    smoothRowsHorizontal(mtb, scratch, width, 0, height, r);
    smoothVertical(scratch, mtb, width, height, r, sums.get());
}

void MP_MT_SmoothMTB4x4(int group, int width, int height, uint8_t *mtb, uint8_t *scratch)
{
    if (!mtb || !scratch || width <= 0 || height <= 0)
        return;
    // The radius is cut to width - 1 on this path too: a map two pixels wide
    // is smoothed over 2 x 2 windows, not 4 x 4 (and one pixel wide not at all).
    if (width < 3) {
        MP_SmoothMTB(group, 2, width, height, mtb, scratch);
        return;
    }
    const int threads = MP_UI_GetThreadCount();
    SmoothBlock block;
    block.width = width;
    block.height = height;
    block.source = mtb;
    block.destination = scratch;
    MP_RunGroupBands(horizontalBand, group, block, 0, height, threads);
    // The vertical pass reads rows of neighbouring bands, so it starts only
    // once the whole scratch map is written.
    block.source = scratch;
    block.destination = mtb;
    MP_RunGroupBands(verticalBand, group, block, 0, height, threads);
}

void MP_ReduceMTB(int group, int radius, int width, int height, uint8_t *mtb, uint8_t *scratch)
{
    if (radius == 2 && width > 4 && height > 4)
        MP_MT_SmoothMTB4x4(group, width, height, mtb, scratch);
    else
        MP_SmoothMTB(group, radius, width, height, mtb, scratch);
}
