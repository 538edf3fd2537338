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
