// The quarter turns read the source down its columns; they walk the target in
// square tiles so that the source rows a tile touches stay in the cache
// (a plain column walk over a 6000-pixel-wide mask misses on every sample).
#include "selectivepainter/SePa_BufferTransforms.h"

#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cstring>

namespace
{
// A 64 x 64 tile holds 8 KB of mask samples (24 KB of image samples), so the
// source rows it reads stay cached while the tile is written.
constexpr int kTile = 64;

// Used as a template argument, so every transform gets a job function of its own and the switch in
// TransformJob is decided by a constant.
enum ETransform
{
    eCROP,
    eMIRROR,
    eFLIP,
    eROTATE_LEFT,
    eROTATE_RIGHT,
};

// The one block that all bands of a run share and only read. It owns neither plane and lives on
// the stack of the calling function, so it must not be kept beyond that call.
struct STransformBlock : KernelJobBlock
{
    const uint16_t *source = nullptr;
    uint16_t *target = nullptr;
    int sourceWidth = 0; // pixels
    int sourceHeight = 0;
    // Set and read by the crop only; the other transforms derive the target's row length from the
    // source sizes.
    int targetWidth = 0;
    int left = 0; // crop only
    int top = 0;
};

// Moves one whole pixel, so the order of the channels survives when the pixel order is reversed or
// turned.
template <int C>
void CopyPixel(uint16_t *to, const uint16_t *from)
{
    for (int c = 0; c < C; ++c)
        to[c] = from[c];
}

// Band rows are target rows. With C = 3, a source 100 pixels wide, left 10 and top 5, target row 0
// starts at sample (5 * 100 + 10) * 3 = 1530. The row product is formed in size_t, so large planes
// don't overflow an int.
template <int C>
void CropRows(const STransformBlock &b, int y0, int y1)
{
    const size_t rowValues = size_t(b.targetWidth) * C;
    for (int y = y0; y < y1; ++y)
        std::memcpy(b.target + size_t(y) * rowValues,
                    b.source + (size_t(b.top + y) * b.sourceWidth + b.left) * C, rowValues * sizeof(uint16_t));
}

// Source and target must not be the same plane: in place, the right half would be overwritten
// before it is read. In a row of 4 pixels, pixel 0 lands at 3 and pixel 1 at 2.
template <int C>
void MirrorRows(const STransformBlock &b, int y0, int y1)
{
    const int w = b.sourceWidth;
    for (int y = y0; y < y1; ++y) {
        const uint16_t *from = b.source + size_t(y) * w * C;
        uint16_t *to = b.target + size_t(y) * w * C;
        for (int x = 0; x < w; ++x)
            CopyPixel<C>(to + size_t(w - 1 - x) * C, from + size_t(x) * C);
    }
}

// Whole rows are copied, so the pixel order within a row stays. With 4 rows, target row 0 reads
// source row 3. memcpy requires that the two rows do not overlap, hence the separate target.
template <int C>
void FlipRows(const STransformBlock &b, int y0, int y1)
{
    const size_t rowValues = size_t(b.sourceWidth) * C;
    for (int y = y0; y < y1; ++y)
        std::memcpy(b.target + size_t(y) * rowValues, b.source + size_t(b.sourceHeight - 1 - y) * rowValues,
                    rowValues * sizeof(uint16_t));
}

// Target rows y0..y1 of a quarter turn. Left: target (r, c) = source
// (row c, column W - 1 - r); right: target (r, c) = source (row H - 1 - c,
// column r). The target is H wide.
template <int C, bool LEFT>
void RotateRows(const STransformBlock &b, int y0, int y1)
{
    const int w = b.sourceWidth;
    const int h = b.sourceHeight;
    // Tiles start at the band's own first row, and the last one in either direction is cut short
    // by the min, so a band never writes outside y0..y1.
    for (int r0 = y0; r0 < y1; r0 += kTile) {
        const int r1 = std::min(y1, r0 + kTile);
        for (int c0 = 0; c0 < h; c0 += kTile) {
            const int c1 = std::min(h, c0 + kTile);
            for (int r = r0; r < r1; ++r) {
                // The row length is h, not w, because the turned picture is as wide as the source
                // is high.
                uint16_t *to = b.target + size_t(r) * h * C;
                for (int c = c0; c < c1; ++c) {
                    // For a source 3 wide and 2 high, target (0, 0) reads index 0 * 3 + 2 = 2 when
                    // turning left, the end of the top row, and (2 - 1 - 0) * 3 + 0 = 3 when
                    // turning right, the start of the bottom row.
                    const size_t from = LEFT ? size_t(c) * w + (w - 1 - r) : size_t(h - 1 - c) * w + r;
                    CopyPixel<C>(to + size_t(c) * C, b.source + from * C);
                }
            }
        }
    }
}

// y_begin and y_end count target rows. Each band writes just its own rows and the source is only
// read, so the bands need no locking among themselves.
template <int C, ETransform T>
void TransformJob(MP_Job job)
{
    const STransformBlock &b = job.blockAs<STransformBlock>();
    switch (T) {
    case eCROP:
        CropRows<C>(b, job.y_begin, job.y_end);
        break;
    case eMIRROR:
        MirrorRows<C>(b, job.y_begin, job.y_end);
        break;
    case eFLIP:
        FlipRows<C>(b, job.y_begin, job.y_end);
        break;
    case eROTATE_LEFT:
        RotateRows<C, true>(b, job.y_begin, job.y_end);
        break;
    case eROTATE_RIGHT:
        RotateRows<C, false>(b, job.y_begin, job.y_end);
        break;
    }
}

// Any channel count other than 3 is handled as one sample per pixel. targetRows must be the height
// of the target, since the bands are cut from it.
template <ETransform T>
void Run(const STransformBlock &block, int targetRows, int channels)
{
    MP_Job job;
    job.block = &block;
    MP_RunBandsDefault(channels == 3 ? &TransformJob<3, T> : &TransformJob<1, T>, job, targetRows);
}
} // namespace

// The crop has to lie inside the source, as the row copy reads wherever left and top point.
// sourceHeight stays 0 here because CropRows doesn't use it.
void SePa_MT_CropPlane(const uint16_t *source, int sourceWidth, int left, int top, uint16_t *target, int cropWidth,
                       int cropHeight, int channels)
{
    STransformBlock block;
    block.source = source;
    block.target = target;
    block.sourceWidth = sourceWidth;
    block.targetWidth = cropWidth;
    block.left = left;
    block.top = top;
    Run<eCROP>(block, cropHeight, channels);
}

namespace
{
// targetRows is passed on its own because it is the source height for mirror and flip but the
// source width for the quarter turns.
template <ETransform T>
void RunWhole(const uint16_t *source, int width, int height, uint16_t *target, int channels, int targetRows)
{
    STransformBlock block;
    block.source = source;
    block.target = target;
    block.sourceWidth = width;
    block.sourceHeight = height;
    Run<T>(block, targetRows, channels);
}
} // namespace

void SePa_MT_MirrorPlane(const uint16_t *source, int width, int height, uint16_t *target, int channels)
{
    RunWhole<eMIRROR>(source, width, height, target, channels, height);
}

void SePa_MT_FlipPlane(const uint16_t *source, int width, int height, uint16_t *target, int channels)
{
    RunWhole<eFLIP>(source, width, height, target, channels, height);
}

void SePa_MT_RotateLeftPlane(const uint16_t *source, int width, int height, uint16_t *target, int channels)
{
    // The last argument is the width: the turned target has one row per source column.
    RunWhole<eROTATE_LEFT>(source, width, height, target, channels, width);
}

void SePa_MT_RotateRightPlane(const uint16_t *source, int width, int height, uint16_t *target, int channels)
{
    RunWhole<eROTATE_RIGHT>(source, width, height, target, channels, width);
}

namespace
{
struct SInvertBlock : KernelJobBlock
{
    uint16_t *samples = nullptr;
    int64_t count = 0;
    int64_t perRow = 0; // samples per band row
};

// The end is clamped to count since the last row is usually not full. With 10000 samples, row 2
// covers 8192 to 10000 instead of 12288.
void InvertJob(MP_Job job)
{
    const SInvertBlock &b = job.blockAs<SInvertBlock>();
    const int64_t begin = int64_t(job.y_begin) * b.perRow;
    const int64_t end = std::min(b.count, int64_t(job.y_end) * b.perRow);
    uint16_t *p = b.samples;
    for (int64_t i = begin; i < end; ++i)
        p[i] = uint16_t(65535 - p[i]);
}
} // namespace

// Applying it twice restores the samples. A null plane or a count of 0 or less is left alone.
void SePa_MT_InvertPlane(uint16_t *samples, int64_t count)
{
    if (!samples || count <= 0)
        return;
    // The plane is cut into rows of 4096 samples, whatever its width.
    SInvertBlock block;
    block.samples = samples;
    block.count = count;
    block.perRow = 4096;
    MP_Job job;
    job.block = &block;
    // The row count is rounded up so the remainder gets a row too: 10000 samples give (10000 +
    // 4095) / 4096 = 3 rows.
    MP_RunBandsDefault(InvertJob, job, int((count + block.perRow - 1) / block.perRow));
}

namespace
{
struct SBufferTransformsFillBlock : KernelJobBlock
{
    uint16_t *samples = nullptr;
    int64_t count = 0;
    int64_t perRow = 0; // samples per band row
    uint16_t value = 0;
};

// Cuts the plane like InvertJob, with the same clamp for a last row that is not full.
void BufferTransformsFillJob(MP_Job job)
{
    const SBufferTransformsFillBlock &b = job.blockAs<SBufferTransformsFillBlock>();
    const int64_t begin = int64_t(job.y_begin) * b.perRow;
    const int64_t end = std::min(b.count, int64_t(job.y_end) * b.perRow);
    std::fill(b.samples + begin, b.samples + end, b.value);
}
} // namespace

// The channels are not told apart: an interleaved image gets the same value in all of them, and
// count must be samples, not pixels.
void SePa_MT_FillPlane(uint16_t *samples, int64_t count, uint16_t value)
{
    if (!samples || count <= 0)
        return;
    SBufferTransformsFillBlock block;
    block.samples = samples;
    block.count = count;
    block.perRow = 4096;
    block.value = value;
    MP_Job job;
    job.block = &block;
    MP_RunBandsDefault(BufferTransformsFillJob, job, int((count + block.perRow - 1) / block.perRow));
}
