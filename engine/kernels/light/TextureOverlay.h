// What the tinted texture overlays (tone, light, double exposure) share: the
// window of the texture an image pixel sees, and the HSV tint of a texture
// colour without the pull-back toward the untinted colour.
#pragma once

#include "engine/kernels/structure/StructureFrame.h"

// Texture position of image pixel (x, y) in the half-size window the position
// moves: tx = (x 0.5 / width + (1 - positionX) 0.5) textureWidth, ty likewise.
// Position 0.5 shows the middle half, 0 the right (lower) half.
inline void MP_OverlayHalfWindow(const StructureBlock &b, int x, int y, float *tx, float *ty)
{
    *tx = ((float)x * 0.5f / (float)b.width + (1.0f - b.positionX) * 0.5f) * (float)b.textureWidth;
    *ty = ((float)y / (float)b.height * 0.5f + (1.0f - b.positionY) * 0.5f) * (float)b.textureHeight;
}

// Texture position in the centred window of relative size windowScale S:
// tx = (x / width S + 0.5 (1 - S)) textureWidth, ty likewise.
inline void MP_OverlayCentredWindow(const StructureBlock &b, int x, int y, float *tx, float *ty)
{
    const float s = b.windowScale;
    *tx = ((float)x / (float)b.width * s + 0.5f * (1.0f - s)) * (float)b.textureWidth;
    *ty = ((float)y / (float)b.height * s + 0.5f * (1.0f - s)) * (float)b.textureHeight;
}

// The colour in HSV (grey counting as chroma 0.001) with its hue turned by
// hueShift turns and its saturation plus saturationShift, limited to
// 0.001..1; value kept. Black stays black.
void MP_OverlayTint(const float *rgb, float hueShift, float saturationShift, float *out);
