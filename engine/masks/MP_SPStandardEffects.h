// The standard family of the selective painter: fifteen local effects, one
// per mask slot, and the Grey16 luminance map that Sharpen, the detail
// effects and Beauty read. Each operation works on the region of the call,
// in place on the destination, in the frame's row bands; pixels whose mask
// value is 0 stay, except in EffectBlend. Intensities are 0..1 (the painter
// guarantees it: beyond 2 the weight products overflow 32 bits).
#pragma once

#include "engine/masks/MP_SPEffects.h"

// L = ((R + G + B) x 5461) >> 14 of the destination into the first width x
// height values of the scratch image, for the region widened by the call's
// margin on every side and clipped to the image.
void MP_CalcSPLuminanceMap(const SSPEffectCall &call);

void MP_CalcSPEffects_OriginalBlend(const SSPEffectCall &call);     // slot 0
void MP_CalcSPEffects_Expose_Neg(const SSPEffectCall &call);        // slot 1
void MP_CalcSPEffects_Expose(const SSPEffectCall &call);            // slot 2
void MP_CalcSPEffects_ColorIntensity(const SSPEffectCall &call);    // slot 3
void MP_CalcSPEffects_ColorIntensity_Neg(const SSPEffectCall &call); // slot 4
void MP_CalcSPEffects_ColorShift(const SSPEffectCall &call);        // slot 5
void MP_CalcSPEffects_Sharpen(const SSPEffectCall &call);           // slot 6: plain luminance map
void MP_CalcSPEffects_Blur(const SSPEffectCall &call);              // slot 7: blurred RGB16 copy
void MP_CalcSPEffects_Details(const SSPEffectCall &call);           // slot 8: blurred luminance map
void MP_CalcSPEffects_Details_Neg(const SSPEffectCall &call);       // slot 9: blurred luminance map
void MP_CalcSPEffects_Contrast(const SSPEffectCall &call);          // slot 10
void MP_CalcSPEffects_Contrast_Neg(const SSPEffectCall &call);      // slot 11
void MP_CalcSPEffects_Redeyes(const SSPEffectCall &call);           // slot 12
void MP_CalcSPEffects_Beauty(const SSPEffectCall &call);            // slot 13: blurred luminance map
void MP_CalcSPEffects_EffectBlend(const SSPEffectCall &call);       // slot 14

// Fills the frame's standard-family hooks and its luminance-map hook.
void MP_RegisterSPStandardEffects();
