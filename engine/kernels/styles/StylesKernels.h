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

// Orton: brighter mid-tones, an edge-preserving glow confined to them, local
// contrast, an RGB glow, the brightness and a little grain (every step always
// runs). Rows: 0 "Intensität", 1 "Helligkeit", 2 "Körnung", 3 layer method
// and opacity, 4 geometry sets.
constexpr int MP_ORTON_LAYER_ROW = 3;
constexpr int MP_ORTON_GEOMETRY_ROW = 4;
int MP_calcPixelStyleOrton(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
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

// Infrared: infrared film, light foliage, dark sky and a glow. Rows 2
// "Körnung", 3 layer method and opacity, 4 geometry sets.
constexpr int MP_INFRARED_LAYER_ROW = 3;
constexpr int MP_INFRARED_GEOMETRY_ROW = 4;
int MP_calcPixelStyleInfrared(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// High-key: bright and airy. Rows 1 "Details", 2 "Farbe", 3 "Glättung", 4
// "Bleichen", 5 layer method and opacity, 6 geometry sets.
constexpr int MP_HIGHKEY_LAYER_ROW = 5;
constexpr int MP_HIGHKEY_GEOMETRY_ROW = 6;
int MP_calcPixelStyleHighKey(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                             int destinationBytesPerPixel, MP_Params *params);

// Low-key: dark and moody. Rows 1 "Details", 2 "Farbe", 3 "Glättung", 4
// layer method and opacity, 5 geometry sets.
constexpr int MP_LOWKEY_LAYER_ROW = 4;
constexpr int MP_LOWKEY_GEOMETRY_ROW = 5;
int MP_calcPixelStyleLowKey(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);

// Cross-processing: a curve per channel, brightness, grain and border light.
// Rows 0 "Rot", 1 "Grün", 2 "Blau", 3 "Helligkeit", 4 "Körnung", 5
// "Vignette", 6 layer method and opacity, 7 geometry sets.
constexpr int MP_CROSS_LAYER_ROW = 6;
constexpr int MP_CROSS_GEOMETRY_ROW = 7;
int MP_calcPixelStyleCross(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// The red, green and blue curve amounts of Cross from its colour sliders
// (0 for each at 0.5: the identity curve).
void MP_StyleCrossAmounts(const MP_Params &params, float (&amounts)[3]);

// Indian summer: green foliage turned to autumn colours, optional glow and
// grain. Rows 0 "Intensität", 1 "Helligkeit", 2 "Sättigung", 3 "Körnung", 4
// "Leuchten", 5 layer method and opacity, 6 geometry sets. Writes the
// destination directly unless a layer method, an opacity below 100 % or a
// geometry set needs the temporary effect image.
constexpr int MP_INDIANSUMMER_LAYER_ROW = 5;
constexpr int MP_INDIANSUMMER_GEOMETRY_ROW = 6;
int MP_calcPixelStyleIndianSummer(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
