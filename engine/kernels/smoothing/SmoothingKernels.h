// Drivers of the smoothing and glow kernels. Each takes the whole image: RGB16
// source and destination (which may be one buffer), their bytes per pixel
// (both 6; the drivers work in RGB16 whatever is passed) and the operator's
// parameter record, whose geometry row it prepares in place. Returns
// MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched when a work
// buffer cannot be had.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows of the geometry sets, which the kernel registry names.
constexpr int MP_GAUSS_SMOOTH_GEOMETRY_ROW = 2;
constexpr int MP_REDUCE_VIGNETTE_GEOMETRY_ROW = 3;
constexpr int MP_NEON_LIGHT_GEOMETRY_ROW = 5;

// Four box-blur passes of total size b = trunc(min(width, height) * p^1.3 *
// 0.48) (an approximation of a Gaussian). Rows: 0 radius fraction p, 1 layer
// method and opacity, 2 geometry sets.
int MP_calcPixelGaussSmooth(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);
// The same blur, but only the colour moves: each pixel keeps its lightness and
// takes the blurred hue and the geometric mean of its own and the blurred
// saturation. Rows as MP_calcPixelGaussSmooth.
int MP_calcPixelGaussSaturationSmooth(int width, int height, uint16_t *source, uint16_t *destination,
                                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Brightens the shaded edges and corners a lens leaves: 4..12 iterations move
// each pixel's value towards the blurred value, more the farther it lies from
// the centre, keeping the hue; very dark pixels lose saturation. Rows: 0
// strength, 1 iterations, 2 layer method and opacity, 3 geometry sets (the
// final blend only). Reports progress also when it fails.
int MP_calcPixelReduceVignette(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Parts whose colour direction resembles a chosen colour glow like neon tubes
// over a darkened image. Rows: 0 intensity, 1 softness (halo size), 2
// darkening, 3 colour (p[3][2..4]), 4 layer method and opacity, 5 geometry
// sets.
int MP_calcPixelNeonLight(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);

// The neon light's similarity of one RGB16 pixel to the unit colour direction
// `direction`, 15 bits: d = max_i |direction_i - c_i / |c|| for c = pixel /
// 65535 + 0.001, value trunc(min(1, (max(0, 1 - d - 0.4) / 0.6)^4) * 32767).
// 32767 for the colour's own direction at any brightness, 0 from d = 0.6 on.
uint16_t MP_calcNeonLightSimilarity(const float *direction, const uint16_t *pixel);
