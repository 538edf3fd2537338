// De-ghosting of the series: which exposures are compared, which marks are
// smoothed and with what radius, the failure of the reference bitmap, and
// marks that add up over repeated calls.
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "model/AlignmentThread.h"
#include "model/SeriesDeGhosting.h"
#include "tests/model/SeriesTestSupport.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <mutex>
#include <vector>

namespace ExposureSeriesDeGhosting_test
{
using namespace exposuretest;

namespace
{

// The values are copied out before the task runs, so later changes to the thread's fields cannot
// reach the checks.
struct STaskRecord
{
    int kind, index, width, height;
    float radius, passes;
};

// De-ghost tasks answer the scripted result per exposure index (1 paints a
// mark into both maps); smoothing tasks run for real and are noted.
std::mutex s_mutex;
// Worker threads append under s_mutex. The tests read it without the lock, so they count on every
// task having ended when Run returns.
std::vector<STaskRecord> s_tasks;
std::map<int, int> s_results;

class CScriptedThread : public CAlignmentThread
{
protected:
    void RunTask() override
    {
        {
            // The lock ends with this inner block, so the real smoothing tasks do not wait for one
            // another.
            const std::lock_guard<std::mutex> lock(s_mutex);
            s_tasks.push_back({m_iTask, m_iIndex, m_iWidth, m_iHeight, m_pParams ? m_pParams->p[0][0] : 0.0f,
                               m_pParams ? m_pParams->p[1][0] : 0.0f});
        }
        if (m_iTask != kTaskDeGhost) {
            CAlignmentThread::RunTask();
            return;
        }
        // Asking count first keeps operator[] from inserting a missing index, which would be an
        // unlocked write to the shared map. An index without a script answers 0.
        m_iResult = s_results.count(m_iIndex) ? s_results[m_iIndex] : 0;
        if (m_iResult == 1) {
            // Each mark sits at the centre of its map, found with that map's own size. At -20000
            // it lies far outside the -2000 to 2000 that Pattern writes.
            m_pMap[size_t(m_iHeight / 2) * m_iWidth + m_iWidth / 2] = -20000;
            m_pMap2[size_t(m_iHeight2 / 2) * m_iWidth2 + m_iWidth2 / 2] = -20000;
        }
    }
};

class CScriptedPool : public CAlignmentThreadPool
{
protected:
    CAlignmentThread *NewThread() override { return new CScriptedThread(); }
};

CAlignmentThreadPool *NewScriptedPool() { return new CScriptedPool(); }
uint8_t *FailingAllocation(size_t) { return nullptr; }

class SeriesDeGhostingTest : public SeriesTest
{
protected:
    void SetUp() override
    {
        SeriesTest::SetUp();
        // The records and the script are statics and outlive a test, so leftovers would be counted
        // in the next one.
        s_tasks.clear();
        s_results.clear();
        savedMTBSize = MP_UI_GetAlignMTBSize();
    }
    void TearDown() override
    {
        // ARepeatedCallAddsToTheMarks sets no factory and needs the real tasks, so no scripted
        // hook may survive the test that set it.
        SetDeGhostPoolFactory(nullptr);
        SetDeGhostBitmapAllocation(nullptr);
        MP_UI_SetAlignMTBSize(savedMTBSize);
        SeriesTest::TearDown();
    }

    // The qualified name switches off virtual dispatch: the CExposureSeries code runs even if the
    // series object is of a derived type that overrides it.
    void Run(float strength = 0.5f) { series->CExposureSeries::CalcDeGhosting(strength, 0.5f, 0.0f, 0); }

    // A weight pattern that any blur would change.
    static void Pattern(int16_t *map, size_t count)
    {
        // The values stay within -2000 to 2000 and jump between neighbours: i = 0, 1, 2 give
        // -2000, 1918, 1835.
        for (size_t i = 0; i < count; ++i)
            map[i] = int16_t((i * 7919) % 4001) - 2000;
    }
    void PatternMaps(CExposure *e)
    {
        Pattern(e->m_pWeightMap, size_t(kSeriesWidth) * kSeriesHeight);
        Pattern(e->m_pPreviewWeightMap, size_t(pw) * ph);
    }
    // The full-size map is followed by the preview map in one vector, so a single comparison
    // covers both.
    static std::vector<int16_t> Maps(const CExposure *e)
    {
        std::vector<int16_t> all(e->m_pWeightMap, e->m_pWeightMap + size_t(e->m_iWidth) * e->m_iHeight);
        all.insert(all.end(), e->m_pPreviewWeightMap,
                   e->m_pPreviewWeightMap + size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight);
        return all;
    }
    std::vector<int> DeGhostIndices() const
    {
        std::vector<int> indices;
        for (const STaskRecord &t : s_tasks)
            if (t.kind == kTaskDeGhost)
                indices.push_back(t.index);
        // Pool threads may record their tasks in any order, so the indices are sorted before they
        // are compared.
        std::sort(indices.begin(), indices.end());
        return indices;
    }

    int savedMTBSize = 4;
};

TEST(DeGhostBlurRadius, FollowsStrengthAndTheLongerSide)
{
    // The expected radii all fit longer side * (0.5 - 0.48 * strength) * 0.48 - 1. For 6000 at
    // strength 1 that is 6000 * 0.02 * 0.48 - 1 = 56.6, and swapping the sides changes nothing.
    struct SCase
    {
        int width, height;
        float strength, radius;
    } cases[] = {
        {6000, 4000, 1.0f, 56.6f},
        {4000, 6000, 1.0f, 56.6f},
        {6000, 4000, 0.0f, 1439.0f},
        {1000, 500, 0.5f, 1000 * 0.26f * 0.48f - 1.0f},
    };
    for (const SCase &c : cases)
        EXPECT_NEAR(DeGhostBlurRadius(c.width, c.height, c.strength), c.radius, 1e-3f)
            << c.width << "x" << c.height << " strength " << c.strength;
}

TEST_F(SeriesDeGhostingTest, MasterAndSyntheticExposuresAloneGetNoTask)
{
    SetDeGhostPoolFactory(NewScriptedPool);
    CExposure *master = AddFlat(0.5f, true);
    CExposure *synthetic = AddFlat(0.3f, false, true);
    PatternMaps(master);
    PatternMaps(synthetic);
    const auto before = Maps(synthetic);
    Run();
    EXPECT_TRUE(DeGhostIndices().empty());
    // This is stricter than the check above: maps without a new mark must not be sent to smoothing
    // either.
    EXPECT_TRUE(s_tasks.empty());
    EXPECT_EQ(Maps(synthetic), before);
}

TEST_F(SeriesDeGhostingTest, WithoutMasterExposureZeroIsTheReference)
{
    SetDeGhostPoolFactory(NewScriptedPool);
    AddFlat(0.2f);
    AddFlat(0.5f);
    AddFlat(0.8f);
    Run();
    EXPECT_EQ(DeGhostIndices(), std::vector<int>({1, 2}));
    series->m_vExposures[2]->m_bMaster = true;
    // Records pile up over runs, so without this the indices 1 and 2 of the first run would be
    // found again.
    s_tasks.clear();
    Run();
    EXPECT_EQ(DeGhostIndices(), std::vector<int>({0, 1}));
}

TEST_F(SeriesDeGhostingTest, OnlyMarkedMapsAreSmoothedWithTheirOwnSizesRadius)
{
    SetDeGhostPoolFactory(NewScriptedPool);
    AddFlat(0.5f, true);
    std::vector<CExposure *> others = {AddFlat(0.2f), AddFlat(0.3f), AddFlat(0.7f)};
    // The master is index 0, so the others are 1 to 3: nothing found, a failed task, and a mark.
    s_results = {{1, 0}, {2, -1}, {3, 1}};
    for (CExposure *e : others)
        PatternMaps(e);
    const auto unmarked = Maps(others[0]), failed = Maps(others[1]), marked = Maps(others[2]);
    const float strength = 0.75f;
    Run(strength);

    EXPECT_EQ(Maps(others[0]), unmarked) << "result 0";
    EXPECT_EQ(Maps(others[1]), failed) << "result -1";
    // The painted mark alone makes the maps differ. That smoothing took place is shown by the task
    // records below.
    EXPECT_NE(Maps(others[2]), marked);
    std::vector<STaskRecord> smoothing;
    for (const STaskRecord &t : s_tasks)
        if (t.kind == kTaskBlurWeightMap)
            smoothing.push_back(t);
    // One task for each of the two maps of exposure 3. It is an ASSERT because both entries are
    // indexed below.
    ASSERT_EQ(smoothing.size(), 2u);
    for (const STaskRecord &t : smoothing) {
        EXPECT_EQ(t.index, 3);
        EXPECT_FLOAT_EQ(t.radius, DeGhostBlurRadius(t.width, t.height, strength));
        EXPECT_EQ(t.passes, 2.0f);
    }
    // The full-size map has to be recorded before the preview map, so this also fixes the order of
    // the two tasks.
    EXPECT_EQ(smoothing[0].width, (int)kSeriesWidth);
    EXPECT_EQ(smoothing[0].height, (int)kSeriesHeight);
    EXPECT_EQ(smoothing[1].width, (int)pw);
    EXPECT_EQ(smoothing[1].height, (int)ph);
}

TEST_F(SeriesDeGhostingTest, AMissingReferenceBitmapChangesNothingAndFinishes)
{
    SetDeGhostPoolFactory(NewScriptedPool);
    SetDeGhostBitmapAllocation(FailingAllocation);
    MP_UI_SetAlignMTBSize(6);
    AddFlat(0.5f, true);
    CExposure *other = AddFlat(0.2f);
    // Had a task run, it would have painted a mark, so unchanged maps really mean that none did.
    s_results = {{1, 1}};
    PatternMaps(other);
    const auto before = Maps(other);
    Run();
    EXPECT_TRUE(s_tasks.empty());
    EXPECT_EQ(Maps(other), before);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    // Calling back() on an empty vector is undefined, hence the ASSERT. The last message must
    // report the step as complete although the work was given up.
    ASSERT_FALSE(progress.m_messages.empty());
    EXPECT_EQ(progress.m_messages.back().step, 8);
    EXPECT_EQ(progress.m_messages.back().progress, 1.0f);
}

// The master's preview is noise; the other exposure shows the same scene
// with a 32-pixel block inverted, something that moved in between.
TEST_F(SeriesDeGhostingTest, ARepeatedCallAddsToTheMarks)
{
    CExposure *master = AddFlat(0.5f, true);
    CExposure *moved = AddFlat(0.5f);
    const testsupport::ImageRGB16 noise = testsupport::MakeNoiseRGB16((int)pw, (int)ph, 31);
    std::copy(noise.data(), noise.data() + PreviewValues(), master->m_pPreviewImage);
    std::copy(noise.data(), noise.data() + PreviewValues(), moved->m_pPreviewImage);
    for (unsigned y = 64; y < 96; ++y)
        for (unsigned x = 64; x < 96; ++x)
            for (unsigned c = 0; c < 3; ++c) {
                uint16_t &v = moved->m_pPreviewImage[(size_t(y) * pw + x) * 3 + c];
                // Inverting maps 1000 to 64535, but a value near the middle hardly moves: 32767
                // becomes 32768. Noise keeps most of the block far from that.
                v = uint16_t(65535 - v);
            }
    // Both maps must start at zero, as the checks below take any negative sum as a mark and expect
    // the master's maps to be all zero.
    series->ClearWeightMaps();
    // The centre of a mark may reach the floor of the map: the sum shows
    // the whole mark.
    auto sum = [](const int16_t *map, size_t count) { return std::accumulate(map, map + count, int64_t(0)); };
    const size_t pixels = size_t(pw) * ph;

    Run(0.5f);
    const int64_t first = sum(moved->m_pPreviewWeightMap, pixels);
    EXPECT_LT(moved->m_pPreviewWeightMap[size_t(80) * pw + 80], 0) << "the moved block is marked";
    EXPECT_LT(sum(moved->m_pWeightMap, size_t(kSeriesWidth) * kSeriesHeight), 0) << "at full size too";
    EXPECT_EQ(Maps(master), std::vector<int16_t>(Maps(master).size(), 0)) << "the reference is never marked";
    Run(0.5f);
    // The sum must be strictly lower: a second run that started afresh from zero would only reach
    // the first sum again.
    EXPECT_LT(sum(moved->m_pPreviewWeightMap, pixels), first);
}

} // namespace

} // namespace ExposureSeriesDeGhosting_test
