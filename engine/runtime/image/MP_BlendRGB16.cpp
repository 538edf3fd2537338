// Opacity blend of two RGB16 images into the second, in 13-bit fixed point.
#include "engine/runtime/image/MP_BlendRGB16.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <cmath>

namespace
{

// |w| <= 32767 keeps w * (b - a) within 32 bits (32767 * 65535 < 2^31).
constexpr int kMaxWeight = 32767;

struct BlendBlock : KernelJobBlock
{
    const uint16_t *first = nullptr;
    uint16_t *second = nullptr;
    int width = 0;
    int weight = 0; // opacity * 8192
};
BlendBlock g_blendBlock;

void blendRowsJob(MP_Job job)
{
    const BlendBlock &b = job.blockAs<BlendBlock>();
    const size_t begin = (size_t)job.y_begin * b.width * 3;
    const size_t end = (size_t)job.y_end * b.width * 3;
    const int w = b.weight;
    for (size_t i = begin; i < end; ++i) {
        const int a = b.first[i];
        const int v = a + ((w * ((int)b.second[i] - a)) >> 13);
        b.second[i] = (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    }
}

} // namespace

bool MP_MT_BlendRGB16(const uint16_t *first, uint16_t *second, int width, int height, float opacity)
{
    const MP_EngineOperationScope operation(0, "MP_MT_BlendRGB16");
    if (operation.Refused() || !first || !second)
        return false;
    if (width <= 0 || height <= 0)
        return true;
    const float scaled = opacity * 8192.0f;
    int w = 0; // a NaN opacity counts as 0: a copy of the first image
    if (scaled >= (float)kMaxWeight)
        w = kMaxWeight;
    else if (scaled <= (float)-kMaxWeight)
        w = -kMaxWeight;
    else if (std::isfinite(scaled))
        w = (int)scaled;
    g_blendBlock.first = first;
    g_blendBlock.second = second;
    g_blendBlock.width = width;
    g_blendBlock.weight = w;
    MP_Job job;
    job.block = &g_blendBlock;
    MP_RunRowChunksDefault(blendRowsJob, job, height);
    return true;
}
