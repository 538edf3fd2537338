// Drivers of the whole-image analysis kernels: each measures the image, then
// runs tonal operators of the colour family with settings it derives, and
// blends the result with the source by its own layer and geometry rows once at
// the end. Each takes the whole image: RGB16 source and destination (which
// may be one buffer), their bytes per pixel (both 6; the drivers work in RGB16
// whatever is passed) and the operator's parameter record. Returns
// MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched when a work
// buffer cannot be had.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows of the geometry sets, which the kernel registry names.
constexpr int MP_WEIGHEDBW_GEOMETRY_ROW = 2;
constexpr int MP_HISTOGRAM_EQUALIZE_GEOMETRY_ROW = 2;
constexpr int MP_DYNAMIC_LUMINANCE_GEOMETRY_ROW = 3;

// Black and white point from the histogram of all channel values, the image
// stretched between them. Row 0 spread s: a share m = s^2 / 4 + 0.00005 of
// the values is clipped to black and m / 4 to white. Row 1 layer method and
// opacity, 2 geometry sets. Leaves the measured points in the caller's
// lummin and lummax (also when the mix image of a blend cannot be had).
int MP_calcPixelWeighedBW(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
// The same measurement, half the stretch: (stretched + v) >> 1.
int MP_calcPixelHalfWeighedBW(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Partial histogram equalisation: a luminance curve whose points at 0.2, 0.4,
// 0.6 and 0.8 move towards the image's cumulative luminance distribution,
// the middle ones 70 %, the outer ones 35 % of the way at strength 1 (row 0).
// Writes the six curve points into row 0 of the caller's record and the
// layer row 1 as the curve operator reads it, then runs
// MP_calcPixelGradationLagrange with that record (row 1 layer method and
// opacity, row 2 geometry sets): a caller that runs it again refills row 0.
int MP_calcPixelHistogramEqualize(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// A luminance curve from two sliders, row 0 intensity I (0.5 neutral: below
// darkens the mid-tones, above brightens them) and row 1 compression K (the
// middle of the curve flattened by |I - 0.5| * 2 * K), applied with
// MP_calcPixelGradationLagrange and stretched to its own black and white
// points by MP_calcPixelWeighedBW at spread 0. Row 2 layer method and
// opacity, 3 geometry sets of the final blend. The caller's record keeps its
// values (its row 3 is prepared in place). The double variant applies the
// curve twice before the stretch.
int MP_calcPixelDynamicLuminance(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelDoubleDynamicLuminance(int width, int height, uint16_t *source, uint16_t *destination,
                                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// The four inner curve heights of the dynamic luminance at x = 0.2, 0.4, 0.6
// and 0.8 for intensity I and compression K (not clamped; the curve runs from
// (0, 0) to (1, 1)).
struct SDynamicLuminanceCurve
{
    float y[4];
};
SDynamicLuminanceCurve MP_calcDynamicLuminanceCurve(float intensity, float compression);
