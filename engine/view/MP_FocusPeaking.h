// Focus peaking: the sharp parts of an image by the absolute differences of
// each pixel's grey value Y = (R + G + B) / 3 to its 8 neighbours (border
// pixels stand in for missing neighbours). The grey plane lives in the
// engine's scratch buffer; when it cannot be had, nothing is written.
#pragma once

#include <cstdint>

// The grey plane (R + G + B) / 3 of an RGB16 image, in bands.
void MP_MT_RGB16toGrey16Mean(int width, int height, const uint16_t *image, uint16_t *plane);

// In place: pixels whose largest neighbour difference stays below `threshold`
// (0..65535) become grey; the others are tinted with the peaking colour
// (0..255 per channel) by the square root of their mean difference.
void MP_MT_FocusPeakingOverlay(int width, int height, uint16_t *image, int red, int green, int blue,
                               int threshold);

// Grey RGB16 mask of the mean neighbour difference raised to the exponent
// value / 65535 + 0.5 (0.5..1.5).
void MP_CalcFocusPeakingMask(int width, int height, const uint16_t *image, uint16_t *mask, int value);

// The dock's graphic (width x height ARGB32, row stride in pixels): how the
// image's largest neighbour differences are distributed, as bars that turn
// the peaking colour from the threshold on, with an outline and the grid.
void MP_DrawFocusPeakingGraph(uint32_t *picture, int width, int height, int stride, const uint16_t *image,
                              int imageWidth, int imageHeight, int red, int green, int blue, int threshold);
