#include "engine/hdr/MP_AlignGroup.h"

void MP_RunGroupBands(MP_JobWorker worker, int group, const KernelJobBlock &block, int firstRow, int endRow,
                      int bandCount)
{
    if (endRow <= firstRow)
        return;
    MP_Job job;
    job.y_begin = firstRow;
    job.block = &block;
    if (group < 0 || group >= MP_TASK_GROUPS) {
        job.y_end = endRow;
        job.band_count = 1;
        worker(job);
        return;
    }
    // The block stays on the caller's stack: MP_RunBands returns only when
    // every band has finished.
    MP_RunBands(worker, job, endRow - firstRow, bandCount, group);
}
