// Per-pixel mask operations (gamma curve, paste of one mask into another) and
// the smoothing presets of the painter's mask commands.
#include "engine/masks/MP_MaskOperations.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
struct SCurveBlock : KernelJobBlock
{
    const uint16_t *source = nullptr;
    uint16_t *target = nullptr;
    int width = 0;
    float gamma = 1.0f;
    int mode = 0;
};

// Curve entries [y_begin, y_end) of MP_SharedIntLut for the block's gamma.
void gammaEntries(MP_Job job)
{
    const float gamma = job.blockAs<SCurveBlock>().gamma;
    for (int v = job.y_begin; v < job.y_end; ++v) {
        float out;
        if (gamma <= 1.0f) {
            out = std::clamp(65535.0f * std::pow((float)v * 1.5259022e-05f, gamma), 0.0f, 65535.0f);
        } else if (v == 0) {
            out = 0.0f;
        } else {
            const float lifted = (float)std::max(v - 64, 0) * 1.5259022e-05f;
            out = std::clamp(65535.0f * std::pow(lifted, gamma), 1.0f, 65535.0f);
        }
        MP_SharedIntLut[v] = (int32_t)out;
    }
}

void gammaRows(MP_Job job)
{
    const SCurveBlock &b = job.blockAs<SCurveBlock>();
    uint16_t *row = b.target + (size_t)job.y_begin * b.width;
    const size_t count = (size_t)(job.y_end - job.y_begin) * b.width;
    for (size_t i = 0; i < count; ++i)
        row[i] = (uint16_t)MP_SharedIntLut[row[i]];
}

template <int Mode> void pasteRows(MP_Job job)
{
    const SCurveBlock &b = job.blockAs<SCurveBlock>();
    const size_t first = (size_t)job.y_begin * b.width;
    const size_t count = (size_t)(job.y_end - job.y_begin) * b.width;
    const uint16_t *s = b.source + first;
    uint16_t *d = b.target + first;
    for (size_t i = 0; i < count; ++i) {
        const int sv = s[i], dv = d[i];
        if constexpr (Mode == 0)
            d[i] = (uint16_t)sv;
        else if constexpr (Mode == 1)
            d[i] = (uint16_t)std::max(dv, sv);
        else if constexpr (Mode == 2)
            d[i] = (uint16_t)std::min(dv, sv);
        else
            d[i] = (uint16_t)std::abs(dv - sv);
    }
}

int gammaCurve(float gamma, int width, int height, uint16_t *mask)
{
    if (!mask)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    if (std::isnan(gamma))
        return MP_SUCCESS; // no curve to apply
    MP_EngineOperationScope scope(0);
    if (scope.Refused())
        return MP_NESTEDRUN;
    SCurveBlock b;
    b.target = mask;
    b.width = width;
    b.gamma = gamma;
    MP_Job job;
    job.block = &b;
    // The curve is evaluated once per level rather than once per pixel: the
    // same numbers, and a 24-megapixel mask needs only 65536 powers.
    MP_RunBandsDefault(gammaEntries, job, MP_LUT_SIZE);
    MP_RunRowChunksDefault(gammaRows, job, height);
    return MP_SUCCESS;
}

int paste(int mode, int width, int height, const uint16_t *source, uint16_t *destination)
{
    if (!source || !destination)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    static const MP_JobWorker workers[4] = {pasteRows<0>, pasteRows<1>, pasteRows<2>, pasteRows<3>};
    if (mode < 0 || mode > 3)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    if (scope.Refused())
        return MP_NESTEDRUN;
    SCurveBlock b;
    b.source = source;
    b.target = destination;
    b.width = width;
    MP_Job job;
    job.block = &b;
    MP_RunRowChunksDefault(workers[mode], job, height);
    return MP_SUCCESS;
}
} // namespace

int MP_MT_CalcSPGrey16Gamma(float gamma, int width, int height, uint16_t *mask)
{
    const double start = MP_TimerTicks();
    const int result = gammaCurve(gamma, width, height, mask);
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("MP_MT_CalcSPGrey16Gamma: %11.4f ms \r\n", MP_TimerElapsedMs(start));
    return result;
}

int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const uint16_t *source, uint16_t *destination)
{
    const double start = MP_TimerTicks();
    const int result = paste(mode, width, height, source, destination);
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("%11.4f ms MP_MT_CalcSPGrey16PasteBoolean \r\n", MP_TimerElapsedMs(start));
    return result;
}

int MP_UI_SmoothMask(int preset, int width, int height, uint16_t *mask)
{
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    if (!mask)
        return MP_ZEROPOINTER;
    // Total radius and pass count by the larger side, so a preset looks the
    // same at every image size.
    const int side = std::max(width, height);
    int radius, passes;
    switch (preset) {
    case 0:
        radius = std::max(6, side / 210);
        passes = 2;
        break;
    case 1:
        radius = std::max(18, side / 70);
        passes = 3;
        break;
    case 2:
        radius = std::max(36, side / 35);
        passes = 3;
        break;
    default:
        return MP_SUCCESS;
    }
    // The blur leaves the mask untouched when it cannot have its work
    // memory, or when the engine refused it inside a progress report of the
    // operation running here; the caller learns it rather than taking the
    // mask as smoothed.
    const int result = MP_MT_BlurUnsignedShortBufferKernelSize(radius, passes, width, height, mask, mask, 2, 2);
    return result == MP_SUCCESS || result == MP_NESTEDRUN ? result : MP_OUTOFMEMORY;
}
