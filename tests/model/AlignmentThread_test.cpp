// The alignment thread pool's rounds and the worker's geometry, file and
// image-load tasks.
#include "model/AlignmentThread.h"

#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignPass.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "model/Exposure.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/engine/hdr/AlignTestSupport.h"
#include "tests/model/ExposureFixtures.h"
#include "tests/support/NothrowAllocations.h"

#include <FreeImage.h>

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace AlignmentThread_test
{
using namespace exposuretest;

namespace
{

// Notes "s<n>" when thread n starts and "f<n>" when it finishes. A thread
// finishes only once every thread of its expected round (`roundSize`
// threads in list order) has started, so a pool that runs its rounds right
// gives the same log however the system schedules the threads: no thread of
// a round can finish before its last one starts. A pool that runs fewer at
// once lets the wait run out (after seconds, only on failure) and shows in
// the log. Standard types, which thread checkers see through (Qt's wait
// condition unlocks inside the library, out of their sight).
struct SLog
{
    std::mutex mutex;
    std::condition_variable started;
    std::vector<std::string> events;
    std::vector<int> startedInRound;
    int roundSize = 1;
    void Add(const std::string &event)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
    }
    void Start(int number)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        events.push_back("s" + std::to_string(number));
        const size_t round = size_t(number / roundSize);
        if (startedInRound.size() <= round)
            startedInRound.resize(round + 1, 0);
        ++startedInRound[round];
        started.notify_all();
    }
    // Waits until `count` threads of the round of thread `number` started.
    void AwaitRound(int number, int count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        const size_t round = size_t(number / roundSize);
        started.wait_for(lock, std::chrono::seconds(10), [&] { return startedInRound[round] >= count; });
    }
};

class CLoggingThread : public CAlignmentThread
{
public:
    CLoggingThread(SLog &log, int number, int threads) : m_Log(log), m_iNumber(number), m_iThreads(threads) {}

protected:
    void RunTask() override
    {
        m_Log.Start(m_iNumber);
        const int roundStart = m_iNumber / m_Log.roundSize * m_Log.roundSize;
        m_Log.AwaitRound(m_iNumber, std::min(m_Log.roundSize, m_iThreads - roundStart));
        // A pool that starts more at once than expected: its threads should
        // see each other start before one finishes.
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        m_Log.Add("f" + std::to_string(m_iNumber));
    }

private:
    SLog &m_Log;
    int m_iNumber;
    int m_iThreads;
};

class CLoggingPool : public CAlignmentThreadPool
{
public:
    SLog log;
    int threads = 0; // how many the test adds

protected:
    CAlignmentThread *NewThread() override { return new CLoggingThread(log, m_vecThreads.size(), threads); }
};

class AlignmentPoolTest : public ::testing::Test
{
protected:
    void SetUp() override { m_iParallel = MP_UI_GetParallelThreads(); }
    void TearDown() override { MP_UI_SetParallelThreads(m_iParallel); }

    // For every thread, how many threads had finished when it started.
    // Rounds of `limit` in list order show as 0, 0, 0, 3, 3, 3, 6 for
    // limit 3 (the order of starts within a round is the system's).
    static std::vector<int> FinishedAtStart(const std::vector<std::string> &events, int threads)
    {
        std::vector<int> at(size_t(threads), -1);
        int finished = 0;
        for (const std::string &e : events) {
            if (e[0] == 's')
                at[size_t(std::stoi(e.substr(1)))] = finished;
            else
                ++finished;
        }
        EXPECT_EQ(finished, threads);
        return at;
    }
    int m_iParallel = 1;
};

TEST_F(AlignmentPoolTest, ThreadsRunInRoundsInListOrder)
{
    const struct
    {
        const char *why;
        int parallel, limit, threads;
        int roundSize; // the rounds the pool should run
        std::vector<int> finishedAtStart;
    } cases[] = {
        {"limit 1: one after another", 1, 1, 5, 1, {0, 1, 2, 3, 4}},
        {"limit 3, seven threads: rounds of 3, 3, 1", 1, 3, 7, 3, {0, 0, 0, 3, 3, 3, 6}},
        {"parallel threads off: one at a time", 0, 3, 4, 1, {0, 1, 2, 3}},
        {"a limit of 0 still runs", 1, 0, 2, 1, {0, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        MP_UI_SetParallelThreads(c.parallel);
        CLoggingPool pool;
        pool.Init(c.limit);
        pool.log.roundSize = c.roundSize;
        pool.threads = c.threads;
        for (int i = 0; i < c.threads; ++i)
            pool.AddThread(kTaskFlip);
        pool.RunAll();
        EXPECT_EQ(FinishedAtStart(pool.log.events, c.threads), c.finishedAtStart);
        for (int i = 0; i < c.threads; ++i)
            EXPECT_TRUE(pool.m_vecThreads[i]->isFinished());
    }
    CAlignmentThreadPool empty;
    empty.Init(4);
    empty.RunAll();
    EXPECT_TRUE(empty.m_vecThreads.isEmpty());
}

TEST_F(AlignmentPoolTest, GeometryTasksReportARefusal)
{
    testsupport::EnsureEngineStarted();
    MP_UI_SetParallelThreads(1);
    CExposure exposure;
    exposure.m_iWidth = exposure.m_iPreviewWidth = 4;
    exposure.m_iHeight = exposure.m_iPreviewHeight = 2;
    exposure.m_pImage = new uint16_t[24]();
    exposure.m_pImage[0] = 9;

    CAlignmentThreadPool pool;
    pool.Init(4);
    CAlignmentThread *mirror = pool.AddThread(kTaskMirror);
    mirror->m_pExposure = &exposure;
    CAlignmentThread *crop = pool.AddThread(kTaskCrop);
    crop->m_pExposure = &exposure;
    crop->m_iRight = 5; // wider than the image
    crop->m_iBottom = 2;
    CAlignmentThread *unknown = pool.AddThread(999);
    pool.RunAll();
    EXPECT_EQ(mirror->m_iResult, 0);
    EXPECT_EQ(exposure.m_pImage[9], 9) << "the first pixel went to the last column";
    EXPECT_EQ(crop->m_iResult, 1);
    EXPECT_EQ(exposure.m_iWidth, 4u);
    EXPECT_EQ(unknown->m_iResult, -1) << "a task kind that does not exist reports failure";

    pool.Init(4);
    mirror = pool.AddThread(kTaskMirror);
    mirror->m_pExposure = &exposure;
    {
        testalloc::FailNothrowArrays fail(0);
        pool.RunAll();
    }
    EXPECT_EQ(mirror->m_iResult, 1);
    EXPECT_EQ(exposure.m_pImage[9], 9);
}

// The translation passes a combined task ran, counted by their log lines.
int TranslationPasses(const aligntest::ImageRGB16 &master, aligntest::ImageRGB16 image,
                      const std::vector<uint8_t> &reference)
{
    CAlignmentThreadPool pool;
    pool.Init(1);
    CAlignmentThread *thread = pool.AddThread(kTaskAlignCombined);
    thread->m_pSource = const_cast<uint16_t *>(master.data());
    thread->m_pTarget = image.data();
    thread->m_iWidth = master.width;
    thread->m_iHeight = master.height;
    thread->m_fParam2 = 1.0f;
    thread->m_iSlot = 1;
    thread->m_pReferenceMap = reference.data();
    const int level = MP_UI_GetDebugLevel();
    MP_UI_SetDebugLevel(1);
    testing::internal::CaptureStdout();
    pool.RunAll();
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetDebugLevel(level);
    int count = 0;
    for (size_t at = out.find("AlignScroll "); at != std::string::npos; at = out.find("AlignScroll ", at + 1))
        ++count;
    return count;
}

TEST(AlignmentThread, CombinedAlignmentTranslatesAgainOnlyAfterAnImprovement)
{
    testsupport::EnsureEngineStarted();
    const aligntest::ImageRGB16 master = aligntest::MakeBlobsRGB16(120, 90, 10, 8);
    // The master's own map with a blotch: no offset beats none (-5).
    std::vector<uint8_t> blotched = aligntest::ReferenceMap(master);
    for (int y = 20; y < 40; ++y)
        for (int x = 30; x < 50; ++x)
            blotched[size_t(y) * 120 + size_t(x)] = 9;
    EXPECT_EQ(TranslationPasses(master, master, blotched), 1);
    // A moved copy is moved back by the first pass: a second one follows.
    EXPECT_EQ(TranslationPasses(master, aligntest::Moved(master, 3, 2), aligntest::ReferenceMap(master)), 2);
}

// A scripted combined task: its first translation shifts the frame by
// (s_iShiftX, s_iShiftY) as the engine's pass would report it; every other
// step finds nothing.
int s_iShiftX = 0, s_iShiftY = 0, s_iScrolls = 0;
int ScriptedStep(CAlignmentThread &task)
{
    if (task.m_iTask != kTaskAlignScroll || s_iScrolls++ > 0)
        return MP_NOIMPROVEMENT;
    const std::vector<uint16_t> came(task.m_pTarget, task.m_pTarget + size_t(task.m_iWidth) * task.m_iHeight * 3);
    MP_ShiftRGB16Rows(s_iShiftX, s_iShiftY, task.m_iWidth, task.m_iHeight, 0, task.m_iHeight, task.m_pTarget,
                      came.data());
    MP_AlignShiftCorners(s_iShiftX, s_iShiftY, task.m_iWidth, task.m_iHeight, task.m_fWarp);
    task.m_iLeft = -s_iShiftX;
    task.m_iTop = -s_iShiftY;
    task.m_iRight = task.m_iWidth - s_iShiftX;
    task.m_iBottom = task.m_iHeight - s_iShiftY;
    return MP_SUCCESS;
}

// What the combined task (the stacking's) reports is the move the frame keeps
// and the region that move covers: a shift the guard keeps along one axis
// only is a move, not "no improvement" over the whole frame, and a shift kept
// whole is reported whole although later steps moved nothing.
TEST(AlignmentThread, CombinedAlignmentReportsTheMoveItKeeps)
{
    testsupport::EnsureEngineStarted();
    const struct
    {
        const char *why;
        int cameX, cameY; // how the frame came moved
        int dx, dy;       // the translation's shift
        int result;
        int keptX, keptY; // the shift the frame keeps
    } cases[] = {
        {"right sideways, a row off: the columns kept", 3, 0, 3, 1, MP_SUCCESS, 3, 0},
        {"right sideways the other way, a row off", -5, 0, -5, -1, MP_SUCCESS, -5, 0},
        {"right in both: kept whole", 3, 2, 3, 2, MP_SUCCESS, 3, 2},
        {"wrong in both: put back", 0, 0, 3, 2, MP_NOIMPROVEMENT, 0, 0},
    };
    const aligntest::ImageRGB16 master = aligntest::SmoothLandscapeRGB16(160, 1000);
    std::vector<uint8_t> reference = aligntest::ReferenceMap(master);
    const int w = master.width, h = master.height;
    SetAlignmentStepFunction(&ScriptedStep);
    const int level = MP_UI_GetDebugLevel();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        s_iShiftX = c.dx;
        s_iShiftY = c.dy;
        s_iScrolls = 0;
        const aligntest::ImageRGB16 came = aligntest::Moved(master, c.cameX, c.cameY);
        aligntest::ImageRGB16 image = came;
        CAlignmentThreadPool pool;
        pool.Init(1);
        CAlignmentThread *thread = pool.AddThread(kTaskAlignCombined);
        thread->m_pSource = const_cast<uint16_t *>(master.data());
        thread->m_pTarget = image.data();
        thread->m_iWidth = w;
        thread->m_iHeight = h;
        thread->m_iSlot = 1;
        thread->m_pReferenceMap = reference.data();
        MP_UI_SetDebugLevel(1);
        testing::internal::CaptureStdout();
        pool.RunAll();
        const std::string out = testing::internal::GetCapturedStdout();
        MP_UI_SetDebugLevel(level);

        EXPECT_EQ(thread->m_iResult, c.result);
        float warp[8];
        MP_AlignShiftCorners(c.keptX, c.keptY, w, h, warp);
        EXPECT_TRUE(std::equal(warp, warp + 8, thread->m_fWarp)) << thread->m_fWarp[0] << "," << thread->m_fWarp[1];
        EXPECT_EQ(thread->m_iLeft, std::max(0, -c.keptX));
        EXPECT_EQ(thread->m_iTop, std::max(0, -c.keptY));
        EXPECT_EQ(thread->m_iRight, std::min(w, w - c.keptX));
        EXPECT_EQ(thread->m_iBottom, std::min(h, h - c.keptY));
        aligntest::ImageRGB16 expected(w, h, 3);
        MP_ShiftRGB16Rows(c.keptX, c.keptY, w, h, 0, h, expected.data(), came.data());
        EXPECT_TRUE(image.pixels == expected.pixels) << "the frame is the one it came as, shifted as reported";
        const bool oneAxis = c.keptX != c.dx || c.keptY != c.dy;
        EXPECT_EQ(oneAxis && c.result == MP_SUCCESS, out.find("along one axis only") != std::string::npos) << out;
        EXPECT_EQ(c.result == MP_NOIMPROVEMENT, out.find("left the frame as it was") != std::string::npos) << out;
    }
    SetAlignmentStepFunction(nullptr);
}

TEST(AlignmentThread, LoadTasksReadTheirFilesSideBySide)
{
    QTemporaryDir folder;
    const QString picture = folder.path() + "/frame.png";
    QImage image(40, 30, QImage::Format_RGB888);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(picture));
    CAlignmentThreadPool pool;
    pool.Init(2);
    CAlignmentThread *good = pool.AddThread(kTaskLoadImage);
    good->m_strFile = picture;
    CAlignmentThread *missing = pool.AddThread(kTaskLoadImage);
    missing->m_strFile = folder.path() + "/missing.png";
    pool.RunAll();

    ASSERT_NE(good->m_pBitmap, nullptr);
    EXPECT_EQ(good->m_iResult, 0);
    EXPECT_EQ(FreeImage_GetWidth(good->m_pBitmap), 40u);
    EXPECT_EQ(FreeImage_GetHeight(good->m_pBitmap), 30u);
    EXPECT_FLOAT_EQ(good->m_fPreviewLuminance, -1.0f); // no RAW preview
    FreeImage_Unload(good->m_pBitmap);
    EXPECT_EQ(missing->m_pBitmap, nullptr);
    EXPECT_EQ(missing->m_iResult, -1);
}

} // namespace

} // namespace AlignmentThread_test
