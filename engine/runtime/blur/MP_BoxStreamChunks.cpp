/*
 * Cuts a streamed blur into chunks of rows, gives each band its own slice of one scratch
 * allocation and runs the caller's chunkJob over them. MP_BoxStreamRun passes the door, gets its
 * memory, copies an in-place source if several jobs will run, and only then fills the block that
 * the chunks read. Chunk height and job count come from the same two helpers, so the scratch size
 * matches the number of bands.
 */
#include "engine/runtime/blur/MP_BoxStreamChunks.h"

#include "engine/runtime/blur/MP_BoxBlurPasses.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstring>

namespace
{
struct CopyBlock : KernelJobBlock
{
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    size_t rowLen = 0;
};

void copyRowsJob(MP_Job job)
{
    const CopyBlock &b = job.blockAs<CopyBlock>();
    const size_t offset = (size_t)job.y_begin * b.rowLen;
    std::memcpy(b.dst + offset, b.src + offset, (size_t)(job.y_end - job.y_begin) * b.rowLen * sizeof(uint16_t));
}
} // namespace

int MP_BoxStreamChunkRows(int r, int passes, int height, int bands)
{
    // Both divisions round up: 1000 rows on 4 bands give (1000 + 11) / 12 = 84. With r = 20 and 3
    // passes the lower limit is 3 * 4 * 20 = 240, which wins; 1000 rows then make 5 chunks, and
    // MP_BoxStreamJobs limits them to 4 jobs.
    const int64_t share = ((int64_t)height + 3LL * bands - 1) / (3LL * bands);
    const int64_t least = 3LL * (passes + 1) * std::max(r, 1);
    return (int)std::clamp<int64_t>(std::max(share, least), 1, std::max(height, 1));
}

int MP_BoxStreamJobs(int r, int passes, int height, int bands)
{
    if (bands <= 1)
        return 1;
    const int rows = MP_BoxStreamChunkRows(r, passes, height, bands);
    const int chunks = (height + rows - 1) / rows;
    return std::clamp(chunks, 1, bands);
}

void MP_BoxStreamCopyRows(const uint16_t *src, uint16_t *dst, size_t rowLen, int height, int jobs)
{
    CopyBlock copy;
    copy.src = src;
    copy.dst = dst;
    copy.rowLen = rowLen;
    MP_Job job;
    job.block = &copy;
    MP_RunRowChunks(copyRowsJob, job, height, MP_RowChunkSize(height, jobs), jobs);
}

int MP_BoxStreamRun(int r, int passes, int width, int height, size_t rowLen, size_t perThread, const uint16_t *src,
                    uint16_t *dst, uint16_t *temp, int bands, void (*chunkJob)(MP_Job), const IBoxStreamSource *source)
{
    const MP_BoxDoor door(bands);
    if (door.Refused())
        return MP_NESTEDRUN;
    const int rows = bands > 1 ? MP_BoxStreamChunkRows(r, passes, height, bands) : height;
    const int jobs = MP_BoxStreamJobs(r, passes, height, bands);

    // 1. Every buffer before the first row is written.
    MP_WorkBlock scratch;
    if (!scratch.acquire(perThread * (size_t)jobs))
        return MP_OUTOFMEMORY;
    // Chunks side by side in one image would read rows their neighbours have
    // already written; one chunk reads every row before it writes it.
    const bool copyFirst = !source && src == dst && jobs > 1;
    // Declared outside the if because temp points into it until the last chunk has run.
    MP_WorkBlock ownTemp;
    if (copyFirst && !temp) {
        if (!ownTemp.acquire(rowLen * (size_t)height * sizeof(uint16_t)))
            return MP_OUTOFMEMORY;
        temp = ownTemp.as<uint16_t>();
    }

    MP_Job job;
    job.x_begin = 0;
    job.x_end = width;
    if (copyFirst) {
        MP_BoxStreamCopyRows(src, temp, rowLen, height, jobs);
        src = temp;
    }

    // 2. The chunks, each on its thread's buffers.
    SBoxStreamBlock b;
    // srcFirst, dstFirst and srcStride keep their zeros: both images start at row 0, with rows
    // side by side.
    b.r = r;
    b.passes = passes;
    b.width = width;
    b.height = height;
    b.src = src;
    b.dst = dst;
    b.source = source;
    b.scratch = static_cast<unsigned char *>(scratch.data());
    b.perThread = perThread;
    job.block = &b;
    if (jobs > 1) {
        MP_RunRowChunksInBands(chunkJob, job, height, rows, jobs);
    } else {
        // Also taken with several bands when one chunk covers the whole height.
        job.y_begin = 0;
        job.y_end = height;
        job.band = 0;
        job.band_count = 1;
        chunkJob(job);
    }
    return MP_SUCCESS;
}
