// The selective painter's brush stamp: a 1414 x 1414 window of weights
// (65535 full effect, 0 none) centred on the brush position, shaped by the
// image: rays from the centre lose energy where they cross edges (ray
// casting), or a region grown from the centre stops at edges (region
// growing); a blur softens it afterwards. The paint modes apply it to a mask
// (MP_MaskPainting.h) and the cursor is drawn from it.
#pragma once

#include <cstdint>

constexpr int MP_BRUSH_WINDOW = 1414;    // window side in pixels
constexpr int MP_BRUSH_CENTRE = 707;     // the cell over the brush position
constexpr int MP_BRUSH_MAX_RADIUS = 705; // the largest brush radius

// Cell (row r, column c) weighs image pixel (x + c - 707, y + r - 707) of
// the brush position (x, y). One process-wide stamp, valid until the next
// MP_UI_CreateBrushStamp.
extern uint16_t MP_BrushStamp[MP_BRUSH_WINDOW * MP_BRUSH_WINDOW];

// Builds the stamp at (x, y) of the RGB16 image (width x height pixels):
// type 1 ray casting, 2 region growing (another type leaves the shape of
// the last call and only softens it). `size` is the brush diameter / 1414,
// `opacity`, `edgeDetection` and `softness` are fractions; all four are
// taken into [0, 1]. Any position is allowed: the window repeats the image's
// border pixels beyond it.
void MP_UI_CreateBrushStamp(int type, int x, int y, int width, int height, const uint16_t *image, float size,
                            float opacity, float edgeDetection, float softness);

// The address of MP_BrushStamp, for reading or writing it: the reach below
// goes back to the whole window.
uint16_t *MP_UI_GetBrushStamp();

// How far from the centre cell the last stamp can hold weight: every cell
// more than this many rows or columns from (707, 707) holds 0, so the paint
// modes leave the mask there alone. The brush radius, the few steps a ray
// runs beyond it and the softening's reach; 707 (the whole window) before
// the first stamp.
int MP_BrushStampReach();

// value x min(1, sqrt(width x height / 24 megapixels)): the painter's
// default brush size, smaller on small images.
float MP_UI_ScaleToImageSize(float value, int width, int height);

// How often the edge attenuation table has been built: it is rebuilt only
// when the edge setting changes. Diagnostics and tests read it.
int MP_GetBrushAttenuationBuilds();

// The workspace's copy of the image window of the last stamp (RGB16,
// 1414 x 1414, pre-blurred where the brush reaches), for diagnostics.
const uint16_t *MP_GetBrushWindowCopy();
