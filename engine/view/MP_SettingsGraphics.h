// Explanatory pictures of settings windows, drawn into caller-owned ARGB32
// buffers (rows `stride` pixels apart, every pixel opaque). Single-threaded,
// no state. Channels 0..1 are packed as trunc(255 * c).
#pragma once

#include <cstdint>

// The kernel shape of the calculation quality: the superellipse
// |x|^(2/e) + |y|^(2/e) <= 1 in white with its axes, on grey.
int MP_DrawQualityCurve(uint32_t *buffer, int width, int height, int stride, float exponent);
// The exposure curve y = x^p with a grey ramp under it.
int MP_DrawOptimizeCurve(uint32_t *buffer, int width, int height, int stride, float power);
// The colour wheel of the luminance weights, and its grey conversion with
// the given weights.
int MP_DrawColorWheel(uint32_t *buffer, int width, int height, int stride);
int MP_DrawColorWheelLuminance(uint32_t *buffer, int width, int height, int stride, float redWeight,
                               float greenWeight, float blueWeight);
// The colour-temperature strip from `first` to `last` Kelvin with a marker
// at `position` (0..1). Returns the temperature at the marker, or -2 for a
// null buffer.
float MP_DrawWhiteBalanceGradient(uint32_t *buffer, int width, int height, int stride, float first, float last,
                                  float position);
// The field of interface colours (hue across, toward grey downwards; the
// light variant brighter) with a marker at (markerX, markerY). Returns the
// field colour under the marker as 0xRRGGBB, taken before the marker is
// drawn; 0x5F5F5F for a null buffer or a marker outside the field.
int MP_DrawStyleColorField(uint32_t *buffer, int width, int height, int stride, float markerX, float markerY,
                           int light);
// The first position (row-major, as fractions) of a width x height field
// whose colour is nearest to `colour` (0xRRGGBB); (0.5, 0.5) for an empty
// field. Nothing when an output is null.
void MP_StyleColorFieldPos(int width, int height, int colour, int light, float *x, float *y);
