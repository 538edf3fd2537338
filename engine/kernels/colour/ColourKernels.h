// Drivers of the colour and exposure kernels. Each takes the whole image:
// RGB16 source and destination (which may be one buffer), their bytes per
// pixel (6) and the operator's parameter record, whose geometry row it
// prepares in place. Returns an engine code.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows that the kernel registry names as well.
constexpr int MP_NEGATIVE_GEOMETRY_ROW = 1;
constexpr int MP_SEPIA_MASK_ROW = 0;
constexpr int MP_SEPIA_GEOMETRY_ROW = 3;
constexpr int MP_COLOREXCHANGE_GEOMETRY_ROW = 4;
constexpr int MP_MANUALBWPOINT_GEOMETRY_ROW = 3;
constexpr int MP_AUTOMATICBWPOINT_GEOMETRY_ROW = 1;
constexpr int MP_MANUALRGBPOINT_GEOMETRY_ROW = 7;
constexpr int MP_BASICTOOLS_SPLINE_ROW = 3;
constexpr int MP_BASICTOOLS_GEOMETRY_ROW = 5;
constexpr int MP_LIGHTSHADOW_GEOMETRY_ROW = 5;
constexpr int MP_GAMMACOLOR_GEOMETRY_ROW = 4;
constexpr int MP_COLORBALANCE_GEOMETRY_ROW = 4;
constexpr int MP_SIGMOIDCOLOR_GEOMETRY_ROW = 7;
constexpr int MP_COLORTEMPERATURE_MASK_ROW = 1;
constexpr int MP_COLORTEMPERATURE_GEOMETRY_ROW = 3;
constexpr int MP_COLORPALETTE_GEOMETRY_ROW = 9;
constexpr int MP_COLORSPECTRUM_GEOMETRY_ROW = 9;
constexpr int MP_EXTENDEDCOLORSPECTRUM_GEOMETRY_ROW = 9;
constexpr int MP_HSL_SPLINE_ROW = 3;
constexpr int MP_HSL_GEOMETRY_ROW = 5;
constexpr int MP_ADJUSTHSL_GEOMETRY_ROW = 6;
constexpr int MP_LUMINANCECONTRAST_SPLINE_ROW = 3;
constexpr int MP_LUMINANCECONTRAST_GEOMETRY_ROW = 5;
constexpr int MP_HUESHIFT_GEOMETRY_ROW = 7;
constexpr int MP_HUEEXPOSE_GEOMETRY_ROW = 7;
constexpr int MP_VIGNETTE_GEOMETRY_ROW = 6;
constexpr int MP_CENTERLIGHT_GEOMETRY_ROW = 5;
constexpr int MP_GRADATIONLAGRANGE_SPLINE_ROW = 0;
constexpr int MP_GRADATIONLAGRANGE_GEOMETRY_ROW = 2;
constexpr int MP_ADJUSTLUMINANCE_GEOMETRY_ROW = 9;
constexpr int MP_COLORGRADATION_SPLINE_ROW = 0;
constexpr int MP_COLORGRADATION_GEOMETRY_ROW = 4;
constexpr int MP_BLEACHBYPASS_SPLINE_ROW = 2;
constexpr int MP_BLEACHBYPASS_GEOMETRY_ROW = 4;
constexpr int MP_SINCITY_GEOMETRY_ROW = 3;
constexpr int MP_LOCALWHITEBALANCE_GEOMETRY_ROW = 3;
constexpr int MP_PERCENTBWPOINT_GEOMETRY_ROW = 4;
constexpr int MP_WHITEBALANCE_GEOMETRY_ROW = 2;
constexpr int MP_REDEYES_GEOMETRY_ROW = 2;
constexpr int MP_GREYSCALE_GEOMETRY_ROW = 7;
constexpr int MP_COLORFILTER_GEOMETRY_ROW = 4;
// Colour intensity, vibrance and smart vibrance.
constexpr int MP_SATURATION_MASK_ROW = 1;
constexpr int MP_SATURATION_GEOMETRY_ROW = 3;
constexpr int MP_ORIGINALBLEND_MASK_ROW = 1;
constexpr int MP_ORIGINALBLEND_GEOMETRY_ROW = 3;
constexpr int MP_COLORMIX_GEOMETRY_ROW = 3;
constexpr int MP_LIGHTTUNER_GEOMETRY_ROW = 4;
constexpr int MP_ADDREFLECTOR_GEOMETRY_ROW = 3;
constexpr int MP_SOFTRELIEF_GEOMETRY_ROW = 7;

// Inverts every channel. Row 0 layer combo, 1 geometry. Always MP_SUCCESS
// unless the geometry tables cannot be had.
int MP_calcPixelNegative(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);
// Tones the image with a colour where a luminance mask allows it. Row 0 mask
// spline, 1 tone colour, 2 layer combo, 3 geometry.
int MP_calcPixelSepia(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params);
// Mixes red with green, then red with blue, then green with blue. Rows 0-2
// the three mixing fractions, 3 layer combo, 4 geometry.
int MP_calcPixelColorExchange(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Per-channel power curves: rows 0-2 the red, green and blue sliders s, each
// exponent (1 - s) * 1.99 + 0.005 (0.5 leaves the channel). Row 3 layer combo,
// 4 geometry. Style operators call it in place.
int MP_calcPixelGammaColor(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// As MP_calcPixelGammaColor, but each exponent is lowered by half the
// deviation from 1 of the two others and limited to 0..4, so pushing one
// channel moves the others as well.
int MP_calcPixelColorBalance(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Per-channel S-curves: rows 0/2/4 the midpoint sliders v (exponent 1.5 - v),
// rows 1/3/5 the spreads p (steepness 3p + 1) of red, green and blue; both
// ends stay fixed. Row 6 layer combo, 7 geometry.
int MP_calcPixelSigmoidColor(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Colour temperature: slider row 0 (neutral at 0.353851852, below cools,
// above warms) gives three balanced power curves, applied as far as the mask
// curve of row 1 over luminance allows. Row 2 layer combo, 3 geometry.
int MP_calcPixelColorTemperature(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The balanced red, green and blue exponents of a slider position, each in 0..4.
void MP_ColorTemperatureExponents(float position, float *exponents);

// Colour palette: rows 0-7 the weights of eight hue families (red, orange,
// yellow, green, sky blue, royal blue, violet, magenta; 0.5 leaves them), which
// raise or lower the HSV saturation of pixels of those hues. Row 8 layer
// combo, 9 geometry.
int MP_calcPixelColorPalette(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// As the palette, in HSL, moving lightness as well (a positive strength
// darkens mid tones, a negative one lightens them); lightness stays at least
// 0.001. The extended variant uses reference colours between the palette's.
int MP_calcPixelColorSpectrum(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelExtendedColorSpectrum(int width, int height, uint16_t *source, uint16_t *destination,
                                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Black and white point kernels. Each stretches v / 65535 between a black
// point b and a white point w: trunc(clamp((v / 65535 - b) / (w - b), 0, 1)
// * 65535) through a 65536-entry table; an empty or reversed range (w <= b)
// leaves the values as they are. MP_OUTOFMEMORY, destination untouched, when
// the table buffer cannot be had.
//
// Points from the record's lummin and lummax; no layer settings read.
int MP_calcPixelbwpoint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);
// As MP_calcPixelbwpoint, but each value becomes (stretched + source) >> 1.
int MP_calcPixelbwpointHalf(int width, int height, uint16_t *source, uint16_t *destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The two stretches above with a 65536-entry table the caller holds, for
// callers that take all their memory before they write anything; these never
// fail for memory.
int MP_calcPixelbwpointWithTable(int width, int height, const uint16_t *source, uint16_t *destination,
                                 MP_Params *params, uint16_t *table);
int MP_calcPixelbwpointHalfWithTable(int width, int height, const uint16_t *source, uint16_t *destination,
                                     MP_Params *params, uint16_t *table);
// Points from the black slider (row 0, b = s * 0.499) and the white slider
// (row 1, w = s * 0.499 + 0.501), left in lummin and lummax. Row 2 layer
// combo, 3 geometry. Reports the end of its progress range even on failure.
int MP_calcPixelmanualbwpoint(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Points measured by the caller into lummin and lummax. Row 0 layer combo,
// 1 geometry.
int MP_calcPixelautomaticbwpoint(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The same with a 65536-entry table the caller holds (the automatic kernel
// takes its table from the scratch buffer, which a caller may be using).
int MP_calcPixelautomaticbwpointWithTable(int width, int height, const uint16_t *source, uint16_t *destination,
                                          MP_Params *params, uint16_t *table);
// One slider pair per channel (rows 0-5: red, green, blue; black then white,
// mapped as for the manual kernel), the blue pair left in lummin and lummax.
// Row 6 layer combo, 7 geometry.
int MP_calcPixelManualRGBpoint(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Brightness, contrast and gamma where a luminance mask curve allows them.
// Rows 0-2 the sliders (0.5 leaves the image), 3 mask curve, 4 layer combo,
// 5 geometry. Always MP_SUCCESS unless the geometry tables cannot be had.
int MP_calcPixelBasicTools(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// The gamma exponent of slider position s: g = (1 - s) * 1.99 + 0.005, g * g
// when g >= 1 (3.980025 at 0, 1 at 0.5, 0.005 at 1).
float MP_BasicToolsGamma(float slider);

// Light and shadow: clips highlights above hc = p0 * 0.5 + 0.5 and shadows
// below sc = p1 * 0.5 by luminance, then applies a highlight curve x^(eh*eh)
// weighted by L * L and a shadow curve (0.999x + 0.001)^es weighted by
// (1 - L) / 2, e = (1 - slider) * 1.9 + 0.05 (rows 2 and 3). Row 4 layer
// combo, 5 geometry. With the per-pixel luminance option the luminance comes
// from smoothed weights of the image; MP_OUTOFMEMORY, destination untouched,
// when they cannot be had.
int MP_calcPixelLightShadow(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);
// The same as one pass for the iterative tone mapping: `weights` (width x
// height x 3 values) receives the luminance weights when the option is on;
// `spare` is not read. With either null: MP_SUCCESS, nothing written.
int MP_calcPixelLightShadowIter(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                                uint16_t *spare, uint16_t *weights);

// Hue, saturation and value in the hexcone model (value = largest channel).
// Rows: 0 hue turn (-180..180 degrees), 1 saturation and 2 value shift (0.5
// leaves each), then for MP_calcPixelHSL 3 mask curve over luminance, 4 layer
// combo, 5 geometry; for MP_calcPixelAdjustHSL 3 tolerance, 4 reference colour
// (sets 2..4), 5 layer combo, 6 geometry: only colours near the reference
// change, weighted by their distance in hue, saturation and value.
int MP_calcPixelHSL(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                    int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelAdjustHSL(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);

// Luminance contrast: each pixel against the blurred, inverted luminance of
// its surroundings, through a brightness curve and a mask curve, screened
// over the input by the square root of the strength. Works in place on
// `destination`; `source` is not read. Rows: 0 strength, 1 detail size,
// 2 brightness, 3 mask curve, 4 layer combo, 5 geometry. MP_OUTOFMEMORY,
// image untouched, when its planes or the blur's buffers cannot be had.
int MP_calcPixelLuminanceContrast(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// One slider per hue sector (rows 0-5: red, yellow, green, cyan, blue,
// violet; 0.5 leaves it), the hue taken from the squared channels and the
// change weighted by closeness to the sector's centre and by saturation.
// HueShift turns the hues by -180..180 degrees, HueExpose brightens or
// darkens. Row 6 layer combo, 7 geometry.
int MP_calcPixelHueShift(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHueExpose(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);

// Radial falloff around a centre (row 3 position), measured between a circle
// and the image frame (row 2 aspect). Vignette: row 0 intensity (0.5
// neutral, below darkens, above lightens), 1 sharpness, 4 tint colour, 5
// layer combo, 6 geometry. CenterLight: rows 0 and 1 change the gamma of the
// inner disc and of the outer zone (0.5 neutral), 4 layer combo, 5
// geometry; style operators call it directly with only these rows set.
int MP_calcPixelVignette(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelCenterLight(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);

// Luminance gradations: each pixel times curve(L) / L at its luminance L, so
// colours keep their ratios; channels clip one by one at full scale; a pixel
// of luminance index 0 becomes black. GradationLagrange: row 0 six-point
// spline, 1 layer combo, 2 geometry; always MP_SUCCESS unless the geometry
// tables cannot be had (without per-pixel weights the record's serve);
// overwrites MP_SharedLut and reports progress once, at its end. The log
// variant first squares the twelve values of row 0 in the caller's record
// (also when it then fails). AdjustLuminance: rows 0-7 the curve at k / 9
// (k = 1..8), 8 layer combo, 9 geometry. Both MP_OUTOFMEMORY, destination
// untouched, without their table or weights.
int MP_calcPixelGradationLagrange(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelLogGradationLagrange(int width, int height, uint16_t *source, uint16_t *destination,
                                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelAdjustLuminance(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Colour-channel gradations: red, green and blue times their own curve's
// gain (rows 0, 1, 2) read at the pixel's luminance. Row 3 layer combo, 4
// geometry. The log variant first squares the points of rows 0-2 in the
// caller's record. MP_OUTOFMEMORY, destination untouched, without the
// scratch buffer.
int MP_calcPixelColorGradation(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelLogColorGradation(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Bleach bypass: an S-shaped gain curve (row 0 strength), part of the colour
// removed (row 1), as far as the mask curve of row 2 over luminance allows.
// Row 3 layer combo, 4 geometry.
int MP_calcPixelBleachBypass(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Sin City keeps the colour of pixels whose colour direction is near the key
// colour (row 1, sets 2..4) and turns the others grey through the curve of
// row 0; the inverse look greys the key colour and keeps the others. Row 2
// layer combo, 3 geometry.
int MP_calcPixelSinCity(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelInvSinCity(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// Local white balance: each pixel is pushed away from the colour cast of its
// neighbourhood, averaged with weights that fall with distance and with
// luminance difference. Row 0 radius (k = trunc(r * 500 * preview scale *
// quality), at most 500), 1 strength, 2 layer combo, 3 geometry; the window
// shape from lx, wrapped horizontally in panorama mode. MP_OUTOFMEMORY,
// destination untouched, when its work memory cannot be had.
int MP_calcPixelLocalWhitebalance(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Percentile points: the luminances below which given fractions of the pixels
// lie (rows 0-2: dark, middle, bright) become black, mid-grey and white, each
// pixel's colour scaled with its luminance. Row 3 layer combo, 4 geometry.
int MP_calcPixelpercentbwpoint(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Manual white balance: the channels are multiplied by (m - c)^2, c the
// colour of row 0 (sets 2..4) and m its mean + 1, so the picked cast turns
// grey. Row 1 layer combo, 2 geometry.
int MP_calcPixelWhitebalance(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Red eyes: the red of pixels whose red exceeds the mean of green and blue by
// more than the threshold (1 - slider) * 5 is pulled towards that mean. Row 0
// the slider, 1 layer combo, 2 geometry (the eyes).
int MP_calcPixelRedEyes(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);

// Greyscale with a brightness per hue: rows 0-5 the weights of red, yellow,
// green, cyan, blue and violet (2 s each, 1 at the default), scaled by the
// pixel's saturation; grey keeps its channel mean. Row 6 layer combo, 7
// geometry.
int MP_calcPixelGreyscale(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
// Colour filter: each pixel rescaled to its brightness through a filter of
// hue row 0 and intensity row 1, washed towards that grey by row 2. Row 3
// layer combo, 4 geometry. Style operators call it in place.
int MP_calcPixelColorFilter(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);

// Saturation up or down (row 0; 0.5625 leaves the image at about its
// saturation) as far as the mask curve of row 1 allows; row 2 layer combo, 3
// geometry. Channels are lifted to v / 65535 * 0.999 + 0.001 first, and that
// lifted colour is written where the geometry opacity is 0.
int MP_calcPixelColorIntensity(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// As the intensity, sparing saturated colours and skin hues (row 0: 0.5
// neutral).
int MP_calcPixelColorVibrance(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// As the vibrance, sparing pure colours when raising and grey when lowering.
int MP_calcPixelSmartColorVibrance(int width, int height, uint16_t *source, uint16_t *destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Blends the unprocessed image (the source) into the current image (the
// destination, changed in place) by intensity row 0 (-1..1 from 0..1) as far
// as the mask curve of row 1 over the current luminance allows. Row 2 layer
// combo, 3 geometry. With one buffer for both nothing changes.
int MP_calcPixelOriginalBlend(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Mixes the colour of row 1 into the image by strength row 0, carrying each
// pixel's luminance over. Row 2 layer combo, 3 geometry.
int MP_calcPixelColorMix(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);

constexpr int MP_WEIGHEDRGB_GEOMETRY_ROW = 4;
constexpr int MP_COLORTINT_MASK_ROW = 1;
constexpr int MP_COLORTINT_GEOMETRY_ROW = 3;
constexpr int MP_RGBTRANSFORM_GEOMETRY_ROW = 10;

// Weighted colour channels: per channel a black point at the quantile
// s^1.5 * 0.25 + 0.0001 of its histogram (rows 0-2: red, green, blue spread
// s), the channel stretched from it to full scale. Row 3 layer combo, 4
// geometry. MP_OUTOFMEMORY, destination untouched, without its work image.
int MP_calcPixelWeighedRGB(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// Grey tint: each channel c becomes c + t b (1 - c), b the bleach of row 0
// and t the mask curve of row 1 at the pixel's luminance. Row 2 layer combo,
// 3 geometry.
int MP_calcPixelColorTint(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
// RGB transform: per channel (rows 0-2 red, 3-5 green, 6-8 blue: black,
// gamma, white sliders) c becomes clamp((c - 0.975 B) / (W - 0.975 B), 0,
// 1)^gamma. Row 9 layer combo, 10 geometry. Reports the end of its progress
// range even when it fails for want of memory.
int MP_calcPixelRGBTransform(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                             int destinationBytesPerPixel, MP_Params *params);
// The points of channel `channel` (0 red, 1 green, 2 blue): W = s_white *
// 0.999 + 0.001, B = s_black * 0.999 (W - 0.001 when above W), gamma = 1 +
// 0.99 sign(g) |g|^1.5 with g = 1 - 2 s_gamma (0.01 .. 1.99, 1 at 0.5).
void MP_RGBTransformPoints(const MP_Params &params, int channel, float *black, float *white, float *gamma);

constexpr int MP_COLORLIGHTSHADOW_GEOMETRY_ROW = 3;
constexpr int MP_BALANCESHADOWLIGHT_GEOMETRY_ROW = 3;
constexpr int MP_BALANCERGBSHADOWLIGHT_GEOMETRY_ROW = 7;

// Coloured light and shadow: every channel through log2(1 + x)^P, P from the
// light slider (row 0) for pixels above mid-grey and from the shadow slider
// (row 1) below, rescaled to the pixel's channel sum and mixed in by the
// luminance's distance from mid-grey. Row 2 layer combo, 3 geometry.
int MP_calcPixelColorLightShadow(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The curve exponent of a slider position s: g = 0.99 s + 0.01, g / 4 below
// 0.5, else g - 0.375, times 10 (0.025 at 0, 1.3 at 0.5, 6.25 at 1).
float MP_ColorLightShadowExponent(float slider);

// Normalise: shadow and highlight colours measured on a sampled histogram
// of the channel mean (row 0 shadow, row 1 light amount, each slider
// doubled), bent by a power rule, and every channel stretched so that they
// move towards black and white. Row 2 layer combo, 3 geometry.
int MP_calcPixelBalanceShadowLight(int width, int height, uint16_t *source, uint16_t *destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The same with a shadow and light amount per channel (rows 0-5: red shadow,
// red light, green ..., blue ...) and the measured colours used unbent. Row
// 6 layer combo, 7 geometry.
int MP_calcPixelBalanceRGBShadowLight(int width, int height, uint16_t *source, uint16_t *destination,
                                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

constexpr int MP_COLORHARMONIC_GEOMETRY_ROW = 8;

// Colour scheme: the colours of the texture in slot MP_ColorHarmonicSlot(row
// 0) through a 17^3 table (MP_calcColorHarmonicTable), the LUT look chain
// with intensity (row 1), brightness (2), contrast (3), colour (4), sky (5)
// and skin (6) protection, applied to the picture. Row 7 layer combo, 8
// geometry. A slot without RGB16 pixels leaves the picture as it is
// (MP_SUCCESS); MP_OUTOFMEMORY, destination untouched, without its tables.
int MP_calcPixelColorHarmonic(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The texture slot of a "Typ" slider position: trunc(s * 29 + 0.05) + 950,
// limited to 950..979.
int MP_ColorHarmonicSlot(float typeSlider);
// Fills the n x n x n table (red index fastest; 2 <= n <= 64) from an RGB16
// texture: each channel mapped along the texture's percentiles and bent by
// an exponent from its median; mode 2 also fades grid colours whose hue the
// texture lacks towards their luminance. MP_SUCCESS, or an error code with
// the table unwritten (no texture, bad n, no memory for the histograms).
int MP_calcColorHarmonicTable(const uint16_t *texture, int textureWidth, int textureHeight, float *lut, int n,
                              int mode);

// Light tuner: the luminance relief lit by a movable light; each pixel is
// multiplied by the light factor. Row 0 radius, 1 light sharpness, 2 light
// position (x, y), 3 layer combo, 4 geometry. MP_OUTOFMEMORY, with the
// destination untouched, when the luminance plane cannot be had.
int MP_calcPixelLightTuner(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// Soft relief: the smoothed luminance relief lit by a movable light shades
// each pixel, which is then tinted towards a colour. Row 0 radius, 1
// sharpness, 2 smoothing, 3 tint strength, 4 light position (x, y), 5 tint
// colour (red, green, blue in slots 2-4), 6 layer combo, 7 geometry.
// MP_OUTOFMEMORY, with the destination untouched, when its planes cannot be
// had.
int MP_calcPixelSoftRelief(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// Photo reflector: adds a reflector colour where the relief faces the light,
// in proportion to the luminance. Row 0 light position (x, y), 1 colour (red,
// green, blue in slots 2-4), 2 layer combo, 3 geometry.
int MP_calcPixelAddReflector(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Exposure kernels without an operator of their own: the kernel timings, the
// exposure model and image stacking run them. Both are point operations, so
// source and destination may be one buffer.
//
// Synthetic exposure: row 0 the exposure v (0.5 neutral). Above 0.5 each
// channel becomes min(1, c L^(x - 1) + d / 2), below max(0, c L^(x - 1) - d /
// 8), with d the distance 2 |v - 0.5|, x = 1 / (1 + 2d) or 1 + 2d and L the
// luminance plus 0.001.
int MP_calcPixelSyntheticExposePicture(int width, int height, uint16_t *source, uint16_t *destination,
                                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Re-exposure: row 0 the old exposure a, row 1 the new exposure b; every
// channel value c becomes (c / 65535)^q, q = ((1.5 - b) / (1.5 - a))^1.3, so
// b > a brightens. MP_OUTOFMEMORY, destination untouched, without its table.
int MP_calcPixelReExposePicture(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

constexpr int MP_EXPOSUREVALUE_GEOMETRY_ROW = 3;
constexpr int MP_HIGHLIGHTRECOVER_GEOMETRY_ROW = 4;
constexpr int MP_HIGHLIGHTPROTECT_GEOMETRY_ROW = 4;

// Exposure value: row 0 the exposure (-10 .. 10 EV), row 1 the fine
// adjustment (a tenth as strong); the values are multiplied and bent by a
// power, and a darkened image is stretched up to 10 % back towards its own
// range. Row 2 layer combo, 3 geometry. MP_OUTOFMEMORY, destination
// untouched, without the float image (12 bytes per pixel of scratch memory).
int MP_calcPixelExposureValue(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Highlight recovery: four passes pull bright areas, under a blurred
// highlight mask, towards their squared values while keeping their hue. Row
// 0 strength, 1 mask smoothing, 2 mask contrast (hidden, 1 by default), 3
// layer combo, 4 geometry. Works in place on the destination: the source is
// not read. MP_OUTOFMEMORY, image untouched, without the mask plane, the
// scratch image or the blur's buffers.
int MP_calcPixelHighlightRecover(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Highlight protection: bright tones move towards a logarithmic power curve
// of themselves and are pulled down by how light their channels are; row 0
// the iteration count (1 .. 10), 1 strength, 2 colour, 3 layer combo, 4
// geometry. Every iteration reads the source and writes the destination, so
// only in place do the iterations build on each other.
int MP_calcPixelHighlightProtect(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
