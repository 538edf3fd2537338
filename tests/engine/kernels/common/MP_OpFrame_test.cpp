// The work splits of the operator frame (row passes, LUT jobs, stripes, column
// tiles) recorded by a worker that notes what it was given, and the choice
// between the plain and the blended worker.
#include "engine/kernels/common/MP_ChunkedPasses.h"
#include "engine/kernels/common/MP_OpFrame.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Textures.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace MP_OpFrame_test
{
namespace
{
// Guards g_jobs, as the drivers call Record from several threads at once.
std::mutex g_mutex;
// The log is shared by the tests and grows until TakeJobs empties it. Jobs left in it would be
// counted with those of the next run.
std::vector<MP_Job> g_jobs;

// Keeps a copy of the job and follows none of its pointers, so the tests can pass a job without
// parameters or block.
void Record(MP_Job job)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_jobs.push_back(job);
}

// Empties the log and returns the jobs by first row, then first column. The order in which they
// arrive depends on the threads, so checks on band ends or on the first and last job need this
// sorting.
std::vector<MP_Job> TakeJobs()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<MP_Job> jobs;
    jobs.swap(g_jobs);
    std::sort(jobs.begin(), jobs.end(), [](const MP_Job &a, const MP_Job &b) {
        return a.y_begin != b.y_begin ? a.y_begin < b.y_begin : a.x_begin < b.x_begin;
    });
    return jobs;
}

// Saves the thread count before each test and puts it back afterwards, since the tests change this
// global setting freely. It also drops recorded jobs left from before, so that each test starts
// with an empty log.
class OpFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        m_iThreads = MP_UI_GetThreadCount();
        MP_SetProgressMapping(0, 0.0f, 1.0f);
        TakeJobs();
    }
    void TearDown() override
    {
        MP_UI_SetThreadCount(m_iThreads);
        MP_SetProgressMapping(-1, 0.0f, 1.0f);
    }
    int m_iThreads = 1;
};

// How often each pixel was handed to a job (its rows, and its columns up to
// x_end, or the width where x_end is 0).
std::vector<int> Coverage(const std::vector<MP_Job> &jobs, int width, int height)
{
    // A job that overlaps another gives a 2, a gap gives a 0; the tests therefore ask for exactly
    // 1 everywhere. The cast makes the product size_t, so that it is not computed in int.
    std::vector<int> hits((size_t)width * height, 0);
    for (const MP_Job &j : jobs)
        for (int y = j.y_begin; y < j.y_end; ++y) {
            // Row jobs leave x_end at 0, which stands for the full width. A column job that really
            // ended at 0 would be counted as a full row too.
            const int end = j.x_end > 0 ? j.x_end : width;
            for (int x = j.x_begin; x < end; ++x)
                ++hits[(size_t)y * width + x];
        }
    return hits;
}
} // namespace

TEST_F(OpFrame, RowPassesHandEveryRowToExactlyOneBand)
{
    // 385 rows at one thread: the single-precision band ends of the last pass
    // stop at row 384; the last row must still be processed.
    for (int threads : {1, 3, 4, 8, 64})
        for (int height : {1, 5, 63, 100, 385, 2000, 4097, 64 * threads + 1}) {
            // The last height of the list, 64 * threads + 1, lies one row above a full set of
            // 64-row bands: 513 rows at 8 threads.
            MP_UI_SetThreadCount(threads);
            MP_OpRunPasses(Record, MP_Job(), height, MP_OpRowPassCount(height), 1);
            const std::vector<int> hits = Coverage(TakeJobs(), 1, height);
            EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int h) { return h == 1; }))
                << "height " << height << ", threads " << threads;
        }
    // Fixed pass counts of the operator units.
    const struct
    {
        int height, threads, passes;
    } fixed[] = {{385, 1, 6}, {4000, 8, 7}, {1, 8, 1}, {64, 3, 5}};
    // These pass counts are given and not derived from the height. At 4000 rows, 8 threads and 7
    // passes there are 56 bands of about 71.4 rows, so their ends do not fall on whole numbers;
    // one row at 8 threads leaves most bands empty.
    for (const auto &c : fixed) {
        MP_UI_SetThreadCount(c.threads);
        MP_OpRunFixedPasses(Record, MP_Job(), c.height, c.passes);
        const std::vector<int> hits = Coverage(TakeJobs(), 1, c.height);
        EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int h) { return h == 1; }))
            << "height " << c.height << ", threads " << c.threads << ", " << c.passes << " passes";
    }
}

TEST_F(OpFrame, RowPassBandsGoOutOnDemandAsTheBandsOfTheThreads)
{
    // The bands of the fixed split are handed out as threads come free; each
    // runs as band j of the thread's job (per-band buffers hold), and the
    // template's band_count is the worker's own.
    for (int threads : {1, 3, 8}) {
        MP_UI_SetThreadCount(threads);
        MP_Job job;
        // 5 equals none of the thread counts 1, 3 and 8, so finding it in the recorded jobs shows
        // that the driver left the template's value alone.
        job.band_count = 5;
        const SOpBands work = MP_OpRunPasses(Record, job, 2000, MP_OpRowPassCount(2000), 1);
        const std::vector<MP_Job> jobs = TakeJobs();
        EXPECT_EQ(work.started, (int)jobs.size());
        for (const MP_Job &j : jobs) {
            EXPECT_GE(j.band, 0);
            // A worker may index a per-thread buffer by its band number, so the number has to stay
            // below the thread count although there are many more jobs than threads.
            EXPECT_LT(j.band, threads);
            EXPECT_EQ(j.band_count, 5);
        }
    }
}

TEST_F(OpFrame, OnePassHandsOutSmallChunksAsTheBandsOfTheThreads)
{
    // The single pass runs every row once in chunks of a few rows, each as
    // band j < T of the job that takes it with band_count T (per-band
    // buffers hold); the fixed form keeps one band per thread.
    for (int threads : {1, 3, 8})
        for (int rows : {1, 7, 100, 2001}) {
            MP_UI_SetThreadCount(threads);
            MP_Job job;
            // Both values are wrong on purpose: this driver must replace them, unlike
            // MP_OpRunPasses, which keeps band_count.
            job.y_begin = 17; // the pass always starts at row 0
            job.band_count = 99;
            const SOpBands work = MP_OpRunOnePass(Record, job, rows);
            const std::vector<MP_Job> jobs = TakeJobs();
            EXPECT_FALSE(work.aborted);
            EXPECT_EQ(work.started, (int)jobs.size());
            const std::vector<int> hits = Coverage(jobs, 1, rows);
            EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int h) { return h == 1; }))
                << rows << " rows, threads " << threads;
            for (const MP_Job &j : jobs) {
                EXPECT_LE(j.y_end - j.y_begin, 8);
                EXPECT_GE(j.band, 0);
                EXPECT_LT(j.band, threads);
                EXPECT_EQ(j.band_count, threads);
            }
            // With at most 8 rows per chunk, 64 * T rows need at least 8 * T chunks. Smaller
            // images cannot promise that many and are not checked.
            if (rows >= 8 * 8 * threads) {
                EXPECT_GE((int)jobs.size(), 8 * threads) << "several chunks per thread";
            }

            const SOpBands fixed = MP_OpRunOneFixedPass(Record, job, rows);
            const std::vector<MP_Job> bands = TakeJobs();
            // With fewer rows than threads only one band per row starts: 7 rows at 8 threads give
            // 7 bands.
            EXPECT_EQ(fixed.started, std::min(rows, threads));
            // ASSERT and not EXPECT, because front() and back() below must not be called on an
            // empty list.
            ASSERT_EQ((int)bands.size(), fixed.started);
            EXPECT_EQ(bands.front().y_begin, 0);
            EXPECT_EQ(bands.back().y_end, rows);
        }
    MP_UI_SetThreadCount(3);
    MP_UI_SetAbort(1);
    const SOpBands kept = MP_OpRunOnePass(Record, MP_Job(), 100);
    // The flag is global, so it is cleared before the checks; the result in kept already holds
    // what the run saw.
    MP_UI_SetAbort(0);
    EXPECT_TRUE(kept.aborted);
    EXPECT_EQ(kept.started, 0);
    EXPECT_TRUE(TakeJobs().empty()) << "no chunk starts while the abort flag is set";
}

TEST_F(OpFrame, RowPassSchedule)
{
    struct Case
    {
        int height, threads;
        std::vector<int> ends; // band ends in row order
        const char *why;
    };
    const Case cases[] = {
        {5, 8, {1, 2, 3, 4, 5}, "fewer rows than threads: repeated ends are skipped"},
        {100, 4, {25, 50, 75, 100}, "below T x 64 rows: one pass of T bands"},
    };
    for (const Case &c : cases) {
        MP_UI_SetThreadCount(c.threads);
        MP_OpRunPasses(Record, MP_Job(), c.height, MP_OpRowPassCount(c.height), 1);
        std::vector<int> ends;
        for (const MP_Job &j : TakeJobs())
            ends.push_back(j.y_end);
        EXPECT_EQ(ends, c.ends) << c.why;
    }
    // 2000 rows at 4 threads: 7 passes of 4 bands; every fourth pass reports
    // the end of its last band.
    MP_UI_SetThreadCount(4);
    // A pass covers threads * 64 = 256 rows, and 2000 / 256 = 7.8 is cut to 7.
    EXPECT_EQ(MP_OpRowPassCount(2000), 7);
    EXPECT_EQ(MP_OpPassCountForUnit(2000, 4 * 16), 31);
    // The unit is an integer division, 256 / 6 = 42, and 2000 / 42 = 47.6 is cut to 47.
    EXPECT_EQ(MP_OpPassCountForUnit(2000, 4 * 64 / 6), 47);
    // 20 rows are less than one unit of 32, but the count never drops to 0, or no row would be
    // processed.
    EXPECT_EQ(MP_OpPassCountForUnit(20, 4 * 8), 1);
    testsupport::ProgressRecorder sink;
    MP_UI_ResetProgress();
    // 7 passes of 4 bands are 28 jobs of about 71.4 rows each.
    EXPECT_EQ(MP_OpRunPasses(Record, MP_Job(), 2000, 7, 4).started, 28);
    TakeJobs();
    // The reports come from the first and the fifth pass. Their last bands are number 4 and 20 of
    // 28, which end at 2000 * 4 / 28 = 285 and 2000 * 20 / 28 = 1428, both truncated.
    EXPECT_EQ(sink.progressValues(), (std::vector<float>{285.0f / 2000.0f, 1428.0f / 2000.0f}));
    // Iterating drivers report per iteration: their passes report nothing.
    sink.m_messages.clear();
    // Progress and recorded messages are both reset, so that the empty list below speaks for the
    // second run alone.
    MP_UI_ResetProgress();
    EXPECT_EQ(MP_OpRunPasses(Record, MP_Job(), 2000, 7, MP_OP_NO_PROGRESS).started, 28);
    TakeJobs();
    EXPECT_TRUE(sink.progressValues().empty());
}

TEST_F(OpFrame, RowPassesWithoutProgressReportNothing)
{
    MP_UI_SetThreadCount(2);
    testsupport::ProgressRecorder sink;
    EXPECT_EQ(MP_OpRunPasses(Record, MP_Job(), 1000, 7, MP_OP_NO_PROGRESS).started, 14);
    TakeJobs();
    EXPECT_TRUE(sink.progressValues().empty());
}

TEST_F(OpFrame, SliderFractionsAndRadiusRules)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    const struct
    {
        float slider, fraction;
        int blurSize; // on 400 x 300
        const char *why;
    } cases[] = {
        {1.0f, 1.0f, 144, "trunc(300 x 0.48)"},
        {0.5f, 0.5f, 58, "trunc(300 x 0.5^1.3 x 0.48) = trunc(58.49)"},
        {0.0f, 0.0f, 0, "slider 0: no blur"},
        {-0.5f, 0.0f, 0, "below the travel: a negative base would give NaN"},
        {3.0f, 1.0f, 144, "beyond the travel"},
        {std::nanf(""), 0.0f, 0, "NaN from a damaged record"},
    };
    // The blur size follows the shorter side, here 300 of 400 x 300. The slider is limited before
    // the power is taken, so a value outside 0 to 1 behaves like the nearer end, and NaN like 0.
    for (const auto &c : cases) {
        params->p[4][0] = c.slider;
        EXPECT_EQ(MP_OpSliderFraction(*params, 4), c.fraction) << c.why;
        EXPECT_EQ(MP_OpBlurSize(400, 300, c.slider), c.blurSize) << c.why;
    }
    EXPECT_EQ(MP_OpBlurSize(6000, 4000, 0.1f), 96) << "the benchmark's default: trunc(4000 x 0.0501 x 0.48)";

    // Radius slider 0.4 at loop step 1 and multiplier 10: R0 = 200, step
    // 1 + 200 / 10 = 21, kernel size 200 - 200 mod 21 = 189.
    params->p[0][0] = 0.4f;
    params->loopstep = 1;
    params->cpu_loopstep_mulitplier = 10.0f;
    // The record was cleared to 0 above, so both factors are set to 1 for the worked numbers to
    // hold.
    params->previewscalingfactor = 1.0f;
    params->unit_kernel_multiplier = 1.0f;
    MP_OpBlock block;
    MP_OpReadRadius(block, *params);
    EXPECT_EQ(block.kernelSize, 189);
    EXPECT_EQ(block.loopStep, 21);
}

TEST_F(OpFrame, LutJobsCutTheTableIndices)
{
    MP_UI_SetThreadCount(3);
    MP_OpRunLutJobs(Record, MP_Job(), 3);
    std::vector<int> ends;
    for (const MP_Job &j : TakeJobs())
        ends.push_back(j.y_end);
    // The cuts are 65536 / 3 = 21845.3 and 43690.7, truncated. The last end is 65536 itself, so
    // that index 65535 is filled as well.
    EXPECT_EQ(ends, (std::vector<int>{21845, 43690, 65536}));
}

TEST_F(OpFrame, StripesAndTilesCoverEveryPixelOnce)
{
    for (int threads : {1, 3, 8})
        for (int size : {1, 7, 300, 1000}) {
            MP_UI_SetThreadCount(threads);
            // The height is at least 1 and differs from the width in all but the smallest case, so
            // swapped sides would show in the counts.
            const int width = size, height = size / 2 + 1;
            MP_OpRunStripesOnDemand(Record, MP_Job(), width, height, 2);
            // Taking the jobs here also empties the log; otherwise the stripes would be counted
            // again with the tiles below.
            std::vector<int> hits = Coverage(TakeJobs(), width, height);
            EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int h) { return h == 1; }))
                << "stripes " << width << " x " << height << ", threads " << threads;
            MP_OpRunColumnTiles(Record, MP_Job(), width, height, 4);
            hits = Coverage(TakeJobs(), width, height);
            EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int h) { return h == 1; }))
                << "tiles " << width << " x " << height << ", threads " << threads;
        }
}

TEST_F(OpFrame, ColumnBandsAndIndexJobsHandOutEachItemOnce)
{
    for (int threads : {1, 3, 8, 64})
        for (int width : {1, 63, 385}) {
            MP_UI_SetThreadCount(threads);
            MP_Job job;
            // The column driver cuts only the columns and leaves the rows to the template. One row
            // makes the coverage a plain count per column.
            job.y_begin = 0;
            job.y_end = 1;
            MP_OpRunColumnPasses(Record, job, width, MP_OpRowPassCountTimes(width, 8), 1);
            const std::vector<int> hits = Coverage(TakeJobs(), width, 1);
            EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int h) { return h == 1; }))
                << "width " << width << ", threads " << threads;
        }
    // Every index job starts, the empty ones too, and each index is in one.
    for (int count : {1, 75001})
        for (int jobs : {1, 3, 64}) {
            // For 1 index and 64 jobs, 63 jobs are empty and still start. So a worker must cope
            // with y_begin equal to y_end, and a caller can rely on each job number having run.
            EXPECT_EQ(MP_OpRunIndexJobs(Record, MP_Job(), count, jobs).started, jobs);
            const std::vector<MP_Job> taken = TakeJobs();
            ASSERT_EQ((int)taken.size(), jobs);
            std::vector<int> hits((size_t)count, 0);
            for (const MP_Job &j : taken) {
                // For index jobs band_count is the number of jobs and not the number of threads.
                EXPECT_EQ(j.band_count, jobs);
                for (int i = j.y_begin; i < j.y_end; ++i)
                    ++hits[(size_t)i];
            }
            EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int h) { return h == 1; }))
                << "count " << count << ", jobs " << jobs;
        }
    MP_UI_SetThreadCount(4);
    EXPECT_EQ(MP_OpRowPassCountTimes(2000, 8), 8 * MP_OpRowPassCount(2000));
}

TEST_F(OpFrame, TypSliderSelectsATextureSlotOfTheRightFormat)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    const struct
    {
        float p;
        int slot;
    } cases[] = {{1.0f, 391}, {0.0f, 360}, {0.5f, 375}, {0.47f, 374}, {-2.0f, 360}, {std::nanf(""), 360}};
    for (const auto &c : cases) {
        params->p[0][0] = c.p;
        EXPECT_EQ(MP_OpTypSlot(*params, 0, 360, 391), c.slot) << "p " << c.p;
    }
    params->p[0][0] = 0.47f;
    EXPECT_EQ(MP_OpTypSlot(*params, 0, 540, 542), 540);
    params->p[0][0] = 0.475f;
    // 0.47 * 2 = 0.94 still selects the first slot, but 0.475 * 2 = 0.95 already the second. The
    // step comes slightly before the whole number, so plain truncation would fail here.
    EXPECT_EQ(MP_OpTypSlot(*params, 0, 540, 542), 541);

    constexpr int slot = 1279;
    ASSERT_EQ(MP_UI_AllocTexture(slot, 4, 2, 3, 0), MP_SUCCESS);
    // Format and size are both checked before a pointer is handed out, so an operator must treat
    // nullptr as an unusable texture. The slot is 4 x 2 in format 3; asking for format 6 or for
    // width 5 fails.
    EXPECT_EQ(MP_OpTextureTexels(slot, 6, 1, 1), nullptr) << "8-bit slot read as RGB16";
    EXPECT_NE(MP_OpTextureTexels(slot, 3, 4, 2), nullptr);
    EXPECT_EQ(MP_OpTextureTexels(slot, 3, 5, 2), nullptr) << "smaller than the operator reads";
    MP_UI_FreeTexture(slot);
    EXPECT_EQ(MP_OpTextureTexels(slot, 3, 1, 1), nullptr) << "empty slot";
    // The slot number itself is checked as well: 1280 and -1 must give nullptr and not read
    // outside the slot table.
    EXPECT_EQ(MP_OpTextureTexels(1280, 3, 1, 1), nullptr);
    EXPECT_EQ(MP_OpTextureTexels(-1, 3, 1, 1), nullptr);
}

TEST_F(OpFrame, FinalCopyIsSkippedAfterAnAbort)
{
    MP_UI_SetThreadCount(3);
    // 4 x 3 pixels with three channels; the two fill values differ, so a copy is easy to tell from
    // an untouched destination.
    std::vector<uint16_t> scratch(4 * 3 * 3, 7), destination(4 * 3 * 3, 40000);
    MP_UI_SetAbort(1);
    SOpBands work = MP_OpRunPasses(Record, MP_Job(), 3, 1, 1);
    MP_UI_SetAbort(0);
    EXPECT_TRUE(work.aborted);
    EXPECT_TRUE(TakeJobs().empty());
    // The abort flag is already cleared here, so the copy has to go by the aborted mark in work
    // and not by the current flag.
    EXPECT_FALSE(MP_OpCopyResult(work, scratch.data(), destination.data(), 4, 3));
    EXPECT_TRUE(std::all_of(destination.begin(), destination.end(), [](uint16_t v) { return v == 40000; }));

    SOpBands clean = MP_OpRunPasses(Record, MP_Job(), 3, 1, 1);
    TakeJobs();
    EXPECT_TRUE(MP_OpCopyResult(clean, scratch.data(), destination.data(), 4, 3));
    EXPECT_EQ(destination, scratch);
    // Joining keeps the mark if either stage was aborted. Drivers with several stages join their
    // results before the final copy, so that a half-finished picture never reaches the
    // destination.
    MP_OpJoinBands(clean, work);
    EXPECT_TRUE(clean.aborted) << "an abort in any stage skips the copy";
}

TEST_F(OpFrame, LayerRowAndGeometryChooseTheWorker)
{
    struct Case
    {
        float method, opacity;
        int geometry;
        bool blended;
        const char *why;
    };
    const Case cases[] = {
        {0.0f, 100.0f, 0, false, "neutral row"},
        {0.9f, 100.0f, 0, false, "the method is truncated to 0"},
        {1.0f, 100.0f, 0, true, "a layer method"},
        {0.0f, 99.9f, 0, true, "opacity below 100 %"},
        {0.0f, 100.0f, 1, true, "an active geometry set"},
    };
    auto params = std::make_unique<MP_Params>();
    for (const Case &c : cases) {
        // Clearing the record for each case keeps one case's setting from deciding the next.
        std::memset(params.get(), 0, sizeof(MP_Params));
        params->p[2][0] = c.method;
        params->p[2][1] = c.opacity;
        params->geometry_needed = c.geometry;
        MP_OpBlock block;
        // Method and opacity reach the decision through the block, so the row must be read first;
        // the geometry flag is taken from the record.
        MP_OpReadCombo(block, *params, 2);
        EXPECT_EQ(MP_OpNeedsBlend(block, *params), c.blended) << c.why;
    }
}

TEST_F(OpFrame, WindowColumnsClampOrWrap)
{
    EXPECT_EQ(MP_OpWindowColumn(-1, 10, false), 0);
    EXPECT_EQ(MP_OpWindowColumn(10, 10, false), 9);
    EXPECT_EQ(MP_OpWindowColumn(-1, 10, true), 9);
    EXPECT_EQ(MP_OpWindowColumn(10, 10, true), 0);
    // -12 lies more than one width outside. The remainder in C++ is -2, so the wrap has to add the
    // width to reach column 8; adding it once to -12 would still be negative.
    EXPECT_EQ(MP_OpWindowColumn(-12, 10, true), 8);
    EXPECT_EQ(MP_OpWindowColumn(5, 10, true), 5);
}

} // namespace MP_OpFrame_test
