// Drivers of the camera-image kernels that the exposure model runs on a
// freshly loaded picture: the combined pre-pass (noise, dark areas, white
// balance, colour matrices) and the RAW geometry correction. Each takes the
// whole RGB16 image; source and destination may be one buffer. Both build
// their result in the engine scratch buffer and copy it over the destination
// at the end, so a failure leaves the destination untouched.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Rows: 0 smoothing strength (negative: off), 1 dark-area strength, 2 white
// values r, g, b, 3 first colour matrix, 4 second colour matrix (row-major).
// The smoothing window wraps around the left and right edges in panorama
// mode. Returns MP_SUCCESS, or MP_OUTOFMEMORY without the scratch buffer.
int MP_calcPixelCombinedPrePass(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Rows (0.5 neutral): 0 lens, 1 vertical and 2 horizontal perspective,
// 3 rotation, 4 zoom added to the fitted zoom, 5 aspect, 6 horizontal and
// vertical shift, 7 centre as fractions of the size, 8 auto-fit flag, 9 the
// complements of horizontal and vertical keystone, vertical and horizontal
// stretch. Positions outside the source are black. Returns MP_SUCCESS, or
// MP_OUTOFMEMORY without the scratch buffer.
int MP_calcPixelRAWGeometry(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);
