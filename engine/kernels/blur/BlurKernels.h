// Drivers of the directional, box and radial blurs, the directional sharpen,
// the chromatic zoom and the colour space conversion. Each takes the whole image: RGB16 source and
// destination (which may be one buffer), their bytes per pixel (both 6; the
// drivers work in RGB16 whatever is passed) and the operator's parameter
// record, whose geometry row it prepares in place. Returns MP_SUCCESS, or
// MP_OUTOFMEMORY with the destination untouched when a work buffer cannot be
// had.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows the kernel registry names. The directional family (DirBlur,
// HorBlur, VerBlur, DirSharpen) shares its rows.
constexpr int MP_DIRBLUR_MASK_ROW = 2;
constexpr int MP_DIRBLUR_GEOMETRY_ROW = 4;
constexpr int MP_RADIALBLUR_GEOMETRY_ROW = 3;
constexpr int MP_CHROMATICZOOM_GEOMETRY_ROW = 6;

// Motion blur along the drawn line: each pixel becomes the mean of the pixels
// on a quarter of the line centred on it, with a glow min(1, (M^2 + O^2) *
// 0.707) mixed in, weighted per pixel by a masking curve over luminance.
// Rows: 0 glow, 1 line (x1, y1, x2, y2), 2 masking curve, 3 layer method and
// opacity, 4 geometry sets.
int MP_calcPixelDirBlur(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);
// The same glow and mask over one horizontal (vertical) box-blur pass whose
// radius is an eighth of the line's horizontal (vertical) extent. Rows as
// MP_calcPixelDirBlur.
int MP_calcPixelHorBlur(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelVerBlur(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);
// Removes a motion smear: each channel moves away from the line mean by
// |M - O|^0.65, mixed in by the strength and the masking curve. Rows: 0
// strength, then as MP_calcPixelDirBlur.
int MP_calcPixelDirSharpen(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// Rotational blur about the image centre: each pixel is the mean of the
// pixels that follow it on its circle (samples that leave the image are
// dropped). Rows: 0 length (sample count), 1 angle, 2 layer method and
// opacity, 3 geometry sets.
int MP_calcPixelRadialBlur(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// Lateral chromatic correction: red, green and blue are scaled about a centre
// by their own factor, growing with the distance from it, and all three are
// enlarged a little so that the channel scaled outwards fills the frame.
// Rows: 0 green, 1 blue, 2 red, 3 unused zoom, 4 centre, 5 layer method and
// opacity, 6 geometry sets.
int MP_calcPixelChromaticZoom(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// The chromatic zoom's values from its sliders: channel factors k = sign(p -
// 0.5) (p - 0.5)^2 * 0.1 (red, green, blue) and the zoom Z = 1 + 0.015 m, m
// the largest ((p - 0.5) * 2)^2 of the sliders above 0.5 (0 when none is).
struct SChromaticZoom
{
    float factor[3] = {0.0f, 0.0f, 0.0f};
    float zoom = 1.0f;
};
SChromaticZoom MP_calcChromaticZoomFactors(const MP_Params &params);

// Colour space conversion (no user operator; the RAW import and the kernel
// timings run it): every pixel becomes M2 M1 (R, G, B), M1 the 3 x 3 matrix of
// row 3 (p[3][0..8], row by row, RGB to XYZ), M2 that of row 4 (XYZ to the
// target RGB), in fixed point: coefficients trunc(1024 m), the intermediate
// shifted right by 8 and the result by 12, sums in 64 bits, clamped to
// 0..65535. Identity matrices leave every pixel exact; source and destination
// may be one buffer. Always MP_SUCCESS.
int MP_calcPixelColorSpaceConversion(int width, int height, uint16_t *source, uint16_t *destination,
                                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
