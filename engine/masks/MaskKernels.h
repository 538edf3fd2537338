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

// The mask operators. Each measures a property of the source into the
// optimizer work plane, intersects it with the accumulated mask (the
// optimizer mask plane) and shows the result in the destination by its
// "Maske anzeigen" slider; apart from that preview the picture is a copy of
// the source. MP_ZEROPOINTER without the optimizer planes, MP_OUTOFMEMORY when
// the luminance plane cannot be had; nothing changes then.
//
// Of the luminance and its detail: p[0] strength, p[1] "Maske glätten", p[2]
// "Luminanz addieren", p[3] "Maske invertieren", p[4] "Maske anzeigen"
// (the colour mask also its colour in p[5][2..4]).
int MP_calcPixelMaskDetail(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskNonDetail(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskLuminance(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskSaturation(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskColor(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskHighlights(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskMidtones(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskShadows(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskChannelR(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskChannelG(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskChannelB(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskArtifacts(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// p[0] "Schwarzpunkt", p[1] "Weißpunkt", then smoothing, addition, invert, preview.
int MP_calcPixelMaskMinMax(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// p[0] smoothing, p[1] addition, p[2] invert, p[3] preview, p[4] the curve.
int MP_calcPixelMaskGradation(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// As the detail mask, then faded towards white by the amount in p[5][0].
int MP_calcPixelMaskDetailExt(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Shapes: p[0] extent or radius, p[1] invert, p[2] preview, p[3] the line or
// the centre.
int MP_calcPixelMaskGradient(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskVignette(int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// p[0] radius, p[1] exponent, p[2] invert, p[3] preview, p[4] centre; the
// amount variant fades by p[5][0].
int MP_calcPixelMaskExpVignette(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskExpVignetteExt(int width, int height, uint16_t *source, uint16_t *destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Colours of skin, sky and vegetation: p[0] strength, p[1] smoothing, p[2]
// invert, p[3] preview; the sky its horizon in p[4].
int MP_calcPixelMaskSkin(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                         int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskProtectSkin(int width, int height, uint16_t *source, uint16_t *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskSky(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskGrass(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                          int destinationBytesPerPixel, MP_Params *params);
