// More local detail: pushes each pixel's brightness away from its blurred
// surroundings (the blurred luminance map in the scratch image), least in
// the deep shadows and highest lights; hue and saturation stay.
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPStandardRows.h"
#include "engine/masks/MP_SPDetailGain.h"

namespace
{
struct Details
{
    static void Pixel(const SSPStandardContext &ctx, int x, int y, int m, uint16_t *px)
    {
        // 1., 2.
        float c[3];
        MP_SPDetailChannels(px, c);
        const float mu = (c[0] + c[1] + c[2]) * 0.33333f;
        const float s = MP_SPFraction(ctx, m);
        const float ib = MP_SPInverseSurround(ctx, x, y);
        // 3. The local gain, applied twice.
        const float u1 = 1.0f - s + ib * mu * s;
        const float u = u1 * (1.0f - s + u1 * mu * ib * s);
        // 4.
        const float v = std::fmin(u * mu, 1.0f);
        const float wm = 1.0f - (0.5f - mu) * (0.5f - mu) * 4.0f;
        const float a = 1.0f - std::fabs(mu - v);
        const float gain = (1.0f - wm) + (1.0f - a + a * u) * wm;
        // 5., 6.
        MP_SPApplyGain(px, c, mu, gain, ctx.smart);
    }
};
} // namespace

void MP_CalcSPEffects_Details(const SSPEffectCall &call)
{
    MP_RunSPStandard<Details>(call, 1.0f);
}
