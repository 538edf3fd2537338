// In-place mirroring of RGB16 images, banded over rows.
#pragma once

#include <cstdint>

// Mirrors every row: pixel x swaps with pixel width - 1 - x (an odd width
// keeps its middle column).
void MP_MT_FlipHorizontal(uint16_t *image, int width, int height);
// Mirrors the rows: row y swaps with row height - 1 - y (an odd height keeps
// its middle row).
void MP_MT_FlipVertical(uint16_t *image, int width, int height);
