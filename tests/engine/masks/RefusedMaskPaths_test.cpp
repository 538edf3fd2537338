// The painter's engine paths that run on the calling thread (the flood fill,
// an effect region too small for bands, a table filled by one job) ask the
// door as the banded ones do, and so do the colour module's entries, which
// rebuild shared tables before their bands: inside a progress report of the
// operation running on this thread each is refused, answers failure, runs no
// worker and leaves its target as it was.
#include "engine/masks/MP_ColorModuleLayers.h"
#include "engine/masks/MP_ColorModuleSelection.h"
#include "engine/masks/MP_ColorModuleTables.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_MaskFill.h"
#include "engine/masks/MP_SPEffects.h"
#include "engine/masks/MP_SPLayerRows.h"
#include "engine/runtime/core/MP_ReportEvents.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // Room for an RGB16 target; a mask uses the first plane.
    std::vector<uint16_t> mask(size_t(width) * height * 3, 0);
    const std::vector<uint16_t> black(mask.size(), 0);
    const std::vector<uint16_t> grey(mask.size(), 30000);
    const KernelJobBlock block;
    SColorModuleCalcParams layers;
    layers.iWidth = width;
    layers.iHeight = height;
    layers.pSource = grey.data();
    layers.pDestination = mask.data();
    layers.iActive[0] = 1;
    layers.fSrcHueMax[0] = 1.0f;
    layers.fSrcSatMax[0] = 1.0f;
    // The selection reads the colour table the engine's start builds.
    MP_CM_CreateHSVTable();
    const auto maskWritten = [&] { return mask[5 * width + 5] != 0; };
    const auto workerRan = [] { return g_workerRuns.load() == 1; };
    const struct
    {
        const char *name;
        std::function<bool()> run;
        // What the call did when it ran.
        std::function<bool()> ran;
    } paths[] = {
        {"the flood fill", [&] { return MP_UI_FillMaskAtPos(5, 5, width, height, mask.data(), 65535); },
         [&] { return mask[5 * width + 5] == uint16_t(65535 - 192); }},
        {"a region too small for bands",
         [&] {
             MP_Job job;
             job.block = &block;
             return MP_RunSPEffectBands(countRuns, job, 0, 4, 4);
         },
         workerRan},
        {"a table filled by one job", [&] { return MP_SPFillTable(countRuns, block, 1); }, workerRan},
        {"the colour module's unpickable mask",
         [&] {
             return MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, black.data(), mask.data(), width,
                                                        height) == MP_SUCCESS;
         },
         maskWritten},
        {"the colour module's selection mask",
         [&] {
             return MP_CM_CreateGrey16MaskBySelection(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0, grey.data(),
                                                      mask.data(), width, height) == MP_SUCCESS;
         },
         maskWritten},
        {"the colour module's layers", [&] { return MP_CM_CalcCMEffects(&layers) == MP_SUCCESS; }, maskWritten},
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
        EXPECT_EQ(std::count(mask.begin(), mask.end(), uint16_t(0)), std::ptrdiff_t(mask.size()))
            << "the target was written";
        // The running operation itself takes the same path.
        EXPECT_TRUE(path.run());
        EXPECT_TRUE(path.ran());
    }
}
} // namespace
} // namespace RefusedMaskPaths_test
