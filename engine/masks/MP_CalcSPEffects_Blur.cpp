// Blends in the blurred copy of the source that the frame left in the
// scratch image, in 14-bit fixed point: c = (w Bl + (16384 - w) c) >> 14.
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPStandardRows.h"

namespace
{
struct Blur
{
    static void Pixel(const SSPStandardContext &ctx, int x, int y, int m, uint16_t *px)
    {
        const int w = MP_SPWeight(ctx, m);
        const uint16_t *bl = ctx.call->scratch + (static_cast<size_t>(y) * ctx.params->iWidth + x) * 3;
        for (int k = 0; k < 3; ++k)
            px[k] = static_cast<uint16_t>((w * bl[k] + (16384 - w) * px[k]) >> 14);
    }
};
} // namespace

void MP_CalcSPEffects_Blur(const SSPEffectCall &call)
{
    MP_RunSPStandard<Blur>(call, 1.0f);
}
