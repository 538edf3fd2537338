// Drivers of the edge-enhance kernels. Each takes the whole image: RGB16
// source and destination (which may be one buffer; neighbours are read only
// from the luminance plane), their bytes per pixel (RGB16 assumed, not read)
// and the operator's parameter record, whose geometry row it prepares in
// place. Returns MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched
// when work memory cannot be had.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows the kernel registry names: the mask spline of the edge
// enhancer and the geometry rows.
constexpr int MP_ENHANCE_MASK_ROW = 3;
constexpr int MP_ENHANCE_GEOMETRY_ROW = 5;       // edge and colour-tone enhancers
constexpr int MP_ARTWORK_ENHANCE_GEOMETRY_ROW = 3;

// Local detail pushed along each colour (macro) and its direction (micro),
// shaped by a luminance mask curve.
int MP_calcPixelEnhance(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);
// The same on pixels whose colour lies close to a target tone, with an
// adjustable power on the differences.
int MP_calcPixelColorEnhance(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Colour scaled by the neighbourhood's deviation from its bilateral mean.
int MP_calcPixelArtworkEnhance(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Turns a copy of a style operator's record into the edge enhancer's record
// for the style's detail pass: radius fraction 0.1 with the footprint refilled
// for radius 50 (preview- and unit-scaled), detail 0.1 a + 0.5 b, micro share
// a, a mask of 1 everywhere, layer method 0 at full opacity and no geometry
// sets. a and b are the style's own rows 0 and 2.
void MP_prepareEnhanceStyleRecord(MP_Params *record, float a, float b);
