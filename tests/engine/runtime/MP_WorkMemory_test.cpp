// The work memory: which kept block a request gets, what the budget gives
// back, that concurrent holders never share a block, that injected failures
// reach every caller even when the cache could serve them, and that nothing
// stays behind after the engine's exit.
#include "engine/runtime/MP_WorkMemory.h"

#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/runtime/MP_BoxBlur.h"
#include "engine/runtime/MP_Engine.h"
#include "engine/runtime/MP_KernelExtent.h"
#include "engine/runtime/MP_PolarWarp.h"
#include "engine/runtime/MP_PreSmoothing.h"
#include "engine/runtime/MP_Resize.h"
#include "engine/runtime/MP_Settings.h"
#include "engine/runtime/MP_Tasks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <vector>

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
    } slots;
    slots.blocks = blocks;
    slots.intact = intact;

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
    job.block = &slots;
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

// A tone-mapping record as the kernel runner completes it (radius 10).
MP_Params TonemapRecord()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 4.0f;
    p.p[0][0] = 0.02f;
    p.p[1][0] = 0.7f;
    p.p[6][1] = 100.0f;
    MP_calcKernelWidths(10, &p);
    return p;
}

// Every caller, first with memory (which leaves blocks in the cache that
// would serve the second call), then with every hand-out failing: the failure
// is reported and the destination keeps its content.
TEST_F(WorkMemory, InjectedFailureReachesEveryCallerPastTheCache)
{
    testsupport::EnsureEngineStarted();
    MP_UI_SetLuminancePerPixel(0);
    const int w = 40, h = 30;
    const testsupport::ImageRGB16 src = testsupport::MakeNoiseRGB16(w, h, 7);
    const uint16_t *s = src.data();
    const MP_Params record = TonemapRecord();
    struct Case
    {
        const char *name;
        int failure; // the code with failing memory (0 for the functions without one)
        std::function<int(uint16_t *)> run;
    };
    const Case cases[] = {
        {"BlurRGB16", MP_OUTOFMEMORY, [&](uint16_t *d) { return MP_MT_BlurRGB16(5, 1, w, h, s, d, 6, 6); }},
        {"BlurGrey16", MP_OUTOFMEMORY, [&](uint16_t *d) { return MP_MT_BlurGrey16(5, 1, w, h, s, d, 2, 2); }},
        {"PreSmoothBlur", MP_OUTOFMEMORY,
         [&](uint16_t *d) {
             std::vector<uint16_t> temp(src.pixels.size());
             return MP_MT_PreSmoothBlurRGB16(6, 2, w, h, s, d, temp.data());
         }},
        {"PolarWarp", MP_OUTOFMEMORY,
         [&](uint16_t *d) { return MP_MT_PolarWarp(w, h, s, d, 0.3f, 0.5f, 0.0f, 0.5f, 0.5f, 0); }},
        {"ResizeBilinear", 0,
         [&](uint16_t *d) { return MP_MT_Resize(w, h, w, w, h, 0, 0, w * 1.5f, h * 1.5f, s, d), 0; }},
        {"ResizeArea", 0, [&](uint16_t *d) { return MP_MT_Resize(w / 4, h / 4, w, w, h, 0, 0, w, h, s, d), 0; }},
        {"TMmeandiff", MP_OUTOFMEMORY,
         [&](uint16_t *d) {
             MP_Params p = record;
             return MP_calcPixelTMmeandiff(w, h, const_cast<uint16_t *>(s), d, 6, 6, &p);
         }},
    };
    for (const Case &c : cases) {
        std::vector<uint16_t> out(src.pixels.size(), 4321);
        ASSERT_EQ(c.run(out.data()), MP_SUCCESS) << c.name;
        ASSERT_GT(MP_GetWorkMemoryCached(), 0u) << c.name;
        std::fill(out.begin(), out.end(), 4321);
        {
            testalloc::FailNothrowArrays fail(0);
            EXPECT_EQ(c.run(out.data()), c.failure) << c.name;
        }
        EXPECT_EQ(out, std::vector<uint16_t>(out.size(), 4321)) << c.name;
    }
}

TEST_F(WorkMemory, NothingStaysBehindAfterExit)
{
    testsupport::EnsureEngineStarted();
    const testsupport::ImageRGB16 src = testsupport::MakeNoiseRGB16(64, 48, 3);
    testsupport::ImageRGB16 out(64, 48, 3);
    ASSERT_EQ(MP_MT_BlurRGB16(4, 2, 64, 48, src.data(), out.data(), 6, 6), MP_SUCCESS);
    // The pre-smoothing holds its buffers between calls.
    MP_UI_SetLuminancePerPixel(0x2221);
    ASSERT_EQ(MP_calcPreSmoothing(0.5f, src.data(), out.data(), 64, 48, 6, 6), MP_SUCCESS);
    ASSERT_GT(MP_GetWorkMemoryInUse(), 0u);
    ASSERT_GT(MP_GetWorkMemoryCached(), 0u);

    MP_UI_Exit();
    EXPECT_EQ(MP_GetWorkMemoryInUse(), 0u);
    EXPECT_EQ(MP_GetWorkMemoryCached(), 0u);
    MP_UI_SetLuminancePerPixel(0);
}
} // namespace
