// The position picker's preview: a point, a line, the six-point curve or a
// colour on the colour wheel, drawn into an RGB16 work image (rows packed)
// from a few primitives and converted to ARGB32 at the end. GUI thread only:
// it uses the engine's scratch buffer and MP_SharedLut.
#pragma once

#include <cstdint>

// Line primitives: one sample per unit of length, truncated, samples outside
// the image skipped. Return 0, or MP_ZEROPOINTER for a null image.
int MP_DrawLineRGB16(uint16_t *image, int width, int height, float x0, float y0, float x1, float y1, int red,
                     int green, int blue);
// Each channel becomes trunc(channel * (1 - alpha) + colour * alpha).
int MP_DrawLineRGB16Blend(uint16_t *image, int width, int height, float x0, float y0, float x1, float y1, int red,
                          int green, int blue, float alpha);
// 3 x 3 blocks around every sample.
int MP_DrawThickLine(uint16_t *image, int width, int height, float x0, float y0, float x1, float y1, int red,
                     int green, int blue);

// Square handle of half-size d without its corners: edge 0x3FFF, inside
// 0xFFFF; the centre is kept one pixel inside the image.
void MP_DrawPickerHandle(int x, int y, int width, int height, int stride, int d, uint16_t *image);
// The same shape mixed into the image with weight trunc(alpha * 256) / 256.
void MP_DrawPickerHandleBlend(int x, int y, int width, int height, int stride, int d, uint16_t *image,
                              float alpha);
// Dotted grid of n divisions: border lines 0xBFFF, inner lines half-mixed.
void MP_DrawPickerGrid(uint16_t *image, int width, int height, int stride, int divisions);
// Grid, the curve of the six points (x0, y0 .. x5, y5) three samples per
// column, out-of-range parts in their own colours, tinted by the channel, and
// the six handles. Returns 0, or MP_ZEROPOINTER for a null image.
int MP_DrawSplineCurve(uint16_t *image, int width, int height, int stride, const float *points, int channel);

// The whole preview into `out` (width x height ARGB32). Modes: 0 position, 1
// line, 3 spline, 4 colour; others draw only the background. Returns 0, or
// MP_ZEROPOINTER when the output is null or the scratch buffer cannot be had.
int MP_DrawPositionPicker(int srcWidth, int srcHeight, const uint16_t *src, int width, int height, uint32_t *out,
                          const float *points, int backRed, int backGreen, int backBlue, int fillBackground,
                          int drawSource, int mode, int positionType, int channel, int diagonal);
