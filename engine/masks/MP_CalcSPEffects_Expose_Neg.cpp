// Darkens: c = (0.999 c)^4 s + (1 - s) c; the smart form blends that with
// the old value by k = (mu + sqrt(mu)) / 2, so bright pixels darken most.
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPStandardRows.h"

#include <cmath>

namespace
{
struct ExposeNeg
{
    static void Pixel(const SSPStandardContext &ctx, int, int, int m, uint16_t *px)
    {
        const float s = MP_SPFraction(ctx, m);
        float c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = static_cast<float>(px[k]) * kSPNormalise;
        // The smart form's blend factor; the plain form needs no root.
        const float mu = (c[0] + c[1] + c[2]) * 0.333333f;
        const float keep = ctx.smart ? (mu + std::sqrt(mu)) * 0.5f : 0.0f;
        for (int k = 0; k < 3; ++k) {
            const float d = 0.999f * c[k];
            float v = d * d * d * d * s + (1.0f - s) * c[k];
            if (ctx.smart)
                v = v * keep + (1.0f - keep) * c[k];
            px[k] = MP_SPFromUnit(v);
        }
    }
};
} // namespace

void MP_CalcSPEffects_Expose_Neg(const SSPEffectCall &call)
{
    MP_RunSPStandard<ExposeNeg>(call, 1.0f);
}
