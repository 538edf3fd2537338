// The luminance gradations: every pixel is multiplied by a gain read from a
// 65536-entry table at the pixel's luminance, gain = curve(x) / x, so a tone
// curve changes the brightness and keeps the ratios of the channels. Shared
// by the six-point spline, its squared-point variant and the ten-point curve.
#pragma once

#include "engine/kernels/colour/ColourFrame.h"

class MP_WorkBlock;

// The row workers read the call's block: `gain` (65536 gains), `weights`
// (per-pixel luminance weights, 32767 = 1, or null) and `gainGeometryRow`,
// which the driver sets (MP_LuminanceGainSeed) before its bands start.
ColourJobBlock MP_LuminanceGainSeed(float *gain, const MP_WorkBlock &weights, int geometryRow);

// 1.5259022e-05, 1/65535 in single precision: entry i stands for i times it.
constexpr float MP_GAIN_STEP = 1.5259022e-05f;

// Entries first .. end - 1 of `table`: the curve value of entry i divided by
// i * MP_GAIN_STEP; entry 0 becomes 0.
void MP_CurveToGain(int first, int end, float *table);

// The gain table job of a six-point spline: entries y_begin .. y_end - 1 of
// `table` get the spline of row `splineRow` divided by x.
void MP_SplineGainJob(const MP_Job &job, int splineRow, float *table);

// Bands of MP_calcPixelGradationLagrange's single stage: the thread count,
// at most 2, 4 or 8 below 125 000, 250 000 and 500 000 pixels.
int MP_GradationLagrangeBands(int width, int height);

// Where the per-pixel luminance option is on, `weights` receives the
// smoothed per-pixel weights of `source`; false when they cannot be had
// (nothing is held then). With the option off: true, nothing held.
bool MP_AcquireLuminanceWeights(MP_WorkBlock &weights, const uint16_t *source, int width, int height);

// Row workers. Raw: on the 16-bit values as floats, index trunc of the
// weighted sum, each channel trunc(min(65535, v * gain)). Unit: on values
// 0..1, index trunc(L * 65535), written as trunc(min(1, v * gain) * 65535).
// Blended: the unit effect through the frame's blending with the gain's
// geometry row. Indices are limited to the table: weights summing above 1
// would otherwise read past it (or wrap to a dark pixel's gain).
void MP_LuminanceGainRowsRaw(MP_Job job);
void MP_LuminanceGainRowsUnit(MP_Job job);
void MP_LuminanceGainRowsBlend(MP_Job job);
