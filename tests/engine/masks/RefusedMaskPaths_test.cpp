// The painter's engine paths that run on the calling thread (the flood fill,
// an effect region too small for bands, a table filled by one job) ask the
// door as the banded ones do: inside a progress report of the operation
// running on this thread each is refused, answers false, runs no worker and
// leaves the mask as it was.
#include "engine/masks/MP_MaskFill.h"
#include "engine/masks/MP_SPEffects.h"
#include "engine/masks/MP_SPLayerRows.h"
#include "engine/runtime/core/MP_ReportEvents.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace RefusedMaskPaths_test
{
namespace
{
std::atomic<int> g_workerRuns{0};
void countRuns(MP_Job) { ++g_workerRuns; }

TEST(RefusedMaskPaths, TheCallingThreadPathsAskTheDoor)
{
    const int width = 40, height = 30;
    std::vector<uint16_t> mask(size_t(width) * height, 0);
    const KernelJobBlock block;
    const struct
    {
        const char *name;
        std::function<bool()> run;
        bool runsWorker;
    } paths[] = {
        {"the flood fill", [&] { return MP_UI_FillMaskAtPos(5, 5, width, height, mask.data(), 65535); }, false},
        {"a region too small for bands",
         [&] {
             MP_Job job;
             job.block = &block;
             return MP_RunSPEffectBands(countRuns, job, 0, 4, 4);
         },
         true},
        {"a table filled by one job", [&] { return MP_SPFillTable(countRuns, block, 1); }, true},
    };
    for (const auto &path : paths)
    {
        SCOPED_TRACE(path.name);
        std::fill(mask.begin(), mask.end(), uint16_t(0));
        g_workerRuns = 0;
        const MP_EngineOperationScope running(0, "the running operation");
        bool answered = true;
        ::testing::internal::CaptureStderr();
        {
            const MP_ReportEventsScope report;
            answered = path.run();
        }
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(answered);
        EXPECT_EQ(g_workerRuns.load(), 0);
        EXPECT_EQ(std::count(mask.begin(), mask.end(), uint16_t(0)), width * height) << "the mask was filled";
        // The running operation itself takes the same path.
        EXPECT_TRUE(path.run());
        if (path.runsWorker)
            EXPECT_EQ(g_workerRuns.load(), 1);
        else
            EXPECT_EQ(mask[5 * width + 5], uint16_t(65535 - 192));
    }
}
} // namespace
} // namespace RefusedMaskPaths_test
