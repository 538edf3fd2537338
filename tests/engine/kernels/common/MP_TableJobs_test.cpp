// The shared power table job: any split into jobs fills the same table, with
// its fixed ends.
#include "engine/kernels/common/MP_TableJobs.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_SineTable.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Params.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_TableJobs_test
{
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

TEST(PowerLut, CurveJobFillsTheMaskCurveTableOnly)
{
    testsupport::EnsureEngineStarted();
    const std::vector<float> expected = PowerTable(23.5f, 1);
    std::fill(MP_SharedLut, MP_SharedLut + 65536, -3.0f);
    std::fill(MP_CurveLut, MP_CurveLut + 65536, -1.0f);
    MP_FrameBlock block;
    block.powerExponent = 23.5f;
    MP_Job job;
    job.block = &block;
    MP_OpRunLutJobs(MP_JobPowerCurveLut, job, 5);
    EXPECT_EQ(std::vector<float>(MP_CurveLut, MP_CurveLut + 65536), expected);
    EXPECT_EQ(std::count(MP_SharedLut, MP_SharedLut + 65536, -3.0f), 65536);
}

TEST(SineLut, QuarterAndHalfTurnEntries)
{
    testsupport::EnsureEngineStarted();
    std::fill(MP_SharedLut, MP_SharedLut + 65536, -2.0f);
    MP_OpRunLutJobs(MP_JobSineLut, MP_Job(), 3);
    EXPECT_EQ(MP_SharedLut[0], 0.0f);
    EXPECT_NEAR(MP_SharedLut[16384], 1.0f, 1e-6f);
    // One turn spans 65535 entries, so half a turn is not an entry: 32767 is
    // just short of it and small but positive.
    EXPECT_NEAR(MP_SharedLut[32767], 4.78e-5f, 2e-6f);
    EXPECT_GT(MP_SharedLut[32767], 0.0f);
}

TEST(SplineLut, OneRoutineForEveryRowAndTable)
{
    testsupport::EnsureEngineStarted();
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    // A falling curve in row 3 and a rising one in row 1: each instance reads
    // its own row and writes its own table.
    const float falling[12] = {0.0f, 1.0f, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1.0f, 0.0f};
    const float rising[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
    std::copy(falling, falling + 12, params->p[3]);
    std::copy(rising, rising + 12, params->p[1]);
    MP_Job job;
    job.params = params.get();
    std::fill(MP_SharedLut, MP_SharedLut + 65536, -1.0f);
    std::fill(MP_CurveLut, MP_CurveLut + 65536, -1.0f);
    MP_OpRunLutJobs(MP_JobSharedSplineLutRow3, job, 5);
    MP_OpRunLutJobs(MP_JobSplineLutRow1, job, 2);
    // The curve is linear in the y values, so the mirrored points give the
    // mirrored table: every entry of both tables was written, each from its row.
    for (int i = 0; i < 65536; ++i)
        ASSERT_NEAR(MP_SharedLut[i] + MP_CurveLut[i], 1.0f, 1e-4f) << i;
    EXPECT_GT(MP_SharedLut[0], 0.9f);
    EXPECT_LT(MP_CurveLut[0], 0.1f);
    EXPECT_NEAR(MP_CurveLut[32768], 0.5f, 2e-3f);
}

} // namespace MP_TableJobs_test
