#include "engine/runtime/core/MP_Tasks.h"

#include "engine/runtime/core/MP_OperationGuard.h"
#include "engine/runtime/core/MP_ReportEvents.h"
#include "engine/runtime/core/MP_ThreadChecker.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace MP_Tasks_test
{
namespace
{
struct CountBlock : KernelJobBlock
{
    std::vector<std::atomic<int>> *rowHits = nullptr;
};
CountBlock g_block;

void countRows(MP_Job job)
{
    const CountBlock &block = job.blockAs<CountBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
        (*block.rowHits)[y].fetch_add(1);
}

std::atomic<int> g_jobsRun{0};
void countJob(MP_Job) { g_jobsRun.fetch_add(1); }
} // namespace

TEST(BandPattern, EveryRowExactlyOnceWhateverTheBandCount)
{
    struct Case { int rows; int bands; int expectedJobs; };
    const Case cases[] = {
        {3, 64, 3},     // fewer rows than bands: empty bands get no job
        {1, 8, 1},
        {100, 7, 7},
        {1000, 64, 64},
        {0, 4, 0},
    };
    for (const Case &c : cases) {
        std::vector<std::atomic<int>> hits(c.rows);
        g_block.rowHits = &hits;
        MP_Job job;
        job.block = &g_block;
        const int started = MP_RunBands(countRows, job, c.rows, c.bands);
        EXPECT_EQ(started, c.expectedJobs) << c.rows << " rows, " << c.bands << " bands";
        for (int y = 0; y < c.rows; ++y)
            ASSERT_EQ(hits[y].load(), 1) << "row " << y << " of " << c.rows << " in " << c.bands << " bands";
    }
}

namespace
{
// Job j must see exactly the rows congruent to j modulo the job count.
std::atomic<int> g_wrongPhase{0};
void countInterleavedRows(MP_Job job)
{
    const CountBlock &block = job.blockAs<CountBlock>();
    for (int y = job.y_begin; y < job.y_end; y += job.band_count) {
        if ((y - 2) % job.band_count != job.band)
            g_wrongPhase.fetch_add(1);
        (*block.rowHits)[y].fetch_add(1);
    }
}
} // namespace

TEST(BandPattern, InterleavedRowsGiveEveryRowToTheJobOfItsPhase)
{
    struct Case { int rows; int jobs; int expectedJobs; };
    const Case cases[] = {
        {3, 8, 3},   // fewer rows than jobs: jobs without a row are not started
        {1, 4, 1},
        {100, 7, 7},
        {1000, 64, 64},
        {0, 4, 0},
        {5, 0, 1},   // a job count below 1 counts as one job
    };
    for (const Case &c : cases) {
        // Two rows before the first one shared: the phase counts from there.
        std::vector<std::atomic<int>> hits(c.rows + 2);
        g_block.rowHits = &hits;
        g_wrongPhase = 0;
        MP_Job job;
        job.block = &g_block;
        job.y_begin = 2;
        const int started = MP_RunInterleavedRows(countInterleavedRows, job, c.rows, c.jobs);
        EXPECT_EQ(started, c.expectedJobs) << c.rows << " rows, " << c.jobs << " jobs";
        EXPECT_EQ(g_wrongPhase.load(), 0) << c.rows << " rows, " << c.jobs << " jobs";
        for (int y = 0; y < c.rows + 2; ++y)
            ASSERT_EQ(hits[y].load(), y < 2 ? 0 : 1) << "row " << y << " of " << c.rows << " in " << c.jobs << " jobs";
    }
}

TEST(TaskGroups, MoreJobsThanInlineRoomAreAllWaitedFor)
{
    g_jobsRun = 0;
    for (int i = 0; i < 300; ++i)
        StartTaskInGroup(countJob, MP_Job{}, 5);
    WaitForTaskGroup(5);
    EXPECT_EQ(g_jobsRun.load(), 300);
    WaitForTaskGroup(5); // a second wait has nothing left to wait for
    EXPECT_EQ(g_jobsRun.load(), 300);
    StartTask(countJob, MP_Job{});
    WaitForTasks();
    EXPECT_EQ(g_jobsRun.load(), 301);
}

namespace
{
std::atomic<bool> g_bandRan{false};
void markRan(MP_Job) { g_bandRan = true; }

// A band job that runs bands of its own, inside a scope of its own: both
// belong to the operation that started the job.
void nestedBands(MP_Job job)
{
    MP_EngineOperationScope nested(0);
    MP_RunBands(countRows, job, job.y_end - job.y_begin, 3);
}
} // namespace

TEST(OperationGuard, AnOverlappingOperationWaitsForTheRunningOne)
{
    // Every way into group 0: a scope, the band helper, and bare jobs
    // started outside any scope.
    const std::function<void()> intruders[] = {
        [] { MP_EngineOperationScope other(0); g_bandRan = true; },
        [] { MP_RunBands(markRan, MP_Job{}, 4, 2); },
        [] { StartTask(markRan, MP_Job{}); WaitForTasks(); },
    };
    for (const auto &intrude : intruders) {
        g_bandRan = false;
        std::thread intruder;
        {
            MP_EngineOperationScope running(0);
            intruder = std::thread(intrude);
            // A wait that ends early would let the intruder through: it must
            // still be waiting however long the running operation takes.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            EXPECT_FALSE(g_bandRan.load()) << "the second operation ran inside the first";
        }
        intruder.join();
        EXPECT_TRUE(g_bandRan.load());
    }
}

TEST(OperationGuard, NestedUseByTheSameOperationNeverWaits)
{
    // A scope inside a scope, bare jobs inside a scope, and band jobs that
    // run bands of their own: a wait anywhere here would never end.
    std::vector<std::atomic<int>> hits(200);
    g_block.rowHits = &hits;
    MP_Job job;
    job.block = &g_block;
    {
        MP_EngineOperationScope outer(0);
        MP_EngineOperationScope inner(0);
        StartTask(countJob, MP_Job{});
        WaitForTasks();
        MP_RunBands(nestedBands, job, 200, 8);
    }
    for (int y = 0; y < 200; ++y)
        ASSERT_EQ(hits[y].load(), 1) << "row " << y;
    // The guard is free again: another thread gets through.
    std::thread([] { MP_RunBands(markRan, MP_Job{}, 1, 1); }).join();
}

// Whether this thread runs an operation: while it holds the guard, and in
// its band jobs; not before or after, and not on another thread, which would
// wait for the guard instead.
TEST(OperationGuard, TheRunningOperationIsKnownOnItsThreadAndItsBandJobs)
{
    static std::atomic<int> bandsThatKnew{0};
    bandsThatKnew = 0;
    EXPECT_FALSE(MP_EngineOperationRunningHere());
    {
        MP_EngineOperationScope running(0);
        EXPECT_TRUE(MP_EngineOperationRunningHere());
        MP_RunBands([](MP_Job) { bandsThatKnew += MP_EngineOperationRunningHere() ? 1 : 0; }, MP_Job{}, 4, 4);
        bool elsewhere = true;
        std::thread([&] { elsewhere = MP_EngineOperationRunningHere(); }).join();
        EXPECT_FALSE(elsewhere);
    }
    EXPECT_EQ(bandsThatKnew.load(), 4);
    EXPECT_FALSE(MP_EngineOperationRunningHere());
}

// An operation started inside a progress report of the one running on this
// thread (a timer or slot the report's event loop runs) is refused, however
// it comes in: its scope enters nothing, band runs and bare jobs under it
// start no job, and one line names it. The running operation's own scopes
// and bands, and an operation in a report outside any operation, go on.
TEST(OperationGuard, AStartInsideTheRunningOperationsReportIsRefused)
{
    std::vector<std::atomic<int>> hits(40);
    g_block.rowHits = &hits;
    MP_Job job;
    job.block = &g_block;
    const struct
    {
        const char *how;
        std::function<bool()> start; // true when it ran
    } starts[] = {
        {"a scope", [] { const MP_EngineOperationScope nested(0, "the nested kernel"); return !nested.Refused(); }},
        {"a band run", [&] { return MP_RunBands(countRows, job, 40, 4) != 0; }},
        {"band waves", [&] { return MP_RunBandWaves(countRows, job, 40, 4) != 0; }},
        {"interleaved rows", [&] { return MP_RunInterleavedRows(countRows, job, 40, 4) != 0; }},
        {"bare jobs", [&] {
             MP_Job rows = job;
             rows.y_end = 40;
             StartTask(countRows, rows);
             WaitForTasks();
             return hits[0].load() != 0;
         }},
    };
    for (const auto &start : starts) {
        for (auto &h : hits)
            h = 0;
        const MP_EngineOperationScope running(0);
        ::testing::internal::CaptureStderr();
        bool ran = true;
        {
            const MP_ReportEventsScope report;
            ran = start.start();
        }
        const std::string line = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ran) << start.how;
        EXPECT_EQ(hits[0].load() + hits[39].load(), 0) << start.how;
        EXPECT_NE(line.find("engine: nested operation refused: "), std::string::npos) << start.how << ": " << line;
        EXPECT_NE(line.find("called from "), std::string::npos) << line;
        // After the report the running operation uses the engine as before.
        EXPECT_TRUE(start.start()) << start.how << " of the running operation itself";
        EXPECT_TRUE(MP_EngineOperationRunningHere());
    }
    // The refusal names what it refused.
    {
        const MP_EngineOperationScope running(0);
        const MP_ReportEventsScope report;
        ::testing::internal::CaptureStderr();
        { const MP_EngineOperationScope nested(0, "MP_calcPixelSharpen"); }
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("MP_calcPixelSharpen started inside"), std::string::npos);
    }
    // A report of work that is no engine operation (a loader's) runs an
    // operation like any other.
    {
        const MP_ReportEventsScope report;
        const MP_EngineOperationScope alone(0);
        EXPECT_FALSE(alone.Refused());
        EXPECT_EQ(MP_RunBands(countRows, job, 40, 4), 4);
        const MP_ReportEventsScope deeper;
        const MP_EngineOperationScope nested(0);
        EXPECT_TRUE(nested.Refused()) << "inside that operation's own report";
    }
    EXPECT_FALSE(MP_EngineOperationRunningHere());
}

TEST(OperationGuard, AlignmentGroupsRunBesideGroupZero)
{
    // The alignment workers' groups are not serialised with group 0.
    MP_EngineOperationScope running(0);
    std::vector<std::atomic<int>> hits(50);
    g_block.rowHits = &hits;
    MP_Job job;
    job.block = &g_block;
    auto worker = std::async(std::launch::async, [&] { MP_RunBands(countRows, job, 50, 4, 7); });
    ASSERT_EQ(worker.wait_for(std::chrono::seconds(20)), std::future_status::ready)
        << "a band run on group 7 waited for the operation on group 0";
    for (int y = 0; y < 50; ++y)
        ASSERT_EQ(hits[y].load(), 1) << "row " << y;
}

#ifdef VORNEL_CHECK_ENGINE_REENTRY
// Groups 1..63 are not serialised: each belongs to one alignment worker with
// its own job template and parameter block. Checked builds stop the program
// when two threads share one, since results would be corrupted silently.
TEST(TaskGroupsDeathTest, TwoWorkersOnOneAlignmentGroupStopTheProgram)
{
    EXPECT_DEATH(
        {
            StartTaskInGroup(countJob, MP_Job{}, 5);
            std::thread intruder([] { StartTaskInGroup(countJob, MP_Job{}, 5); });
            intruder.join();
        },
        "two threads share the job list of task group 5");
    EXPECT_DEATH(
        {
            MP_EngineOperationScope worker(9);
            std::thread intruder([] { MP_RunBands(countJob, MP_Job{}, 4, 2, 9); });
            intruder.join();
        },
        "two alignment workers run on task group 9");
}
#endif

namespace
{
// Rows of a table on the starter's stack, added up by the band jobs.
struct StackRowsBlock : KernelJobBlock
{
    const int *rows = nullptr;
    std::atomic<int> *sum = nullptr;
};

void addStackRows(MP_Job job)
{
    const StackRowsBlock &block = job.blockAs<StackRowsBlock>();
    int part = 0;
    for (int y = job.y_begin; y < job.y_end; ++y)
        part += block.rows[y];
    block.sum->fetch_add(part);
}
} // namespace

// Starting a child program leaves the pool's hand-overs as they were: band
// jobs started afterwards read what their starter has just written on its
// stack. Under the thread checker this guards the process start of the test
// programs (QProcess's vfork-like start broke the checker's view of the
// starting thread, and every later band job was reported as a race).
TEST(BandPool, JobsStartedAfterAChildProgramReadTheirStartersData)
{
    int argc = 1;
    char name[] = "engine_runtime_core_tests";
    char *argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    QProcess child;
    child.start(QStringLiteral("/bin/true"), QStringList());
    ASSERT_TRUE(child.waitForFinished(30000)) << child.errorString().toStdString();
    EXPECT_EQ(child.exitCode(), 0);

    int rows[64];
    for (int y = 0; y < 64; ++y)
        rows[y] = y + 1;
    std::atomic<int> sum{0};
    StackRowsBlock block;
    block.rows = rows;
    block.sum = &sum;
    MP_Job job;
    job.block = &block;
    MP_RunBands(addStackRows, job, 64, 4);
    EXPECT_EQ(sum.load(), 64 * 65 / 2);
}

#ifdef MP_THREAD_CHECKER
namespace
{
// The planted races: two band jobs that touch one place with nothing
// ordering them. They meet first on relaxed atomics, which order nothing for
// the checker, so the two accesses happen on two pool threads at once; the
// meeting gives up after a while on a machine with a single pool thread.
// Each kind of access goes its own way through the checker: a plain write
// is instrumented in our code, a copy and a free are seen only through the
// run time's own versions of memcpy and operator delete[].
std::atomic<int> g_plantedArrivals{0};
void MeetTheOtherBand()
{
    g_plantedArrivals.fetch_add(1, std::memory_order_relaxed);
    for (int spin = 0; spin < 10000000 && g_plantedArrivals.load(std::memory_order_relaxed) < 2; ++spin)
        std::this_thread::yield();
}

int g_plantedShared = 0;
void PlantedRaceBand(MP_Job job)
{
    MeetTheOtherBand();
    g_plantedShared += job.band + 1;
}

// One band writes a row while the other copies it out. The size is read at
// run time, so the copy is a call of memcpy as a row copy of any size is,
// not a few moves the compiler puts in its place.
unsigned char g_plantedRow[4096];
unsigned char g_plantedRowCopy[4096];
volatile size_t g_plantedRowBytes = sizeof g_plantedRow;
void PlantedCopyBand(MP_Job job)
{
    MeetTheOtherBand();
    if (job.band == 0)
    {
        for (unsigned char &value : g_plantedRow)
            value = static_cast<unsigned char>(value + 1);
    }
    else
    {
        std::memcpy(g_plantedRowCopy, g_plantedRow, g_plantedRowBytes);
    }
}

// One band reads a block, then the other frees it. The read comes first so
// that the checker reports the free racing it, not a read of freed memory.
int *g_plantedBlock = nullptr;
std::atomic<int> g_plantedSum{0};
void PlantedFreeBand(MP_Job job)
{
    if (job.band == 0)
    {
        g_plantedSum.store(g_plantedBlock[7], std::memory_order_relaxed);
        MeetTheOtherBand();
    }
    else
    {
        MeetTheOtherBand();
        delete[] g_plantedBlock;
    }
}

// Runs two bands of `band` in a child process and returns through its exit.
void RunTwoBands(MP_JobWorker band)
{
    g_plantedArrivals.store(0);
    MP_RunBands(band, MP_Job{}, 2, 2);
    std::fflush(nullptr);
    _exit(0);
}
} // namespace

// The checker follows the band pool's threads and hand-overs: every kind of
// race between two band jobs is reported with the job's own frame, and no
// suppression or option hides it (a pool inside a library the checker does
// not see, a suppression matching its frames, or an option that counts our
// code as unseen would).
TEST(ThreadCheckerDeathTest, EveryKindOfRaceBetweenTwoBandJobsIsReported)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunTwoBands(PlantedRaceBand), [](int) { return true; },
                "ThreadSanitizer: data race.*PlantedRaceBand");
    EXPECT_EXIT(RunTwoBands(PlantedCopyBand), [](int) { return true; },
                "ThreadSanitizer: data race.*memcpy.*PlantedCopyBand");
    EXPECT_EXIT(
        {
            g_plantedBlock = new int[64]();
            RunTwoBands(PlantedFreeBand);
        },
        [](int) { return true; }, "ThreadSanitizer: data race.*operator delete.*PlantedFreeBand");
}
#endif

} // namespace MP_Tasks_test
