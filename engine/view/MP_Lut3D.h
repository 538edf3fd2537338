// 3D LUT looks: applying a lookup table to an RGB16 image, and computing the
// adjusted table of a look from a loaded one.
//
// An MP_Lut3D table of grid size N (owned by the caller) holds N^3 entries of
// three floats (output red, green, blue, nominally 0..1), red index fastest:
// grid point (r, g, b) starts at float ((b * N + g) * N + r) * 3, and grid
// index k on an axis stands for the input value k / (N - 1).
//
// Both operations share one process-wide parameter block, so they run one at
// a time (like every other engine operation on task group 0).
#pragma once

#include <cstdint>

// Runs every pixel of `image` (width x height RGB16, rows packed, changed in
// place) through the table with trilinear interpolation. A layer method above
// 0 combines the looked-up colour (effect) with the pixel's own colour (base)
// through MP_calcLayerMethod; 0 or less stores the looked-up colour. Each
// channel is clamped to 0..1 and truncated to 16 bits. A null table or
// image, N < 1 or an empty size leaves the image untouched.
void MP_calcLUTtoImage(int width, int height, int lutSize, const float *lut, int layerMethod, uint16_t *image);

// Writes into `lutOut` the look of `lutIn` (both of grid size N) after the
// chain of colour adjustments, each scaled by the overall intensity. Every
// adjustment argument is a relative slider value 0..1; a step whose
// arguments all lie within 0.001 of neutral is skipped. `colortoneSpace` 0
// works the colour tones in HSL, any other value in HSV. The tables may be
// the same. A null table or N < 2 (the identity spacing divides by N - 1)
// writes nothing.
void MP_calcLUTtoLUTCalc(int lutSize, const float *lutIn, float *lutOut, float intensity, float brightness,
                         float contrast, float saturation, float compression, float whitePoint, float blackPoint,
                         float shadowsBalance, float lightsBalance, float red, float green, float blue,
                         float colorTemperature, float hue, float shadowRed, float shadowGreen, float shadowBlue,
                         float shadowColorTemperature, float shadowHue, float lightRed, float lightGreen,
                         float lightBlue, float lightColorTemperature, float lightHue, int colortoneSpace,
                         float redToneHue, float redToneSaturation, float redToneValue, float redToneContrast,
                         float yellowToneHue, float yellowToneSaturation, float yellowToneValue,
                         float yellowToneContrast, float greenToneHue, float greenToneSaturation,
                         float greenToneValue, float greenToneContrast, float cyanToneHue, float cyanToneSaturation,
                         float cyanToneValue, float cyanToneContrast, float blueToneHue, float blueToneSaturation,
                         float blueToneValue, float blueToneContrast, float purpleToneHue,
                         float purpleToneSaturation, float purpleToneValue, float purpleToneContrast,
                         float protectLights, float protectMidtones, float protectShadows, float protectSaturation,
                         float protectSkin, float protectSky, float protectOrganic);
