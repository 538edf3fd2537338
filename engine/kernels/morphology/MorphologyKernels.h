// Drivers of the morphology and dithering kernels: luminance-steered erosion
// and dilation, the Doppler ghost outline, artifact removal and
// Floyd-Steinberg dithering. Each takes the whole image: RGB16 source and
// destination (which may be one buffer), their bytes per pixel (both 6; the
// drivers work in RGB16 whatever is passed) and the operator's parameter
// record, whose geometry row it prepares in place. Returns MP_SUCCESS, or
// MP_OUTOFMEMORY with the destination untouched when a work buffer cannot be
// had.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows the kernel registry names.
constexpr int MP_MORPH_SPLINE_ROW = 2;
constexpr int MP_MORPH_GEOMETRY_ROW = 4;
constexpr int MP_DOPPLER_SPLINE_ROW = 2;
constexpr int MP_DOPPLER_GEOMETRY_ROW = 4;
constexpr int MP_REMOVE_ARTIFACTS_GEOMETRY_ROW = 4;
constexpr int MP_DITHER_FS_GEOMETRY_ROW = 2;

// Erosion: every pixel moves towards the weighted mean of those pixels of its
// 3 x 3 neighbourhood that are darker than itself (dilation: brighter), once
// per pass; r = 10 * p[0][0] gives trunc(r) full passes and one pass of the
// fractional rest. Rows: 0 radius, 1 sharpness of the neighbour weights, 2
// mask curve over luminance, 3 layer method and opacity, 4 geometry sets.
int MP_calcPixelErode(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelDilate(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params);

// Pass strengths of erosion and dilation for the radius slider p: r = 10 p,
// N = trunc(r) + 1 passes, pass k with strength clamp(r - k, 0, 1). Returns N
// (1..11) and writes the N strengths into `strengths`.
int MP_calcMorphPassStrengths(float slider, float *strengths);

// Doppler: each pixel becomes the mean of its (2R + 1)^2 window, every
// neighbour weighted by how far its luminance lies from the pixel's own, so
// edges repeat into their surroundings. Rows: 0 quality (R = trunc(9 p + 1.01),
// 1..10), 1 sharpness of the spatial weights, 2 mask curve, 3 layer method and
// opacity, 4 geometry sets.
int MP_calcPixelDoppler(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);
// The Doppler window radius for the quality slider p.
int MP_calcDopplerRadius(float slider);

// Artifact removal: flat areas are replaced by a weighted mean of box means at
// several scales, then re-quantised with error diffusion scaled by the
// flatness. Works on the image in the destination: a separate source is
// copied into it first. Rows: 0 correction (scale-weight exponent), 1 spread
// (scales up to radius 2^n), 2 dither (quantisation levels), 3 layer method
// and opacity, 4 geometry sets.
int MP_calcPixelRemoveArtifacts(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// The scales artifact removal averages over for spread slider p and image
// width: radius b_j = 2^j - 1 while b_j <= 2^n (n = trunc(8 p + 1)) and b_j <
// width, its sample step and samples per axis. Returns the scale count.
struct SArtifactScale
{
    int radius = 0;
    int step = 1;
    int samples = 1;
};
constexpr int MP_ARTIFACT_MAX_SCALES = 10;
int MP_calcArtifactScales(float spread, int width, SArtifactScale *scales);
// Quantisation levels of artifact removal's dither slider:
// (1 - p^0.001) * 65521 + 14 (65535 at 0, 14 at 1).
float MP_calcArtifactLevels(float dither);

// Floyd-Steinberg dither: each channel reduced to Q = (1 - p^0.001) * 65503 +
// 32 levels, the error spread to the right and lower neighbours, weighted by
// their brightness. Sequential on the calling thread. Works on the image in
// the destination: a separate source is copied into it first. Rows: 0
// intensity, 1 layer method and opacity, 2 geometry sets.
int MP_calcPixelDitherFS(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);
float MP_calcDitherFSLevels(float intensity);
