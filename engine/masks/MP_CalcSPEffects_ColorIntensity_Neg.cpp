// Less colour: each channel moves towards the pixel's integer mean by w; the
// smart form moves twice, by w^2 and then by w^2 x saturation, so saturated
// pixels lose most.
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPStandardRows.h"

#include <algorithm>

namespace
{
struct ColorIntensityNeg
{
    static void Pixel(const SSPStandardContext &ctx, int, int, int m, uint16_t *px)
    {
        const int w = MP_SPWeight(ctx, m);
        const int mu = (px[0] + px[1] + px[2]) / 3;
        if (!ctx.smart) {
            for (int k = 0; k < 3; ++k)
                px[k] = static_cast<uint16_t>(((16384 - w) * px[k] + mu * w) >> 14);
            return;
        }
        const float r = px[0] * kSPNormalise, g = px[1] * kSPNormalise, b = px[2] * kSPNormalise;
        const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
        const int saturation = static_cast<int>((hi - lo) / (hi + 1e-20f) * 255.0f);
        const int w2 = (w * w) >> 14;
        const int w3 = (w2 * saturation) >> 8;
        for (int k = 0; k < 3; ++k) {
            const int once = (mu * w2 + (16384 - w2) * px[k]) >> 14;
            px[k] = static_cast<uint16_t>((mu * w3 + (16384 - w3) * once) >> 14);
        }
    }
};
} // namespace

void MP_CalcSPEffects_ColorIntensity_Neg(const SSPEffectCall &call)
{
    MP_RunSPStandard<ColorIntensityNeg>(call, 1.0f);
}
