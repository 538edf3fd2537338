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
constexpr int MP_BWCORRECTION_GEOMETRY_ROW = 9;
constexpr int MP_TONECALIBRATE_GEOMETRY_ROW = 8;
constexpr int MP_AUTORGBTRANSFORM_GEOMETRY_ROW = 3;
constexpr int MP_POLFILTER_GEOMETRY_ROW = 4;
constexpr int MP_PASTELL_GEOMETRY_ROW = 4;
constexpr int MP_REDUCEFOG_GEOMETRY_ROW = 2;
constexpr int MP_FLATTENLUMINANCE_GEOMETRY_ROW = 5;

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

// Six control points of a spline row as the curve operators read them: x in
// the even, y in the odd slots, (0, 0) first and (1, 1) last.
struct SCurvePoints
{
    float v[12];
};
// The x values of the four inner points of a curve.
struct SCurveAnchors
{
    float x[4];
};
// (0, 0), the four inner points (x[k], y[k]), (1, 1).
SCurvePoints MP_makeCurvePoints(const float *x, const float *y);

// White and black correction: lightens or darkens the highlights (row 0
// "Weiß") and the shadows (row 4 "Schwarz") with luminance curves, and tints
// each towards or away from cyan, magenta and yellow (rows 1-3 highlights,
// 5-7 shadows; 0.5 neutral) with colour-channel curves. The curve points sit
// around the image's median luminance. Row 8 layer method and opacity, 9
// geometry sets of the final blend. Steps whose amounts are all within 0.001
// of zero do not run; with none running the destination is the source.
int MP_calcPixelBWcorrection(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The median offset u = (t / 16384 - 0.5) * 2 (-1..1) of the median bin t of
// 16384 luminance bins, and the inner x values of the highlight (or shadow)
// curves around it: a brighter median moves the highlight anchors up and the
// shadow anchors down.
float MP_calcBWcorrectionMedianOffset(int medianBin);
SCurveAnchors MP_calcBWcorrectionAnchors(bool highlights, float medianOffset);
// The curve of amount S on `anchors`: inner point k at (x_k, x_k + S f_k),
// f = 0.02, 0.05, 0.1, 0.15 for the highlights and the reverse for the
// shadows, so each curve moves most at its own end of the scale.
SCurvePoints MP_calcBWcorrectionCurve(bool highlights, const SCurveAnchors &anchors, float amount);

// Tone calibration: raises or lowers the red, green, blue (rows 0-2) and
// luminance (row 3) curves in a band around a reference colour (row 6, its
// components in slots 2-4; the luminance curve around their mean); row 4 the
// smoothing of the outer points, row 5 >= 0.5 draws the four curves into the
// picture as a diagram. Row 7 layer method and opacity, 8 geometry sets.
int MP_calcPixelToneCalibrate(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Band weight h of reference value c for amount S: c when S > 0, 1 - c when
// S < 0, 1 when S = 0 or c = 0.5.
float MP_calcToneCalibrateBandWeight(float reference, float amount);
// The curve for reference c, amount S (-1..1) and outer-point factor o: inner
// anchors 0.54 c, 0.9 c, c + 0.1 (1 - c), c + 0.46 (1 - c); the outer two
// shifted by o S h, the inner two by 0.5 S h, towards 1 for S >= 0 (y = x +
// t (1 - x)) and towards 0 below (y = x (1 + t)).
SCurvePoints MP_calcToneCalibrateCurve(float reference, float amount, float outerFactor);

// Automatic RGB transform: black and white point of each channel from the
// source's channel histograms, and each channel's gamma found by bisection
// so that its median in the result approaches the brightness of row 0; row 1
// the number of bisection steps (5..11), each a full run of
// MP_calcPixelRGBTransform. Row 2 layer method and opacity, 3 geometry sets.
// Leaves the progress scale at a 1/N share of its value at entry and the
// offset advanced by N such shares.
int MP_calcPixelAutoRGBTransform(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Bisection steps N = 5 + trunc(6 s) of the slider s (limited to 0..1) and
// the target median M = trunc(b * 65536) of the brightness slider b.
int MP_calcAutoRGBIterations(float slider);
int MP_calcAutoRGBTargetMedian(float slider);
// One bisection step of a channel: its gamma control falls by the step when
// the measured median is above the target and rises otherwise (a median equal
// to the target rises); then the step halves.
struct SAutoRGBGamma
{
    float gamma = 0.5f;
    float step = 0.25f;
};
void MP_stepAutoRGBGamma(SAutoRGBGamma &channel, int median, int target);

// Polarising filter: large-radius local contrast and soft contrast in the
// mid-tones (row 0 "Details" D), darker highlights and the gradation curve
// g = 1 - 0.4 L (row 1 "Lichter" L), highlight colouring (row 2 "Farbe"),
// then the result stretched between its own darkest and brightest
// luminance. Row 3 layer method and opacity, 4 geometry sets of the final
// blend. The local-contrast step leaves the progress mapping where it put it.
// MP_OUTOFMEMORY, the destination untouched, when the work image or any step
// fails.
int MP_calcPixelPolfilter(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);

// Pastel look: each pixel's value raised to V^(1 - 0.9 a) and its saturation
// pulled towards a quarter (row 0 strength a), then soft local contrast of
// depth (row 1) and size (row 2). Row 3 layer method and opacity, 4 geometry
// sets. MP_OUTOFMEMORY, the destination untouched, when the work image or the
// soft contrast fails.
int MP_calcPixelPastell(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);

// Fog reduction of strength s (row 0): the weighted black and white point
// stretch mixed in by sqrt(s), highlights darkened by s, and from s = 0.001
// on local contrast at half the largest radius in the mid-tones. Row 1 layer
// method and opacity, 2 geometry sets. Leaves the progress scale at a third
// of its value at entry and the offset advanced by three such thirds (the
// local contrast moves them within its own share). MP_OUTOFMEMORY, the
// destination untouched, when the work image or any step fails.
int MP_calcPixelReduceFog(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);

// Luminance flattening: a desaturated, detail-softened copy, raised to the
// power e = (1 - v) 1.9 + 0.05 (row 2 "Helligkeit" v), is mixed in where the
// image is locally flat (a 7 x 7 measure) and its brightness lies in a band
// around the base colour's luminance (row 3, its colour in slots 2-4); row 0
// strength, row 1 smoothing (of the details and the band's width). Row 4
// layer method and opacity, 5 geometry sets. Leaves the progress scale at
// half its value at entry and the offset advanced by two such halves.
// MP_OUTOFMEMORY, the destination untouched, when a work buffer or any step
// fails.
int MP_calcPixelFlattenLuminance(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The exponent e of the "Helligkeit" slider v (limited to 0..1): 1.95 at 0,
// 1 at 0.5, 0.05 at 1.
float MP_calcFlattenLuminanceExponent(float slider);
