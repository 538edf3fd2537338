#include "engine/kernels/common/MP_ChunkedPasses.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>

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
} // namespace

SOpBands MP_OpRunChunkedPasses(MP_JobWorker worker, const MP_Job &templateJob, int height, int passes,
                               int reportEvery)
{
    MP_EngineOperationScope scope(0);
    SOpBands result;
    const int threads = std::max(1, MP_UI_GetThreadCount());
    passes = std::max(1, passes);
    const bool reporting = reportEvery > MP_OP_NO_PROGRESS;
    int begin = 0;
    for (int q = 0; q < passes; ++q) {
        const bool reports = reporting && q % reportEvery == 0;
        if (!reports && q != passes - 1)
            continue;
        const int end = passEnd(q, passes, threads, height);
        if (end > begin) {
            MP_Job job = templateJob;
            job.y_begin = begin;
            const int rows = end - begin;
            const SRowChunks run =
                MP_RunRowChunks(worker, job, rows, MP_RowChunkSize(rows, threads), threads, abortSet);
            result.started += run.chunks;
            result.aborted = result.aborted || run.stopped;
            begin = end;
        }
        if (reports)
            MP_ReportKernelProgress((float)end / (float)height);
    }
    return result;
}
