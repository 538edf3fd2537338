// The smallest crop of the source images. Alignment, de-ghosting and the
// merge's previews need some picture to work on, so a crop of the series
// keeps at least this many pixels in each direction.
#pragma once

inline constexpr int kMinimumSeriesCropSide = 500;

// Clamps the pixel rectangle (right and bottom exclusive) into a width x
// height image, then grows each side that is shorter than the minimum by
// one pixel on both ends per pass, an end stopping at the image border; a
// side stops growing once it spans the image, so an image smaller than the
// minimum keeps its full size. Returns -9 when a side was below the minimum
// after clamping, else 0.
int WidenCropRect(int &left, int &right, int &top, int &bottom, int width, int height);
