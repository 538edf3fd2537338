// Drivers of the mask operators. Each takes the whole image, RGB16 source and
// destination (which may be one buffer), their bytes per pixel and the
// operator's parameter record, and returns an engine code.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// "Maske entfernen": drops the current mask, which lives in the optimizer
// buffer set, by freeing that set. The image and the arguments are not
// touched. Always 0.
int MP_calcPixelMaskRemove(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
