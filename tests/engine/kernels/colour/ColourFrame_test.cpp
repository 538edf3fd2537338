// The colour-kernel frame, driven by small probe kernels: how rows and table
// entries are cut into jobs, which row worker runs, when progress is reported,
// and what an abort or a missing work buffer leaves in the destination.
#include "engine/kernels/colour/ColourFrame.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace ColourFrame_test
{
namespace
{
using testsupport::ImageRGB16;

// What the probe workers saw.
struct Probe
{
    // Atomic because bands running on different threads may increment the same entry when their
    // ranges overlap; such an entry ends above 1 instead of losing a count.
    std::unique_ptr<std::atomic<int>[]> visits; // per row or per table entry
    std::atomic<int> jobs{0};
    std::atomic<int> plainJobs{0};
    std::atomic<int> blendedJobs{0};
    std::mutex mutex;
    std::vector<std::pair<int, int>> ranges; // job ranges, in start order
    bool abortAfterFirstJob = false;

    // Call it before each run with at least as many entries as the run covers, because record()
    // indexes visits without a bounds check. It also clears abortAfterFirstJob, so a test that
    // wants the abort sets the flag after the reset.
    void reset(int count)
    {
        visits.reset(new std::atomic<int>[count]);
        for (int i = 0; i < count; ++i)
            visits[i] = 0;
        jobs = plainJobs = blendedJobs = 0;
        ranges.clear();
        abortAfterFirstJob = false;
    }
    void record(const MP_Job &job)
    {
        // Ranges are half-open. A job with an empty range marks no visit but still adds to jobs,
        // which is how a needlessly started band shows up.
        for (int i = job.y_begin; i < job.y_end; ++i)
            ++visits[i];
        ++jobs;
        // The lock covers only the vector; the counters above are atomic and need none.
        std::lock_guard<std::mutex> lock(mutex);
        ranges.emplace_back(job.y_begin, job.y_end);
    }
};
// Workers receive nothing but the MP_Job, so they reach the probe through this global. It outlives
// each test, hence the reset before every run.
Probe g_probe;

// Writes 4321 into every sample of its rows of the target.
void writeRows(const MP_Job &job)
{
    const ColourJobBlock &b = job.blockAs<ColourJobBlock>();
    // The cast to size_t comes before the multiplication, so the sample index is not computed in
    // int. Three samples make up a pixel.
    for (size_t i = (size_t)job.y_begin * b.width * 3; i < (size_t)job.y_end * b.width * 3; ++i)
        b.target[i] = 4321;
}

void plainProbe(MP_Job job)
{
    g_probe.record(job);
    ++g_probe.plainJobs;
    writeRows(job);
    // Raised only after the rows are written, so the first band is complete in its target when the
    // abort takes effect.
    if (g_probe.abortAfterFirstJob)
        MP_UI_SetAbort(1);
}
void blendedProbe(MP_Job job)
{
    g_probe.record(job);
    ++g_probe.blendedJobs;
    writeRows(job);
}
// Here y_begin and y_end count table entries rather than rows, so visits needs 65536 entries.
void lutProbe(MP_Job job)
{
    g_probe.record(job);
}
// Writes without recording, so a test of table jobs finds only those jobs in the probe's counts.
void rowsOnly(MP_Job job)
{
    writeRows(job);
}

// The two -1 name no geometry row and no combo row, which leaves the plain worker as the only
// choice; the closing false means the rows go to the destination without a scratch image.
SColourKernel RowKernel(int reportEvery)
{
    return {-1, -1, nullptr, nullptr, false, plainProbe, nullptr, reportEvery, false};
}

// Keeps just the mapped progress value. The vector is not locked, so reports must arrive one at a
// time.
struct ProgressRecorder : IProgressSink
{
    std::vector<float> values;
    void sendMessage(int, const QString &, int, float progress) override { values.push_back(progress); }
};

class ColourFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        m_iThreads = MP_UI_GetThreadCount();
        // Zero also means opacity 0, which counts as layered for a kernel with a combo row; tests
        // that need the plain worker there set p[0][1] to 100.
        std::memset(params.get(), 0, sizeof(MP_Params));
        MP_SetProgressSink(&progress);
        // A fraction f of the work is reported as 0.25 + 0.5 f, so 64 of 192 rows arrive as about
        // 0.4167.
        MP_SetProgressMapping(5, 0.25f, 0.5f);
    }
    // Abort flag, sink, mapping and thread count are engine-wide and would leak into the next
    // test. The sink in particular points at a member of this fixture, which is about to be
    // destroyed.
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_SetProgressSink(nullptr);
        MP_SetProgressMapping(-1, 0.0f, 0.0f);
        MP_UI_SetThreadCount(m_iThreads);
    }
    // Runs the kernel in place on an image filled with 7, so an untouched sample (7) differs from
    // a written one (4321). Neither a pending abort nor the params are reset here, so tests can
    // set both beforehand.
    int Run(const SColourKernel &kernel, int width, int height)
    {
        g_probe.reset(height);
        image = ImageRGB16(width, height, 3, 7);
        return MP_runColourKernel(kernel, width, height, image.data(), image.data(), params.get());
    }

    std::unique_ptr<MP_Params> params = std::make_unique<MP_Params>();
    ProgressRecorder progress;
    ImageRGB16 image;
    int m_iThreads = 1;
};
} // namespace

TEST_F(ColourFrame, EveryRowIsProcessedByExactlyOneBand)
{
    // One row (one band, the other bands of the pass stay empty), fewer rows
    // than a pass, exactly one pass of 64 rows per thread, many passes; and
    // 385 rows at one thread, whose float band ends of 6 passes stop at 384.
    std::vector<std::pair<int, int>> cases; // threads, height
    // 4097 is 64 x 64 + 1: one row is left over at one thread and at 64, and 65 rows at seven
    // threads (9 x 448 = 4032).
    for (int threads : {1, 7, 64})
        for (int height : {1, 63, 64 * threads, 4097})
            cases.emplace_back(threads, height);
    cases.emplace_back(1, 385);
    for (const auto &[threads, height] : cases) {
        MP_UI_SetThreadCount(threads);
        ASSERT_EQ(Run(RowKernel(8), 2, height), MP_SUCCESS);
        for (int y = 0; y < height; ++y) {
            // 0 would be a gap between bands, 2 an overlap.
            ASSERT_EQ(g_probe.visits[y], 1) << "row " << y << " of " << height << " at " << threads << " threads";
        }
        if (height == 1) {
            EXPECT_EQ(g_probe.jobs, 1) << threads << " threads";
        }
    }
}

TEST_F(ColourFrame, TableJobsWriteEveryEntryOnce)
{
    struct Case
    {
        int threads;
        bool atMost16;
        int jobs;
    };
    // The fourth flag caps the job count: 64 threads give 16 jobs, while 3 threads stay at 3.
    const Case cases[] = {{1, false, 1}, {3, false, 3}, {64, false, 64}, {3, true, 3}, {64, true, 16}};
    for (const Case &c : cases) {
        MP_UI_SetThreadCount(c.threads);
        g_probe.reset(65536);
        const SColourKernel kernel = {-1, -1, nullptr, lutProbe, c.atMost16, rowsOnly, nullptr, 8, false};
        image = ImageRGB16(1, 1, 3);
        ASSERT_EQ(MP_runColourKernel(kernel, 1, 1, image.data(), image.data(), params.get()), MP_SUCCESS);
        EXPECT_EQ(g_probe.jobs, c.jobs) << c.threads << " threads";
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(g_probe.visits[i], 1) << "entry " << i << " at " << c.threads << " threads";
    }
    // The job ends at three threads, in single precision.
    MP_UI_SetThreadCount(3);
    g_probe.reset(65536);
    const SColourKernel kernel = {-1, -1, nullptr, lutProbe, false, rowsOnly, nullptr, 8, false};
    ASSERT_EQ(MP_runColourKernel(kernel, 1, 1, image.data(), image.data(), params.get()), MP_SUCCESS);
    std::vector<int> ends;
    for (const auto &r : g_probe.ranges)
        ends.push_back(r.second);
    // Ranges are stored in start order, which varies between threads. The ends are 65536 / 3 =
    // 21845.33 and 43690.67 truncated, and the last job must reach 65536.
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(ends, (std::vector<int>{21845, 43690, 65536}));
}

TEST_F(ColourFrame, BlendedWorkerRunsOnlyWhenSomethingIsLayered)
{
    struct Case
    {
        const char *why;
        int comboRow;
        float method, opacity;
        bool geometry;
        bool blended;
    };
    const Case cases[] = {
        {"method 0, opacity 100, no sets", 0, 0.0f, 100.0f, false, false},
        {"method 0.9 counts as 0", 0, 0.9f, 100.0f, false, false},
        {"opacity 99.9", 0, 0.0f, 99.9f, false, true},
        {"a layer method", 0, 1.0f, 100.0f, false, true},
        {"an active geometry set", 0, 0.0f, 100.0f, true, true},
        {"no combo row: only the plain worker, even with a geometry set", -1, 0.0f, 50.0f, true, false},
    };
    const float set[8] = {1.0f, 0.2f, 0.2f, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f};
    for (const Case &c : cases) {
        // Clears the geometry set that an earlier case may have copied into row 1.
        std::memset(params.get(), 0, sizeof(MP_Params));
        params->p[0][0] = c.method;
        params->p[0][1] = c.opacity;
        if (c.geometry)
            std::copy(set, set + 8, params->p[1]);
        // The leading 1 is the params row holding the geometry set; comboRow 0 makes the frame
        // read method and opacity from p[0][0] and p[0][1].
        const SColourKernel kernel = {1, c.comboRow, nullptr, nullptr, false, plainProbe, blendedProbe, 8, false};
        ASSERT_EQ(Run(kernel, 4, 4), MP_SUCCESS);
        // Both counters are checked, so a run that used the two workers together would fail as
        // well.
        EXPECT_EQ(g_probe.blendedJobs > 0, c.blended) << c.why;
        EXPECT_EQ(g_probe.plainJobs > 0, !c.blended) << c.why;
    }
}

TEST_F(ColourFrame, ProgressFollowsTheKernelsCadence)
{
    MP_UI_SetThreadCount(1);
    struct Case
    {
        const char *why;
        int reportEvery, height;
        std::vector<float> ends; // end row of each reported pass / height
    };
    // At one thread a pass is 64 rows, so 576 rows make 9 passes. With N = 4, passes 0, 4 and 8
    // end at rows 64, 320 and 576; the middle one is reported as 0.25 + 0.5 x 320 / 576, about
    // 0.528.
    const Case cases[] = {
        {"N = 8, 3 passes: only after the first", 8, 192, {64.0f / 192.0f}},
        {"N = 4, 9 passes: after passes 0, 4 and 8", 4, 576, {64.0f / 576.0f, 320.0f / 576.0f, 1.0f}},
        {"N = 1, 2 passes: after each", 1, 128, {0.5f, 1.0f}},
        {"one pass: no progress", MP_COLOUR_ONE_PASS, 576, {}},
    };
    for (const Case &c : cases) {
        progress.values.clear();
        ASSERT_EQ(Run(RowKernel(c.reportEvery), 1, c.height), MP_SUCCESS);
        // Has to be an ASSERT, since the loop below indexes values by the expected count.
        ASSERT_EQ(progress.values.size(), c.ends.size()) << c.why;
        for (size_t i = 0; i < c.ends.size(); ++i)
            EXPECT_FLOAT_EQ(progress.values[i], 0.25f + 0.5f * c.ends[i]) << c.why;
        for (int y = 0; y < c.height; ++y)
            ASSERT_EQ(g_probe.visits[y], 1) << c.why;
    }
}

TEST_F(ColourFrame, AbortStartsNoJobAndLeavesTheDestination)
{
    MP_UI_SetThreadCount(4);
    MP_UI_SetAbort(1);
    const SColourKernel direct = {-1, -1, nullptr, lutProbe, false, plainProbe, nullptr, 8, false};
    const SColourKernel scratch = {-1, -1, nullptr, nullptr, false, plainProbe, nullptr, 8, true};
    for (const SColourKernel &kernel : {direct, scratch}) {
        // Stale content in the scratch image, as an earlier kernel leaves it.
        std::memset(MP_GetScratchBuffer(9 * 300 * 6), 0xAB, 9 * 300 * 6);
        // An aborted run still returns MP_SUCCESS, so the return value does not tell a caller that
        // the picture was left unprocessed.
        EXPECT_EQ(Run(kernel, 9, 300), MP_SUCCESS);
        EXPECT_EQ(g_probe.jobs, 0);
        EXPECT_EQ(image.pixels, std::vector<uint16_t>(image.pixels.size(), 7));
    }
    const ImageRGB16 input = testsupport::MakeNoiseRGB16(9, 300, 3);
    ImageRGB16 out = input;
    params->p[0][1] = 100.0f;
    // The abort is still set, so a real kernel at opacity 100 must also hand back its input; noise
    // makes any changed or moved sample visible.
    EXPECT_EQ(MP_calcPixelNegative(9, 300, out.data(), out.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_EQ(out.pixels, input.pixels);
}

TEST_F(ColourFrame, AbortDuringTheRunSkipsTheScratchCopy)
{
    // The first band runs, then the abort keeps the later passes from
    // starting: their rows of the scratch image were never written, so the
    // destination keeps its whole input rather than a mixture.
    MP_UI_SetThreadCount(1);
    const SColourKernel scratch = {-1, -1, nullptr, nullptr, false, plainProbe, nullptr, 8, true};
    // Run() is not used for this part because its reset would clear the flag set on the next line.
    g_probe.reset(256);
    g_probe.abortAfterFirstJob = true;
    image = ImageRGB16(3, 256, 3, 7);
    EXPECT_EQ(MP_runColourKernel(scratch, 3, 256, image.data(), image.data(), params.get()), MP_SUCCESS);
    // 256 rows at one thread are four passes, of which only the first may start.
    EXPECT_EQ(g_probe.jobs, 1);
    EXPECT_EQ(image.pixels, std::vector<uint16_t>(image.pixels.size(), 7));

    // Without the abort the same kernel delivers every row.
    MP_UI_SetAbort(0);
    // The reset inside Run() also clears abortAfterFirstJob; otherwise the first band would raise
    // the abort again.
    EXPECT_EQ(Run(scratch, 3, 256), MP_SUCCESS);
    EXPECT_EQ(image.pixels, std::vector<uint16_t>(image.pixels.size(), 4321));
}

TEST_F(ColourFrame, MissingWorkMemoryLeavesTheDestination)
{
    const SColourKernel scratch = {-1, -1, nullptr, nullptr, false, plainProbe, nullptr, 8, true};
    // A scratch buffer left by an earlier test could satisfy the request without any allocation,
    // and the failure would never occur.
    MP_UI_FreeScratchBuffer();
    {
        testalloc::FailNothrowArrays failing;
        EXPECT_EQ(Run(scratch, 5, 5), MP_OUTOFMEMORY);
    }
    EXPECT_EQ(g_probe.jobs, 0);
    EXPECT_EQ(image.pixels, std::vector<uint16_t>(image.pixels.size(), 7));

    // Without its geometry tables a kernel would cover the whole image
    // instead of its sets' regions.
    const SColourKernel geometry = {1, 0, nullptr, nullptr, false, plainProbe, blendedProbe, 8, false};
    // Method 0 at opacity 100 with no active set would select the plain worker, yet the run must
    // still fail: the tables are required as soon as the kernel names a geometry row.
    params->p[0][1] = 100.0f;
    MP_releaseGeometryTables();
    {
        testalloc::FailNothrowArrays failing;
        EXPECT_EQ(Run(geometry, 5, 5), MP_OUTOFMEMORY);
    }
    EXPECT_EQ(g_probe.jobs, 0);
    EXPECT_EQ(image.pixels, std::vector<uint16_t>(image.pixels.size(), 7));
}

TEST(ColourFrameIndex, TableReadsStayInsideTheTable)
{
    struct Case
    {
        float x;
        int index;
        const char *why;
    };
    // 0.5 x 65535 = 32767.5 truncates to 32767. For NaN and 1e30 a direct conversion from float to
    // int is undefined in C++, so the limits have to apply before the cast.
    const Case cases[] = {
        {0.0f, 0, "black"},
        {0.5f, 32767, "trunc(x * 65535)"},
        {1.0f, 65535, "white"},
        {3.0f, 65535, "a luminance above 1 from weights summing above 1"},
        {-0.25f, 0, "a negative weight"},
        {std::nanf(""), 0, "NaN"},
        {1e30f, 65535, "beyond the int range"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MP_OpLutIndexOf(c.x), c.index) << c.why;
    EXPECT_EQ(MP_OpLutIndex(-3), 0);
    // 196605 is 3 x 65535, the integer counterpart of the 3.0 case above.
    EXPECT_EQ(MP_OpLutIndex(196605), 65535);
}

} // namespace ColourFrame_test
