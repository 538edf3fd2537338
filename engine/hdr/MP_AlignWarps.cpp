// The warps of the rotation and zoom passes: a quad map through four turned
// corners and an axis-aligned scaling, each as row bands of the pass's group.
// Destination pixels whose source lies outside keep what the destination
// holds (the caller's copy of the unmoved image).
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignGroup.h"
#include "engine/hdr/MP_AlignPass.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <cstddef>

namespace
{

// Callers pass coordinates already cast to int, which truncates towards zero: -0.4 becomes 0 and
// counts as inside, -1.0 does not.
inline bool inside(int i, int size)
{
    return i >= 0 && i < size;
}

inline void copyPixel(uint16_t *out, const uint16_t *in)
{
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
}

// What the bands of a warp share; the column table is the zoom's alone.
struct WarpBlock : KernelJobBlock
{
    int interpolation = 0;
    int width = 0;
    int height = 0;
    // x and y pairs in the order top left, top right, bottom left, bottom right, in source pixels.
    float corners[8] = {};
    const uint16_t *source = nullptr;
    // Shared by the bands without a lock, since each writes just the rows of its own range. It
    // must not overlap the source, or later pixels would read ones already warped.
    uint16_t *destination = nullptr;
    const int32_t *columnTable = nullptr;
};

void quadBand(MP_Job job)
{
    const WarpBlock &b = job.blockAs<WarpBlock>();
    const float *c = b.corners;
    MP_WarpRGB16QuadRows(b.interpolation, b.width, b.height, job.y_begin, job.y_end, c[0], c[1], c[2], c[3], c[4],
                         c[5], c[6], c[7], b.destination, b.source);
}

void zoomBand(MP_Job job)
{
    const WarpBlock &b = job.blockAs<WarpBlock>();
    MP_WarpRGB16ZoomRows(b.interpolation, b.width, b.height, job.y_begin, job.y_end, b.corners, b.destination,
                         b.source, b.columnTable);
}

// Copies the eight corner values but only borrows the image pointers. The column table stays null,
// which is what the quad warp needs; the zoom sets it afterwards.
WarpBlock warpBlock(int interpolation, int width, int height, const float corners[8], uint16_t *destination,
                    const uint16_t *source)
{
    WarpBlock block;
    block.interpolation = interpolation;
    block.width = width;
    block.height = height;
    for (int i = 0; i < 8; ++i)
        block.corners[i] = corners[i];
    block.source = source;
    block.destination = destination;
    return block;
}

} // namespace

// Each row interpolates its two end points along the left and right edges and walks evenly between
// them. A row depends on y alone, so the split into bands does not change the result.
void MP_WarpRGB16QuadRows(int interpolation, int width, int height, int firstRow, int endRow, float tlx, float tly,
                          float trx, float try_, float blx, float bly, float brx, float bry, uint16_t *destination,
                          const uint16_t *source)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    if (firstRow < 0)
        firstRow = 0;
    if (endRow > height)
        endRow = height;
    for (int y = firstRow; y < endRow; ++y) {
        // Divides by height, not height - 1: the bottom corners belong to the row just past the
        // last. With height 4, v runs 0, 0.25, 0.5, 0.75, and corners at the image's own edges map
        // each pixel to itself.
        const float v = (float)y / (float)height;
        const float lx = (1.0f - v) * tlx + v * blx, ly = (1.0f - v) * tly + v * bly;
        const float rx = (1.0f - v) * trx + v * brx, ry = (1.0f - v) * try_ + v * bry;
        const float stepX = (rx - lx) / (float)width, stepY = (ry - ly) / (float)width;
        uint16_t *out = destination + (size_t)y * width * 3;
        float px = lx, py = ly;
        // The source position advances in the loop header, so a skipped pixel still moves it on.
        // With width 4, lx 0 and rx 8 it visits 0, 2, 4, 6, and the last two pixels stay
        // untouched.
        for (int x = 0; x < width; ++x, px += stepX, py += stepY) {
            const int sx = (int)px, sy = (int)py;
            if (!inside(sx, width) || !inside(sy, height))
                continue;
            // Zero or less copies the truncated source pixel; above zero the sampler gets the
            // fractional position.
            if (interpolation <= 0)
                copyPixel(out + (size_t)x * 3, source + ((size_t)sy * width + sx) * 3);
            else
                MP_tex2D16intZoom(px, py, width, height, source, out + (size_t)x * 3);
        }
    }
}

// Relies on an axis-aligned frame: the source row follows from y alone and the source column from
// x alone, so four of the eight corner values suffice.
void MP_WarpRGB16ZoomRows(int interpolation, int width, int height, int firstRow, int endRow, const float corners[8],
                          uint16_t *destination, const uint16_t *source, const int32_t *columnTable)
{
    if (!source || !destination || !corners || width <= 0 || height <= 0)
        return;
    if (firstRow < 0)
        firstRow = 0;
    if (endRow > height)
        endRow = height;
    const float left = corners[0], top = corners[1], right = corners[2], bottom = corners[5];
    const float stepX = (right - left) / (float)width;
    const float lastX = left + (float)(width - 1) * stepX;
    // Columns progress in one direction, so if the first and last are inside, those between are
    // too and the row can go without clipping. Left -1 and right 5 at width 4 fail on the first
    // column.
    const bool wholeRow = inside((int)left, width) && inside((int)lastX, width);
    for (int y = firstRow; y < endRow; ++y) {
        const float sy = top + ((float)y / (float)height) * (bottom - top);
        // The whole destination row shares this source row, so it is skipped at once.
        if (!inside((int)sy, height))
            continue;
        uint16_t *out = destination + (size_t)y * width * 3;
        if (interpolation <= 0) {
            const uint16_t *in = source + (size_t)(int)sy * width * 3;
            for (int x = 0; x < width; ++x) {
                const int sx = (int)(left + (float)x * stepX);
                if (inside(sx, width))
                    copyPixel(out + (size_t)x * 3, in + (size_t)sx * 3);
            }
        } else if (columnTable) {
            // The table replaces left and stepX here, so it must have been built from the same
            // corners and width as wholeRow.
            if (wholeRow)
                MP_tex2D16intZoomRowIndexed(columnTable, sy, width, height, source, out);
            else
                MP_tex2D16intZoomRowIndexedClip(columnTable, sy, width, height, source, out);
        } else if (wholeRow) {
            // Reached when interpolating without a table, as when zoomAndWarp could not acquire
            // memory for it.
            MP_tex2D16intZoomRow(left, stepX, sy, width, height, source, out);
        } else {
            MP_tex2D16intZoomRowClip(left, stepX, sy, width, height, source, out);
        }
    }
}

// The corners must point to eight floats, as they are copied before any band starts.
void MP_MT_WarpRGB16QuadInGroup(int threadCount, int group, int interpolation, int width, int height,
                                const float corners[8], uint16_t *destination, const uint16_t *source)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    const WarpBlock block = warpBlock(interpolation, width, height, corners, destination, source);
    MP_RunGroupBands(quadBand, group, block, 0, height, threadCount);
}

void MP_MT_WarpRGB16ZoomInGroup(int threadCount, int group, int interpolation, int width, int height,
                                const float corners[8], uint16_t *destination, const uint16_t *source,
                                const int32_t *columnTable)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    WarpBlock block = warpBlock(interpolation, width, height, corners, destination, source);
    // May be null, and is not read when interpolation is zero or less.
    block.columnTable = columnTable;
    MP_RunGroupBands(zoomBand, group, block, 0, height, threadCount);
}
