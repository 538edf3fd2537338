// Tables of the colour module: the hue, saturation and value of every colour
// quantised to 7 bits per channel, built once at engine start.
#pragma once

#include <cstdint>

// 128 x 128 x 128 cells of (hue, saturation, value) * 65535, truncated, for
// the colour (r, g, b) / 127 at cell (r * 128 + g) * 128 + b. A pixel with
// 16-bit channels reads cell (R >> 9) * 16384 + (G >> 9) * 128 + (B >> 9).
constexpr int MP_CM_TABLE_CELLS = 128 * 128 * 128;
extern uint16_t MP_CMHSVTable[MP_CM_TABLE_CELLS * 3];

void MP_CM_CreateHSVTable();
