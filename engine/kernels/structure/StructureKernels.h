// Drivers of the structure operators (texture overlays: dust, film frame,
// projection, texture vignette, relief and micro-structure). Each takes the
// whole image, RGB16 source and destination (which may be one buffer), their
// bytes per pixel and the operator's parameter record, and returns an engine
// code. What the structure and light-shape operators share is in
// StructureFrame.h.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows of the relief structures' geometry sets.
constexpr int MP_STRUCTURE_CLOTH_GEOMETRY_ROW = 5;
constexpr int MP_STRUCTURE_STONE_GEOMETRY_ROW = 7;
constexpr int MP_STRUCTURE_PAPER_GEOMETRY_ROW = 5;
constexpr int MP_STRUCTURE_METAL_GEOMETRY_ROW = 6;
constexpr int MP_STRUCTURE_WAVE_GEOMETRY_ROW = 5;
constexpr int MP_STRUCTURE_PUZZLE_GEOMETRY_ROW = 5;

// Texture relief: a material texture (8-bit RGB slot chosen by "Typ", row 0)
// tiled over the image shifts the source along a diagonal by its brightness
// and embosses it. Cloth (slots 4..10), Linen (46..52), Crack (11..17): rows
// 0 Typ, 1 Feinheit, 2 Prägung, 3 Unschärfe, 4 combo, 5 geometry. Stone
// (200..227, texture turned by Winkel and moved by Position): 0 Typ,
// 1 Feinheit, 2 Prägung, 3 Unschärfe, 4 Winkel, 5 Position, 6 combo,
// 7 geometry. Paper (18..24, tinted): 0 Typ, 1 Feinheit, 2 Prägung,
// 3 Farbton colour, 4 combo, 5 geometry. 0, or MP_OUTOFMEMORY with the
// destination untouched when the slot is empty or memory is missing.
int MP_calcPixelStructureCloth(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelStructureLinen(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelStructureCrack(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelStructureStone(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelStructurePaper(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Lit relief: the texture's red and blue channels as slopes, lit by the
// position "Lichtquelle". Metal (slots 25..31): 0 Typ, 1 Feinheit, 2 Prägung,
// 3 Unschärfe, 4 Lichtquelle, 5 combo, 6 geometry. Wave (400..403, one
// texture over the image): 0 Typ, 1 Prägung, 2 Unschärfe, 3 Lichtquelle,
// 4 combo, 5 geometry. Puzzle (33..39, no shift, a power-curve light table
// in MP_SharedLut): 0 Typ, 1 Feinheit, 2 Prägung, 3 Lichtquelle, 4 combo,
// 5 geometry. Codes as above.
int MP_calcPixelStructureMetal(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelStructureWave(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelStructurePuzzle(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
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
