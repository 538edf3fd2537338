// In-place mirroring of RGB16 images, banded over rows.
#pragma once

#include <cstdint>

// Mirrors every row: pixel x swaps with pixel width - 1 - x (an odd width
// keeps its middle column).
// Both are engine operations: false, with the image untouched, when the
// engine refused the call (started inside a progress report of the
// operation running on this thread) or there is no image.
bool MP_MT_FlipHorizontal(uint16_t *image, int width, int height);
// Mirrors the rows: row y swaps with row height - 1 - y (an odd height keeps
// its middle row).
bool MP_MT_FlipVertical(uint16_t *image, int width, int height);
