// Gradient masks made from the built-in gradient pictures.
#pragma once

#include <cstdint>

// Combines gradient picture `gradient` (1..56), stretched to width x height
// and softened with a box blur of radius max(width, height) / 20 + 1, into
// `mask` by its green channel: `combine` 0 replaces, 1 keeps the maximum, 2
// keeps the minimum, anything else leaves the mask as it is. Nothing happens
// for a null mask, an empty size, a gradient outside 1..56 or when a work
// buffer cannot be had.
void CreateGradientMask(int gradient, uint16_t *mask, int width, int height, int combine);
