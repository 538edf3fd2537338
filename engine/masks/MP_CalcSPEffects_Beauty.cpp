// Skin smoothing: Details_Neg's flattening at half the intensity.
#include "engine/masks/MP_SPDetailGain.h"
#include "engine/masks/MP_SPStandardEffects.h"

void MP_CalcSPEffects_Beauty(const SSPEffectCall &call)
{
    MP_RunSPStandard<SSPFlattenDetail>(call, 0.5f);
}
