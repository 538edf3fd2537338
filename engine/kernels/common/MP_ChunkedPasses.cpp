#include "engine/kernels/common/MP_ChunkedPasses.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cmath>

namespace
{
bool abortSet()
{
    return MP_UI_GetAbort() != 0;
}

// The end row of pass q as MP_OpRunPasses computes it: the end of the pass's
// last band in single precision, the size for the last pass.
int passEnd(int q, int passes, int threads, int size)
{
    if (q == passes - 1)
        return size;
    const float bandsPerPass = (float)threads * (float)passes;
    const float passStart = (float)q / (float)passes * (float)size;
    const int end = (int)((float)threads * (float)size / bandsPerPass + passStart);
    return end > size ? size : end;
}

// The band ends of MP_OpRunPassesInBands' fixed split: band j (1 .. T) of
// pass q ends at (int)(j * size / (T * passes) + q / passes * size) in single
// precision, at most the size, the last band of the last pass at the size.
struct SPassBands
{
    int size = 0;
    int passes = 1;
    int threads = 1;
    int firstPass = 0; // chunk 0 is band 1 of this pass
};

int passBandEnd(const void *context, int chunk)
{
    const SPassBands &s = *static_cast<const SPassBands *>(context);
    const int q = s.firstPass + chunk / s.threads, j = chunk % s.threads + 1;
    if (q == s.passes - 1 && j == s.threads)
        return s.size;
    const float bandsPerPass = (float)s.threads * (float)s.passes;
    const float passStart = (float)q / (float)s.passes * (float)s.size;
    const int end = (int)((float)j * (float)s.size / bandsPerPass + passStart);
    return end > s.size ? s.size : end;
}

// The passes between two reports (pass q with q mod reportEvery = 0, and the
// last pass) as one run of chunks on demand, then the report. Free chunks:
// rows of MP_RowChunkSize, chunk i as band i of the chunks. Kept bands: the
// bands of the fixed split, each run as band j of the job that takes it.
SOpBands chunkedPassesRun(MP_JobWorker worker, const MP_Job &templateJob, int height, int passes, int reportEvery,
                          bool keepBands)
{
    MP_EngineOperationScope scope(0);
    SOpBands result;
    const int threads = std::max(1, MP_UI_GetThreadCount());
    passes = std::max(1, passes);
    const bool reporting = reportEvery > MP_OP_NO_PROGRESS;
    int begin = 0, firstPass = 0;
    for (int q = 0; q < passes; ++q) {
        const bool reports = reporting && q % reportEvery == 0;
        if (!reports && q != passes - 1)
            continue;
        const int end = passEnd(q, passes, threads, height);
        if (end > begin) {
            MP_Job job = templateJob;
            job.y_begin = begin;
            const int rows = end - begin;
            SRowChunks run;
            if (keepBands) {
                const SPassBands bands{height, passes, threads, firstPass};
                const SRowChunkSplit split{(q + 1 - firstPass) * threads, passBandEnd, &bands};
                run = MP_RunRowChunkSplitInBands(worker, job, split, threads, abortSet);
            } else {
                run = MP_RunRowChunks(worker, job, rows, MP_RowChunkSize(rows, threads), threads, abortSet);
            }
            result.started += run.chunks;
            result.aborted = result.aborted || run.stopped;
            begin = end;
        }
        firstPass = q + 1;
        if (reports)
            MP_ReportKernelProgress((float)end / (float)height);
    }
    return result;
}
} // namespace

SOpBands MP_OpRunChunkedPasses(MP_JobWorker worker, const MP_Job &templateJob, int height, int passes,
                               int reportEvery)
{
    return chunkedPassesRun(worker, templateJob, height, passes, reportEvery, false);
}

SOpBands MP_OpRunPassesOnDemand(MP_JobWorker worker, const MP_Job &templateJob, int height, int passes,
                                int reportEvery)
{
    return chunkedPassesRun(worker, templateJob, height, passes, reportEvery, true);
}

namespace
{
// Chunks of `rows` rows from the template's y_begin up to `end`.
struct SStripeChunks
{
    int first = 0;
    int end = 0;
    int rows = 1;
};

int stripeChunkEnd(const void *context, int chunk)
{
    const SStripeChunks &s = *static_cast<const SStripeChunks *>(context);
    return std::min(s.end, s.first + (chunk + 1) * s.rows);
}
} // namespace

SOpBands MP_OpRunStripesOnDemand(MP_JobWorker worker, const MP_Job &templateJob, int width, int height,
                                 int stripeFactor)
{
    MP_EngineOperationScope scope(0);
    const int threads = std::max(1, MP_UI_GetThreadCount());
    // The stripes: about one per 64 T pixels of the image's side.
    int stripes = (int)(sqrtf((float)width * (float)height) / (float)(threads * 64));
    stripes = (stripes < 1 ? 1 : stripes) * (stripeFactor < 1 ? 1 : stripeFactor);
    SOpBands result;
    MP_Job job = templateJob;
    job.x_begin = 0;
    job.x_end = width;
    for (int k = 0; k < stripes; ++k) {
        int first = (int)((float)k / (float)stripes * (float)height);
        int end = k == stripes - 1 ? height : (int)((float)(k + 1) / (float)stripes * (float)height);
        first = std::max(first, 0);
        end = std::min(end, height);
        if (end > first) {
            const SStripeChunks chunks{first, end, MP_RowChunkSize(end - first, threads)};
            const SRowChunkSplit split{(end - first + chunks.rows - 1) / chunks.rows, stripeChunkEnd, &chunks};
            job.y_begin = first;
            const SRowChunks run = MP_RunRowChunkSplitInBands(worker, job, split, threads, abortSet);
            result.started += run.chunks;
            result.aborted = result.aborted || run.stopped;
        }
        MP_ReportKernelProgress((float)(k + 1) / (float)stripes);
    }
    return result;
}
