// The colour-scheme textures: 30 RGB16 pictures of 50 x 50 pixels, numbered
// 1 to 30, drawn by code, which the texture store puts into slots 950 to 979
// for the colour scheme operator. That operator reads only a picture's value
// distribution per channel and the hues it holds, so each picture is a
// palette of three hues laid out as soft bands, from dark to bright.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kColourSchemeCount = 30;
inline constexpr int kColourSchemeSize = 50;
inline constexpr int kColourSchemeFirstSlot = 950;

// Picture `number` (1..30): width x height x 3 interleaved 16-bit values,
// rows top-down; empty for any other number.
std::vector<uint16_t> MakeColourSchemePicture(int number);
