// The histogram picture of the histogram dock, the colour window and the RAW
// module, and the line primitive it shares with the focus-peaking graphic.
// Pictures are ARGB32 with a row stride in pixels; everything runs on the
// calling thread.
#pragma once

#include <cstdint>

// Up to four histograms (luminance, red, green, blue flags) of an RGB16 image
// sampled on a grid of about 150 x 150 points, smoothed, optionally
// cumulative, as a grey-gradient luminance area with tinted channel areas and
// outlines over a dark background with a dotted grid (every line with
// `fullGrid` 1, else only the border lines). Background and grid are drawn
// whenever the picture is given. Returns 0, MP_ZEROPOINTER for a null image or
// picture, MP_OUTOFMEMORY when a histogram cannot be allocated.
int MP_DrawHistogram(const uint16_t *image, uint32_t *picture, int stride, int imageWidth, int imageHeight,
                     int width, int height, int luminance, int red, int green, int blue, int cumulative,
                     int fullGrid);

// One-pixel line from (x0, y0) towards (x1, y1) in an opaque colour: one
// point per unit of length, the end point excluded, at most `height` points,
// points outside width x height skipped. Returns 0, or MP_ZEROPOINTER for a
// null picture.
int MP_DrawLine(uint32_t *picture, int stride, int width, int height, float x0, float y0, float x1, float y1,
                int red, int green, int blue);

// The dark background (32, 32, 32) and the dotted grid (96, 96, 96) on every
// fifth of the width and height; with `fullGrid` false only the lines on the
// picture's border. Steps are at least one pixel, so tiny pictures end.
void MP_DrawGraphBackground(uint32_t *picture, int stride, int width, int height, bool fullGrid);
void MP_DrawGraphGrid(uint32_t *picture, int stride, int width, int height, bool fullGrid);
