// Drivers of the geometry kernels. Each takes the whole image: RGB16 source
// and destination (which may be one buffer), their bytes per pixel (both 6;
// the drivers work in RGB16 whatever is passed) and the operator's parameter
// record, whose geometry row it prepares in place. Each destination pixel is
// sampled bilinearly where its kernel maps it, black outside the image.
// Returns MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched when
// the work image cannot be had.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows of the geometry sets, which the kernel registry names.
constexpr int MP_OFFSET_GEOMETRY_ROW = 3;
constexpr int MP_MIRROR_GEOMETRY_ROW = 3;
constexpr int MP_STRETCH_GEOMETRY_ROW = 5;
constexpr int MP_SCISSOR_GEOMETRY_ROW = 5;
constexpr int MP_ROTATE_GEOMETRY_ROW = 5;
constexpr int MP_HORIZON_GEOMETRY_ROW = 4;
constexpr int MP_TWIRL_GEOMETRY_ROW = 5;
constexpr int MP_ADD_FRAME_GEOMETRY_ROW = 3;
constexpr int MP_LENS_CORRECTION_GEOMETRY_ROW = 3;
constexpr int MP_CHROMATIC_MOVE_GEOMETRY_ROW = 6;
constexpr int MP_TRAPEZ_GEOMETRY_ROW = 5;
constexpr int MP_PERSPECTIVE_GEOMETRY_ROW = 5;
constexpr int MP_MAGNET_GEOMETRY_ROW = 5;
constexpr int MP_AIRBAG_GEOMETRY_ROW = 4;
constexpr int MP_GLASSTRUCT_GEOMETRY_ROW = 4;
constexpr int MP_DISSOLVE_GEOMETRY_ROW = 4;
constexpr int MP_WAVEDISTORT_GEOMETRY_ROW = 7;
// The "Wellenreflektion" curve of the wave distortion.
constexpr int MP_WAVEDISTORT_SPLINE_ROW = 5;
// The texture slot the glass structure looks through (RGB16).
constexpr int MP_GLASSTRUCT_TEXTURE_SLOT = 2;

// Shift with wrap-around by up to half the image each way. Rows: 0
// horizontal, 1 vertical (0.5 neutral, 1 right / down), 2 layer, 3 geometry.
int MP_calcPixelOffset(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params);
// Mirror one side onto the other about a column (HorMirror) or a row
// (VerMirror) with whole pixels. Rows: 0 direction and opacity (mirror =
// 2 p - 1: negative replaces the left / upper side, positive the right /
// lower side), 1 axis position, 2 layer, 3 geometry.
int MP_calcPixelHorMirror(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelVerMirror(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
// Stretch (Stretch) or shear (Scissor) about a centre, with a zoom. Rows: 0
// horizontal, 1 vertical, 2 zoom, 3 centre, 4 layer, 5 geometry.
int MP_calcPixelStretch(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelScissor(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);
// Rotation about a centre with a twist growing with the radius and a zoom.
// Rows: 0 angle, 1 twist, 2 zoom, 3 centre, 4 layer, 5 geometry.
int MP_calcPixelRotate(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params);
// Small rotation, up to 10 degrees either way. Rows: 0 angle, 1 zoom, 2
// centre, 3 layer, 4 geometry.
int MP_calcPixelHorizon(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);
// Swirl inside a circle about a centre. Rows: 0 size, 1 twist, 2 zoom, 3
// centre, 4 layer, 5 geometry.
int MP_calcPixelTwirl(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params);
// The picture made smaller about a centre inside a black frame. Rows: 0
// zoom (0.5..1), 1 centre, 2 layer, 3 geometry.
int MP_calcPixelAddFrame(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);
// Radial lens distortion about the image centre, its strength growing with
// the distance from a chosen point (in units of the shorter side); the last
// column and row are always black. Rows: 0 strength (0.5 none, below barrel,
// above pincushion), 1 position, 2 layer, 3 geometry.
int MP_calcPixelLensCorrection(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                               int destinationBytesPerPixel, MP_Params *params);
// Colour fringes: each channel enlarged about the image centre by its own
// factor, which falls with the distance from a chosen point. Rows: 0
// diffraction, 1 red, 2 green, 3 blue, 4 position, 5 layer, 6 geometry.
int MP_calcPixelChromaticMove(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                              int destinationBytesPerPixel, MP_Params *params);
// Keystone correction along both axes plus a one-sided stretch. Rows: 0
// keystone top/bottom, 1 keystone left/right, 2 stretch top/bottom, 3 stretch
// left/right (0.5 none each), 4 layer, 5 geometry.
int MP_calcPixelTrapez(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params);
// Logarithmic perspective correction about a centre. Rows: 0 vertical, 1
// horizontal (0.5 none), 2 zoom, 3 centre, 4 layer, 5 geometry.
int MP_calcPixelPerspective(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);
// Pushes or pulls the pixels of a ring about a centre. Rows: 0 strength (0.5
// none), 1 size, 2 zoom, 3 centre, 4 layer, 5 geometry.
int MP_calcPixelMagnet(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params);
// Bulges the picture about a point through a radial power curve. Rows: 0
// distortion, 1 zoom, 2 position, 3 layer, 4 geometry.
int MP_calcPixelAirbag(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params);
// A look through structured glass: the RGB16 texture of slot 2, tiled over
// the picture, displaces the samples and lights them as a relief. Returns -1
// with the destination untouched when the slot holds no RGB16 texture. Rows:
// 0 structure, 1 refraction, 2 light position, 3 layer, 4 geometry.
int MP_calcPixelGlasStruct(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// Ripples: two crossing sine waves displace the samples, refracted waves
// driven by the luminance make bright reflections, weighted by a curve.
// Moves with the record's animation counter. Rows: 0, 1 frequencies, 2, 3
// amplitudes, 4 zoom, 5 reflection curve, 6 layer, 7 geometry.
int MP_calcPixelWaveDistort(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);
// Dissolve: in each pass every pixel takes a random neighbour within three
// pixels, optionally mixed with itself; the pattern depends only on the
// controls and the animation time. Rows: 0 passes, 1 pattern choice, 2
// smoothing, 3 layer, 4 geometry.
int MP_calcPixelDissolve(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);
