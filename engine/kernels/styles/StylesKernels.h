// Drivers of the photographic styles ("Fotostil"): film and camera looks that
// run a fixed chain of other operators on a temporary image (StyleChain.h)
// and lay the result over the source by their own layer method, opacity and
// geometry sets. Each takes the whole image, RGB16 source and destination
// (which may be one buffer), their bytes per pixel and the operator's record,
// and returns MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched.
// Rows 0 "Intensität" and 1 "Helligkeit" in every look.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Buttercream: soft, warm, pastel colours. Rows 2 "Körnung", 3 colour
// "Farbton", 4 layer method and opacity, 5 geometry sets.
constexpr int MP_BUTTERCREAM_LAYER_ROW = 4;
constexpr int MP_BUTTERCREAM_GEOMETRY_ROW = 5;
int MP_calcPixelStyleButtercream(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Dragan: bleached, hard, detailed portrait look. Rows 2 "Detail", 3
// "Farbe", 4 layer method and opacity, 5 geometry sets.
constexpr int MP_DRAGAN_LAYER_ROW = 4;
constexpr int MP_DRAGAN_GEOMETRY_ROW = 5;
int MP_calcPixelStyleDragan(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);

// Holga: toy-camera fringes, soft zone and dark border around a centre.
// Rows 2 "Körnung", 3 position "Zentrum", 4 layer method and opacity, 5
// geometry sets. The dynamic-luminance and grain steps run only when
// "Helligkeit" moves from 0.5 and "Körnung" is on.
constexpr int MP_HOLGA_LAYER_ROW = 4;
constexpr int MP_HOLGA_GEOMETRY_ROW = 5;
int MP_calcPixelStyleHolga(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);

// Lomo: lit centre, dark border, soft zone and shifted colours. Rows as
// Holga's, with the same two optional steps.
constexpr int MP_LOMO_LAYER_ROW = 4;
constexpr int MP_LOMO_GEOMETRY_ROW = 5;
int MP_calcPixelStyleLomo(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);

// Lith print: hard shadows, soft toned highlights with a glow. Rows 2
// "Körnung", 3 colour "Farbton", 4 layer method and opacity, 5 geometry sets.
constexpr int MP_LITHPRINT_LAYER_ROW = 4;
constexpr int MP_LITHPRINT_GEOMETRY_ROW = 5;
int MP_calcPixelStyleLithPrint(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
