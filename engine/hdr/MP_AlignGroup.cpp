#include "engine/hdr/MP_AlignGroup.h"

MP_GroupParams MP_GroupParamsTable[MP_TASK_GROUPS];
MP_Job MP_GroupJobTable[MP_TASK_GROUPS];

void MP_RunGroupBands(MP_JobWorker worker, int group, const MP_GroupParams &values, int firstRow, int endRow,
                      int bandCount)
{
    if (endRow <= firstRow)
        return;
    if (group < 0 || group >= MP_TASK_GROUPS) {
        MP_Job job;
        job.y_begin = firstRow;
        job.y_end = endRow;
        job.band_count = 1;
        job.block = &values;
        worker(job);
        return;
    }
    MP_GroupParamsTable[group] = values;
    MP_Job &job = MP_GroupJobTable[group];
    job = MP_Job{};
    job.y_begin = firstRow;
    job.block = &MP_GroupParamsTable[group];
    MP_RunBands(worker, job, endRow - firstRow, bandCount, group);
}
