// Drivers of the lens and depth effects. Each takes the whole image: RGB16
// source and destination (which may be one buffer), their bytes per pixel
// (both 6; the drivers work in RGB16 whatever is passed) and the operator's
// parameter record, whose geometry row it prepares in place. Returns
// MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched when a work
// buffer cannot be had.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// --- Bokeh blur and bokeh light ----------------------------------------------

// Parameter row of the bokeh kernels' geometry sets, which the kernel
// registry names (row 6 is their layer row).
constexpr int MP_BOKEH_GEOMETRY_ROW = 7;
// Texture slots of the aperture shapes: 68 .. 99 for the blur, 660 .. 677
// for the light.
constexpr int MP_BOKEH_BLUR_FIRST_SLOT = 68;
constexpr int MP_BOKEH_BLUR_SLOTS = 32;
constexpr int MP_BOKEH_LIGHT_FIRST_SLOT = 660;
constexpr int MP_BOKEH_LIGHT_SLOTS = 18;
// Widest shape texture: its span rows hold column numbers in bytes.
constexpr int MP_BOKEH_MAX_TEXTURE_WIDTH = 255;

// The blur of a lens with a shaped aperture: at 0.3 .. 0.5 of the image size
// every pixel gathers its neighbours inside the aperture shape (a texture,
// turned by the angle), bright pixels weighing more, so highlights spread into
// the shape; the result is scaled back up, with a saturation control. Rows:
// 0 shape texture (slot 68 .. 99), 1 aperture size, 2 angle, 3 highlight
// weight, 4 saturation, 5 working scale, 6 layer method and opacity, 7
// geometry sets (they shrink the aperture and blend the result). The texture
// must be RGB16 with height <= width <= 255; an empty or unfit slot gives -1
// with nothing written. An image whose working size is 0 in a direction is
// copied unchanged.
int MP_calcPixelBokehBlur(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);

// The same aperture blur laid as light over a darkened copy of the source, so
// that only the bright aperture shapes remain: with highlight weight L, the
// source is darkened by o^(1 + 1.5 L) and the blur added where the source is
// bright (o^(1 + 9 L)). L = 0 leaves the source. Rows and failures as the
// blur, texture slots 660 .. 677.
int MP_calcPixelBokehLight(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// What both read from their rows for an image of width x height: texture
// slot, working scale v = clamp(p5 * 0.2 + 0.3, 0.01, 1), reduced size
// trunc(width * v) x trunc(height * v), size factor beta = p1 *
// previewscalingfactor * 5 * v (the aperture is t * beta reduced pixels
// across for a texture t pixels wide), texture turn 1 - p2 - 0.0166,
// saturation sigma = (1 - p4) * 2 - 1 and highlight weight L = p3. Slider
// fractions are limited to 0..1 (NaN to 0), the preview scale likewise.
struct SBokehSettings
{
    int slot = MP_BOKEH_BLUR_FIRST_SLOT;
    float scale = 0.3f;
    int reducedWidth = 0;
    int reducedHeight = 0;
    float beta = 0.0f;
    float turn = 0.0f;
    float sigma = 0.0f;
    float light = 0.0f;
};
SBokehSettings MP_calcBokehSettings(const MP_Params &params, int width, int height, bool bokehLight);

// Aperture of the gather in reduced pixels at geometry opacity f:
// trunc(t * f^2 * beta), rounded down to an even number.
int MP_calcBokehAperture(int textureWidth, float opacity, float beta);

// Shape plane of a t x u RGB16 texture (u <= t <= 255), t * (u + 2) bytes:
// rows 0 .. u - 1 hold the high byte of the green channel turned by 180
// degrees (plane (u - 1 - i, t - 1 - j) = texture (j, i)); row u entry i the
// first column of plane row i whose value is 9 or more (t when none), row
// u + 1 entry i the last such column (0 when none).
void MP_prepareBokehShape(const uint16_t *texture, uint8_t *plane, int t, int u);

// --- Tilt-shift and the graduated filters --------------------------------
// Parameter rows the kernel registry names.
constexpr int MP_TILTSHIFT_GEOMETRY_ROW = 5;
constexpr int MP_TILTCOLOR_GEOMETRY_ROW = 5;
constexpr int MP_TILTGAMMA_GEOMETRY_ROW = 4;
constexpr int MP_FOCUS_LAYER_ROW = 3;
constexpr int MP_FOCUS_GEOMETRY_ROW = 4;

// Focus: a bilateral smoothing of the image (spatial exp(-(dx^2 + dy^2) /
// (2 h^2)), range 1 / (|d| / 65535 + 0.25) on the luminance; h by the radius
// rule of row 0, the record's lx holding the window's row half-widths; the
// window cut at the borders, never wrapped) mixed back with the source by
// alpha = z^4 / (dx'^2 + dy'^2 + z^2)^2 around the centre of row 2 (dx', dy'
// in units of the shorter side), z from the zone size of row 1. Row 3 layer
// method and opacity, 4 geometry sets. Works into the scratch buffer and
// copies; source and destination may be one buffer.
int MP_calcPixelFocus(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params);
// The view point's height z = 2 - |1.99 (1 - p)^0.33| of the zone slider p:
// 2 at 1 (a wide sharp zone), 0.01 at 0.
float MP_FocusZoneHeight(float radiusSlider);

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
