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
// Exponential gain of the pixel's luminance against its Gaussian local mean.
int MP_calcPixelTMmeanexp(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
// Per-pixel intensity curve; the neighbourhood enters only through the edge protection.
int MP_calcPixelTMintense(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
// Unit-length colour mixed in by the local gradient against a strength-driven lift.
int MP_calcPixelTMgradlum(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
// Flat areas levelled by the local mean, structured areas kept.
int MP_calcPixelTMconstgradlum(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Logistic curve of the signed local difference and the pixel's log luminance.
int MP_calcPixelTMsigmoid(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
// Reciprocal local mean plus a signed power of the local signed difference.
int MP_calcPixelTMlummeangrad(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Gradient attenuation of the local mean by (m / s)^(g + 0.05 - 1).
int MP_calcPixelTMfattal(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);
// One tone-mapping step of the iterative tone mapping, in the caller's
// luminance plane (width x height) and weights (width x height x 3), which it
// overwrites; no progress reports. -1 with nothing written when either buffer
// is null, else MP_SUCCESS.
int MP_calcPixelTMiterpass(int width, int height, const uint16_t *source, uint16_t *destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                           uint16_t *luminancePlane, uint16_t *luminanceWeights);
// Multi-scale Retinex with colour restoration, per colour channel, mixed in
// through the row-5 mask times the intensity of row 1.
int MP_calcPixelRetinex(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);
// The same with one surround blurred from the luminance plane.
int MP_calcPixelLumRetinex(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// Iterative tone mapping, contrast flavour: tone-mapping steps mixed in at 0.4,
// each followed by a growing soft-detail step.
int MP_calcPixelTMitercontrast(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                               int destinationBytesPerPixel, MP_Params *params);
// Brilliance flavour: mixed in at 0.25, each followed by a soft-contrast step.
int MP_calcPixelTMiterbrillance(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
