// The selective painter's texture masks: a texture slot laid over the painted
// area as if the picture were printed on a relief. The texture is mapped with
// scale, offset, perspective and a distortion that follows the picture's own
// brightness, lit by a Phong-like light from the texture's relief and the
// picture's structure, tinted by gamma and contrast, and blended in by the
// mask, plainly or through a layer blend method.
#pragma once

#include "engine/masks/MP_SPEffects.h"

#include <cstdint>

// The gradient plane behind the luminance map L (the first width x height
// values of the scratch image): two values per pixel, horizontal then
// vertical, 32768 + (trunc(P x scale) >> 4) of the 3 x 3 Prewitt sums P, with
// neighbours wrapping around the image edges. Over the region widened by
// `margin` and clipped to the image.
void MP_CalcGradientFromLuminanceMap(const SSePa_CalcParams &params, uint16_t *scratch, int x0, int y0, int x1,
                                     int y1, int margin, float scale);

// The slot's Phong curve ((i / 65535)^P + 0.5) in MP_SharedLut and its gamma
// curves for red, green and blue in MP_SharedLut2, MP_SharedLut3 and
// MP_SharedLutWide, 65536 entries each, 0..1.
void MP_CalcSPPhongTable(const SSePa_CalcParams &params, int slot);

// The slot texture's UV map in the engine's scratch buffer, 3 bytes a texel:
// byte 1 the grey value, bytes 0 and 2 the horizontal and vertical relief
// gradients as 128 + value (7 x 7 window below 500 texels of width, 9 x 9
// from 500). Null when the slot is empty or the buffer cannot be had.
const uint8_t *MP_CalcSPUVMap(const SSePa_CalcParams &params, int slot);

// One float per image column (horizontal, from perspective H) and per image
// row (vertical, from perspective V): the perspective's ramps, normalised so
// that the two largest entries sum to at most 1.
void MP_CalcSPPerspectiveTables(float *horizontal, float *vertical, int width, int height,
                                const SSePa_CalcParams &params, int slot);

// The slot applied to the call's region of the destination, with the maps of
// the scratch image and the call's UV map. Nothing changes without texture
// data, without a UV map or when the perspective tables cannot be had.
void MP_CalcSPTexture(const SSPEffectCall &call);

// The supersampling pattern of a quality (clamped to 0..4): `count` offsets
// (column, row) in pixels, all within 0.4 pixel of the centre.
struct SSPTextureSamples
{
    int count = 1;
    float dx[21] = {};
    float dy[21] = {};
};
SSPTextureSamples MP_SPTextureSamples(int quality);

// Fills the frame's gradient, Phong table, UV map and texture hooks.
void MP_RegisterSPTextureEffects();
