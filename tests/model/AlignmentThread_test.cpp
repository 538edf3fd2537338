// The alignment thread pool's rounds and the worker's geometry, file and
// image-load tasks.
#include "model/AlignmentThread.h"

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
