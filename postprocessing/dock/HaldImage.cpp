/*
 * Converts between a 3D colour table and the square picture that stores it. SHaldLayout derives
 * the picture's measures and translates between pixel and grid index; FillIdentityHald writes the
 * neutral picture, and HaldImageToLut turns a picture into floats. The sizes have to agree along
 * the way: HaldPointsOfImage gives the points, HaldLutSize the edge of the table to provide. The
 * work is split into bands of rows or blue slices, each writing its own part of the output.
 */
#include "postprocessing/dock/HaldImage.h"

#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cmath>

SHaldLayout SHaldLayout::forPoints(int points)
{
    SHaldLayout layout;
    layout.points = points;
    // The added 0.01 keeps a root just under a whole number from being cut to the next lower one:
    // 64 gives 8 and a side of 512.
    layout.root = int(sqrtf(float(points) + 0.01f));
    layout.side = points * layout.root;
    return layout;
}

void SHaldLayout::gridPoint(int x, int y, int &ri, int &gi, int &bi) const
{
    // For 25 points (root 5), pixel (30, 7) is red 30 % 25 = 5, green 7 % 5 * 5 + 30 / 25 = 11 and
    // blue 7 / 5 = 1; pixelNumber turns that back into 905 = 7 * 125 + 30.
    ri = x % points;
    gi = (y % root) * root + x / points;
    bi = y / root;
}

long long SHaldLayout::pixelNumber(int ri, int gi, int bi) const
{
    return ri + (long long)points * gi + (long long)points * points * bi;
}

namespace
{
struct SIdentityBlock : KernelJobBlock
{
    SHaldLayout layout;
    const uint16_t *level; // the 16-bit level of each grid index
    uint16_t *rgb;
};

void IdentityRowsJob(MP_Job job)
{
    const auto &b = job.blockAs<SIdentityBlock>();
    const int side = b.layout.side;
    for (int y = job.y_begin; y < job.y_end; ++y)
    {
        uint16_t *out = b.rgb + size_t(y) * side * 3;
        for (int x = 0; x < side; ++x, out += 3)
        {
            int r, g, bl;
            b.layout.gridPoint(x, y, r, g, bl);
            out[0] = b.level[r];
            out[1] = b.level[g];
            out[2] = b.level[bl];
        }
    }
}
} // namespace

void FillIdentityHald(const SHaldLayout &layout, uint16_t *rgb)
{
    const int n = layout.points;
    if (n < 2 || n > 256 || !rgb)
        return;
    // Computed in single precision on a scale of 65536, the top level
    // clamped, as the files of other programs hold it.
    uint16_t level[256];
    // With 25 points index 12 gives 0.5 * 65536 = 32768, and index 24 gives 65536, which would
    // wrap to 0 in 16 bits without the clamp.
    for (int i = 0; i < n; ++i)
        level[i] = uint16_t(std::clamp(int(float(i) / float(n - 1) * 65536.0f), 0, 65535));
    SIdentityBlock block;
    block.layout = layout;
    block.level = level;
    block.rgb = rgb;
    MP_Job job;
    // The block and the level array live on this stack frame, so the bands must be finished when
    // the call below returns.
    job.block = &block;
    MP_RunBandsDefault(IdentityRowsJob, job, layout.side);
}

int HaldPointsOfImage(int width, int height)
{
    if (width != height)
        return 0;
    switch (width)
    {
    case 125:
        return 25;
    case 512:
        return 64;
    case 4096:
        return 256;
    default:
        return 0;
    }
}

int HaldLutSize(int points) { return points == 256 ? 64 : points; }

namespace
{
float Level(uint16_t v) { return std::clamp(float(v / 65535.0), 0.0f, 1.0f); }

struct SToLutBlock : KernelJobBlock
{
    const uint16_t *rgb;
    float *table;
    int points;
    int level[64]; // the 256-point picture's level of each of the 64 indexes
};

// Rows of the picture for 25 and 64 points: pixel k is entry k.
void WholeRowsJob(MP_Job job)
{
    const auto &b = job.blockAs<SToLutBlock>();
    const SHaldLayout layout = SHaldLayout::forPoints(b.points);
    for (int y = job.y_begin; y < job.y_end; ++y)
    {
        const size_t first = size_t(y) * layout.side * 3;
        for (size_t i = first; i < first + size_t(layout.side) * 3; ++i)
            b.table[i] = Level(b.rgb[i]);
    }
}

// Blue slices of the 64-point table sampled from the 256-point picture.
void SampledSlicesJob(MP_Job job)
{
    const auto &b = job.blockAs<SToLutBlock>();
    for (int l = job.y_begin; l < job.y_end; ++l)
    {
        float *out = b.table + size_t(l) * 64 * 64 * 3;
        for (int j = 0; j < 64; ++j)
            for (int i = 0; i < 64; ++i, out += 3)
            {
                const uint16_t *pixel = b.rgb + 3 * (b.level[i] + 256LL * b.level[j] + 65536LL * b.level[l]);
                out[0] = Level(pixel[0]);
                out[1] = Level(pixel[1]);
                out[2] = Level(pixel[2]);
            }
    }
}
} // namespace

void HaldImageToLut(const uint16_t *rgb, int points, float *table)
{
    if (!rgb || !table || (points != 25 && points != 64 && points != 256))
        return;
    SToLutBlock block;
    block.rgb = rgb;
    block.table = table;
    block.points = points;
    // Index 1 takes level 4 (4.05 cut), index 32 level 129 and index 63 level 255, so both ends
    // are hit exactly.
    for (int k = 0; k < 64; ++k)
        block.level[k] = int(float(k) / 63.0f * 255.0f);
    MP_Job job;
    job.block = &block;
    if (points == 256)
        MP_RunBandsDefault(SampledSlicesJob, job, 64);
    else
        MP_RunBandsDefault(WholeRowsJob, job, SHaldLayout::forPoints(points).side);
}
