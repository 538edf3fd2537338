#include "engine/runtime/core/MP_Tasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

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

#ifdef VORNEL_CHECK_ENGINE_REENTRY
// Checked builds stop the program when a second thread starts work on task
// group 0 while another thread's operation still owns it: the engine's tables
// and blocks are unguarded, so such overlap would corrupt results silently.
TEST(TaskGroupsDeathTest, SecondOperationOnGroupZeroStopsTheProgram)
{
    EXPECT_DEATH(
        {
            MP_EngineOperationScope operation(0);
            std::thread intruder([] { StartTask(countJob, MP_Job{}); });
            intruder.join();
        },
        "two operations run on task group 0");
}
#endif
