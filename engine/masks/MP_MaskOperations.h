// Whole-mask operations on Grey16 masks (0 not selected, 65535 fully
// selected, rows packed): the tinted overlay picture of a mask window,
// smoothing by preset, soft erosion and dilation, a gamma curve, a 3 x 3
// median and the four-mode paste of one mask into another. All run in row
// bands on the task pool; they return engine codes and never throw.
#pragma once

#include <cstdint>

// Draws the mask window [x0, x1) x [y0, y1) (clamped into the mask) into the
// ARGB32 picture, row r of the window at picture row r. Each pixel reads one
// of 256 entries by the high byte of its mask value: 255 * (i / 255)^gamma as
// opaque grey, or as alpha and grey when `alphaFromMask` is set, then tinted
// by red, green and blue (0..255). Nothing is written beyond `pictureRows`
// rows or `pictureRowLength` columns; nothing at all for a null buffer or a
// size that is not positive.
void MP_MT_MaskToOverlay(int maskWidth, int maskHeight, int x0, int y0, int x1, int y1, int pictureRowLength,
                         int pictureRows, const uint16_t *mask, uint32_t *picture, int alphaFromMask, float gamma,
                         int red, int green, int blue);

// Box blur of the mask in place by preset 0 (light), 1 or 2 (strong), sized
// by the larger side; another preset changes nothing. MP_NORESOLUTION,
// MP_ZEROPOINTER, or MP_OUTOFMEMORY with the mask unchanged when the blur
// cannot have its work memory, or MP_NESTEDRUN with the mask unchanged when
// the engine refused the blur (asked inside a progress report of the
// operation running on this thread).
int MP_UI_SmoothMask(int preset, int width, int height, uint16_t *mask);

// Soft erosion and dilation: each pass replaces a value by the mean of itself
// (weight 1) and its darker (erode) or brighter (dilate) neighbours, weight
// 16 beside it and 8 on the diagonals, borders replicated. `passes` <= 0
// changes nothing. MP_ZEROPOINTER, MP_NORESOLUTION, or MP_OUTOFMEMORY with
// the mask unchanged when the scratch plane cannot be had.
int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, uint16_t *mask);
int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, uint16_t *mask);

// 3 x 3 median per pass, borders replicated; codes as for the erosion.
int MP_MT_CalcGrey16Median(int passes, int width, int height, uint16_t *plane);

// v' = 65535 (v / 65535)^gamma. Above gamma 1 the curve starts 64 levels late
// and keeps every selected pixel at 1 or more, so a selection never vanishes.
int MP_MT_CalcSPGrey16Gamma(float gamma, int width, int height, uint16_t *mask);

// Mode 0 copy, 1 maximum, 2 minimum, 3 absolute difference of source and
// destination, into the destination; another mode changes nothing.
int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const uint16_t *source, uint16_t *destination);
