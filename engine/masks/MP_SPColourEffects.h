// The selective painter's colour families: eight colour filter layers (a
// fixed glass filter each, brightening the colours it passes and darkening
// the others while keeping the hue), eight colorize layers (a tint with its
// own brightness curve, contrast and optional layer method) and eight
// composite slots (a second picture zoomed, scrolled, tiled and adjusted,
// then blended in). Each operation works on the region of the call, in place
// on the destination, in the frame's row bands; pixels whose mask value is 0
// stay. The colorize and temperature curves are the operations' own tables,
// built again only when their settings change; the composite's luminance
// curve lives in the engine's process-wide work table MP_SharedIntLut and is
// refilled by every slot's table step.
#pragma once

#include "engine/masks/MP_SPEffects.h"

// Hue (degrees) and width of colour filter layer 0..7.
struct SSPColorFilterLayer
{
    float hue;
    float width;
};
SSPColorFilterLayer MP_SPColorFilterLayer(int layer);

// The channel weights of a filter: the anchors of the hue's sector mixed by
// the position in it, then spread by the width (0.45 gives 1.4 for the
// passed channel and -0.22 for the others).
void MP_SPColorFilterWeights(float hue, float width, float weights[3]);

void MP_CalcSPEffects_ColorFilter(const SSPEffectCall &call, float hue, float width);
// The frame's hook: the layer's fixed hue and width.
void MP_CalcSPEffects_ColorFilterLayer(const SSPEffectCall &call);

// The colorize curve's exponent for a brightness (0 gives about 5.66, 0.5
// gives 1, 1 gives 0.15) and the contrast factor E (-0.5..1).
float MP_SPColorizeGamma(float brightness);
float MP_SPColorizeContrast(float contrast);
void MP_CalcSPEffects_Colorize(const SSPEffectCall &call);

// The slot's luminance curve in MP_SharedIntLut: (i / 65535)^P x 65535.
void MP_CalcSPCompositeTable(const SSPEffectCall &call);
// The temperature curves of red, green and blue, then the slot blended into
// the destination.
void MP_CalcSPComposite(const SSPEffectCall &call);
// Contrast k (1024 neutral), saturation q (0 neutral) and the temperature
// curves of the last MP_CalcSPComposite on one sample, in place.
void MP_SPCompositeAdjustColor(int rgb[3], int contrast, int saturation);

// Fills the frame's colour filter, colorize and composite hooks.
void MP_RegisterSPColourEffects();
