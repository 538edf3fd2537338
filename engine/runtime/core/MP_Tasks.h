// The band task pool: 64 task groups over Qt's global thread pool, and the one
// band pattern every multithreaded engine operation uses.
#pragma once

#include "engine/runtime/core/MP_Params.h"

constexpr int MP_TASK_GROUPS = 64;

void StartTask(MP_JobWorker worker, const MP_Job &job);
void WaitForTasks();
void StartTaskInGroup(MP_JobWorker worker, const MP_Job &job, int group);
void WaitForTaskGroup(int group);

// The band pattern: cuts `rows` rows into `bandCount` bands
// (end_i = (int)((float)i * (float)rows / (float)bandCount), limited to rows),
// starts one copy of `templateJob` per non-empty band with y_begin/y_end and
// band = i - 1, band_count = bandCount, then waits for the group. The template's
// y_begin is the first row shared (normally 0). Returns the number of bands
// started.
int MP_RunBands(MP_JobWorker worker, MP_Job templateJob, int rows, int bandCount, int group = 0);

// Band count of the common case: the engine thread count.
int MP_RunBandsDefault(MP_JobWorker worker, const MP_Job &templateJob, int rows);

// Debug and sanitizer builds: catches a second operation entering the
// unguarded engine on group 0 while another one runs. A scope object marks one
// operation; the engine's band helper enters it automatically.
class MP_EngineOperationScope
{
public:
    explicit MP_EngineOperationScope(int group);
    ~MP_EngineOperationScope();
    MP_EngineOperationScope(const MP_EngineOperationScope &) = delete;
    MP_EngineOperationScope &operator=(const MP_EngineOperationScope &) = delete;

private:
    int m_iGroup;
};
