// More colour: each channel moves away from the pixel's integer mean by
// ((w (c - mu)) >> 14) x 2; the smart form scales the move by 255 - trunc(S x
// 255) (S the saturation), so saturated pixels gain least.
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPStandardRows.h"

#include <algorithm>

namespace
{
struct ColorIntensity
{
    static void Pixel(const SSPStandardContext &ctx, int, int, int m, uint16_t *px)
    {
        const int w = MP_SPWeight(ctx, m);
        const int mu = (px[0] + px[1] + px[2]) / 3;
        int v = 255;
        if (ctx.smart) {
            const float r = px[0] * kSPNormalise, g = px[1] * kSPNormalise, b = px[2] * kSPNormalise;
            const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
            v = 255 - static_cast<int>((hi - lo) / (hi + 1e-20f) * 255.0f);
        }
        for (int k = 0; k < 3; ++k) {
            const int move = (w * (px[k] - mu)) >> 14;
            const int c = ctx.smart ? px[k] + ((move * v * 2) >> 8) : px[k] + move * 2;
            px[k] = static_cast<uint16_t>(std::clamp(c, 0, 65535));
        }
    }
};
} // namespace

void MP_CalcSPEffects_ColorIntensity(const SSPEffectCall &call)
{
    MP_RunSPStandard<ColorIntensity>(call, 1.0f);
}
