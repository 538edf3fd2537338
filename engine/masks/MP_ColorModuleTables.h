// Tables of the colour module: the hue, saturation and value of every colour
// quantised to 7 bits per channel, built once at engine start, and the
// selection weight of every quantised colour for the current selection.
#pragma once

#include <cstdint>

// 128 x 128 x 128 cells of (hue, saturation, value) * 65535, truncated, for
// the colour (r, g, b) / 127 at cell (r * 128 + g) * 128 + b. A pixel with
// 16-bit channels reads cell (R >> 9) * 16384 + (G >> 9) * 128 + (B >> 9).
constexpr int MP_CM_TABLE_CELLS = 128 * 128 * 128;
extern uint16_t MP_CMHSVTable[MP_CM_TABLE_CELLS * 3];

void MP_CM_CreateHSVTable();
// The same table built on a thread of its own, so that the engine's start
// does not wait for it (nothing reads it before the first colour
// selection); MP_CM_AwaitHSVTable returns once it is complete. While one
// build runs, a second start does nothing.
void MP_CM_StartHSVTable();
void MP_CM_AwaitHSVTable();

// Selection weight 0..65535 of every quantised colour, in the cells of the
// HSV table; holds the last selection built by MP_CM_CreateRGBTable.
extern uint16_t MP_CMRGBTable[MP_CM_TABLE_CELLS];

// The cell of a 16-bit pixel in either table.
inline int MP_CM_TableCell(uint16_t red, uint16_t green, uint16_t blue)
{
    return (red >> 9) * 16384 + (green >> 9) * 128 + (blue >> 9);
}

// The builders below write process-wide tables and run under an engine
// operation that asked the door first (the selection masks and the layers'
// entry do): called on their own inside a progress report, their bands
// would be refused without a word.
//
// Value fall-off of the threshold t into MP_SharedLut (entries 0..65535, one
// per 16-bit value): 1 at and above t, fading as 1 - c^4 with
// c = (t - v) / max(0.001, t) to 0 at black.
void MP_CM_CreateValueLut(float threshold);

// Selection weights of the hue window h0..h1 (h0 > h1 wraps through red),
// the saturation window s0..s1, the softness k and the invert flag, times
// the value fall-off, which MP_CM_CreateValueLut must have built for the
// same threshold just before.
void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float threshold, float softness,
                          int invert);
