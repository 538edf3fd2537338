// Exposure matching: a power curve on the pixel values that brings an
// exposure's mean brightness to a target. Both functions run on the calling
// thread with buffers of their own: the exposure series matches several
// exposures at once, one per alignment thread.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Maps R, G and B of every pixel through the curve of a = p[0][0] and
// b = p[1][0]: exponent E = (1.5 - b)^1.3 / (1.5 - a)^1.3, entry i =
// trunc((i / 65535)^E x 65535). a = b gives every value or the one below it.
// An exponent that is not a number (a or b above 1.5) maps every value to
// itself. Source and destination may be one image; the two ints are not used.
// Returns MP_SUCCESS, MP_OUTOFMEMORY (no table, destination untouched) or
// MP_ZEROPOINTER.
int MP_ApplyExposureGamma(int width, int height, const uint16_t *source, uint16_t *destination, int unused1,
                          int unused2, const MP_Params *params);

// Searches the curve b (a = 0.5) whose result on a quarter-size copy of the
// preview (at least 2 x 2) has a mean luminance nearest the target: a
// bisection of at most ten candidates from b = 1 (brightening) or 0
// (darkening) that stops once a candidate lies within 0.0001 of the target.
// The best curve found, unless it is the identity, is then applied in place
// to the full-size image and the preview. `current` is the preview's
// measured mean luminance. Returns MP_SUCCESS, MP_OUTOFMEMORY when a work
// image or the curve table cannot be had (both images unchanged) or
// MP_ZEROPOINTER without the images. `unused` is not read.
int MP_MatchExposureGamma(int fullWidth, int fullHeight, int previewWidth, int previewHeight, float current,
                          float target, uint16_t *fullImage, void *unused, uint16_t *previewImage);
