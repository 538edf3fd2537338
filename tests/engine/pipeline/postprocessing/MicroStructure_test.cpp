// Virtual detail: one run per checked category with its category value in
// p[0][0], and the progress of step 44 around them.
#include "StageFixture.h"

#include <vector>

namespace MicroStructure_test
{
namespace
{

class MicroStructure : public StageTest
{
protected:
    // Earlier kernel calls and progress messages are kept, so a test that runs twice has to clear
    // both lists itself.
    void Run(int mask, bool preview = false)
    {
        settings.virtualDetail.iCategoryMask = mask;
        settings.virtualDetail.fValues = {0.9f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
        record.ProcessMicroStructure(settings, runner, kWidth, kHeight, preview, image.data(), kWidth, kHeight);
    }
    // Returns the reported values in order and checks on the way that each message belongs to step
    // 44.
    std::vector<float> Progress() const
    {
        std::vector<float> values;
        for (const testsupport::SProgressRecord &m : progress.messages) {
            EXPECT_EQ(m.step, 44);
            values.push_back(m.progress);
        }
        return values;
    }
};

TEST_F(MicroStructure, NoCategoryRunsNothingButStillReportsProgress)
{
    Run(0);
    EXPECT_TRUE(runner.calls.empty());
    // Even an empty mask sends a start and an end message, so the step still completes.
    EXPECT_EQ(Progress(), (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(MicroStructure, EachCheckedCategoryRunsOnceInAscendingOrder)
{
    // Bits 0 and 2 are set. Bit n is passed as 7n / 55, which gives 0 for the first run and 14 /
    // 55 for the second.
    Run(0b101);
    ASSERT_EQ(runner.calls.size(), 2u);
    ExpectInPlaceWithHeader(1.0f);
    EXPECT_EQ(runner.calls[0].params.p[0][0], 0.0f);
    EXPECT_FLOAT_EQ(runner.calls[1].params.p[0][0], 14.0f / 55.0f);
    for (const testsupport::SKernelCall &call : runner.calls) {
        EXPECT_EQ(call.kernel, "MP_calcPixelAddMicroStructure");
        // The kernels get no progress step of their own, because the stage sends the messages
        // around them.
        EXPECT_EQ(call.progressStep, -1);
        const float values[8] = {0.9f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
        // Both runs receive all eight values, not just the one of their own category; what tells
        // the runs apart is p[0][0].
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(call.params.p[1 + r][0], values[r]) << r;
        ExpectLayer(call.params.p[9], 100.0f);
        EXPECT_EQ(call.params.p[10][0], 0.0f);
    }
    // A start message, one after each of the two runs at 1/2 and 2/2, and the closing 1.0, which
    // repeats the last value.
    EXPECT_EQ(Progress(), (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f}));
}

TEST_F(MicroStructure, OnlyTheLowEightBitsCountAndPreviewsRunNothing)
{
    Run(0x180); // bit 7 and a stray bit 8
    ASSERT_EQ(runner.calls.size(), 1u);
    // Bit 7 gives 7 * 7 / 55 = 49 / 55, and bit 8 adds no second run.
    EXPECT_FLOAT_EQ(runner.calls[0].params.p[0][0], 49.0f / 55.0f);

    runner.calls.clear();
    progress.messages.clear();
    Run(0xFF, true);
    EXPECT_TRUE(runner.calls.empty());
    // A preview leaves before the first message, unlike a full-size run with an empty mask.
    EXPECT_TRUE(progress.messages.empty());
}

} // namespace

} // namespace MicroStructure_test
