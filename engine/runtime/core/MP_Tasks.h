// The band task pool: 64 task groups over the engine's own worker threads
// (one per core), and the one band pattern every multithreaded engine
// operation uses. Band jobs allocate nothing; the buffers they share come
// from the work memory (MP_WorkMemory.h), taken by the driver before the
// bands start.
#pragma once

#include "engine/runtime/core/MP_Params.h"

constexpr int MP_TASK_GROUPS = 64;

// StartTask and WaitForTasks keep one list of jobs per group, which belongs to
// the thread that started them: a band job that needs bands of its own uses
// MP_RunBands, whose jobs are its own.
void StartTask(MP_JobWorker worker, const MP_Job &job);
void WaitForTasks();
void StartTaskInGroup(MP_JobWorker worker, const MP_Job &job, int group);
void WaitForTaskGroup(int group);

// The band pattern: cuts `rows` rows into `bandCount` bands
// (end_i = (int)((float)i * (float)rows / (float)bandCount), limited to rows),
// starts one copy of `templateJob` per non-empty band with y_begin/y_end and
// band = i - 1, band_count = bandCount, then waits for those jobs. The template's
// y_begin is the first row shared (normally 0). Returns the number of bands
// started. Runs as (or inside) an engine operation on `group`, and may be
// called from a band job of that operation.
int MP_RunBands(MP_JobWorker worker, MP_Job templateJob, int rows, int bandCount, int group = 0);

// Band count of the common case: the engine thread count.
int MP_RunBandsDefault(MP_JobWorker worker, const MP_Job &templateJob, int rows);

// The band pattern in waves, for per-pixel work whose bands should stay
// small: the rows are cut into max(1, rows / (64 * bandsPerWave)) waves, each
// wave into `bandsPerWave` bands as above, and every wave waits for its bands
// before the next starts, so a band holds about 64 rows. Returns the number
// of bands started.
int MP_RunBandWaves(MP_JobWorker worker, MP_Job templateJob, int rows, int bandsPerWave, int group = 0);

// The second pattern, interleaved rows: job j of `jobCount` takes the rows
// first + j, first + j + jobCount, ... below first + rows, so every job gets an
// even share of an image whose costly rows cluster in one part. Each job has
// y_begin = first + j, y_end = first + rows, band = j and band_count =
// jobCount, so its loop is
//   for (int y = job.y_begin; y < job.y_end; y += job.band_count)
// Jobs without a row are not started. Returns the number of jobs started.
int MP_RunInterleavedRows(MP_JobWorker worker, MP_Job templateJob, int rows, int jobCount, int group = 0);

// Job count of the common case: the engine thread count.
int MP_RunInterleavedRowsDefault(MP_JobWorker worker, const MP_Job &templateJob, int rows);

// One engine operation at a time on task group 0. The engine's tables,
// parameter blocks, job templates and scratch buffer are process-wide, so a
// second operation entering group 0 (a batch, preview or loader thread) waits
// here until the running one has left; it never shares them. A scope marks one
// operation, in every build:
// - nested scopes of the same operation are free: a kernel calling a blur, and
//   a band job (on a pool thread) calling the band helper, belong to the
//   operation that started them;
// - a scope opened on the running operation's thread inside one of its
//   progress reports (MP_ReportEvents.h: a timer or slot the report's event
//   loop ran) is a second operation that cannot wait, since the running one
//   goes on only when it has returned: it is refused. It enters nothing,
//   Refused() says so, the band helpers and StartTask under it start no job,
//   and one line on the standard error names what was refused and its
//   callers (once per operation and call path, so a caller refused on
//   every turn does not flood the log). The entries check Refused() first
//   and answer MP_NESTEDRUN (or false), before they fill any process-wide
//   block, so the running operation's tables are never touched; code that would start
//   engine work from a timer or slot asks MP_EngineOperationRunningHere()
//   (MP_OperationGuard.h) first and tries again on its next turn;
// - the band helper and StartTask on group 0 enter a scope of their own, so an
//   operation that opens none is still guarded for the length of its bands;
// - groups 1..63 belong to the alignment workers and are not serialised: each
//   worker owns its group, its job template and its parameter block. Checked
//   builds (debug and sanitizers) stop the program when two workers share one.
class MP_EngineOperationScope
{
public:
    // `what` names the operation in the refusal's line (a kernel's name).
    explicit MP_EngineOperationScope(int group, const char *what = nullptr);
    ~MP_EngineOperationScope();
    MP_EngineOperationScope(const MP_EngineOperationScope &) = delete;
    MP_EngineOperationScope &operator=(const MP_EngineOperationScope &) = delete;
    bool Refused() const { return m_bRefused; }

private:
    int m_iGroup;
    bool m_bRefused = false;
};
