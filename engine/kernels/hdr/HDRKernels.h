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
int MP_calcPixelHDRlinBlurHorVer(int width, int height, uint16_t *source,
                                 uint16_t *destination, int sourceBytesPerPixel,
                                 int bytesPerPixel, MP_Params *params);

// Merge weight kernels: each turns one RGB16 exposure (only read) into a
// merge weight map of width x height 16-bit weights in 1..65535 (a weight v
// of 0..1 stored as trunc(v x 65534 + 1)); the bytes-per-pixel arguments are
// not read. p[2][0] exposure weight, p[3][0] night-day target, p[5][0] tonal
// exponent, p[1][0] smoothing, p[0][0] radius factor (window methods, which
// also read loopstep, previewscalingfactor, unit_kernel_multiplier and lx).
// Returns MP_SUCCESS, or MP_OUTOFMEMORY with the map untouched when a work
// buffer cannot be had. The destination may be the source buffer: the map
// then takes its first 2 x width x height bytes.
//
// The same weight everywhere: p[2][0] limited to 0..1.
int MP_calcPixelHDRaverage(int width, int height, uint16_t *source,
                           uint16_t *destination, int sourceBytesPerPixel,
                           int bytesPerPixel, MP_Params *params);
// Point methods: the weight of a pixel's luminance, brightest channel or
// colourfulness, through a table of every index.
int MP_calcPixelFastHDRentropy(int width, int height, uint16_t *source,
                               uint16_t *destination, int sourceBytesPerPixel,
                               int bytesPerPixel, MP_Params *params);
int MP_calcPixelFastHDRmaxentropy(int width, int height, uint16_t *source,
                                  uint16_t *destination,
                                  int sourceBytesPerPixel, int bytesPerPixel,
                                  MP_Params *params);
int MP_calcPixelFastHDRabsdist(int width, int height, uint16_t *source,
                               uint16_t *destination, int sourceBytesPerPixel,
                               int bytesPerPixel, MP_Params *params);
int MP_calcPixelFastHDRrgbabsdist(int width, int height, uint16_t *source,
                                  uint16_t *destination,
                                  int sourceBytesPerPixel, int bytesPerPixel,
                                  MP_Params *params);
int MP_calcPixelFastHDRdistance(int width, int height, uint16_t *source,
                                uint16_t *destination, int sourceBytesPerPixel,
                                int bytesPerPixel, MP_Params *params);
int MP_calcPixelFastHDRrgrbgb(int width, int height, uint16_t *source,
                              uint16_t *destination, int sourceBytesPerPixel,
                              int bytesPerPixel, MP_Params *params);
// Detail methods: gradient energy of toned luminance or channels in a window.
int MP_calcPixelHDRdetail(int width, int height, uint16_t *source,
                          uint16_t *destination, int sourceBytesPerPixel,
                          int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRrgbdetail(int width, int height, uint16_t *source,
                             uint16_t *destination, int sourceBytesPerPixel,
                             int bytesPerPixel, MP_Params *params);
// Bilateral methods: powers of luminance, colour, saturation or entropy
// differences over a subsampled window, range- and spatially weighted.
int MP_calcPixelHDRlinear(int width, int height, uint16_t *source,
                          uint16_t *destination, int sourceBytesPerPixel,
                          int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRloglinear(int width, int height, uint16_t *source,
                             uint16_t *destination, int sourceBytesPerPixel,
                             int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRquadriclinear(int width, int height, uint16_t *source,
                                 uint16_t *destination, int sourceBytesPerPixel,
                                 int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRlumrgb(int width, int height, uint16_t *source,
                          uint16_t *destination, int sourceBytesPerPixel,
                          int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRsatlig(int width, int height, uint16_t *source,
                          uint16_t *destination, int sourceBytesPerPixel,
                          int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRlumentropy(int width, int height, uint16_t *source,
                              uint16_t *destination, int sourceBytesPerPixel,
                              int bytesPerPixel, MP_Params *params);

// Focus-stack sharpness maps: each turns one RGB16 exposure (only read) into
// a Grey16 map of the windowed mean of a local contrast measure s, gained by
// G = (2 p[2][0])^3 and lowered by the threshold p[3][0] x 0.5 x f (f per
// measure, eased for exposures above one megapixel), stored like a merge
// weight. Measures: 0 colour-sum energy over 8 neighbours (mce), 1 channel
// root mean square (mse), 2 mean absolute channel difference (var), 3 mean
// luminance deviation of the cross (rgb). Returns MP_SUCCESS or
// MP_OUTOFMEMORY with the map untouched.
int MP_calcHDRFocusStack(int mode, int width, int height, const uint16_t *source,
                         uint16_t *destination, MP_Params *params);
int MP_calcPixelHDRfocusstackmce(int width, int height, uint16_t *source,
                                 uint16_t *destination, int sourceBytesPerPixel,
                                 int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackmse(int width, int height, uint16_t *source,
                                 uint16_t *destination, int sourceBytesPerPixel,
                                 int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackvar(int width, int height, uint16_t *source,
                                 uint16_t *destination, int sourceBytesPerPixel,
                                 int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackrgb(int width, int height, uint16_t *source,
                                 uint16_t *destination, int sourceBytesPerPixel,
                                 int bytesPerPixel, MP_Params *params);
// The same maps over three scales: the map of the exposure and of the
// exposure reduced to a half and a quarter (each scaled back up), with the
// radius, gain and threshold of the full exposure, stored as the integer mean
// of the levels (a level the exposure is too small for is left out). Returns
// MP_SUCCESS or MP_OUTOFMEMORY with the map untouched.
int MP_calcHDRFocusStackPyramid(int mode, int width, int height, const uint16_t *source,
                                uint16_t *destination, MP_Params *params);
int MP_calcPixelHDRfocusstackpyramidmce(int width, int height, uint16_t *source,
                                        uint16_t *destination, int sourceBytesPerPixel,
                                        int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackpyramidmse(int width, int height, uint16_t *source,
                                        uint16_t *destination, int sourceBytesPerPixel,
                                        int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackpyramidvar(int width, int height, uint16_t *source,
                                        uint16_t *destination, int sourceBytesPerPixel,
                                        int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackpyramidrgb(int width, int height, uint16_t *source,
                                        uint16_t *destination, int sourceBytesPerPixel,
                                        int bytesPerPixel, MP_Params *params);
// Luminance maps over the window of the record's rows: the distance of the
// pixel's luminance from the window mean (lin, threshold p[3][0] x 0.13) and
// the mean distance of the window's luminances from the pixel's (lum,
// threshold p[3][0] x 0.29 eased by m^0.01 above one megapixel).
int MP_calcPixelHDRfocusstacklin(int width, int height, uint16_t *source,
                                 uint16_t *destination, int sourceBytesPerPixel,
                                 int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstacklum(int width, int height, uint16_t *source,
                                 uint16_t *destination, int sourceBytesPerPixel,
                                 int bytesPerPixel, MP_Params *params);
// Sampled-difference maps: the mean power of differences between samples on
// a sparse square grid and their eight neighbours, of the luminance (psflum,
// power 1.5) or of each channel (psfrgb, power 1.25); threshold p[3][0]^1.8 x
// 0.13. Both fill MP_SharedLut.
int MP_calcPixelHDRfocusstackpsflum(int width, int height, uint16_t *source,
                                    uint16_t *destination, int sourceBytesPerPixel,
                                    int bytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackpsfrgb(int width, int height, uint16_t *source,
                                    uint16_t *destination, int sourceBytesPerPixel,
                                    int bytesPerPixel, MP_Params *params);
