// Drivers of the local tone-mapping kernels. Each takes the whole image: RGB16
// source and destination (which may be one buffer), their bytes per pixel
// (handed on to the pre-smoothing) and the operator's parameter record, whose
// geometry row 7 it prepares in place. Returns MP_SUCCESS, or MP_OUTOFMEMORY
// with the destination untouched when a work buffer cannot be had.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Neighbourhood mean colour scaled by the pixel's luminance against the local mean.
int MP_calcPixelTMmeandiff(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// Logarithmic gain that lifts pixels in dark surroundings and lowers those in bright ones.
int MP_calcPixelTMmeanlog(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
// Linear gain against the local mean lowered by the local signed contrast.
int MP_calcPixelTMmeanlin(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
