// Drivers of the lens and depth effects. Each takes the whole image: RGB16
// source and destination (which may be one buffer), their bytes per pixel
// (both 6; the drivers work in RGB16 whatever is passed) and the operator's
// parameter record, whose geometry row it prepares in place. Returns
// MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched when a work
// buffer cannot be had.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// --- Tilt-shift and the graduated filters --------------------------------
// Parameter rows the kernel registry names.
constexpr int MP_TILTSHIFT_GEOMETRY_ROW = 5;
constexpr int MP_TILTCOLOR_GEOMETRY_ROW = 5;
constexpr int MP_TILTGAMMA_GEOMETRY_ROW = 4;

// Miniature look: a band along the drawn line stays sharp, the image blurs
// increasingly away from it (window mean, mixed in three times by (dist *
// 2)^k), and a colour curve changes the colour balance while keeping each
// pixel's channel sum. Rows: 0 radius, 1 band width, 2 colour, 3 line, 4
// layer method and opacity, 5 geometry sets.
int MP_calcPixelTiltShift(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
// Graduated colour filter: a tint that fades in away from the drawn line,
// keeping the pixels' luminance by the intensity. Rows: 0 band width, 1
// intensity, 2 line, 3 tint (p[3][2..4]), 4 layer method and opacity, 5
// geometry sets.
int MP_calcPixelTiltColor(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
// Graduated brightness filter: a gamma curve that fades in away from the
// drawn line. Rows: 0 brightness, 1 softness, 2 line, 3 layer method and
// opacity, 4 geometry sets.
int MP_calcPixelTiltGamma(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);

// Distance of pixels from the line (x1, y1)-(x2, y2) given as fractions of
// width and height, in those fractions (not corrected for the aspect ratio).
// A line of zero length measures from its first point.
struct STiltLine
{
    float ax = 0.0f, ay = 0.0f; // first point
    float dx = 0.0f, dy = 0.0f; // second point minus the first
    float n = 0.001f;           // dx^2 + dy^2, 0.001 when that is 0 or less
    float width = 1.0f, height = 1.0f;
};
STiltLine MP_calcTiltLine(const MP_Params &params, int lineRow, int width, int height);
float MP_TiltLineDistance(const STiltLine &line, int x, int y);

// The tilt-shift's curve exponents: sharpness k = p1 * 3.99 + 0.001 and colour
// c = 10 p2 / 4 below p2 = 0.5, 10 (p2 - 0.375) from there on.
float MP_calcTiltShiftSharpness(float p1);
float MP_calcTiltShiftColour(float p2);
// The brightness filter's gamma g = (1 - p0) * 1.8 + 0.1, cubed when above 1.
float MP_calcTiltGammaExponent(float p0);
