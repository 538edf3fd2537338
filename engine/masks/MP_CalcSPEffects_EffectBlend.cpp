// Confines everything done before to the painted area: every pixel of the
// region, mask 0 included, returns to the original image by 16384 - w; fully
// painted pixels (w >= 16383) stay.
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPStandardRows.h"

namespace
{
struct EffectBlend
{
    static void Pixel(const SSPStandardContext &ctx, int x, int y, int m, uint16_t *px)
    {
        const int w = MP_SPWeight(ctx, m);
        if (w >= 16383)
            return;
        const uint16_t *o = ctx.params->pSeriesImage + (static_cast<size_t>(y) * ctx.params->iWidth + x) * 3;
        for (int k = 0; k < 3; ++k)
            px[k] = static_cast<uint16_t>((w * px[k] + (16384 - w) * o[k]) >> 14);
    }
};
} // namespace

void MP_CalcSPEffects_EffectBlend(const SSPEffectCall &call)
{
    MP_RunSPStandard<EffectBlend, true>(call, 1.0f);
}
