// The Grey16 luminance map of the destination, L = ((R + G + B) x 5461) >>
// 14, over the region widened by the margin, and the registration of the
// standard family in the effect frame.
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPStandardEffects.h"

#include <algorithm>

namespace
{
// Shared read-only by the bands of one run; x0 and x1 are the column range already widened and
// clipped, while the rows come from each job.
struct LuminanceBlock : KernelJobBlock
{
    const SSePa_CalcParams *params;
    uint16_t *map;
    int x0, x1;
};

// Bands write disjoint rows of the map and only read the destination, so they need no locking.
void LuminanceRows(MP_Job job)
{
    const LuminanceBlock &b = job.blockAs<LuminanceBlock>();
    const SSePa_CalcParams &p = *b.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *px = p.pDestination + (static_cast<size_t>(y) * p.iWidth + b.x0) * 3;
        // The map is indexed by image coordinates, not region coordinates, so later steps can look
        // up a pixel with the same y and x.
        uint16_t *out = b.map + static_cast<size_t>(y) * p.iWidth;
        for (int x = b.x0; x < b.x1; ++x, px += 3)
            out[x] = static_cast<uint16_t>(((px[0] + px[1] + px[2]) * 5461) >> 14);
    }
}
} // namespace

void MP_CalcSPLuminanceMap(const SSPEffectCall &call)
{
    const SSePa_CalcParams &p = *call.params;
    LuminanceBlock block;
    block.params = &p;
    block.map = call.scratch;
    // Clipping keeps the widened range inside the image: x0 = 2 with a margin of 5 starts at
    // column 0.
    block.x0 = std::max(call.x0 - call.margin, 0);
    block.x1 = std::min(call.x1 + call.margin, static_cast<int>(p.iWidth));
    MP_Job job;
    job.block = &block;
    MP_RunSPEffectBands(&LuminanceRows, job, std::max(call.y0 - call.margin, 0),
                        std::min(call.y1 + call.margin, static_cast<int>(p.iHeight)), block.x1 - block.x0);
}

void MP_RegisterSPStandardEffects()
{
    // The position in this array is the slot number, so the order must follow the slots; the
    // assertion below checks only the count, not the order.
    static constexpr MP_SPEffectHook kSlots[] = {
        MP_CalcSPEffects_OriginalBlend,      MP_CalcSPEffects_Expose_Neg, MP_CalcSPEffects_Expose,
        MP_CalcSPEffects_ColorIntensity,     MP_CalcSPEffects_ColorIntensity_Neg,
        MP_CalcSPEffects_ColorShift,         MP_CalcSPEffects_Sharpen,    MP_CalcSPEffects_Blur,
        MP_CalcSPEffects_Details,            MP_CalcSPEffects_Details_Neg, MP_CalcSPEffects_Contrast,
        MP_CalcSPEffects_Contrast_Neg,       MP_CalcSPEffects_Redeyes,    MP_CalcSPEffects_Beauty,
        MP_CalcSPEffects_EffectBlend,
    };
    static_assert(sizeof(kSlots) / sizeof(kSlots[0]) == MP_SP_STD_SLOTS, "one operation per standard slot");
    for (int slot = 0; slot < MP_SP_STD_SLOTS; ++slot)
        MP_SetSPEffectHook(MP_SPStandardHook(slot), kSlots[slot]);
    // The luminance map has its own place outside the slot range, hence the separate call.
    MP_SetSPEffectHook(ESPHook::LuminanceMap, MP_CalcSPLuminanceMap);
}
