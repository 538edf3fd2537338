// Adaptive luminance weights: derives the engine's red, green and blue
// luminance weights from an RGB16 image, each channel weighted by its share of
// the image's mid-tone brightness, with the differences between the shares
// then sharpened.
#pragma once

#include <cstdint>
#include <optional>

// Sets the engine luminance weights from every fourth pixel of every fourth
// row of `image` (rows packed). `parallel` != 0 runs the integer band path,
// 0 the single-thread float path. Returns the sum of the new weights before
// their final normalisation (0.95 < sum <= 1), or 0.33333334 when the image
// gave no usable weights (null, black and white only, one channel dominant)
// and all three were set to 1/3. An engine operation on either path: started
// inside a progress report of the operation running on this thread it is
// refused, answers nothing and leaves the weights as they were.
std::optional<float> MP_CalcAdaptiveLuminanceWeights(const uint16_t *image, int width, int height, int parallel);

// Bands the parallel path uses for a width x height image at the current
// engine thread count: fewer for small images so bands stay large.
int MP_AdaptiveLuminanceBandCount(int width, int height);
