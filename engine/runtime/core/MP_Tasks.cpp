#include "engine/runtime/core/MP_Tasks.h"

#include "engine/runtime/core/MP_DeviceSettings.h"

#include <QRunnable>
#include <QThreadPool>
#include <QVarLengthArray>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace
{

#if defined(__SANITIZE_THREAD__)
// Qt hands a runnable to a pool thread through futexes the ThreadSanitizer
// cannot see (the system's Qt is not instrumented); these make that hand-over
// visible, so only real races in the engine are reported.
inline void handOver(void *task) { __tsan_release(task); }
inline void takeOver(void *task) { __tsan_acquire(task); }
// For the same reason the pool's own queue bookkeeping inside Qt is not
// judged; accesses made by our code still are.
extern "C" const char *__tsan_default_suppressions()
{
    return "called_from_lib:libQt6Core.so.6\n";
}
#else
inline void handOver(void *) {}
inline void takeOver(void *) {}
#endif

struct TaskGroup;

// One started band job. The group owns it until the wait has seen it finish.
class BandTask final : public QRunnable
{
public:
    BandTask(MP_JobWorker worker, const MP_Job &job, TaskGroup &group) : m_worker(worker), m_job(job), m_group(group)
    {
        setAutoDelete(false);
    }
    void run() override;
    bool m_bDone = false; // guarded by the group's mutex

private:
    MP_JobWorker m_worker;
    MP_Job m_job;
    TaskGroup &m_group;
};

// The jobs started into one group; 256 fit without a heap allocation, beyond
// that the array doubles.
struct TaskGroup
{
    QVarLengthArray<BandTask *, 256> tasks;
    std::mutex mutex;
    std::condition_variable finished;
#ifdef VORNEL_CHECK_ENGINE_REENTRY
    std::atomic<std::size_t> owner{0};
    std::atomic<int> scopes{0};
#endif
};

void BandTask::run()
{
    takeOver(this);
    m_worker(m_job);
    std::lock_guard<std::mutex> lock(m_group.mutex);
    m_bDone = true;
    m_group.finished.notify_all();
}

TaskGroup g_groups[MP_TASK_GROUPS];

#ifdef VORNEL_CHECK_ENGINE_REENTRY
std::size_t currentThreadToken()
{
    return std::hash<std::thread::id>{}(std::this_thread::get_id()) | 1u;
}

// A group belongs to one thread between its first start and its wait; another
// thread starting into it means two engine operations overlap.
void claimGroup(TaskGroup &group, int index)
{
    const std::size_t me = currentThreadToken();
    std::size_t expected = 0;
    if (!group.owner.compare_exchange_strong(expected, me) && expected != me) {
        std::fprintf(stderr, "engine misuse: two operations run on task group %d at once\r\n", index);
        std::abort();
    }
}
#endif

TaskGroup &groupAt(int group)
{
    if (group < 0 || group >= MP_TASK_GROUPS) {
        std::fprintf(stderr, "engine misuse: task group %d out of range\r\n", group);
        std::abort();
    }
    return g_groups[group];
}

} // namespace

void StartTaskInGroup(MP_JobWorker worker, const MP_Job &job, int group)
{
    TaskGroup &g = groupAt(group);
#ifdef VORNEL_CHECK_ENGINE_REENTRY
    claimGroup(g, group);
#endif
    BandTask *task = new BandTask(worker, job, g);
    g.tasks.append(task);
    handOver(task);
    QThreadPool::globalInstance()->start(task);
}

void WaitForTaskGroup(int group)
{
    TaskGroup &g = groupAt(group);
    QThreadPool *pool = QThreadPool::globalInstance();
    for (BandTask *task : g.tasks) {
        // A job no pool thread has picked up yet runs here: a waiter that is
        // itself a pool thread (an alignment worker) can never starve the pool.
        if (pool->tryTake(task))
            task->run();
        std::unique_lock<std::mutex> lock(g.mutex);
        g.finished.wait(lock, [task] { return task->m_bDone; });
    }
    for (BandTask *task : g.tasks)
        delete task;
    g.tasks.clear(); // QVarLengthArray keeps its capacity
#ifdef VORNEL_CHECK_ENGINE_REENTRY
    if (g.scopes.load() == 0)
        g.owner.store(0);
#endif
}

void StartTask(MP_JobWorker worker, const MP_Job &job)
{
    StartTaskInGroup(worker, job, 0);
}

void WaitForTasks()
{
    WaitForTaskGroup(0);
}

int MP_RunBands(MP_JobWorker worker, MP_Job templateJob, int rows, int bandCount, int group)
{
    if (bandCount < 1)
        bandCount = 1;
    const int first = templateJob.y_begin;
    int started = 0;
    templateJob.band_count = bandCount;
    for (int i = 1; i <= bandCount; ++i) {
        int end = (int)((float)i * (float)rows / (float)bandCount);
        if (end > rows)
            end = rows;
        end += first;
        templateJob.y_end = end;
        templateJob.band = i - 1;
        if (end > templateJob.y_begin) {
            StartTaskInGroup(worker, templateJob, group);
            templateJob.y_begin = end;
            ++started;
        }
    }
    WaitForTaskGroup(group);
    return started;
}

int MP_RunBandsDefault(MP_JobWorker worker, const MP_Job &templateJob, int rows)
{
    return MP_RunBands(worker, templateJob, rows, MP_UI_GetThreadCount(), 0);
}

MP_EngineOperationScope::MP_EngineOperationScope(int group) : m_iGroup(group)
{
#ifdef VORNEL_CHECK_ENGINE_REENTRY
    TaskGroup &g = groupAt(group);
    claimGroup(g, group);
    g.scopes.fetch_add(1);
#endif
}

MP_EngineOperationScope::~MP_EngineOperationScope()
{
#ifdef VORNEL_CHECK_ENGINE_REENTRY
    TaskGroup &g = groupAt(m_iGroup);
    if (g.scopes.fetch_sub(1) == 1 && g.tasks.isEmpty())
        g.owner.store(0);
#endif
}
