// Less contrast around mid-grey: as Contrast with e = 16384 - w.
#include "engine/masks/MP_SPStandardEffects.h"
#include "engine/masks/MP_SPStandardRows.h"

#include "engine/masks/MP_SPContrast.h"

namespace
{
struct ContrastNeg
{
    static void Pixel(const SSPStandardContext &ctx, int, int, int m, uint16_t *px)
    {
        MP_SPContrastPixel(px, 16384 - MP_SPWeight(ctx, m), ctx.smart);
    }
};
} // namespace

void MP_CalcSPEffects_Contrast_Neg(const SSPEffectCall &call)
{
    MP_RunSPStandard<ContrastNeg>(call, 1.0f);
}
