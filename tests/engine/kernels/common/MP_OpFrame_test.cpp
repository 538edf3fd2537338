// The fixed row passes of the operator frame: every row is worked exactly
// once, also where the single-precision band ends of the last pass round
// just below the height.
#include "engine/kernels/common/MP_OpFrame.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace
{
std::vector<std::atomic<int>> *g_rows = nullptr;

void countRows(MP_Job job)
{
    for (int y = job.y_begin; y < job.y_end; ++y)
        (*g_rows)[y] += 1;
}
} // namespace

TEST(OpFrame, FixedPassesWorkEveryRowOnce)
{
    testsupport::EnsureEngineStarted();
    const int saved = MP_UI_GetThreadCount();
    const struct
    {
        int height, threads, passes;
    } cases[] = {
        {385, 1, 6}, // the last pass's end rounds to 384
        {4000, 8, 7},
        {1, 8, 1},
        {64, 3, 5},
    };
    for (const auto &c : cases) {
        MP_UI_SetThreadCount(c.threads);
        std::vector<std::atomic<int>> rows(c.height);
        g_rows = &rows;
        MP_OpRunFixedPasses(countRows, MP_Job(), c.height, c.passes);
        for (int y = 0; y < c.height; ++y)
            ASSERT_EQ(rows[y].load(), 1) << "row " << y << " of " << c.height << ", " << c.threads << " threads";
    }
    g_rows = nullptr;
    MP_UI_SetThreadCount(saved);
}
