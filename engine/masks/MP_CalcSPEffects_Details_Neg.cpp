// Less local detail: pulls each pixel's brightness towards its blurred
// surroundings, most at mid brightness, at three quarters of the intensity.
#include "engine/masks/MP_SPDetailGain.h"
#include "engine/masks/MP_SPStandardEffects.h"

void MP_CalcSPEffects_Details_Neg(const SSPEffectCall &call)
{
    MP_RunSPStandard<SSPFlattenDetail>(call, 0.75f);
}
