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
constexpr int MP_MASKLOCALCONTRAST_CURVE_ROW = 7;
constexpr int MP_MASKLOCALCONTRAST_LAYER_ROW = 8;
constexpr int MP_MASKLOCALCONTRAST_GEOMETRY_ROW = 9;
constexpr int MP_LOCALCONTOUR_CURVE_ROW = 2;
constexpr int MP_LOCALCONTOUR_LAYER_ROW = 3;
constexpr int MP_LOCALCONTOUR_GEOMETRY_ROW = 4;
constexpr int MP_COLORCONTRAST_CURVE_ROW = 2;
constexpr int MP_COLORCONTRAST_LAYER_ROW = 3;
constexpr int MP_COLORCONTRAST_GEOMETRY_ROW = 4;
constexpr int MP_BALANCECHROMA_CURVE_ROW = 2;
constexpr int MP_BALANCECHROMA_LAYER_ROW = 3;
constexpr int MP_BALANCECHROMA_GEOMETRY_ROW = 4;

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
// Strength S of the local contrast from its slider p (0..1): 5 (p - 0.25)
// below the zero point 0.25, 7.5 ((p - 0.25) / 0.75)^0.75 above it.
float MP_LocalContrastStrength(float slider);
// The same operator for callers that run it again and again on their own
// buffers (the iterative tone mapping): the texture mask goes into
// `maskPlane` (Grey16), the de-noised copy into `denoised` and, while the
// per-pixel luminance option is on, the weights into `weights` (RGB16, may be
// null), all width x height; only the luminance plane is taken per call. It
// reports no progress and neither reads nor writes the progress mapping.
// MP_OUTOFMEMORY before any work when the mask plane or the de-noise buffer
// is missing, and, the destination untouched, when the plane cannot be had.
int MP_calcPixelLocalContrastIter(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                                  uint16_t *maskPlane, uint16_t *weights, uint16_t *denoised);

// Masked local contrast: local contrast whose texture mask the user shapes.
// Rows: 0 radius, 1 strength (as local contrast), 2 "Details" (the detail
// measure's strength), 3 mask blur (p * 50 px of the full image), 4 luminance
// term l = sign(p - 0.5) (2 |p - 0.5|)^2 added to the mask, 5 inversion (from
// 0.6), 6 mask display (trunc(p * 16384); from 3 on the mask, weighted by the
// curve, is painted over the result), 7 mask curve, 8 layer method and
// opacity, 9 geometry sets. The de-noised copy is a buffer of its own and the
// engine scratch buffer is released after the de-noising. Source and
// destination may be one buffer. Leaves the progress offset and scale set for
// its row passes. MP_OUTOFMEMORY, the destination untouched and no display,
// when a buffer cannot be had or the de-noising fails.
int MP_calcPixelMaskLocalContrast(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The luminance term l of the masked local contrast's slider (0..1): -1 ...
// 0 ... 1.
float MP_MaskLocalContrastLuminanceTerm(float slider);

// Local contour: the channels gain g o^2, g = 20 S |c' - M'| from the
// distance of the pixel's luminance c' to its bilateral mean M' (on the
// source's own luminance plane, in the scratch buffer), S = 3 (p[1][0] -
// 0.5); mixed with the source by the curve. Rows: 0 radius (the record's lx
// must hold the window's row half-widths), 1 strength, 2 curve, 3 layer
// method and opacity, 4 geometry sets. Writes the destination directly;
// source and destination may be one buffer. MP_OUTOFMEMORY, nothing written,
// when the scratch buffer cannot be had.
int MP_calcPixelLocalContour(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Colour contrast: every channel pushed away from its bilateral mean (the
// samples weighted by distance and luminance likeness) by S x^(1 + 4x), S =
// 8 (p[1][0] - 0.25), around a mix of the mean and the luminance; mixed with
// the source by the curve. Rows as local contour. Works into the scratch
// buffer and copies; source and destination may be one buffer.
// MP_OUTOFMEMORY, nothing written, when a buffer cannot be had.
int MP_calcPixelColorContrast(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Balance chroma: n iterations pull each pixel's dominant channels down by
// their squares at constant luminance (less in pixels darker than 1/15), then
// the power curve (log2(1 + x))^gamma re-shapes the channels at constant sum;
// mixed with the source by the curve at the source luminance. Rows: 0
// strength, 1 iterations (n = trunc(19 p + 0.1) + 1), 2 curve, 3 layer method
// and opacity, 4 geometry sets. Per pixel; always MP_SUCCESS unless the
// geometry sets cannot be prepared.
int MP_calcPixelBalanceChroma(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Its iteration count from the slider, and the curve's exponent gamma =
// (a 1.5 n / 20 + 0.125) 10 with a = 0.1 x the strength slider.
int MP_BalanceChromaIterations(float slider);
float MP_BalanceChromaPower(float strengthSlider, int iterations);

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
