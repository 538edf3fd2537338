// Painting a Grey16 mask through the brush stamp (MP_BrushStamp.h) built at
// the same position: the selective painter's paint modes Add, Add with clip,
// Subtract, Subtract with clip and Smooth. Only the part of the stamp's window
// that lies inside the mask is touched; a null mask changes nothing.
#pragma once

#include <cstdint>

// Two passes, each moving every value up to 8191 / 16384 of the way to
// `target` (by the stamp weight >> 3): upwards for direction +1, downwards
// for -1, never past the target; another direction changes nothing.
void MP_UI_PaintMaskAtPos(int x, int y, int width, int height, uint16_t *mask, uint16_t target, int direction);
void MP_UI_AddMaskAtPos(int x, int y, int width, int height, uint16_t *mask);
// The clip level (0..65535) is the target: painting stops there.
void MP_UI_AddClipMaskAtPos(int x, int y, int width, int height, uint16_t *mask, int clipLevel);
void MP_UI_SubtractMaskAtPos(int x, int y, int width, int height, uint16_t *mask);
void MP_UI_SubtractClipMaskAtPos(int x, int y, int width, int height, uint16_t *mask, int clipLevel);
// Blends every cell under a stamp weight above 7 towards the mean of the box
// of half-size k around it (k 4 below 8 megapixels, 5 below 33, else 6),
// read from an unchanged copy in the engine's scratch plane.
void MP_UI_SmoothMaskAtPos(int x, int y, int width, int height, uint16_t *mask);
