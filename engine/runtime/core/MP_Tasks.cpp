#include "engine/runtime/core/MP_Tasks.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_OperationGuard.h"
#include "engine/runtime/core/MP_ReportEvents.h"
#include "engine/runtime/core/MP_ThreadChecker.h"

#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <deque>
#include <dlfcn.h>
#include <execinfo.h>
#include <mutex>
#include <set>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Who is working: every thread gets a number of its own, and while a pool
// thread runs a band job it works for the thread that started the job. So a
// band job counts as part of its operation, and a scope or a band run inside
// it never waits for the operation that is waiting for it.
std::atomic<size_t> g_nextThreadNumber{1};
thread_local size_t t_threadNumber = 0;
thread_local size_t t_workingFor = 0;

size_t threadNumber()
{
    if (t_threadNumber == 0)
        t_threadNumber = g_nextThreadNumber.fetch_add(1, std::memory_order_relaxed);
    return t_threadNumber;
}

size_t operationOwner()
{
    return t_workingFor != 0 ? t_workingFor : threadNumber();
}

struct TaskBatch;

// One started band job. Its batch owns it until the wait has seen it finish.
class BandTask
{
public:
    BandTask(MP_JobWorker worker, const MP_Job &job, TaskBatch &batch)
        : m_worker(worker), m_job(job), m_batch(batch), m_iOwner(operationOwner())
    {
    }
    void run();
    bool m_bDone = false; // guarded by the batch's mutex

private:
    MP_JobWorker m_worker;
    MP_Job m_job;
    TaskBatch &m_batch;
    size_t m_iOwner;
};

// Jobs that are waited for together; 256 fit without a heap allocation,
// beyond that the array doubles.
struct TaskBatch
{
    QVarLengthArray<BandTask *, 256> tasks;
    std::mutex mutex;
    std::condition_variable finished;
#ifdef MP_THREAD_CHECKER
    // A batch lives on its runner's stack, and the standard mutex's
    // destructor tells the checker nothing: without this, the next frame's
    // data at the same address would count as the old mutex's memory.
    ~TaskBatch() { pthread_mutex_destroy(mutex.native_handle()); }
#endif
};

// The band pool: plain threads with a queue under a standard mutex, so a
// thread checker follows every hand-over of a job and every band job runs on
// a stack of our own code (a pool inside a library the checker does not see
// hides both). One thread per core, started with the first job; they live
// until the program ends.
class BandPool
{
public:
    ~BandPool()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStopping = true;
        }
        m_wake.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }

    void start(BandTask *task)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_threads.empty())
                startThreads();
            m_queue.push_back(task);
        }
        m_wake.notify_one();
    }

    // Takes back a job no thread has picked up yet.
    bool take(BandTask *task)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = std::find(m_queue.begin(), m_queue.end(), task);
        if (found == m_queue.end())
            return false;
        m_queue.erase(found);
        return true;
    }

private:
    void startThreads()
    {
        const unsigned count = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < count; ++i)
            m_threads.emplace_back([this] { work(); });
    }

    void work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_bStopping || !m_queue.empty(); });
            if (m_queue.empty())
                return; // stopping, nothing left
            BandTask *task = m_queue.front();
            m_queue.pop_front();
            lock.unlock();
            task->run();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<BandTask *> m_queue;
    std::vector<std::thread> m_threads;
    bool m_bStopping = false;
};

BandPool g_pool;

void BandTask::run()
{
    const size_t outer = t_workingFor;
    t_workingFor = m_iOwner;
    m_worker(m_job);
    t_workingFor = outer;
    std::lock_guard<std::mutex> lock(m_batch.mutex);
    m_bDone = true;
    m_batch.finished.notify_all();
}

void startInto(TaskBatch &batch, MP_JobWorker worker, const MP_Job &job)
{
    BandTask *task = new BandTask(worker, job, batch);
    batch.tasks.append(task);
    g_pool.start(task);
}

void waitFor(TaskBatch &batch)
{
    for (BandTask *task : batch.tasks) {
        // A job no pool thread has picked up yet runs here: a waiter that is
        // itself a pool thread (an alignment worker, a band job with bands of
        // its own) can never starve the pool.
        if (g_pool.take(task))
            task->run();
        std::unique_lock<std::mutex> lock(batch.mutex);
        batch.finished.wait(lock, [task] { return task->m_bDone; });
    }
    for (BandTask *task : batch.tasks)
        delete task;
    batch.tasks.clear(); // QVarLengthArray keeps its capacity
}

// The operation that holds task group 0 and how many of its scopes are open;
// its band jobs' scopes count too, so the depth changes on several threads.
// reportDepth is the owner's progress-report depth when it entered; only the
// owner's own thread reads it, to tell its own nested scopes (at that depth)
// from an operation a timer or slot starts in one of its reports (deeper).
struct OperationGuard
{
    std::mutex mutex;
    std::condition_variable released;
    std::atomic<size_t> owner{0};
    std::atomic<int> depth{0};
    int reportDepth = 0;
};
OperationGuard g_guard;

// Refused scopes open on this thread: one line for the first refusal, none
// for the band runs and scopes of the refused code below it.
thread_local int t_refusedScopes = 0;

// "function" or "module+0xoffset" for a return address.
std::string describeFrame(void *address)
{
    Dl_info info;
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr)
        return "?";
    if (info.dli_sname != nullptr) {
        int status = -1;
        char *plain = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
        std::string name = status == 0 && plain ? plain : info.dli_sname;
        std::free(plain);
        return name;
    }
    const char *module = std::strrchr(info.dli_fname, '/');
    char offset[32];
    std::snprintf(offset, sizeof offset, "+0x%zx",
                  (size_t)((const char *)address - (const char *)info.dli_fbase));
    return std::string(module ? module + 1 : info.dli_fname) + offset;
}

// The line a refused operation leaves: what it was and who started it. Qt's
// functions show by name (the timer or the queued call that ran them), the
// program's as module and offset, which addr2line names. (Exporting the
// program's symbols would name them here, but lets the image library's
// loaded module bind to the program's own wrappers of its functions.)
//
// A caller that is refused is refused again on every later turn (a timer
// that does not ask first): the line is written for the first refusal of
// each operation and call path only, so the log names every caller once
// and is never flooded.
bool firstRefusalOf(const char *what, void *const *frames, int count)
{
    // Far more call paths than a program has; beyond them nothing is said.
    constexpr size_t kMostPaths = 1024;
    static std::mutex mutex;
    static std::set<std::vector<const void *>> seen;
    std::vector<const void *> path(frames, frames + count);
    // The text, not its address: the same name may come from two places.
    for (const char *c = what ? what : ""; *c; ++c)
        path.push_back(reinterpret_cast<const void *>(uintptr_t(uint8_t(*c))));
    const std::lock_guard<std::mutex> lock(mutex);
    if (seen.size() >= kMostPaths)
        return false;
    return seen.insert(std::move(path)).second;
}

void logRefusal(const char *what)
{
    if (t_refusedScopes > 0)
        return;
    void *frames[16];
    const int count = backtrace(frames, 16);
    if (!firstRefusalOf(what, frames, count))
        return;
    std::string callers;
    for (int i = 2; i < count; ++i)
        callers += (i > 2 ? " <- " : "") + describeFrame(frames[i]);
    std::fprintf(stderr,
                 "engine: nested operation refused: %s started inside a progress report of the operation running "
                 "on this thread; called from %s\n",
                 what ? what : "an operation", callers.c_str());
    std::fflush(stderr);
}

// Enters the operation, waiting while another thread's holds the guard.
// False when this is a second operation started inside a progress report of
// the one running on this thread: nothing is entered then.
bool enterOperation(const char *what)
{
    const size_t me = operationOwner();
    // Only this operation stores its own number and only it clears it again,
    // so a match means use by the running operation or from inside it: no
    // lock, no wait.
    if (g_guard.owner.load(std::memory_order_acquire) == me) {
        if (threadNumber() == me && MP_ReportEventsDepth() > g_guard.reportDepth) {
            logRefusal(what);
            return false;
        }
        g_guard.depth.fetch_add(1, std::memory_order_relaxed);
        return true;
    }
    std::unique_lock<std::mutex> lock(g_guard.mutex);
    g_guard.released.wait(lock, [] { return g_guard.owner.load(std::memory_order_relaxed) == 0; });
    g_guard.depth.store(1, std::memory_order_relaxed);
    g_guard.reportDepth = MP_ReportEventsDepth();
    g_guard.owner.store(me, std::memory_order_release);
    return true;
}

void leaveOperation()
{
    if (g_guard.depth.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    {
        std::lock_guard<std::mutex> lock(g_guard.mutex);
        g_guard.owner.store(0, std::memory_order_release);
    }
    g_guard.released.notify_one();
}

struct TaskGroup
{
    TaskBatch batch; // the jobs of StartTaskInGroup
    // Group 0: the list's first job entered the operation guard for jobs
    // started outside any scope; the wait leaves it. Read and written only
    // by the operation that holds the guard.
    bool holdsOperation = false;
#ifdef VORNEL_CHECK_ENGINE_REENTRY
    std::atomic<size_t> listOwner{0}; // thread whose jobs are in the list
    std::atomic<size_t> worker{0};    // groups 1..63: the alignment worker on it
    std::atomic<int> workerScopes{0};
#endif
};

TaskGroup g_groups[MP_TASK_GROUPS];

TaskGroup &groupAt(int group)
{
    if (group < 0 || group >= MP_TASK_GROUPS) {
        std::fprintf(stderr, "engine misuse: task group %d out of range\r\n", group);
        std::abort();
    }
    return g_groups[group];
}

#ifdef VORNEL_CHECK_ENGINE_REENTRY
[[noreturn]] void misuse(const char *what, int group)
{
    std::fprintf(stderr, "engine misuse: %s task group %d\r\n", what, group);
    std::abort();
}

// A group's job list belongs to the thread that started the jobs in it until
// that thread has waited for them.
void claimList(TaskGroup &group, int index)
{
    const size_t me = threadNumber();
    size_t expected = 0;
    if (!group.listOwner.compare_exchange_strong(expected, me) && expected != me)
        misuse("two threads share the job list of", index);
}

// Groups 1..63 are not serialised: a group with its job template and its
// parameter block belongs to one alignment worker (and its band jobs).
void claimWorker(TaskGroup &group, int index)
{
    const size_t me = operationOwner();
    size_t expected = 0;
    if (!group.worker.compare_exchange_strong(expected, me) && expected != me)
        misuse("two alignment workers run on", index);
    group.workerScopes.fetch_add(1);
}

void releaseWorker(TaskGroup &group)
{
    if (group.workerScopes.fetch_sub(1) == 1)
        group.worker.store(0);
}
#endif

} // namespace

void StartTaskInGroup(MP_JobWorker worker, const MP_Job &job, int group)
{
    TaskGroup &g = groupAt(group);
    if (group == 0) {
        // Jobs started outside any scope still make an operation, which
        // lasts until the wait for them. A refused one starts nothing.
        if (!enterOperation("a band job"))
            return;
        if (g.holdsOperation)
            leaveOperation();
        else
            g.holdsOperation = true;
    }
#ifdef VORNEL_CHECK_ENGINE_REENTRY
    claimList(g, group);
#endif
    startInto(g.batch, worker, job);
}

void WaitForTaskGroup(int group)
{
    TaskGroup &g = groupAt(group);
    // Another operation's jobs are not this thread's to wait for: on group 0
    // it waits for that operation to end instead. A refused caller started
    // nothing and has nothing to wait for.
    if (group == 0 && !enterOperation("a wait for band jobs"))
        return;
#ifdef VORNEL_CHECK_ENGINE_REENTRY
    claimList(g, group);
#endif
    waitFor(g.batch);
#ifdef VORNEL_CHECK_ENGINE_REENTRY
    g.listOwner.store(0);
#endif
    if (group == 0) {
        if (g.holdsOperation) {
            g.holdsOperation = false;
            leaveOperation();
        }
        leaveOperation();
    }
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
    const MP_EngineOperationScope operation(group, "a band run");
    if (operation.Refused())
        return 0;
    if (bandCount < 1)
        bandCount = 1;
    // The jobs of this call are its own, so a band job may run bands too.
    TaskBatch batch;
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
            startInto(batch, worker, templateJob);
            templateJob.y_begin = end;
            ++started;
        }
    }
    waitFor(batch);
    return started;
}

int MP_RunBandsDefault(MP_JobWorker worker, const MP_Job &templateJob, int rows)
{
    return MP_RunBands(worker, templateJob, rows, MP_UI_GetThreadCount(), 0);
}

int MP_RunBandWaves(MP_JobWorker worker, MP_Job templateJob, int rows, int bandsPerWave, int group)
{
    const MP_EngineOperationScope operation(group, "a band run");
    if (operation.Refused())
        return 0;
    if (bandsPerWave < 1)
        bandsPerWave = 1;
    if (rows <= 0)
        return 0;
    const int waves = std::max(1, rows / (64 * bandsPerWave));
    const int first = templateJob.y_begin;
    int started = 0;
    int begin = 0;
    for (int i = 1; i <= waves; ++i) {
        const int end = std::min(rows, (int)((float)i * (float)rows / (float)waves));
        if (end <= begin)
            continue;
        templateJob.y_begin = first + begin;
        started += MP_RunBands(worker, templateJob, end - begin, bandsPerWave, group);
        begin = end;
    }
    return started;
}

int MP_RunInterleavedRows(MP_JobWorker worker, MP_Job templateJob, int rows, int jobCount, int group)
{
    const MP_EngineOperationScope operation(group, "a band run");
    if (operation.Refused())
        return 0;
    if (jobCount < 1)
        jobCount = 1;
    TaskBatch batch;
    const int first = templateJob.y_begin;
    const int started = rows < jobCount ? (rows > 0 ? rows : 0) : jobCount;
    templateJob.y_end = first + rows;
    templateJob.band_count = jobCount;
    for (int j = 0; j < started; ++j) {
        templateJob.y_begin = first + j;
        templateJob.band = j;
        startInto(batch, worker, templateJob);
    }
    waitFor(batch);
    return started;
}

int MP_RunInterleavedRowsDefault(MP_JobWorker worker, const MP_Job &templateJob, int rows)
{
    return MP_RunInterleavedRows(worker, templateJob, rows, MP_UI_GetThreadCount(), 0);
}

bool MP_EngineOperationRunningHere()
{
    return g_guard.owner.load(std::memory_order_acquire) == operationOwner();
}

MP_EngineOperationScope::MP_EngineOperationScope(int group, const char *what) : m_iGroup(group)
{
    TaskGroup &g = groupAt(group);
    if (group == 0) {
        if (!enterOperation(what)) {
            m_bRefused = true;
            ++t_refusedScopes;
        }
        return;
    }
    // Groups 1..63 belong to one alignment worker; only the checked build
    // says so when two meet on one.
#ifdef VORNEL_CHECK_ENGINE_REENTRY
    claimWorker(g, group);
#else
    (void)g;
#endif
}

MP_EngineOperationScope::~MP_EngineOperationScope()
{
    if (m_bRefused) {
        --t_refusedScopes;
        return;
    }
    if (m_iGroup == 0)
        leaveOperation();
#ifdef VORNEL_CHECK_ENGINE_REENTRY
    else
        releaseWorker(groupAt(m_iGroup));
#endif
}
