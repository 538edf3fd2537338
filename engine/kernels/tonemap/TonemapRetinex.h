// The pieces of the multi-scale Retinex kernels: the third-order recursive
// Gaussian (a fixed cost per sample whatever the scale), the scale sizes and
// the two scale cores that turn an image into its stretched Retinex image.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

constexpr int MP_RETINEX_MAX_SCALES = 5;
constexpr int MP_RETINEX_MAX_BANDS = 64;

// Coefficients of the recursive Gaussian of one scale.
struct SRecursiveGaussCoefs
{
    float B = 1.0f;
    float b0 = 1.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
    float b3 = 0.0f;
};

// Fills `coefs` for the scale sigma and returns its B.
float MP_calcRecursiveGaussCoefs(SRecursiveGaussCoefs &coefs, float sigma);

// Filters one line of `length` samples forwards then backwards; `forward` and
// `backward` hold length + 3 floats each. `input` and `output` may be one line.
void MP_recursiveGaussLine(const float *input, float *output, float *forward, float *backward, int length,
                           const SRecursiveGaussCoefs &coefs);
// The same for a line whose samples lie `stride` floats apart (a column).
void MP_recursiveGaussLineStrided(const float *input, float *output, float *forward, float *backward, int length,
                                  int stride, const SRecursiveGaussCoefs &coefs);
// The same for `columns` neighbouring columns at once, each giving the bytes
// of MP_recursiveGaussLineStrided. `input` and `output` are distinct planes;
// the forward values are kept in `output`, so no line buffers are needed.
void MP_recursiveGaussColumns(const float *input, float *output, int columns, int length, int stride,
                              const SRecursiveGaussCoefs &coefs);
// The same for `rows` consecutive rows of `length` samples (no padding).
void MP_recursiveGaussRows(const float *input, float *output, int rows, int length, const SRecursiveGaussCoefs &coefs);

// Largest scale M of an image: trunc(max(width, height) / 20), limited to
// 20..250.
int MP_calcRetinexMaxScale(int width, int height);
// sigma_k = 2 + M / 2 * (k / max(1, count - 1))^2 for k < count (1..5).
void MP_calcRetinexSigmas(float *sigmas, int count, int maxScale);
// p[0][0] * 4 + 1, truncated and limited to 1..5.
int MP_calcRetinexScaleCount(const MP_Params &params);

// Scale cores: the stretched Retinex image of the RGB16 `source` into
// `result` (RGB16, width x height), with dynamic `dynamic` and `scales`
// scales, reporting the fractions 0..0.9 of the progress slice (step, start,
// width). The luminance variant blurs one luminance plane (per-pixel weights
// from `preSmoothed` when per-pixel luminance is on) instead of three
// channels. Both return MP_SUCCESS, or MP_OUTOFMEMORY with `result` unwritten
// when their buffers cannot be had.
int MP_calcRetinexScales(const uint16_t *source, uint16_t *result, int width, int height, int channels,
                         float dynamic, int scales, int progressStep, float progressStart, float progressWidth);
int MP_calcLumRetinexScales(const uint16_t *source, uint16_t *result, int width, int height, int channels,
                            float dynamic, int scales, int progressStep, float progressStart, float progressWidth,
                            const MP_Params *params, const uint16_t *preSmoothed);

// The common body of MP_calcPixelRetinex (luminance false) and
// MP_calcPixelLumRetinex (luminance true): result image, tonal mask table
// (row 5 times the intensity of row 1), scale core, geometry sets of row 7
// and the final blend. Reports the end of the progress slice in every outcome.
int MP_runRetinexDriver(bool luminance, int width, int height, const uint16_t *source, uint16_t *destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
