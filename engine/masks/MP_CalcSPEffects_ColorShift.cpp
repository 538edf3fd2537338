// Takes the original image's colour at the current brightness: with o = 4w /
// 65535 and k = (R + G + B) / (O_R + O_G + O_B) x o, c = (1 - o) c + k O_c.
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPStandardRows.h"

#include <algorithm>

namespace
{
struct ColorShift
{
    static void Pixel(const SSPStandardContext &ctx, int x, int y, int m, uint16_t *px)
    {
        const int w = MP_SPWeight(ctx, m);
        if (w <= 0)
            return;
        const uint16_t *o = ctx.params->pSeriesImage + (static_cast<size_t>(y) * ctx.params->iWidth + x) * 3;
        const float share = 4.0f * static_cast<float>(w) / 65535.0f;
        const float k = (static_cast<float>(px[0] + px[1] + px[2]) + 0.001f) /
                        (static_cast<float>(o[0] + o[1] + o[2]) + 0.001f) * share;
        for (int c = 0; c < 3; ++c)
            px[c] = static_cast<uint16_t>(
                std::min(65535, static_cast<int>((1.0f - share) * static_cast<float>(px[c]) + k * o[c])));
    }
};
} // namespace

void MP_CalcSPEffects_ColorShift(const SSPEffectCall &call)
{
    MP_RunSPStandard<ColorShift>(call, 1.0f);
}
