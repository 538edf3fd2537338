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

// The position (x, y) in 0..1 whose wheel colour is nearest to (r, g, b):
// a coarse search every 4/256, then every 1/256 within 4/256 of the best;
// only a strictly smaller distance replaces the best, so the first minimum
// wins. Null outputs are skipped.
void MP_ColorWheelRGBToPos(float r, float g, float b, float *x, float *y);
