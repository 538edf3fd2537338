/*
 * Runs a row worker over a range of rows in small chunks that several jobs claim from one shared
 * counter. The public calls fill a ChunkPlan on their own stack, rowChunksRun hands its address to
 * one runner per band, and chunkJob claims an index, fills in a copy of the template job and calls
 * the worker, until the indexes run out or the stop question is answered with true. The clearing
 * of large memory blocks takes the same path, with a megabyte standing for one row.
 */
#include "engine/runtime/core/MP_RowChunks.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace
{
// What the jobs share: the real worker and template, and the next chunk to
// hand out. Lives on the caller's stack for the length of the call.
struct ChunkPlan : KernelJobBlock
{
    MP_JobWorker worker = nullptr;
    MP_Job job;
    int first = 0;
    int end = 0;
    int chunkRows = 1;
    int chunks = 0;
    bool (*stop)() = nullptr;
    const SRowChunkSplit *split = nullptr; // bounds of the caller's, chunks run as their job's band
    bool asJobBand = false;                // even chunks, run as their job's band
    // The runners see the plan as const; these three are what they change, hence mutable and
    // atomic.
    mutable std::atomic<int> next{0};
    mutable std::atomic<int> run{0};
    mutable std::atomic<bool> stopped{false};
};

constexpr size_t kClearRowBytes = size_t(1) << 20;

struct SClearBlock : KernelJobBlock
{
    unsigned char *data = nullptr;
    size_t bytes = 0;
};

void clearRows(MP_Job job)
{
    const SClearBlock &b = job.blockAs<SClearBlock>();
    const size_t begin = (size_t)job.y_begin * kClearRowBytes;
    // The last row is usually only partly filled, so its end is cut to the real byte count.
    const size_t end = std::min(b.bytes, (size_t)job.y_end * kClearRowBytes);
    std::memset(b.data + begin, 0, end - begin);
}

void chunkJob(MP_Job runner)
{
    const ChunkPlan &plan = runner.blockAs<ChunkPlan>();
    while (!plan.stopped.load(std::memory_order_relaxed)) {
        // Relaxed order is enough, since the atomic add alone gives each index to one runner. The
        // counter can pass `chunks` by one per runner, which does no harm.
        const int i = plan.next.fetch_add(1, std::memory_order_relaxed);
        if (i >= plan.chunks)
            return;
        MP_Job job = plan.job;
        if (plan.split) {
            const SRowChunkSplit &split = *plan.split;
            // With first 10 and ends 14 and 20, chunk 0 covers rows 10 to 13 and chunk 1 rows 14
            // to 19.
            job.y_begin = i == 0 ? plan.first : split.end(split.context, i - 1);
            job.y_end = split.end(split.context, i);
            if (job.y_end <= job.y_begin)
                continue;
            job.band = runner.band;
        } else {
            job.y_begin = plan.first + i * plan.chunkRows;
            job.y_end = std::min(plan.end, job.y_begin + plan.chunkRows);
            if (plan.asJobBand) {
                job.band = runner.band;
            } else {
                job.band = i;
                job.band_count = plan.chunks;
            }
        }
        // Asked after the claim, so the chunk just taken is neither run nor counted. Other runners
        // finish the chunk they are in and then see the flag.
        if (plan.stop && plan.stop()) {
            plan.stopped.store(true, std::memory_order_relaxed);
            return;
        }
        plan.worker(job);
        plan.run.fetch_add(1, std::memory_order_relaxed);
    }
}

// Runs the plan's chunks on min(jobs, chunk count) jobs of the band pool.
SRowChunks rowChunksRun(ChunkPlan &plan, int jobs, int group)
{
    SRowChunks result;
    // Needs at least one chunk, as a clamp with its upper bound below 1 is undefined; the callers
    // return early for empty work.
    const int started = std::clamp(jobs, 1, plan.chunks);
    MP_Job runner;
    runner.block = &plan;
    // One band per job: band i runs chunks until none is left.
    MP_RunBands(chunkJob, runner, started, started, group);
    // Can be lower than plan.chunks without a stop, because empty chunks of a split are not
    // counted.
    result.chunks = plan.run.load();
    result.stopped = plan.stopped.load();
    return result;
}
} // namespace

namespace
{
// Even chunks of `chunkRows` over `rows` rows from the template's first row;
// `asJobBand` runs each chunk as the band of the job that takes it.
SRowChunks rowChunksEven(MP_JobWorker worker, const MP_Job &templateJob, int rows, int chunkRows, int jobs,
                         bool (*stop)(), int group, bool asJobBand)
{
    if (rows <= 0)
        return SRowChunks();
    ChunkPlan plan;
    plan.worker = worker;
    plan.job = templateJob;
    plan.first = templateJob.y_begin;
    plan.end = templateJob.y_begin + rows;
    plan.chunkRows = std::max(1, chunkRows);
    // Rounds up: 10 rows in chunks of 4 give 3 chunks, the last with 2 rows.
    plan.chunks = (rows + plan.chunkRows - 1) / plan.chunkRows;
    plan.stop = stop;
    plan.asJobBand = asJobBand;
    return rowChunksRun(plan, jobs, group);
}
} // namespace

SRowChunks MP_RunRowChunks(MP_JobWorker worker, const MP_Job &templateJob, int rows, int chunkRows, int jobs,
                           bool (*stop)(), int group)
{
    return rowChunksEven(worker, templateJob, rows, chunkRows, jobs, stop, group, false);
}

SRowChunks MP_RunRowChunksInBands(MP_JobWorker worker, const MP_Job &templateJob, int rows, int chunkRows, int jobs,
                                  bool (*stop)(), int group)
{
    return rowChunksEven(worker, templateJob, rows, chunkRows, jobs, stop, group, true);
}

SRowChunks MP_RunRowChunkSplitInBands(MP_JobWorker worker, const MP_Job &templateJob, const SRowChunkSplit &split,
                                      int jobs, bool (*stop)(), int group)
{
    if (split.count <= 0 || !split.end)
        return SRowChunks();
    ChunkPlan plan;
    plan.worker = worker;
    plan.job = templateJob;
    plan.first = templateJob.y_begin;
    plan.chunks = split.count;
    plan.stop = stop;
    plan.split = &split;
    return rowChunksRun(plan, jobs, group);
}

int MP_RowChunkSize(int rows, int jobs)
{
    // 100 rows on 4 jobs give 100 / 32 = 3 rows per chunk; 1000 rows give 31, cut to 8; 10 rows
    // give 0, raised to 1.
    const int perJob = rows / (8 * std::max(1, jobs));
    return std::clamp(perJob, 1, 8);
}

SRowChunks MP_RunRowChunksDefault(MP_JobWorker worker, const MP_Job &templateJob, int rows)
{
    const int threads = std::max(1, MP_UI_GetThreadCount());
    return MP_RunRowChunks(worker, templateJob, rows, MP_RowChunkSize(rows, threads), threads);
}

void MP_MT_ClearBytes(void *data, size_t bytes)
{
    if (!data || bytes == 0)
        return;
    if (bytes < 2 * kClearRowBytes) {
        std::memset(data, 0, bytes);
        return;
    }
    SClearBlock b;
    b.data = static_cast<unsigned char *>(data);
    b.bytes = bytes;
    MP_Job job;
    job.block = &b;
    // Rounded up, so two and a half megabytes become 3 rows.
    const int rows = (int)((bytes + kClearRowBytes - 1) / kClearRowBytes);
    MP_RunRowChunks(clearRows, job, rows, 1, std::max(1, MP_UI_GetThreadCount()));
}
