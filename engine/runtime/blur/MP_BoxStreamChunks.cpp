#include "engine/runtime/blur/MP_BoxStreamChunks.h"

#include "engine/runtime/core/MP_RowChunks.h"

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
