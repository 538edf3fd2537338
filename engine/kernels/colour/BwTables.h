// Black/white tables of the tonal-range kernels: each maps a 16-bit value to
// its stretch between a black point b and a white point w, 65536 entries.
// The block's settings hold the points (black, white per table, red first)
// and the table count; the driver hands the buffer to the frame as its lut.
#pragma once

#include "engine/kernels/colour/ColourFrame.h"

// Block settings of the black/white kernels.
constexpr int MP_BW_TABLES = 6;  // 1 or 3 tables
constexpr int MP_BW_FACTOR1 = 7; // non-zero: an empty range uses factor 1, not the identity
constexpr size_t MP_BW_TABLE_ENTRIES = 65536;

// One table's points into the block: b = black, w = white (floats 0..1).
void MP_BwSetPoints(ColourJobBlock &block, int table, float black, float white);

// Prepare step of the one-table kernels: the points are the record's lummin
// and lummax.
void MP_BwPointsFromRecord(ColourJobBlock &block, const MP_Params &params);

// Entry i = trunc(clamp((i / 65535 - b) * 1 / (w - b), 0, 1) * 65535), or i
// when w - b <= 0 (the stretch then leaves the image as it is). Fills entries
// y_begin .. y_end - 1 of every table.
void MP_BwTableJob(MP_Job job);

// Plain row worker: every channel value v becomes table[v] (per-channel
// tables when there are three).
void MP_BwTableRows(MP_Job job);
// Blended row worker of the kernels with a combo row: effect table[v] / 65535.
void MP_BwTableBlendRows(const MP_Job &job, int geometryRow);
