// Drivers of the soft local-contrast kernels. Each compares every pixel with
// a heavily blurred 15-bit plane of its surroundings, turns that into a gain
// and applies it weighted by a "Maskierung" curve (the astro detail by its
// strength). Each takes the whole image: RGB16 source and destination (which
// may be one buffer: the pipeline passes one), their bytes per pixel (6) and
// the operator's parameter record, whose geometry row it prepares in place.
// Returns MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched when a
// work buffer cannot be had.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows that the kernel registry names.
constexpr int MP_SOFTCONTRAST_SPLINE_ROW = 2;
constexpr int MP_SOFTCONTRAST_GEOMETRY_ROW = 4;
constexpr int MP_SOFTASTRODETAIL_GEOMETRY_ROW = 3;
constexpr int MP_SOFTRGBCONTRAST_SPLINE_ROW = 2;
constexpr int MP_SOFTRGBCONTRAST_GEOMETRY_ROW = 4;
constexpr int MP_SOFTBORDERLIGHT_SPLINE_ROW = 6;
constexpr int MP_SOFTBORDERLIGHT_GEOMETRY_ROW = 8;

// Overlay contrast against the blurred luminance, plane radius 0.25 p[0][0]
// of half the longer side, strength S = 8 p[1][0] - 4 (0 at the middle).
// Rows: 0 smoothing, 1 strength, 2 curve, 3 layer method and opacity, 4
// geometry sets. Reads the source.
int MP_calcPixelSoftContrast(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The same overlay against an inverted plane, S = 3 p[0][0] - 6, mixed by
// w = p[0][0]^0.75 as (1 - w) c + w c min(g c, 1). Rows: 0 strength, 1
// smoothing, 2 layer method and opacity, 3 geometry sets.
int MP_calcPixelSoftAstroDetail(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Detail gain g = 1 - S + S sqrt(L / (A + 0.001)), S = 2 p[1][0] - 1, radius
// factor 0.25 p[0][0] + 0.01. Rows as soft contrast.
int MP_calcPixelSoftDetail(int width, int height, uint16_t *source, uint16_t *destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Overlay gain on (R + 2G + B) / 4 against a plane that holds only the sign
// of each pixel's difference to its 7 x 7 neighbours, S = 6 p[1][0] - 3,
// radius factor 0.05 p[0][0] + 0.05. Rows as soft contrast.
int MP_calcPixelSoftContour(int width, int height, uint16_t *source, uint16_t *destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Every channel against its own blurred plane (a glow), S = 2 p[1][0], radius
// factor 0.025 p[0][0] + 0.005; the curve reads the channel mean. Rows as soft
// contrast.
int MP_calcPixelSoftRGBContrast(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Light toward the four borders: a mid-grey plane with one value per border
// on its outermost rows and columns, blurred far into the image and applied
// with the overlay gain, S = 8 p[1][0] - 4. Rows: 0 smoothing, 1 strength,
// 2..5 left, right, top, bottom, 6 curve, 7 layer method and opacity, 8
// geometry sets.
int MP_calcPixelSoftBorderlight(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
