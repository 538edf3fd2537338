// Banded whole-image copies with band counts that shrink for small images, so
// that a small copy does not start a job per thread.
#pragma once

#include <cstdint>

// Copies width x height RGB16 pixels. Buffers must be valid.
void MP_MT_CopyRGB16(const uint16_t *source, uint16_t *destination, int width, int height);
// Writes (g, g, g) for every grey value g; nothing on a null pointer.
void MP_MT_Grey16toRGB16(const uint16_t *grey16, uint16_t *rgb16, int width, int height);

// The band counts the two use for `threads` threads and `pixels` pixels.
int MP_CopyRGB16BandCount(int threads, int64_t pixels);
int MP_Grey16toRGB16BandCount(int threads, int64_t pixels);
// grey = (R + G + B) / 3 (integer division); nothing for a null pointer or a
// size <= 0.
void MP_RGB16toGrey16(const uint16_t *rgb16, uint16_t *grey16, int width, int height);
