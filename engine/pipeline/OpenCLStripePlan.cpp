#include "engine/pipeline/OpenCLStripePlan.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"

#include <algorithm>

SKernelStripe MP_calcKernelStripe(int stripeStart, int margin, int height)
{
    // The window reaches `margin` rows beyond the stripe on both sides and is
    // cut at the image's first and last row. (Computing it from the stripe's
    // own position keeps it right for margins above 500 rows too, where the
    // second stripe would also begin before row 0.)
    const int64_t first = std::max<int64_t>(0, int64_t(stripeStart) - margin);
    const int64_t end = std::min<int64_t>(height, int64_t(stripeStart) + MP_KERNELSTRIPE_HEIGHT + margin);
    SKernelStripe stripe;
    stripe.m_iWindowFirstRow = int(first);
    stripe.m_iWindowRows = int(end - first);
    stripe.m_iOwnFirstRow = int(stripeStart - first);
    stripe.m_iOwnRows = std::min(MP_KERNELSTRIPE_HEIGHT, height - stripeStart);
    return stripe;
}

int MP_chooseCalcMode(int processorOnly, int64_t pixels, double needBytes)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    if (pixels <= MP_MAX_DEVICE_PIXELS && processorOnly == 0) {
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > needBytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > needBytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    const int forced = MP_UI_GetCalcForceMode();
    if (forced != MP_CALCMODE_NONE && processorOnly == 0)
        MP_UI_SetCalcMode(forced);
    return MP_UI_GetCalcMode();
}

int MP_calcKernelMargin(int radius, float unitKernelMultiplier)
{
    return std::max(MP_TruncToInt(static_cast<float>(radius) * unitKernelMultiplier), 1);
}
