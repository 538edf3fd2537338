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
constexpr int MP_LOCALCONTRAST_CURVE_ROW = 2;
constexpr int MP_LOCALCONTRAST_LAYER_ROW = 3;
constexpr int MP_LOCALCONTRAST_GEOMETRY_ROW = 4;
constexpr int MP_GRADIENTHD_CURVE_ROW = 4;
constexpr int MP_GRADIENTHD_GEOMETRY_ROW = 6;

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

// Local contrast: each pixel's luminance pushed away from (or, with a
// strength below 0.25, toward) an edge-preserving mean of its neighbourhood,
// measured on a lightly de-noised copy (min-max denoise) and limited by a
// texture mask, so flat areas and colour ratios stay. Rows: 0 radius (k =
// trunc(p * 500 * preview scale * unit multiplier); the record's lx must hold
// the window's row half-widths for it), 1 strength (0 ... 0.25 ... 1 gives
// -1.25 ... 0 ... 7.5), 2 mask curve, 3 layer method and opacity, 4 geometry
// sets. Source and destination may be one buffer. Leaves the progress offset
// and scale set for its row passes (the second half of its range).
// MP_OUTOFMEMORY, the destination untouched, when a buffer cannot be had or
// the de-noising fails.
int MP_calcPixelLocalContrast(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Gradient HD sharpen: where the luminance has a strong local gradient
// (contours) the source moves toward a local contrast run at its strongest
// increase, by "Stärke" times a map v^power of the gradient v, power = 4
// (0.75 (1 - p[1][0]))^2 + 0.001. Gradient soften: the same toward the
// strongest contrast reduction where there is no gradient, by (1 - v)^power,
// power = 4 (0.75 p[1][0])^2 + 0.001. Rows: 0 gradient radius (R = max(1,
// trunc(p * 50 * preview scale * unit multiplier)), at most 500; the record's
// lx must hold the row half-widths for it), 1 "Konturen", 2 "Stärke", 3 not
// read, 4 mask curve of the local contrast, 5 layer method and opacity, 6
// geometry sets. `params` is used for the local contrast and restored (row
// 6 then prepared in place). MP_OUTOFMEMORY, the destination untouched, when
// a buffer cannot be had or the local contrast fails.
int MP_calcPixelGradientHDSharpen(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelGradientSoften(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
