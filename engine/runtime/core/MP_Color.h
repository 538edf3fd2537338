// Colour conversions between RGB and HSV / HSL (all components 0..1, hue as a
// fraction of the circle with red at 0), the luminance weight presets and the
// skin, sky and grass likeness weights. Pure functions, safe in band jobs.
#pragma once

void MP_RGBtoHSV(float r, float g, float b, float *h, float *s, float *v);
// Hue 1 gives the colour of hue 0.
void MP_HSVtoRGB(float h, float s, float v, float *r, float *g, float *b);
void MP_RGBtoHSL(float r, float g, float b, float *h, float *s, float *l);
void MP_HSLtoRGB(float h, float s, float l, float *r, float *g, float *b);
float MP_hue2rgb(float p, float q, float t);

// Preset 1 equal thirds, 2 (0.2125, 0.7154, 0.0721), 3 (0.299, 0.587, 0.114);
// other presets write nothing; null outputs are skipped.
void MP_GetLuminancePreset(int preset, float *red, float *green, float *blue);

// Likeness of an HSV colour to skin, sky or grass, 0..1; `tolerance` 0..1
// widens the hue window and flattens the fall-off.
float MP_calcSkinWeight(float h, float s, float v, float tolerance);
float MP_calcSkyWeight(float h, float s, float v, float tolerance);
float MP_calcGrassWeight(float h, float s, float v, float tolerance);
