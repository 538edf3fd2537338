// Sharpening from the plain luminance map: each pixel's brightness is moved
// by where it lies between the minimum and maximum of its 3 x 3
// neighbourhood, more the larger that range (up to 1.5); flat neighbourhoods
// stay. The smart form pulls large changes back.
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPStandardRows.h"

#include <algorithm>
#include <cmath>

namespace
{
struct Sharpen
{
    static void Pixel(const SSPStandardContext &ctx, int x, int y, int m, uint16_t *px)
    {
        const SSePa_CalcParams &p = *ctx.params;
        const uint16_t *map = ctx.call->scratch;
        int hi = 0, lo = 65535;
        for (int dy = -1; dy <= 1; ++dy) {
            const int yy = std::clamp(y + dy, 0, p.iHeight - 1);
            for (int dx = -1; dx <= 1; ++dx) {
                const int v = map[static_cast<size_t>(yy) * p.iWidth + std::clamp(x + dx, 0, p.iWidth - 1)];
                hi = std::max(hi, v);
                lo = std::min(lo, v);
            }
        }
        const int t = map[static_cast<size_t>(y) * p.iWidth + x];
        // A flat neighbourhood stays; so does a black pixel, whose ratio
        // would be 0 / 0.
        if (hi == lo || t == 0)
            return;
        const float k = std::fmin(static_cast<float>(hi - lo) * 0.00045777066f, 1.5f);
        const float s = MP_SPFraction(ctx, m);
        const float q = static_cast<float>(t - (lo >> 1)) /
                        (static_cast<float>(t) / 65535.0f * static_cast<float>((hi >> 1) - (lo >> 1) + 32768));
        const float gain = 1.0f - s + (1.0f - k + q * k) * s;
        for (int c = 0; c < 3; ++c) {
            const float old = static_cast<float>(px[c]) * kSPNormalise;
            const float n = MP_SPClamp01(old * gain + (old * gain - old) * 0.5f);
            if (!ctx.smart) {
                px[c] = MP_SPFromUnit(n);
            } else {
                const float d = std::fabs(n - old);
                px[c] = MP_SPFromUnit(n - std::sqrt(d) * (n - old));
            }
        }
    }
};
} // namespace

void MP_CalcSPEffects_Sharpen(const SSPEffectCall &call)
{
    MP_RunSPStandard<Sharpen>(call, 1.0f);
}
