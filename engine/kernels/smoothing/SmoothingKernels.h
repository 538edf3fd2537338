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
constexpr int MP_ADD_GRAIN_GEOMETRY_ROW = 4;
constexpr int MP_FRACTAL_GRAIN_GEOMETRY_ROW = 5;
constexpr int MP_ANALOG_GRAIN_GEOMETRY_ROW = 7;
constexpr int MP_IMAGE_BLOOM_CURVE_ROW = 3;
constexpr int MP_IMAGE_BLOOM_LAYER_ROW = 4;
constexpr int MP_IMAGE_BLOOM_GEOMETRY_ROW = 5;
constexpr int MP_GAUSS_AURA_LAYER_ROW = 3;
constexpr int MP_GAUSS_AURA_GEOMETRY_ROW = 4;
constexpr int MP_VEILING_GLARE_CURVE_ROW = 2;
constexpr int MP_VEILING_GLARE_LAYER_ROW = 3;
constexpr int MP_VEILING_GLARE_GEOMETRY_ROW = 4;

// Image bloom: the luminance averaged over a soft window (exp(-(dx^2 +
// dy^2) / k^2), no edge stop; k by the radius rule of row 0, the record's lx
// holding the window's row half-widths) is scaled by the pixel's colour over
// its luminance where the pixel is bright, tinted by the colour temperature
// of row 2 (p 15500 + 1000 K), squared and mixed in by s = p[1][0] / 2, all
// weighted by the curve of row 3 at the pixel's luminance. Rows 4 layer
// method and opacity, 5 geometry sets. The window reads only the luminance
// plane (a block of the call), so source and destination may be one buffer.
int MP_calcPixelImageBloom(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// Gauss aura: the source darkened by x^g (g = 3 p[2][0] + 1), screened with
// its box blur (`passes` passes of total size trunc(min(width, height) *
// p[0][0]^1.3 * 0.48)) and mixed in by the intensity p[1][0]; then the
// automatic black and white point stretches the result's luminance range.
// Row 3 layer method and opacity, 4 geometry sets. The caller's record is
// left describing that last step: rows 0..10 cleared but p[0][1] = 100, row
// 1 the geometry row as passed, lummin and lummax the result's range (callers
// that reuse a record hand a copy). The blur and its temporary take the
// blocks of the call (12 bytes a pixel). MP_OUTOFMEMORY, nothing written and the
// record unchanged, when a buffer cannot be had.
int MP_calcPixelGaussAura(int passes, int width, int height, uint16_t *source, uint16_t *destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The same on the caller's effect image and blur temporary (width x height
// RGB16 each; without a temporary the blur takes its own): the iterative
// tone mapping's entry, in place. MP_OUTOFMEMORY when `effect` is null.
int MP_calcPixelGaussAuraIter(int passes, int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                              uint16_t *effect, uint16_t *blurTemp);
int MP_calcPixelGaussAuraIterEntry(int passes, int width, int height, uint16_t *source, uint16_t *destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                                   uint16_t *effect, uint16_t *blurTemp);

// Veiling glare removal: every channel v pushed away from its bilateral mean
// m (samples weighted by distance and luminance likeness) by 65535 ((m -
// v) / 65535)^(1 - s / 2), mixed in by the strength s = p[1][0] and weighted
// by the curve of row 2. Rows: 0 radius (the record's lx holding the window's
// row half-widths), 3 layer method and opacity, 4 geometry sets. Works into
// an image of the call and copies; source and destination may be one buffer.
int MP_calcPixelVeilingGlare(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
constexpr int MP_IMAGE_SMOOTH_CURVE_ROW = 2;
constexpr int MP_IMAGE_SMOOTH_LAYER_ROW = 3;
constexpr int MP_IMAGE_SMOOTH_GEOMETRY_ROW = 4;
constexpr int MP_CHANNEL_SMOOTH_LAYER_ROW = 4;
constexpr int MP_CHANNEL_SMOOTH_GEOMETRY_ROW = 5;
constexpr int MP_CHROMATIC_ABERRATION_LAYER_ROW = 2;
constexpr int MP_CHROMATIC_ABERRATION_GEOMETRY_ROW = 3;

// Edge-preserving smoothing: each pixel moves towards the bilateral mean of
// its window (Gaussian exp(-d^2 / 2k^2) of the distance times 1 / (|n - c| /
// 65535 + 0.05) of the 14-bit luminance difference), kept back by the
// weighted mean t of (|n - c| / 65535)^e, so busy neighbourhoods stay sharp:
//     out = c0 (1 - g + g t) + g (1 - t) sum(w c) / sum(w),
// g the mask curve at the pixel's luminance. k = trunc(p0 * 500 * scale) on
// the loop-step grid, e = (p1 * 0.999 + 0.001) * 2. Rows: 0 radius, 1
// "Schärfe", 2 mask curve, 3 layer method and opacity, 4 geometry sets. A
// window without a sample keeps its pixel. Source and destination may be one
// buffer; the source is only read.
int MP_calcPixelImageSmooth(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);

// Channel smoothing: red, green and blue each move towards the bilateral mean
// of the edge-preserving smoothing by their own strength (rows 1, 2, 3),
// without detail measure or curve: out = c0 (1 - s) + s sum(w c) / sum(w). A
// window without a sample keeps its pixel. Rows: 0 radius, 1..3 strengths,
// 4 layer method and opacity, 5 geometry sets.
int MP_calcPixelChannelSmooth(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Chromatic aberration correction: over a bilateral window of radius r =
// trunc(p0 * 30 * scale) (Gaussian exp(-d^2 / r^2), every row and column),
// the weighted mean absolute colour difference to the pixel; where it exceeds
// 2 % of full scale the pixel moves towards the grey of its own luminance c by
// q = clamp((mean / 3 / 65535 - 0.02) * 20 p1, 0, 1): out = c0 (1 - q) + c q.
// Rows: 0 radius, 1 "Schärfe", 2 layer method and opacity, 3 geometry sets.
int MP_calcPixelChromaticAberration(int width, int height, uint16_t *source, uint16_t *destination,
                                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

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

// Fine film grain: hashed noise of the pixel position and the frame seed,
// box-smoothed, added equally to red, green and blue, weighted per pixel by a
// masking curve over luminance. Rows: 0 strength, 1 smoothing, 2 masking
// curve, 3 layer method and opacity, 4 geometry sets. Leaves the engine
// generator at the frame seed. Source and destination may be one buffer.
int MP_calcPixelAddGrain(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);

// The grain's size for an image of width x height: amplitude A =
// min(trunc(M * (s * 32766) / 4000 + 1), 32767), at least 1, smoothing
// radius R = max(M * (g * 0.05) * 0.48 - 1, 1) and P = 1, 2 or 3 passes for
// R < 2, < 3 and above, M the larger side, in single precision.
struct SAddGrainShape
{
    int amplitude = 1;
    float radius = 1.0f;
    int passes = 1;
};
SAddGrainShape MP_calcAddGrainShape(int width, int height, float strength, float smoothing);

// The noise sample of pixel (x, y) for generator state S and amplitude A, in
// -A .. A - 1: a 32-bit wrapping hash of the position and S, its bits 16..30
// scaled to the amplitude.
int16_t MP_calcAddGrainNoise(int x, int y, uint32_t state, int amplitude);

// Multi-scale film grain: white noise octaves from a coarse fraction of the
// image up to its size, each added to an accumulator that is enlarged
// bilinearly before the next; the sum goes to red, green and blue (the HSV
// and HSL variants: to the value or the lightness only), weighted by a
// masking curve over luminance (value, lightness). Rows: 0 strength, 1
// pattern choice, 2 octave count, 3 masking curve, 4 layer method and
// opacity, 5 geometry sets. Leaves the engine generator and streams 0..7 as
// seeded. Source and destination may be one buffer.
int MP_calcPixelFractalGrain(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                             int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelFractalHSVGrain(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelFractalHSLGrain(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Sizes of the fractal grain from its slider fractions: base amplitude A0 =
// min(trunc(s^0.75 * 32766 + 1), 32767), octave parameter N = trunc(i * 50)
// (octaves 0..N), octave amplitude trunc(A0 / (sqrt(N) + 1)) and the pattern
// repetitions trunc(z * 1000).
struct SFractalGrainShape
{
    int baseAmplitude = 1;
    int octaves = 0;
    int amplitude = 1;
    int repetitions = 0;
};
SFractalGrainShape MP_calcFractalGrainShape(float strength, float pattern, float octaves);

// Film emulsion grain: a grain texture (the green channel of the RGB16 image
// in texture slot 900 .. 917) stamped on jittered grids into seven layers of
// shrinking size, wrapping around the image edges; the layers' sum is added
// to red, green and blue scaled by the tint (the HSV and HSL variants: to the
// value or the lightness, mixed back per channel by the tint), weighted by a
// masking curve. Rows: 0 texture, 1 strength, 2 grain size, 3 pattern
// choice, 4 masking curve, 5 tint (p[5][2..4]), 6 layer method and opacity,
// 7 geometry sets. A slot outside 900 .. 917 or without RGB16 data: -1, the
// destination untouched. Source and destination may be one buffer.
int MP_calcPixelAnalogGrain(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelAnalogHSVGrain(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelAnalogHSLGrain(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// What the analog grain reads from its rows: texture slot trunc(p0 * 17 +
// 0.05) + 900, stamp amplitude sqrt(p1) / 7, grain size f = p2^1.5 * 10 *
// previewscalingfactor + 1, repetitions trunc(1000 p3) + trunc(253 sqrt(p1))
// and the tint normalised to its largest component ((1, 1, 1) for black).
struct SAnalogGrainShape
{
    int slot = 900;
    float a7 = 0.0f;
    float size = 1.0f;
    int repetitions = 0;
    float tint[3] = {1.0f, 1.0f, 1.0f};
};
SAnalogGrainShape MP_calcAnalogGrainShape(const MP_Params &params);
// Grain size of layer k (0..6): f after k + 1 steps f <- 0.9 f + 0.1.
float MP_calcAnalogGrainLayerSize(float size, int layer);
