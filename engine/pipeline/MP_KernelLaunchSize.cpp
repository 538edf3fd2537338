#include "engine/pipeline/MP_KernelLaunchSize.h"

#include "engine/pipeline/MP_KernelInfo.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_DeviceSettings.h"

#include <cstdint>

namespace
{

// Packs by scaled radius: a wider neighbourhood costs more per work item, so
// fewer items go into one launch. Rows: largest radius of the band, packs.
struct SRadiusPacks
{
    int m_iMaxRadius;
    int m_iPacks;
};

constexpr SRadiusPacks kPacksByRadius[] = {
    {2, 128},  {10, 112}, {20, 96},  {30, 88},  {50, 80},  {70, 72},
    {110, 64}, {150, 56}, {250, 48}, {350, 40}, {450, 36},
};
constexpr int kPacksBeyondTable = 32; // radius 451 and more

int PacksForRadius(int radius)
{
    for (const SRadiusPacks &row : kPacksByRadius) {
        if (radius <= row.m_iMaxRadius)
            return row.m_iPacks;
    }
    return kPacksBeyondTable;
}

} // namespace

int MP_calcKernelLaunchSize(const char *kernelName, const MP_Params *params)
{
    // 1. Radius in single precision, cut towards zero.
    const float multiplier = params != nullptr ? params->unit_kernel_multiplier : 1.0f;
    const int radius = MP_TruncToInt(static_cast<float>(MP_getKernelRadius(kernelName, params)) * multiplier);

    // 2. Packs by radius; 3. a more star-like kernel shape (larger exponent)
    // touches fewer pixels, so it affords more packs. Not for tiny radii.
    int packs = PacksForRadius(radius);
    if (radius > 2) {
        const float exponent = params != nullptr ? params->kernel_exponent : 4.0f;
        packs = MP_TruncToInt((exponent + 1.0f) * 0.5f * static_cast<float>(packs));
    }

    // 4. The HD denoise and sharpen kernels have their own budget.
    const int hdPasses = params != nullptr ? MP_calcHDKernelPasses(kernelName, params) : 0;
    if (hdPasses > 0)
        packs = hdPasses;

    // 5. Clamp, 6. count in pixels. 256 packs of a large pack size could pass
    // the int range, so the product saturates.
    if (packs < 2)
        packs = 2;
    if (packs > 256)
        packs = 256;
    const int64_t items = static_cast<int64_t>(packs) * MP_UI_GetMaxPixelPerKernelPack();
    if (items > INT32_MAX)
        return INT32_MAX;
    return static_cast<int>(items);
}
