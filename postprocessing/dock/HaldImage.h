// Hald images: a 3D LUT stored as a square RGB picture of its grid points.
// With N grid points per channel and r = sqrt(N), the picture is N*r pixels
// wide and high, and pixel number y*side + x is grid point r + N*g + N*N*b,
// the table order of the LUT look.
#pragma once

#include <cstdint>

struct SHaldLayout
{
    int points = 0; // N
    int root = 0;   // r
    int side = 0;   // t = N * r

    static SHaldLayout forPoints(int points);
    // The grid point of pixel (x, y), rows from the top.
    void gridPoint(int x, int y, int &ri, int &gi, int &bi) const;
    // The pixel number of a grid point.
    long long pixelNumber(int ri, int gi, int bi) const;
};

// Fills side x side x 3 samples with the identity: every pixel holds the
// level of its own grid point on a 16-bit scale.
void FillIdentityHald(const SHaldLayout &layout, uint16_t *rgb);

// The grid points a square picture of `width` x `height` holds as a Hald
// image (25, 64 or 256), 0 when it is none.
int HaldPointsOfImage(int width, int height);

// The LUT size a Hald image of `points` grid points becomes: 25 and 64 are
// taken whole, 256 is sampled down to 64.
int HaldLutSize(int points);

// Fills `table` (HaldLutSize(points)^3 entries of three floats) from a Hald
// image of `points` grid points, 16-bit RGB, rows from the top. The 256-point
// picture is sampled without interpolation at level (int)(k / 63 * 255).
void HaldImageToLut(const uint16_t *rgb, int points, float *table);
