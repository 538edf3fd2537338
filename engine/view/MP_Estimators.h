// Image estimators of the automatic optimizer: each reads an RGB16 image
// (rows packed, never written) and returns one number. With the engine debug
// level on and outside the real-time preview each prints its time and result.
// A null image, an empty size, or an image too small for the estimator's
// divisor gives 0. Each is an engine operation: started inside a progress
// report of the operation running on this thread it is refused, touches
// nothing and answers no estimate, so that the caller keeps what it had
// rather than taking the refusal for a flat or black image.
#pragma once

#include <cstdint>
#include <optional>

// Noise level after Immerkaer's fast noise-variance estimate on every
// step-th row and column (step < 1 counts as 1): 10 x the estimate; 0 on a
// flat image.
std::optional<float> MP_EstimateDeNoise(int width, int height, const uint16_t *image, int step);

// Mean relative colour deviation on every third pixel of every third row:
// 0 for grey or black, about 1.33 at most.
std::optional<float> MP_EstimateColor(int width, int height, const uint16_t *image);

// Mean brightness on every second pixel of every second row, about 0..1.
std::optional<float> MP_EstimateGamma(int width, int height, const uint16_t *image);

// Mean 8-neighbour Laplacian magnitude on every step-th row and column.
std::optional<float> MP_EstimateSharpen(int width, int height, int step, const uint16_t *image);

// Difference of every sample to its N x N neighbourhood x 10000 / N^2. The
// square root is taken per band, so values compare only between images
// measured at the same thread count.
std::optional<float> MP_EstimateSharpenImageCompare(int width, int height, int step, const uint16_t *image, int N);

// Second-difference magnitude of a copy reduced to at most `megapixels`
// (taken from the engine scratch buffer; 0.01 when it cannot be had).
std::optional<float> MP_EstimateContrast(int width, int height, const uint16_t *image, float megapixels);
