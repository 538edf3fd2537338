// Pre-smoothing of the per-pixel luminance weights (smart colour-space
// adaptation): each pixel gets red, green and blue weights from its own
// chromaticity, which are then smoothed, optionally guarded by a structure
// mask so that weights are not smeared across edges. The option bits come
// from MP_UI_GetLuminancePerPixel.
#pragma once

#include <cstdint>

// The decoded option mask and the radii it gives for an image. Within each
// group of bits the highest set bit wins: 0x20/0x40/0x80 passes 2/3/4 (else 1);
// 0x100..0x800 weight exponent 1..4 (else the weights are not written);
// 0x1000..0x8000 blur factor 0.025..0.1 (else no smoothing); 0x10000..0x80000
// edge-guard factor 0.025..0.1 (else no guard). mask <= 0 selects nothing.
struct MP_PreSmoothingPlan
{
    int passes = 1;           // q
    int exponent = 0;         // e, 0 = weight image not written
    float blurFactor = 0.0f;  // s, 0 = no smoothing
    float guardFactor = 0.0f; // g, 0 = no edge guard
    int radius = 0;           // r = max(q, trunc(min(w, h) * strength * s))
    float guardRadius = 0.0f; // G = min(w, h) * g
};
MP_PreSmoothingPlan MP_planPreSmoothing(int mask, float strength, int width, int height);

// Writes the weight image (RGB16 layout, three weights per pixel summing to
// about 32767) for the RGB16 `source` and smooths it. `strength` scales the
// blur radius (a driver's radius slider; 1 for the weight display). The two
// byte counts are accepted and not read. Returns MP_SUCCESS, MP_ZEROPOINTER,
// or MP_OUTOFMEMORY when the work buffers could not be had: the weights are
// then written but left unsmoothed.
int MP_calcPreSmoothing(float strength, const uint16_t *source, uint16_t *weights, int width, int height,
                        int sourceBytesPerPixel, int weightsBytesPerPixel);

// Gives the four work buffers back to the work memory (they grow with the
// largest image seen). MP_UI_Exit runs it too.
void MP_releasePreSmoothing();

// Multi-pass box blur of an RGB16 image with an even window of 2a pixels
// (a = radius / passes, at most width - 1), x - a + 1 .. x + a, clamped at the
// edges. destination may equal source. Returns MP_SUCCESS (also when the
// radius per pass is 0: nothing is written), MP_ZEROPOINTER for a null
// buffer (nothing is written) or MP_OUTOFMEMORY with the destination
// untouched.
int MP_MT_PreSmoothBlurRGB16(int radius, int passes, int width, int height, const uint16_t *source,
                             uint16_t *destination, uint16_t *temporary);
