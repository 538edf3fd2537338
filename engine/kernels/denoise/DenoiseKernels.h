// Drivers of the denoise and sharpen kernels. Each takes the whole image:
// RGB16 source and destination (which may be one buffer), their bytes per
// pixel (both 6; the drivers work in RGB16 whatever is passed) and the
// operator's parameter record, whose geometry row it prepares in place.
// Returns MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched when a
// work buffer cannot be had.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows the kernel registry names: the mask curve and the geometry
// rows.
constexpr int MP_DENOISE_AVERAGE_CURVE_ROW = 1;
constexpr int MP_DENOISE_AVERAGE_GEOMETRY_ROW = 3;
constexpr int MP_SUB_DENOISE_AVERAGE_GEOMETRY_ROW = 2;
constexpr int MP_DENOISE_MEDIAN_CURVE_ROW = 1;
constexpr int MP_DENOISE_MEDIAN_GEOMETRY_ROW = 3;
constexpr int MP_DENOISE_MINMAX_CURVE_ROW = 1;
constexpr int MP_DENOISE_MINMAX_GEOMETRY_ROW = 3;
constexpr int MP_SHARPEN_CURVE_ROW = 1;
constexpr int MP_SHARPEN_GEOMETRY_ROW = 3;
constexpr int MP_SUB_SHARPEN_GEOMETRY_ROW = 2;
constexpr int MP_DENOISE_GAPFILL_CURVE_ROW = 3;
constexpr int MP_DENOISE_GAPFILL_GEOMETRY_ROW = 5;
constexpr int MP_DENOISE_ITERATIVE_CURVE_ROW = 3;
constexpr int MP_DENOISE_ITERATIVE_GEOMETRY_ROW = 5;
constexpr int MP_DENOISE_LUMHD_CURVE_ROW = 2; // also UHD and U2HD
constexpr int MP_DENOISE_LUMHD_GEOMETRY_ROW = 4;
constexpr int MP_DENOISE_LUMITERHD_CURVE_ROW = 3;
constexpr int MP_DENOISE_LUMITERHD_GEOMETRY_ROW = 5;
constexpr int MP_HDLUMSHARPEN_CURVE_ROW = 2; // also UHD and U2HD
constexpr int MP_HDLUMSHARPEN_GEOMETRY_ROW = 4;
// The masked HD luminance denoise and sharpen.
constexpr int MP_MASKED_HDLUM_CURVE_ROW = 7;
constexpr int MP_MASKED_HDLUM_GEOMETRY_ROW = 9;
constexpr int MP_DENOISE_HD_CURVE_ROW = 2; // the chroma denoise (HD, UHD, U2HD) and the HD sharpen
constexpr int MP_DENOISE_HD_LAYER_ROW = 3;
constexpr int MP_DENOISE_HD_GEOMETRY_ROW = 4;
// The window denoisers (colour clouds, banding, colour, flatten, recover,
// variance, colour and sky smoothing).
constexpr int MP_DENOISE_WINDOW_CURVE_ROW = 2;
constexpr int MP_DENOISE_WINDOW_GEOMETRY_ROW = 4;
// The kernel-estimate sharpeners (luminance and per channel).
constexpr int MP_KERNEL_SHARPEN_GEOMETRY_ROW = 8;
constexpr int MP_LOCAL_KERNEL_SHARPEN_GEOMETRY_ROW = 5;
constexpr int MP_GRADIENT_SHARPEN_GEOMETRY_ROW = 7;

// Edge-aware 3 x 3 average: pulls each pixel towards its neighbourhood mean,
// less where the neighbours differ from it in luminance. Rows: 0 strength
// (exponent of the difference weight), 1 mask curve, 2 layer method and
// opacity, 3 geometry sets.
int MP_calcPixelDeNoiseAverage(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// The pipeline's smoothing sub-step after tone mapping: pulls each pixel
// towards its neighbourhood mean by strength x weight, less the further its
// luminance lies from the local reference. Rows: 0 strength, 1 weight,
// 2 geometry sets.
int MP_calcPixelSubDeNoiseAverage(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// 3 x 3 median denoise: each channel moves towards the median of its channel
// over the 3 x 3 window by the share n. Rows: 0 share n (0..1), 1 mask curve,
// 2 layer method and opacity, 3 geometry sets. Panorama mode wraps the
// columns; rows are clamped in both modes.
int MP_calcPixelDeNoiseMedian(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// The min-max step's constants for a strength sigma = n^0.25 x 0.99: the
// share s = sigma^0.25 of the effect and the range scale e / 65535, e =
// (1 - sigma^4) x 10 + 1.
struct SDenoiseMinMaxStep
{
    float share = 0.0f;
    float rangeScale = 0.0f;
};
SDenoiseMinMaxStep MP_DenoiseMinMaxStep(float sigma);
// The factor of one pixel from its plane value, the sum, maximum and minimum
// of its nine window values and the table 0.111111 / (i + 0.001): 1 for a
// black centre or a flat window, else the move towards the window mean,
// fading out as the range reaches 65535 / e.
float MP_DenoiseMinMaxFactor(const SDenoiseMinMaxStep &step, int centre, int sum, int maximum, int minimum,
                             const float *reciprocals);

// Min-max denoise over the luminance plane. Rows: 0 strength n (0..1), 1 mask
// curve, 2 layer method and opacity, 3 geometry sets. Writes `destination`
// directly and never takes the engine scratch buffer, so that buffer may be
// passed as the destination.
int MP_calcPixelDeNoiseMinMax(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The same without progress reports, for callers that run it as a hidden
// step of their own work and keep the progress mapping to themselves.
int MP_calcPixelDeNoiseMinMaxQuiet(int width, int height, uint16_t *source, uint16_t *destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// The sharpen factor of a pixel with plane value `centre` in a window of
// plane values between `minimum` and `maximum`: 1 for a flat window, else the
// luminance stretched from the half-compressed window range onto 0..1 over
// its own luminance, faded by q = min(range x 20 / 65535, 1) and mixed in by
// the strength.
float MP_SharpenFactor(float strength, int centre, int maximum, int minimum);

// Sharpen over the luminance plane (held in the engine scratch buffer). Rows:
// 0 strength (0..1), 1 mask curve, 2 layer method and opacity, 3 geometry
// sets. Writes `destination` directly.
int MP_calcPixelSharpen(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);

// The pipeline's sharpening sub-step after tone mapping. Rows: 0 strength c,
// 1 weight w (p[1][0]) pulling the window range towards the pixel's own
// luminance, 2 geometry sets. Writes `destination` directly; a channel the
// factor would make negative is stored as 0.
int MP_calcPixelSubSharpen(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// Iterations of the gap fill for the slider p in 0..1: trunc(p * 9 + 0.1) + 1,
// held to 1..10 for any stored value.
int MP_DenoiseGapfillIterations(float slider);

// Gap-fill denoise: a selective 3 x 3 fill of isolated noise, repeated with a
// shrinking threshold. Rows: 0 threshold (luminance step 0..1), 1 iterations,
// 2 smoothing (share of the window mean against the median), 3 mask curve,
// 4 layer method and opacity, 5 geometry sets. Panorama mode wraps the
// columns. Takes the engine scratch buffer and a second buffer of its size.
int MP_calcPixelDeNoiseGapfill(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Non-local-means luminance denoise (HD family): each pixel becomes the mean
// of the colours in a diamond search window, weighted by how closely the
// luminance patch around each candidate matches the pixel's own, mixed in by
// the mask curve over the pixel's luminance. Rows: 0 strength (the width of
// the weight Gaussian), 1 quality (patch and search radius), then mask curve,
// layer method and opacity, geometry sets. The iterating variant has its
// iteration count in row 2 (the pipeline repeats the runs) and the rest one
// row later. HD: patch radius 1 or 2, search radius 1..10; UHD: 2, 11..20;
// U2HD: 2, 1..50.
int MP_calcPixelDeNoiseLumHD(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelDeNoiseLumIterHD(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelDeNoiseLumUHD(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelDeNoiseLumU2HD(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Non-local-means luminance sharpen: the same estimate, and the pixel pushed
// away from it, c + 1.2 m (c - estimate) with m the mask curve. Rows: 0
// strength, 1 quality, 2 mask curve, 3 layer method and opacity, 4 geometry
// sets. Windows as for the denoise of the same name.
int MP_calcPixelHDLumSharpen(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelUHDLumSharpen(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelU2HDLumSharpen(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The HD luminance denoise and sharpen through a mask computed from the
// image's own luminance: the filter result and the source are mixed per pixel
// in 16-bit fixed point, so where the mask is 0 the source stays bit for bit.
// Rows: 0 strength, 1 quality, 2 mask strength, 3 mask smoothing, 4 luminance
// addition, 5 invert, 6 mask display, 7 mask curve, 8 layer method and
// opacity, 9 geometry sets. The detail-mask kernels mix with a gain of 1 +
// 0.75 strength; the artefacts kernel's mask follows the 8 x 8 block grid.
int MP_calcPixelMaskDeNoiseLumHD(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, uint16_t *source, uint16_t *destination,
                                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskHDLumSharpen(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Non-local-means per-channel denoise (HD chroma family): as the luminance
// filters, but each channel weighs the candidates by its own patch distance
// and the filter is three times wider. Rows: 0 strength, 1 quality, 2 mask
// curve, 3 layer method and opacity, 4 geometry sets. Windows as for the
// luminance denoise of the same name; the sharpen uses the HD window and
// writes m (2c - estimate) + (1 - m) c, clamped.
int MP_calcPixelDeNoiseHD(int width, int height, uint16_t *source, uint16_t *destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelDeNoiseUHD(int width, int height, uint16_t *source, uint16_t *destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelDeNoiseU2HD(int width, int height, uint16_t *source, uint16_t *destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDSharpen(int width, int height, uint16_t *source, uint16_t *destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The window denoisers. Each walks a stepped window of radius k over the
// luminance plane (sampled every s-th row and column). Rows: 0 radius (0..1),
// 1 strength (0..1), 2 mask curve, 3 layer method and opacity, 4 geometry sets.
// Panorama mode wraps the window's columns; a top-row window then starts at
// row 0. A window without any sample keeps the pixel.

// Colour clouds: the edge-aware mean colour of a large window (Gaussian and
// luminance-difference weights) replaces the pixel where the window holds
// little detail, scaled back to the pixel's own luminance, so only hue and
// saturation are smoothed. k0 = trunc(r * 500 * scale).
int MP_calcPixelColorClouds(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);
// Banding: the same edge-aware mean, brightness included, smoothing steps in
// flat gradients.
int MP_calcPixelDeNoiseBanding(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Colour denoise: the bilateral mean colour of a small window (k = 16 at the
// default radius), scaled to the pixel's luminance and mixed in by the
// strength. Runs in column tiles.
int MP_calcPixelDeNoiseColor(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                             int destinationBytesPerPixel, MP_Params *params);
// Flatten: in flat areas each pixel's luminance is pulled to the window's
// plain mean luminance by one factor on all three channels. Writes the
// destination directly.
int MP_calcPixelDeNoiseFlatten(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Recover: `source` is the reference image (as it entered the operator
// stack), `destination` the current image on entry and the result on return.
// Where the current image shows local structure each channel moves towards
// its value at the reference luminance. Writes the destination directly.
int MP_calcPixelDeNoiseRecover(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Reduce camera shake: estimates the image's own blur kernel at radii from
// large to small (each from how little the luminance changes under every
// shift inside the radius) and sharpens against each estimate, one factor on
// all three channels. Rows: 0 largest radius, 1 type (luminance / detail
// plane), 2 strength, 3 fineness (radius ratio), 4 quality (kept cells),
// 5 artefact guard, 6 noise reduction, 7 layer method and opacity,
// 8 geometry sets. Writes the destination directly.
int MP_calcPixelKernelSharpen(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The same per colour channel: each channel estimates its own kernels and
// only that channel changes. Same rows.
int MP_calcPixelKernelRGBSharpen(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Local kernel sharpen: every 2 x 2 group estimates its own kernel at its
// top-left pixel (per channel, from how alike the patches around the pixel
// and around each neighbour within radius t are) and each channel is pushed
// away from its kernel-weighted neighbourhood. Rows: 0 radius (t =
// trunc(p * 15 * scale + 1.05), at most 16), 1 strength, 2 artefact guard,
// 3 noise reduction, 4 layer method and opacity, 5 geometry sets. Unlike the
// other drivers it answers MP_OUTOFMEMORY for a null source or destination.
int MP_calcPixelLocalKernelSharpen(int width, int height, uint16_t *source, uint16_t *destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Its kernel's radius for the radius slider and preview scale: e =
// min(127, p * 15 * scale + 1.05) and t = trunc(e) limited to 1..16 (the
// local kernel holds radius 16); `rowGroupFactor` receives k, the side of the
// kernel the row groups are sized for (1 for e <= 1.1, ... 9 for e <= 9.1,
// 10 above).
int MP_LocalKernelSharpenRadius(float slider, float previewScale, int *rowGroupFactor);
// Row groups of its tiles: max(1, trunc(height / 8192 * (2k + 1)^2 / 9)).
int MP_LocalKernelSharpenRowGroups(int height, int rowGroupFactor);

// Adaptive sharpness: each pixel is sharpened against the mean colour of two
// short bilinear sample lines through it, along and across the gradient of a
// heavily box-blurred luminance, their length growing with that gradient;
// then a 5 x 5 noise weight, an artefact guard on the luminance change and a
// colour correction towards the source chromaticity. Rows: 0 radius,
// 1 strength, 2 smoothing, 3 artefact guard, 4 noise reduction, 5 colour
// correction, 6 layer method and opacity, 7 geometry sets.
int MP_calcPixelGradientSharpen(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Total half-width of its luminance smoothing: max(3, trunc(width * 0.75 *
// trunc(100 * p) / 100)), p the smoothing slider limited to 0..1.
int MP_GradientSharpenSmoothRadius(int width, float slider);

// Variance denoise: a bilateral smoothing (Gaussian of the distance times
// 1 / (|d| / 65535 + 0.05) of the luminance difference d) over a window of
// k = trunc(r * 50 * scale) px, every row and column; the weighted mean is
// mixed back towards the pixel by the weighted mean of (|d| / 65535)^e,
// e = p[1][0] * 0.999 + 0.001. Row 2 is the mask curve.
int MP_calcPixelDeNoiseVariance(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Iterations of the iterative denoise for the slider p in 0..1:
// trunc(p * 9 + 1), held to 1..10 for any stored value.
int MP_DenoiseIterativeCount(float slider);
// Iterative denoise: the variance denoise (radius row 0, smoothness row 2,
// mask curve row 3), then N = MP_DenoiseIterativeCount(p[1][0]) min-max steps
// of falling strength, blended over the source by layer row 4 and geometry
// row 5. The pre-pass reports into the first half of the kernel's progress
// share, the steps into the second. Fails with MP_OUTOFMEMORY, the
// destination untouched and the progress mapping as it was, when its work
// memory or any buffer of the pre-pass cannot be had.
int MP_calcPixelDeNoiseIterative(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Colour smoothing: the variance denoise's bilateral mean over a window of
// k0 = trunc(r * 500 * scale) on the loop-step grid, with the difference power
// e = (p[1][0] * 0.999 + 0.001) * 2, applied by the colour response
// (1 - D / 3)^24, D the distance (sum of absolute differences) between the
// unit directions of the window's weighted colour and of the colour in row 2
// (slots 2..4). No mask curve.
int MP_calcPixelColorSmooth(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);
// Sky smoothing: the colour smoothing with the sky's default colour; its
// plain worker indexes the response by trunc((3 - D) * 21845).
int MP_calcPixelSkySmooth(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
