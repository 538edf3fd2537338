// The shared row runner of the standard effects (included only by their
// sources): the call goes into the job block, the region's rows run in the
// frame's bands, and every pixel of a band (with a mask value above 0, unless
// the effect takes all pixels) goes to the effect's Pixel function.
#pragma once

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPEffects.h"
#include "engine/runtime/core/MP_Params.h"

#include <cassert>
#include <cstdint>

// Channel values to 0..1: the single-precision 0x10001 x 2^-32, just below
// 1/65535. Results go back by truncating x x 65535.
constexpr float kSPNormalise = 65537.0f / 4294967296.0f;

// What an effect's Pixel function gets besides the pixel.
struct SSPStandardContext
{
    const SSPEffectCall *call;
    const SSePa_CalcParams *params;
    int strength;         // I = trunc(intensity x scale x 16384)
    bool smart;           // the slot's smart form
    const uint16_t *mask; // the slot's mask
};

struct SSPStandardBlock : KernelJobBlock
{
    SSPStandardContext context;
};

// Effect: struct with `static void Pixel(const SSPStandardContext &, int x,
// int y, int m, uint16_t *destination pixel)`.
template <class Effect, bool allPixels> void MP_SPStandardRowsJob(MP_Job job)
{
    const SSPStandardContext &ctx = job.blockAs<SSPStandardBlock>().context;
    const SSPEffectCall &call = *ctx.call;
    const SSePa_CalcParams &p = *ctx.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *maskRow = ctx.mask + static_cast<size_t>(call.rowMap[y]) * p.iMaskWidth;
        uint16_t *row = p.pDestination + static_cast<size_t>(y) * p.iWidth * 3;
        for (int x = call.x0; x < call.x1; ++x) {
            const int m = maskRow[call.columnMap[x]];
            if (allPixels || m != 0)
                Effect::Pixel(ctx, x, y, m, row + static_cast<size_t>(x) * 3);
        }
    }
}

template <class Effect, bool allPixels = false>
void MP_RunSPStandard(const SSPEffectCall &call, float intensityScale)
{
    const SSePa_CalcParams &p = *call.params;
    const float intensity = p.fSTD_Intensity[call.slot];
    assert(intensity >= 0.0f && intensity <= 1.0f && "the painter keeps intensities in 0..1");
    SSPStandardBlock block;
    block.context.call = &call;
    block.context.params = &p;
    block.context.strength = static_cast<int>(intensity * intensityScale * 16384.0f);
    block.context.smart = call.variant != 0;
    block.context.mask = p.pSTD_Mask[call.slot];
    MP_Job job;
    job.block = &block;
    MP_RunSPEffectBands(&MP_SPStandardRowsJob<Effect, allPixels>, job, call.y0, call.y1, call.x1 - call.x0);
}

// The SP weights of a mask value: w = (I x m) >> 16 in 0..16383, and the
// fraction s = ((I x m) >> 14) / 65535.
inline int MP_SPWeight(const SSPStandardContext &ctx, int m)
{
    return (ctx.strength * m) >> 16;
}
inline float MP_SPFraction(const SSPStandardContext &ctx, int m)
{
    return static_cast<float>((ctx.strength * m) >> 14) / 65535.0f;
}
inline uint16_t MP_SPFromUnit(float x)
{
    const int v = static_cast<int>(x * 65535.0f);
    return static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}
inline float MP_SPClamp01(float x)
{
    return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
}
