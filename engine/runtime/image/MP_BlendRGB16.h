// Opacity blend of two RGB16 images, banded.
#pragma once

#include <cstdint>

// second = first + (second - first) * opacity, per channel value, with the
// opacity in 13-bit fixed point (w = (int)(opacity * 8192)) and an arithmetic
// shift (so a 0.5 blend rounds toward minus infinity), limited to 0..65535.
// Opacity 1 keeps `second`, opacity 0 makes it a copy of `first`. Opacities
// beyond +-4 act as +-4 (the product must fit 32 bits). False, with `second`
// untouched, when the engine refused the call (started inside a progress
// report of the operation running on this thread) or a buffer is null.
bool MP_MT_BlendRGB16(const uint16_t *first, uint16_t *second, int width, int height, float opacity);
