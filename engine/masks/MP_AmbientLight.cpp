#include "engine/masks/MP_AmbientLight.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// From the work memory: a call releases them at its end, and the next call
// gets the same pages back without a page-fault toll.
MP_WorkBlock g_difference;
MP_WorkBlock g_blur;
int64_t g_capacity = 0;

void releaseBuffers()
{
    g_difference.release();
    g_blur.release();
    g_capacity = 0;
}

struct AdaptBlock : KernelJobBlock
{
    uint16_t *destination = nullptr;
    const uint16_t *source = nullptr; // destination for the difference
    uint16_t *difference = nullptr;
    size_t rowValues = 0;
    float k = 0.0f;
};

void differenceRows(MP_Job job)
{
    const AdaptBlock &a = job.blockAs<AdaptBlock>();
    const size_t first = (size_t)job.y_begin * a.rowValues;
    const size_t end = (size_t)job.y_end * a.rowValues;
    for (size_t i = first; i < end; ++i)
        a.difference[i] = (uint16_t)(((a.source[i] - a.difference[i]) >> 1) + 32768);
}

// About 1 / 32767: the guard's e reaches 1 at the ends of the range.
constexpr float kGuardScale = (float)0x8001 / 1073741824.0f;

// One value x with its biased change. A change towards the end of the range
// the value lies in fades as either the value or the change approaches that
// end, so bright values are not pushed into clipping (nor dark ones into
// black). x + 2D t k equals (x + 2D) t k + (1 - t k) x in exact arithmetic,
// and is exactly x when D is 0.
inline uint16_t blendValue(int x, int difference, float k)
{
    const int d = difference - 32768;
    const bool towardsEnd = (x >= 32768 && d >= 0) || (x < 32768 && d <= 0);
    const float e = (float)std::max(std::abs(x - 32768), std::abs(d)) * kGuardScale;
    const float t = towardsEnd ? 1.0f - e * e : 1.0f;
    const int out = (int)((float)x + (float)(2 * d) * t * k);
    return (uint16_t)(out < 0 ? 0 : (out > 65535 ? 65535 : out));
}

// Four values with the operations of blendValue lane by lane.
inline void blendValues4(uint16_t *destination, const uint16_t *difference, float k)
{
    const MP_Int4 x = MP_LoadU16x4(destination);
    const MP_Int4 d = MP_LoadU16x4(difference) - 32768;
    const MP_Int4 fromMid = x - 32768;
    const MP_Int4 towardsEnd = ((fromMid >= 0) & (d >= 0)) | ((fromMid < 0) & (d <= 0));
    const MP_Int4 reach = MP_Select4(MP_Abs4(fromMid) > MP_Abs4(d), MP_Abs4(fromMid), MP_Abs4(d));
    const MP_Float4 e = MP_ToFloat4(reach) * kGuardScale;
    const MP_Float4 t = MP_Select4(towardsEnd, 1.0f - e * e, MP_Float4{} + 1.0f);
    const MP_Int4 out = MP_Clamp4(__builtin_convertvector(MP_ToFloat4(x) + MP_ToFloat4(2 * d) * t * k, MP_Int4), 0,
                                  65535);
    for (int lane = 0; lane < 4; ++lane)
        destination[lane] = (uint16_t)out[lane];
}

void blendRows(MP_Job job)
{
    const AdaptBlock &a = job.blockAs<AdaptBlock>();
    size_t i = (size_t)job.y_begin * a.rowValues;
    const size_t end = (size_t)job.y_end * a.rowValues;
    for (; i + 4 <= end; i += 4)
        blendValues4(a.destination + i, a.difference + i, a.k);
    for (; i < end; ++i)
        a.destination[i] = blendValue(a.destination[i], a.difference[i], a.k);
}
} // namespace

void MP_UpdateAutoAdaptBuffer(const uint16_t *source, int width, int height)
{
    const int64_t needed = (int64_t)std::max(width, 0) * std::max(height, 0) * 6;
    if (needed > g_capacity) {
        releaseBuffers();
        if (needed > 0) {
            if (g_difference.acquire((size_t)needed) && g_blur.acquire((size_t)needed))
                g_capacity = needed;
            else
                releaseBuffers();
        }
    }
    if (g_difference && source && needed > 0)
        MP_MT_CopyRGB16(source, g_difference.as<uint16_t>(), width, height);
}

uint16_t *MP_GetAutoAdaptDifferenceBuffer() { return g_difference.as<uint16_t>(); }
uint16_t *MP_GetAutoAdaptBlurBuffer() { return g_blur.as<uint16_t>(); }
int64_t MP_GetAutoAdaptCapacity() { return g_capacity; }

void MP_CalcAutoAdaptDifference(const uint16_t *destination, uint16_t *difference, int width, int height)
{
    AdaptBlock block;
    block.source = destination;
    block.difference = difference;
    block.rowValues = (size_t)width * 3;
    MP_Job job;
    job.block = &block;
    MP_RunBandsDefault(differenceRows, job, height);
}

void MP_CalcAutoAdaptBlend(uint16_t *destination, const uint16_t *difference, int width, int height, float k)
{
    AdaptBlock block;
    block.destination = destination;
    block.difference = const_cast<uint16_t *>(difference);
    block.rowValues = (size_t)width * 3;
    block.k = k;
    MP_Job job;
    job.block = &block;
    MP_RunBandsDefault(blendRows, job, height);
}

void MP_CalcAutoAdaptToImage(uint16_t *destination, uint16_t *difference, uint16_t *blur, int width, int height,
                             float intensity, int passes, int softness100)
{
    // 1. Without both buffers the effects stand alone.
    if (destination && difference && blur && width > 0 && height > 0 && passes > 0) {
        // 2. The biased half change.
        MP_CalcAutoAdaptDifference(destination, difference, width, height);
        // 3-4. Growing blurs of the change, each added with an equal share.
        const int step = softness100 * std::min(width, height);
        const float k = intensity / (float)passes;
        for (int i = 1; i <= passes; ++i) {
            const int kernel = step * i / passes / 100;
            MP_MT_BlurRGB16Temp(kernel, 1, width, height, difference, difference, 6, 6, blur);
            MP_CalcAutoAdaptBlend(destination, difference, width, height, k);
        }
    }
    // 5. Released also after a failed allocation, so a later call of the
    // same size takes them anew.
    if (!MP_UI_GetKeepBuffers())
        releaseBuffers();
}

void MP_UI_FreeAutoAdaptBuffers()
{
    if (!MP_UI_GetKeepBuffers())
        releaseBuffers();
}
