// The shared power table job: any split into jobs fills the same table, with
// its fixed ends.
#include "engine/kernels/common/MP_TableJobs.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_Tables.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
std::vector<float> PowerTable(float exponent, int jobs)
{
    MP_FrameBlock block;
    block.powerExponent = exponent;
    MP_Job job;
    job.block = &block;
    std::fill(MP_SharedLut, MP_SharedLut + 65536, -1.0f);
    MP_OpRunLutJobs(MP_JobPowerLut, job, jobs);
    return std::vector<float>(MP_SharedLut, MP_SharedLut + 65536);
}
} // namespace

TEST(PowerLut, AnySplitFillsTheSameTable)
{
    testsupport::EnsureEngineStarted();
    const std::vector<float> one = PowerTable(2.2f, 1);
    for (int i = 0; i < 65536; i += 97)
        ASSERT_EQ(one[i], std::pow((float)i * (1.0f / 65535.0f), 2.2f)) << i;
    EXPECT_EQ(one[0], 0.0f);
    EXPECT_EQ(one[65535], 1.0f);
    EXPECT_EQ(PowerTable(2.2f, 7), one);
    EXPECT_EQ(PowerTable(2.2f, 16), one);
}

TEST(PowerLut, EndsForSmallAndZeroExponents)
{
    testsupport::EnsureEngineStarted();
    const std::vector<float> small = PowerTable(0.005f, 7);
    EXPECT_EQ(small[65535], 1.0f);
    EXPECT_EQ(small[0], 0.0f);
    const std::vector<float> zero = PowerTable(0.0f, 3);
    EXPECT_EQ(zero[0], 1.0f);
    EXPECT_EQ(zero[65535], 1.0f);
}
