// Drivers of the HDR family that work on planes: each takes width, height,
// source and destination, their bytes per pixel and the parameter record,
// and returns an engine code.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Repeated box blur of an unsigned 16-bit plane (the first width x height
// values of the buffers): trunc(p[1][0]) passes of per-pass radius
// c = trunc(p[0][0] / p[1][0]), cut to width - 1. Each pass averages 2c
// samples, columns x - c + 1 .. x + c and then rows y - c + 1 .. y + c, in
// fixed point ((S >> 8) x trunc(65536 / 2c)) >> 8. Rows wrap around in
// panorama mode, else their edge values repeat; columns always repeat.
// Later passes read the destination, so the passes compound in place and out
// of place alike. With nothing to blur (c <= 0, a quotient that is not a
// finite number, a plane one pixel wide) a separate destination receives a
// copy of the plane. Runs on the calling thread. Returns MP_SUCCESS,
// MP_OUTOFMEMORY (destination untouched) or MP_ZEROPOINTER.
int MP_calcPixelHDRlinBlurHorVer(int width, int height, uint16_t *source, uint16_t *destination,
                                 int sourceBytesPerPixel, int bytesPerPixel, MP_Params *params);
