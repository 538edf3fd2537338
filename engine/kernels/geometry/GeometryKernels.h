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
