// RGB-to-XYZ matrices of the RAW development window's colour-space list, in
// its order, and the XYZ (D50) to sRGB matrix the pre-processing converts
// into. Row-major, nine floats each.
#pragma once

inline constexpr int kColourSpaceCount = 24;

// Entries 0..15 are adapted to D50 with the Bradford transform; entries
// 16..23 keep their own white point (D65, C for NTSC, E for CIE RGB).
extern const float ColourSpaceMatrices[kColourSpaceCount][9];
// XYZ (D50) to linear sRGB, Bradford-adapted to D65.
extern const float XYZToSRGBMatrix[9];
