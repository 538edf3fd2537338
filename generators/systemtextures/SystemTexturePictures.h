// Draws the pictures of the system texture list (SystemTextureList.h).
#pragma once

#include "generators/systemtextures/SystemTextureList.h"

#include <cstdint>
#include <vector>

// The picture of `row`: width x height x 3 interleaved 16-bit values, rows
// top-down. Rows that the slot keeps as 8-bit hold multiples of 257 (the
// 8-bit value in both bytes), so a 24-bit file carries them exactly. The
// rows are shared between `threads` threads; the pixels do not depend on it.
std::vector<uint16_t> MakeSystemTexture(const SSystemTextureRow &row, int threads);

// FNV-1a over the channel values in order: 16-bit values for 48-bit rows,
// their high bytes for 8-bit rows (what the file holds).
uint64_t SystemTextureChecksum(const SSystemTextureRow &row, const std::vector<uint16_t> &pixels);
