// What the streamed box passes of RGB16 images and of 16-bit planes share:
// the block their chunks read, how the rows are cut into chunks and run, the
// copy of an in-place source that the chunks read from, and the whole first
// window of a chunk's pass.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// Rows of a plane made on demand instead of read from memory: SourceRow
// writes row y (width samples) into `row`. It is called on the stream's
// threads, for the rows near a chunk's edges more than once, so it must give
// the same row every time and keep no state of its own.
class IBoxStreamSource
{
public:
    virtual void SourceRow(int y, uint16_t *row) const = 0;

protected:
    ~IBoxStreamSource() = default;
};

// What every chunk of one stream reads: the image, the passes and the
// scratch, perThread bytes for each band.
struct SBoxStreamBlock : KernelJobBlock
{
    int r = 0;
    int passes = 0;
    int width = 0;
    int height = 0;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    // The image rows that src and dst start with: a caller that needs only
    // some rows passes only those (and the rows they read).
    int srcFirst = 0;
    int dstFirst = 0;
    // Samples from one source row to the next; 0 for rows side by side.
    size_t srcStride = 0;
    // When set, the rows come from here and src is not read (unsigned
    // 16-bit planes only).
    const IBoxStreamSource *source = nullptr;
    unsigned char *scratch = nullptr;
    size_t perThread = 0;
};

// Runs a stream over rows of rowLen samples: perThread bytes of scratch for
// each chunk from the work memory, an in-place source first copied into
// temp (or a buffer of its own when temp is null), then chunkJob on every
// chunk, each band with its own scratch. MP_SUCCESS or MP_OUTOFMEMORY, the
// latter before any row is written.
// With a source, the chunks make their rows from it and src is not read.
int MP_BoxStreamRun(int r, int passes, int width, int height, size_t rowLen, size_t perThread, const uint16_t *src,
                    uint16_t *dst, uint16_t *temp, int bands, void (*chunkJob)(MP_Job),
                    const IBoxStreamSource *source = nullptr);

// Rows per chunk: about three chunks per thread, so that a thread that loses
// its core takes fewer; but a chunk recomputes about passes x r rows of each
// pass above and below it, so it stays several times that tall.
int MP_BoxStreamChunkRows(int r, int passes, int height, int bands);

// The chunks those rows make, at most `bands` (1 for a single band).
int MP_BoxStreamJobs(int r, int passes, int height, int bands);

// Rows of rowLen samples from src to dst in row chunks on up to `jobs`
// threads: chunks side by side in one image would read rows their
// neighbours have already written, so an in-place source is copied first.
void MP_BoxStreamCopyRows(const uint16_t *src, uint16_t *dst, size_t rowLen, int height, int jobs);

// The whole window of row y of n rows: rows y - r .. y + r, those beyond an
// edge counted as the edge row, summed sample by sample into sums[0, count);
// rowAt(j) gives row j.
template <class RowAt> void MP_BoxStreamWindowSums(uint32_t *sums, size_t count, int y, int r, int n, RowAt &&rowAt)
{
    const int a = std::max(0, y - r), b = std::min(n - 1, y + r);
    std::fill(sums, sums + count, 0u);
    for (int j = a; j <= b; ++j) {
        uint32_t times = 1;
        if (j == 0)
            times += (uint32_t)std::max(0, r - y);
        if (j == n - 1)
            times += (uint32_t)std::max(0, y + r - (n - 1));
        const uint16_t *row = rowAt(j);
        for (size_t e = 0; e < count; ++e)
            sums[e] += times * row[e];
    }
}
