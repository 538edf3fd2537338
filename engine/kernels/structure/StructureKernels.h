// Drivers of the structure operators (texture overlays: dust, film frame,
// projection, texture vignette, relief and micro-structure). Each takes the
// whole image, RGB16 source and destination (which may be one buffer), their
// bytes per pixel and the operator's parameter record, and returns an engine
// code. What the structure and light-shape operators share is in
// StructureFrame.h.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows of the structure operators' layer combo and geometry sets.
constexpr int MP_STRUCTURE_DUST_COMBO_ROW = 6;
constexpr int MP_STRUCTURE_DUST_GEOMETRY_ROW = 7;
constexpr int MP_STRUCTURE_FILMFRAME_COMBO_ROW = 2;
constexpr int MP_STRUCTURE_FILMFRAME_GEOMETRY_ROW = 3;
constexpr int MP_STRUCTURE_PROJECTION_COMBO_ROW = 4;
constexpr int MP_STRUCTURE_PROJECTION_GEOMETRY_ROW = 5;
constexpr int MP_STRUCTURE_VIGNETTE_COMBO_ROW = 4;
constexpr int MP_STRUCTURE_VIGNETTE_GEOMETRY_ROW = 5;
constexpr int MP_MICROSTRUCTURE_COMBO_ROW = 9;
constexpr int MP_MICROSTRUCTURE_GEOMETRY_ROW = 10;

// Dust particles cut from a 16-bit particle atlas (slots 61..67, at least
// 512 x 512: 4 x 4 tiles of 128 x 128, green below 65000 is dust), placed at
// random and stamped darker or lighter. Rows: 0 Typ, 1 Dichte, 2 Größe,
// 3 Intensität (white .. black), 4 Zufall, 5 position, 6 combo, 7 geometry.
// MP_OUTOFMEMORY, nothing written, without a fitting atlas or work image.
int MP_calcPixelStructureDust(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                              int destinationBytesPerPixel, MP_Params *params);
// The image multiplied by a film-frame texture (8-bit slots 300..329)
// stretched over it. Rows: 0 Typ, 1 Intensität, 2 combo, 3 geometry.
int MP_calcPixelStructureFilmframe(int width, int height, uint16_t *source, uint16_t *destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// The photograph projected onto a surface (8-bit slots 340..345: red the
// brightness, green the depth). Rows: 0 Typ, 1 Belichtung, 2 Perspektive,
// 3 Spiegelung, 4 combo, 5 geometry.
int MP_calcPixelStructureProjection(int width, int height, uint16_t *source, uint16_t *destination,
                                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Darkening or brightening by a vignette texture (8-bit slots 240..260,
// green) seen through a power-curve lens. Rows: 0 Typ, 1 Vignette, 2 Rundung,
// 3 position, 4 combo, 5 geometry.
int MP_calcPixelStructureVignette(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Invented fine detail: per hue band a small texture pattern (8-bit slots
// 1000 + 7 j .. 1006 + 7 j for category j, grey, red, yellow, green, cyan,
// blue, purple; all sized as the grey one) added to the brightness where the
// image has local contrast. Rows: 0 category j * 7 / 55, 1 strength, 2..8 the
// band weights, 9 combo, 10 geometry. MP_OUTOFMEMORY, nothing written, when a
// texture of the category or the work image is missing.
int MP_calcPixelAddMicroStructure(int width, int height, uint16_t *source, uint16_t *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
