// More contrast around mid-grey: c = ((c - 32767) e) >> 14 + 32767 with e =
// w + 16384, clamped; the smart form changes mid-grey pixels most.
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPStandardRows.h"

#include "engine/masks/MP_SPContrast.h"

namespace
{
struct Contrast
{
    static void Pixel(const SSPStandardContext &ctx, int, int, int m, uint16_t *px)
    {
        MP_SPContrastPixel(px, MP_SPWeight(ctx, m) + 16384, ctx.smart);
    }
};
} // namespace

void MP_CalcSPEffects_Contrast(const SSPEffectCall &call)
{
    MP_RunSPStandard<Contrast>(call, 1.0f);
}
