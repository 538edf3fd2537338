// The painter's geometry steps on raw 16-bit planes: source and target are
// separate arrays of `channels` interleaved samples per pixel (1 for masks,
// 3 for images), rows packed top to bottom. Each runs in row bands of the
// target on the band task pool and checks nothing: the buffer wrapper has
// checked the sizes before.
#pragma once

#include <cstdint>

// Target (cropWidth x cropHeight) row i = source row top + i, columns
// left .. left + cropWidth - 1, whole rows at a time.
void SePa_MT_CropPlane(const uint16_t *source, int sourceWidth, int left, int top, uint16_t *target, int cropWidth,
                       int cropHeight, int channels);
// target[y][width - 1 - x] = source[y][x].
void SePa_MT_MirrorPlane(const uint16_t *source, int width, int height, uint16_t *target, int channels);
// target[height - 1 - y][x] = source[y][x].
void SePa_MT_FlipPlane(const uint16_t *source, int width, int height, uint16_t *target, int channels);
// A quarter turn counter-clockwise; the target is height wide and width high:
// target[width - 1 - x][y] = source[y][x].
void SePa_MT_RotateLeftPlane(const uint16_t *source, int width, int height, uint16_t *target, int channels);
// A quarter turn clockwise, same sizes: target[x][height - 1 - y] = source[y][x].
void SePa_MT_RotateRightPlane(const uint16_t *source, int width, int height, uint16_t *target, int channels);
// Every one of `count` samples v becomes 65535 - v, in place.
void SePa_MT_InvertPlane(uint16_t *samples, int64_t count);
// Every one of `count` samples set to `value`, in row bands.
void SePa_MT_FillPlane(uint16_t *samples, int64_t count, uint16_t value);
