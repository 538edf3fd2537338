// The colour wheel of the position picker: a square whose inscribed circle is
// the HSV model with saturation = distance from the centre and value =
// 1 - distance (white centre, black rim), red at the top, hues running
// clockwise on screen.
#pragma once

// (x, y) in 0..1 (y downwards) to r, g, b in 0..1; outside the circle black.
void MP_ColorWheelPosToRGB(float x, float y, float *r, float *g, float *b);

// Fills MP_ColorWheelImage (MP_Tables.h), the 80 x 80 colour wheel picture of
// the position picker, at engine start. Always MP_SUCCESS.
int MP_BuildColorWheelPicture();
