// Work-item budget of a launch, with the engine's start-up pack size 8192.
#include "engine/pipeline/MP_KernelLaunchSize.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_DeviceSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace MP_KernelLaunchSize_test
{
// Feeds a table of kernel names, slider values and exponents to MP_calcKernelLaunchSize and
// compares the work-item budget it returns. Each row gets a fresh zeroed record, so a result
// depends on that row's values and on the shared pack size of 8192, which is set before the loop
// and put back after it. The rows cover the radius rule, the exponent, a name with its own rule,
// unknown names and both ends of the clamp.
TEST(KernelLaunchSize, BudgetByRadiusExponentAndHdPasses)
{
    struct Case
    {
        const char *why;
        const char *name;
        float slider0, slider1, unitMultiplier, exponent;
        int expected;
    };
    // The budgets are whole packs of 8192, between 2 (16384) and 256 (2097152). The exponent rows
    // fit a factor of (exponent + 1) / 2: 4 gives 48 * 2.5 = 120 packs, and 0.01 gives 48 * 0.505
    // = 24.24, cut to 24.
    const Case cases[] = {
        {"radius 0: 128 packs whatever the exponent", "MP_calcPixelColorTint", 0.5f, 0.5f, 1.0f, 999.0f, 1048576},
        {"radius 250: 48 packs, x2.5 for exponent 4", "MP_calcPixelTMmeandiff", 0.5f, 0.5f, 1.0f, 4.0f, 983040},
        {"radius 250, exponent 0.01: 24 packs", "MP_calcPixelTMmeandiff", 0.5f, 0.5f, 1.0f, 0.01f, 196608},
        {"radius 2 keeps 128 packs without the exponent", "MP_calcPixelCombinedPrePass", 0.0f, 0.0f, 1.0f, 4.0f,
         1048576},
        {"radius 3: 280 packs clamped to 256", "MP_calcPixelSharpen", 0.0f, 0.5f, 3.0f, 4.0f, 2097152},
        {"default multiplier 0.5: radius 125, 140 packs", "MP_calcPixelTMmeandiff", 0.5f, 0.5f, 0.5f, 4.0f, 1146880},
        {"unknown name, huge exponent: 16000 packs clamped", "MP_calcPixelNoSuchKernel", 0.0f, 0.0f, 1.0f, 999.0f,
         2097152},
        {"unknown name, exponent -2: -16 packs raised to 2", "MP_calcPixelNoSuchKernel", 0.0f, 0.0f, 1.0f, -2.0f,
         16384},
        {"DeNoiseHD at quality 0: 64 packs replace the radius rule", "MP_calcPixelDeNoiseHD", 0.5f, 0.0f, 1.0f, 4.0f,
         524288},
    };

    // The pack size is a global setting, so the old value is kept for the end. The loop uses
    // EXPECT, which does not leave the function, so a failing row still reaches the restore.
    const int savedPack = MP_UI_GetMaxPixelPerKernelPack();
    MP_UI_SetMaxPixelPerKernelPack(8192);
    for (const Case &c : cases) {
        auto params = std::make_unique<MP_Params>();
        std::memset(params.get(), 0, sizeof(MP_Params));
        params->previewscalingfactor = 1.0f;
        params->p[0][0] = c.slider0;
        params->p[1][0] = c.slider1;
        params->unit_kernel_multiplier = c.unitMultiplier;
        params->kernel_exponent = c.exponent;
        EXPECT_EQ(MP_calcKernelLaunchSize(c.name, params.get()), c.expected) << c.why;
    }
    MP_UI_SetMaxPixelPerKernelPack(savedPack);
}

} // namespace MP_KernelLaunchSize_test
