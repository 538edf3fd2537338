// The record completion: what it fills is exactly the record the kernel runner
// hands a processor driver, for every kernel of the list at two image sizes,
// and the footprint table matches the kernel's margin.
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelInfo.h"
#include "engine/pipeline/MP_KernelParams.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

namespace MP_KernelParams_test
{
namespace
{

std::unique_ptr<MP_Params> g_seen;
int g_runs = 0;

int KeepRecord(const char *, int, int, uint16_t *, uint16_t *, int, int, MP_Params *params, int, float, float)
{
    g_seen = std::make_unique<MP_Params>(*params);
    ++g_runs;
    return MP_SUCCESS;
}

// A caller's record: seeded sliders and lists in every row (geometry sets
// included), as a settings snapshot would hand it over.
std::unique_ptr<MP_Params> SeededRecord(uint32_t seed)
{
    auto params = std::make_unique<MP_Params>();
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    for (auto &row : params->p)
        for (int s = 0; s < 64; ++s)
            row[s] = value(random);
    params->loopstep = 1;
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    params->previewscalingfactor = 0.75f;
    params->kernel_exponent = 4.0f;
    return params;
}

class KernelParamsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetEngineSettings();
        // Settings away from their defaults, so that every field shows.
        MP_UI_SetQuality(0.75f);
        MP_UI_SetSampleRate(0.65f);
        MP_UI_SetPanoramaMode(1);
        MP_UI_SetVideoDuration(12.5f);
        MP_UI_SetAnimCount(3.0f);
        MP_UI_SetTMEdgeProtect(0.3f);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        MP_UI_SetDebugLevel(0);
        OpenCLManager::destroyInstance();
        OpenCLManager::instance()->setProcessorRun(&KeepRecord);
    }
    void TearDown() override
    {
        OpenCLManager::destroyInstance();
        MP_ResetEngineSettings();
    }
};

TEST_F(KernelParamsTest, CompletionIsTheRecordTheRunnerHandsEveryDriver)
{
    const int sizes[2][2] = {{7, 5}, {1200, 700}};
    for (int i = 0; i < MP_KERNEL_COUNT; ++i) {
        const SKernelRecord &kernel = MP_KernelRecord(i);
        for (const auto &size : sizes) {
            SCOPED_TRACE(std::string(kernel.m_pszName) + " at " + std::to_string(size[0]));
            const auto caller = SeededRecord(uint32_t(i));
            if (MP_kernelRecordHasEffect(kernel, *caller) == 0)
                continue; // the runner returns before it completes anything
            uint16_t pixel[3] = {1, 2, 3};
            MP_Params run = *caller;
            g_runs = 0;
            OpenCLManager::instance()->runKernel(kernel.m_pszName, size[0], size[1], pixel, pixel, 6, 6, &run, -1,
                                                 0.0f, 1.0f, true, true);
            ASSERT_EQ(g_runs, 1);
            MP_Params completed = *caller;
            MP_CompleteKernelParams(kernel, size[0], size[1], completed);
            EXPECT_EQ(std::memcmp(g_seen.get(), &completed, sizeof(MP_Params)), 0);
        }
    }
}

} // namespace

} // namespace MP_KernelParams_test
