// The work memory: which kept block a request gets, what the budget gives
// back, and that concurrent holders never share a block.
#include "engine/runtime/core/MP_WorkMemory.h"

#include "engine/runtime/core/MP_Tasks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace MP_WorkMemory_test
{
namespace
{
constexpr size_t kMB = size_t(1) << 20;

// Starts every test with an empty cache and a budget of its choosing, and
// puts the budget back afterwards.
class WorkMemory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedBudget = MP_UI_GetWorkMemoryBudget();
        MP_UI_SetWorkMemoryBudget(256 * kMB);
        MP_FreeWorkMemory();
    }
    void TearDown() override { MP_UI_SetWorkMemoryBudget(m_savedBudget); }

private:
    size_t m_savedBudget = 0;
};

TEST_F(WorkMemory, ReleasedBlockServesTheSameOrASmallerRequest)
{
    void *first = nullptr;
    {
        MP_WorkBlock block(3 * kMB);
        ASSERT_TRUE(block);
        first = block.data();
        std::memset(block.data(), 0x5A, 3 * kMB); // every byte is ours to write
    }
    EXPECT_GE(MP_GetWorkMemoryCached(), 3 * kMB);
    EXPECT_EQ(MP_GetWorkMemoryInUse(), 0u);

    EXPECT_EQ(MP_WorkBlock(3 * kMB).data(), first) << "same size";
    EXPECT_EQ(MP_WorkBlock(2 * kMB).data(), first) << "smaller";

    // A small table must not take the big plane, or the next big request
    // would have to map fresh pages.
    MP_WorkBlock table(4096);
    EXPECT_NE(table.data(), first);
    MP_WorkBlock plane(3 * kMB);
    EXPECT_EQ(plane.data(), first);
    EXPECT_EQ(MP_GetWorkMemoryInUse(), table.size() + plane.size());

    // A larger request than anything kept gets a block of its own.
    MP_WorkBlock larger(5 * kMB);
    ASSERT_TRUE(larger);
    EXPECT_GE(larger.size(), 5 * kMB);
}

TEST_F(WorkMemory, BudgetDecidesWhatIsKept)
{
    MP_UI_SetWorkMemoryBudget(3 * kMB);
    MP_WorkBlock(4 * kMB).release();
    EXPECT_EQ(MP_GetWorkMemoryCached(), 0u) << "a block larger than the budget goes back at once";

    // Two blocks over the budget together: the one released first goes.
    MP_WorkBlock older(2 * kMB), newer(2 * kMB);
    void *kept = newer.data();
    older.release();
    newer.release();
    EXPECT_EQ(MP_GetWorkMemoryCached(), 2 * kMB);
    EXPECT_EQ(MP_WorkBlock(2 * kMB).data(), kept);

    MP_UI_SetWorkMemoryBudget(0);
    EXPECT_EQ(MP_GetWorkMemoryCached(), 0u) << "lowering the budget gives the excess back";
}

// Band jobs take blocks, fill them with their band number and hand them to
// the next band, which checks and releases them: a block given to two holders
// at once would show the other band's number.
TEST_F(WorkMemory, ConcurrentHoldersNeverShareABlock)
{
    constexpr int kBands = 8;
    MP_WorkBlock blocks[kBands];
    bool intact[kBands] = {};
    struct Slots : KernelJobBlock
    {
        MP_WorkBlock *blocks = nullptr;
        bool *intact = nullptr;
    } bandSlots;
    bandSlots.blocks = blocks;
    bandSlots.intact = intact;

    const MP_JobWorker take = [](MP_Job job) {
        const Slots &s = job.blockAs<Slots>();
        for (int b = job.y_begin; b < job.y_end; ++b) {
            // Sizes that overlap between bands, so kept blocks get reused.
            if (!s.blocks[b].acquire(kMB + (size_t)(b % 3) * 300000))
                continue;
            std::memset(s.blocks[b].data(), b + 1, s.blocks[b].size());
        }
    };
    const MP_JobWorker check = [](MP_Job job) {
        const Slots &s = job.blockAs<Slots>();
        for (int b = job.y_begin; b < job.y_end; ++b) {
            MP_WorkBlock handed = std::move(s.blocks[(b + 1) % kBands]);
            const unsigned char *p = handed.as<unsigned char>();
            bool same = p != nullptr;
            for (size_t i = 0; same && i < handed.size(); ++i)
                same = p[i] == (unsigned char)((b + 1) % kBands + 1);
            s.intact[(b + 1) % kBands] = same;
        }
    };
    MP_Job job;
    job.block = &bandSlots;
    for (int round = 0; round < 20; ++round) {
        MP_RunBands(take, job, kBands, kBands);
        std::set<void *> distinct;
        for (const MP_WorkBlock &b : blocks)
            distinct.insert(b.data());
        ASSERT_EQ(distinct.size(), (size_t)kBands) << "round " << round;
        MP_RunBands(check, job, kBands, kBands);
        for (int b = 0; b < kBands; ++b)
            ASSERT_TRUE(intact[b]) << "round " << round << ", band " << b;
    }
    EXPECT_EQ(MP_GetWorkMemoryInUse(), 0u);
}

} // namespace

} // namespace MP_WorkMemory_test
