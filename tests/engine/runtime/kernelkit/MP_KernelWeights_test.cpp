// The shared kernel weight table: values of the row job, inclusive row
// ranges, rows left alone, the index limit at wide columns, and the banded
// fill at any band count.
#include "engine/runtime/kernelkit/MP_KernelWeights.h"

#include "engine/runtime/core/MP_Tables.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MP_KernelWeights_test
{
namespace
{
constexpr int C = MP_KERNEL_WEIGHT_RADIUS;

float At(int kx, int ky)
{
    return MP_KernelWeightTable[C + ky][C + kx];
}

void FillRows(int first, int last, float value)
{
    for (int ky = first; ky <= last; ++ky)
        for (int kx = -C; kx <= C; ++kx)
            MP_KernelWeightTable[C + ky][C + kx] = value;
}

class KernelWeights : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        FillRows(-C, C, -1.0f);
    }
    MP_KernelWeightBlock block;
    MP_Job Job(int first, int last)
    {
        MP_Job job;
        job.block = &block;
        job.y_begin = first;
        job.y_end = last;
        return job;
    }
};
} // namespace

TEST_F(KernelWeights, GaussianOfRadiusOneAndRowsLeftAlone)
{
    block.weightRadius = 1;
    block.weightScale = 65535.0f / 2.0f;
    MP_JobKernelWeights(Job(-1, 1));
    EXPECT_EQ(At(0, 0), 1.0f);
    for (int i = -1; i <= 1; i += 2) {
        EXPECT_EQ(At(i, 0), MP_ExpLut[32767]) << "edge neighbours exp(-0.5)";
        EXPECT_EQ(At(0, i), MP_ExpLut[32767]);
        EXPECT_EQ(At(i, i), MP_ExpLut[65535]) << "corners exp(-1)";
        EXPECT_EQ(At(i, -i), MP_ExpLut[65535]);
    }
    EXPECT_NEAR(At(1, 0), std::exp(-0.5), 1e-4);
    EXPECT_EQ(At(2, 0), -1.0f) << "column beyond r";
    EXPECT_EQ(At(0, 2), -1.0f) << "row beyond the job";
    EXPECT_EQ(At(0, -2), -1.0f);
}

TEST_F(KernelWeights, RowRangesAreInclusiveAndEmptyWhenReversed)
{
    block.weightRadius = 3;
    block.weightScale = 1.0f / 9.0f; // the flat window of radius 3
    MP_JobKernelWeights(Job(2, 1));
    EXPECT_EQ(At(0, 1), -1.0f) << "y_begin > y_end writes nothing";
    MP_JobKernelWeights(Job(-3, -3));
    EXPECT_EQ(At(0, -3), MP_ExpLut[1]) << "9 / 9 = 1";
    EXPECT_EQ(At(-3, -3), MP_ExpLut[2]) << "corner 18 / 9 = 2";
    EXPECT_EQ(At(0, -2), -1.0f);
}

TEST_F(KernelWeights, SteepScaleAtWideColumnsStopsAtTheLastEntry)
{
    // Scale 65535 / 2 read out to column 500: 250000 * 32767.5 does not fit an
    // int; the index must stop at 65535 instead of wrapping below the table.
    block.weightRadius = C;
    block.weightScale = 65535.0f / 2.0f;
    MP_JobKernelWeights(Job(C, C));
    EXPECT_EQ(At(C, C), MP_ExpLut[65535]);
    EXPECT_EQ(At(-C, C), MP_ExpLut[65535]);
    block.weightRadius = 9999; // more than the table: limited to it
    block.weightScale = 0.0f;
    MP_JobKernelWeights(Job(-C - 5, -C));
    EXPECT_EQ(At(-C, -C), 1.0f);
}

TEST_F(KernelWeights, BandedFillEqualsOneJobAtAnyBandCount)
{
    block.weightRadius = 40;
    block.weightScale = 65535.0f / (2.0f * 37.0f * 37.0f);
    MP_JobKernelWeights(Job(-37, 37));
    static float expected[2 * 37 + 1][2 * 40 + 1];
    for (int ky = -37; ky <= 37; ++ky)
        for (int kx = -40; kx <= 40; ++kx)
            expected[ky + 37][kx + 40] = At(kx, ky);
    for (int bands : {1, 3, 16, 200}) {
        FillRows(-C, C, -1.0f);
        MP_RunKernelWeightRows(Job(0, 0), 37, bands);
        for (int ky = -37; ky <= 37; ++ky)
            for (int kx = -40; kx <= 40; ++kx)
                ASSERT_EQ(At(kx, ky), expected[ky + 37][kx + 40]) << bands << " bands at " << kx << "," << ky;
        EXPECT_EQ(At(0, 38), -1.0f);
        EXPECT_EQ(At(0, -38), -1.0f);
    }
}

} // namespace MP_KernelWeights_test
