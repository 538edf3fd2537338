// Blends the painted area back towards the image before post-processing, in
// 14-bit fixed point: w = (I x m) >> 16, c = (w O + (16384 - w) c) >> 14.
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPStandardRows.h"

namespace
{
struct OriginalBlend
{
    static void Pixel(const SSPStandardContext &ctx, int x, int y, int m, uint16_t *px)
    {
        const int w = MP_SPWeight(ctx, m);
        if (w <= 0)
            return;
        const uint16_t *o = ctx.params->pSeriesImage + (static_cast<size_t>(y) * ctx.params->iWidth + x) * 3;
        for (int k = 0; k < 3; ++k)
            px[k] = static_cast<uint16_t>((w * o[k] + (16384 - w) * px[k]) >> 14);
    }
};
} // namespace

void MP_CalcSPEffects_OriginalBlend(const SSPEffectCall &call)
{
    MP_RunSPStandard<OriginalBlend>(call, 1.0f);
}
