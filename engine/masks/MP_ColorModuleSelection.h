// The colour module's selection of a colour range (hue window, saturation
// window, value threshold, softness, invert) as a weight of one colour and
// as Grey16 masks of an RGB16 image.
#pragma once

#include <cstdint>

// Weight 0..1 of the colour (r, g, b) (fractions 0..1) in the selection,
// computed without quantisation; the colour window shades its colour circle
// with it.
float MP_CM_CalcSelectionWeight(float r, float g, float b, float hueMin, float hueMax, float satMin, float satMax,
                                float threshold, float softness, int invert);

// The selection mask a layer shows: every target value is the selection
// table's cell of its source pixel. Rebuilds the value fall-off and the
// selection table. 0, or MP_ZEROPOINTER when source or target is null.
// Sizes are below 65536 in both directions. Both masks are engine
// operations: started inside a progress report of the operation running on
// this thread they are refused, touch neither the tables nor the target and
// answer MP_NESTEDRUN.
int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float threshold,
                                      float softness, int invert, const uint16_t *source, uint16_t *target,
                                      int width, int height);

// 65535 where a pixel's colour cannot be picked (its saturation or value lies
// outside the given windows, as black and greys do for (0.1, 1, 0.1, 1)),
// else 0. 0, or MP_ZEROPOINTER when source or target is null.
int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valueMin, float valueMax,
                                        const uint16_t *source, uint16_t *target, int width, int height);
