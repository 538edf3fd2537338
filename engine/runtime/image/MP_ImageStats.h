// Whole-image statistics of RGB16 images (mean border colour, mean, minimum
// and maximum luminance, mean colour as white value), channel factors of a
// colour temperature, and fitting a size to a megapixel budget. Luminance is
// weighted with the engine's luminance weights and given in 0..1
// (65535 = 1). Sizes passed as float are truncated to int on entry. Null
// outputs are skipped unless stated.
#pragma once

#include <cstdint>

// Mean blue, green and red bytes of a border of min(side / 25, 10) pixels
// around an ARGB32 picture (every 4th pixel along it). Outputs stay unchanged
// when nothing is sampled.
void MP_GetBorderColor(int width, int height, const uint32_t *picture, unsigned char *red, unsigned char *green,
                       unsigned char *blue);

// Quick mean: every 4th pixel of every 4th row, integer weights (x 256).
// Images under 4 pixels on a side give 0.
float MP_UI_GetAverageLuminance(float width, float height, const uint16_t *image);
// Every pixel, on the calling thread.
float MP_GetAverageLuminanceFull(float width, float height, const uint16_t *image);
// Every pixel, banded (one float per band; 0 when that array cannot be had).
// The banded members are engine operations: refused (started inside a
// progress report of the operation running on this thread) they touch
// nothing and answer -1 or false, leaving the outputs as they were.
float MP_MT_GetAverageLuminance(float width, float height, const uint16_t *image);

// Minimum and maximum luminance with 14-bit integer weights. With no image
// the minimum is 2147483647 / 1073725440 and the maximum 0.
void MP_GetMinMaxLuminance(float width, float height, const uint16_t *image, float *minimum, float *maximum);
bool MP_MT_GetMinMaxLuminance(float width, float height, const uint16_t *image, float *minimum, float *maximum);
// The smallest and largest single channel value (0..1) over all pixels,
// banded; with no image the same outputs as the luminance variant.
bool MP_MT_GetMinMaxChannel(float width, float height, const uint16_t *image, float *minimum, float *maximum);
// Bands of the banded minimum/maximum: min(threads, 64), fewer for small
// pixel counts (1 below 125 000 pixels, up to 2, 4, 8 below 250 000, 500 000,
// 1 000 000).
int MP_MinMaxLuminanceBandCount(int threadCount, float pixels);

// Squared channel factors 0..1 of a black body of `kelvin` (6500 K gives red 1).
void MP_ColorTemperatureToRGB(float kelvin, float *red, float *green, float *blue);
// Mean channel values 0..1 of every 4th pixel of every 4th row; prints them.
void MP_GetWhiteValueFromPicture(float width, float height, const uint16_t *image, float *red, float *green,
                                 float *blue);
// kelvin >= 0: the colour-temperature factors; kelvin < 0: the squared mean
// colour of the picture. All three outputs are required (nothing happens
// without them).
void MP_GetWhiteValue(float kelvin, float width, float height, const uint16_t *image, float *red, float *green,
                      float *blue);

// Largest size of the same aspect (factor searched in steps of 0.0001) whose
// area is at most `megapixels` million; whole numbers. Also sets the engine's
// preview scale to the factor. `outWidth` and `outHeight` are required.
void MP_FitToMegapixels(float width, float height, float megapixels, float *outWidth, float *outHeight,
                        float *scale = nullptr);
