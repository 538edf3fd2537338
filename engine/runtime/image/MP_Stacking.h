// Image stacking sums and the detail measure of an exposure, banded.
#pragma once

#include <cstddef>
#include <cstdint>

// Adds every 16-bit channel value to its unsigned 32-bit sum (3 per pixel),
// which holds 65537 white frames. Returns 0; MP_SUMOVERFLOW when a sum would
// pass 2^32 - 1, which it then keeps (the other sums are still added).
// Each of the three is an engine operation: refused (started inside a
// progress report of the operation running on this thread), it touches
// nothing and answers MP_NESTEDRUN, false or a negative detail.
int MP_MT_AddToStack(int width, int height, const uint16_t *image, uint32_t *sums);
// The average of `frames` added frames from their sums, `samples` values:
// 16-bit by integer division, float as sum / 65535 / frames. Both are zero
// for no frame.
bool MP_MT_AverageStack(const uint32_t *sums, size_t samples, int frames, uint16_t *rgb16, float *rgb32);

// Detail of an RGB16 exposure weighted by a 16-bit plane: the sum of
// U^(1/8) * weight over sampled pixels (every g-th row and column, g = 1..5
// by pixel count), each band's share divided by the eighth root of its
// largest U, over the number of samples. U is a sum of absolute differences
// of channel triples between a pixel's neighbours. 0 for a flat image or one
// too small to sample.
double MP_MT_CompareExposures(const uint16_t *image, const uint16_t *weights, int width, int height);
// The sampling step g for `pixels` pixels.
int MP_CompareExposuresStep(int64_t pixels);
