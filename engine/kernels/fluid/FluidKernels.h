// Drivers of the fluid operators: effects that move light or colour along the
// structure of the image, following a flow field built from its luminance
// gradients. Each takes the whole image, RGB16 source and destination (which
// may be one buffer), their bytes per pixel and the operator's parameter
// record, and returns an engine code; a failure leaves the destination as it
// was.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Parameter rows of the geometry sets.
constexpr int MP_KIRLIAN_GEOMETRY_ROW = 9;
constexpr int MP_SOFTKIRLIAN_GEOMETRY_ROW = 4;
constexpr int MP_FLUIDKIRLIAN_GEOMETRY_ROW = 4;
constexpr int MP_FIRE_GEOMETRY_ROW = 9;
constexpr int MP_SMOKE_GEOMETRY_ROW = 9;

// Glowing particle trails over a smoothed copy of the image. Rows: 0
// smoothing, 1 trail length, 2 glow, 3 original, 4 basis (trail direction),
// 5 cohesion, 6 unrest, 7 target colour, 8 layer combo, 9 geometry sets.
// 0, MP_OUTOFMEMORY, or the nested smoothing's code when that fails.
int MP_calcPixelKirlian(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);

// Every pixel becomes the average source colour along its streamline through
// the flow field. Rows: 0 field smoothing, 1 trace length, 2 cohesion, 3
// layer combo, 4 geometry sets (which shorten the trace). 0 or MP_OUTOFMEMORY.
int MP_calcPixelSoftKirlian(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);

// The same average with a steady upward pull and a doubled sideways response:
// the image seems to melt upward. Rows as MP_calcPixelSoftKirlian; the
// geometry sets also act in the composite.
int MP_calcPixelFluidKirlian(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                             int destinationBytesPerPixel, MP_Params *params);

// Flames rising from the structures of the image. Rows: 0 flames (field
// smoothing), 1 length (hidden), 2 heat, 3 aura, 4 wind, 5 cohesion, 6 unused,
// 7 flame colour, 8 layer combo, 9 geometry sets (which shorten or suppress
// the flames starting in them). 0, MP_OUTOFMEMORY, or the nested local
// contrast's code when that fails.
int MP_calcPixelFire(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                     int destinationBytesPerPixel, MP_Params *params);

// Smoke rising from the structures of the image, swirling as it rises. Rows:
// 0 field smoothing, 1 unused, 2 density, 3 wind, 4 cohesion, 5 swirl, 6
// variation (another swirl), 7 smoke colour, 8 layer combo, 9 geometry sets
// (which shorten or suppress the smoke starting in them). 0, MP_OUTOFMEMORY,
// or the nested local contrast's code when that fails.
int MP_calcPixelSmoke(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params);
