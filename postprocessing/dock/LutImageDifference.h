// A LUT look learnt from an image pair: the colour every cell of a 64^3 grid
// of series colours turned into in the result, measured on the full image and
// on 26 darkened copies of it (so the dark cells, rare in a normal picture,
// are learnt too), with empty cells filled from their neighbours.
#pragma once

#include <cstdint>
#include <functional>

constexpr int kDifferenceLutSize = 64;

// The row step of the darkened passes for an image of `pixelCount` pixels:
// 1 up to 10,000,000 pixels, then 2, 3, 4, 6, 7, 8, 9 up to 40, 90, 160, 250,
// 360, 490, 640 million, else 10.
int DifferenceLutRowStep(int64_t pixelCount);

// Fills `table` (64^3 RGB float triplets, red fastest, 0..1) with the mapping
// from the series image to the result image, both RGB16 of width x height
// pixels, rows packed. `progress` (may be empty) hears 0.05, 0.1, one value
// per darkened pass up to about 0.9, and 0.98. False, leaving the table
// untouched, when an image or the work memory is missing.
bool ImageDifferenceLut(const uint16_t *series, const uint16_t *result, int width, int height, float *table,
                        const std::function<void(float)> &progress);
