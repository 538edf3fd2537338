// Brightens: c = s T(c) + (1 - s) c with T the fourth root of 0.999 c + 0.001
// from the engine's table; the smart form blends that with the old value by
// k = 1 - (mu^2 + mu) / 2, so dark pixels brighten most.
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPStandardRows.h"

#include "engine/runtime/core/MP_Tables.h"

namespace
{
struct Expose
{
    static void Pixel(const SSPStandardContext &ctx, int, int, int m, uint16_t *px)
    {
        const float s = MP_SPFraction(ctx, m);
        float c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = static_cast<float>(px[k]) * kSPNormalise;
        const float mu = (c[0] + c[1] + c[2]) * 0.333333f;
        const float keep = ctx.smart ? 1.0f - (mu * mu + mu) * 0.5f : 0.0f;
        for (int k = 0; k < 3; ++k) {
            const float root = MP_Sqrt4Table[static_cast<int>((0.999f * c[k] + 0.001f) * 65535.0f)];
            float v = s * root + (1.0f - s) * c[k];
            if (ctx.smart)
                v = v * keep + (1.0f - keep) * c[k];
            px[k] = MP_SPFromUnit(v);
        }
    }
};
} // namespace

void MP_CalcSPEffects_Expose(const SSPEffectCall &call)
{
    MP_RunSPStandard<Expose>(call, 1.0f);
}
