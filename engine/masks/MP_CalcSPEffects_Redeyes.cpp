// Red-eye removal: where red exceeds half the mean of green and blue, red
// moves towards that mean; green and blue stay.
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPStandardRows.h"

namespace
{
struct Redeyes
{
    static void Pixel(const SSPStandardContext &ctx, int, int, int m, uint16_t *px)
    {
        const float r = px[0] * kSPNormalise, g = px[1] * kSPNormalise, b = px[2] * kSPNormalise;
        const float h = g + b;
        const float half = h * 0.5f;
        const float l = r / (half > 0.0f ? half : 0.001f);
        float red = r;
        if (l > 0.5000001f) {
            float o = (l - 0.5000001f) * 0.75f;
            o = o > 1.0f ? 1.0f : o;
            red = (1.0f - o) * r + o * h * 0.5f;
        }
        red = MP_SPClamp01(red);
        const int w = MP_SPWeight(ctx, m);
        px[0] = static_cast<uint16_t>(
            (w * static_cast<int>(red * 65535.0f) + (16384 - w) * static_cast<int>(r * 65535.0f)) >> 14);
    }
};
} // namespace

void MP_CalcSPEffects_Redeyes(const SSPEffectCall &call)
{
    MP_RunSPStandard<Redeyes>(call, 1.0f);
}
