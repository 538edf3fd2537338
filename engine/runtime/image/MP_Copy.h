// Banded whole-image copies with band counts that shrink for small images, so
// that a small copy does not start a job per thread.
#pragma once

#include <cstdint>

// Each of them is an engine operation: false, with nothing written, when the
// engine refused it (started inside a progress report of the operation
// running on this thread) or a buffer is null; an empty size writes nothing
// and answers true.
//
// Copies width x height RGB16 pixels.
bool MP_MT_CopyRGB16(const uint16_t *source, uint16_t *destination, int width, int height);
// Writes (g, g, g) for every grey value g.
bool MP_MT_Grey16toRGB16(const uint16_t *grey16, uint16_t *rgb16, int width, int height);

// The band counts the two use for `threads` threads and `pixels` pixels.
int MP_CopyRGB16BandCount(int threads, int64_t pixels);
int MP_Grey16toRGB16BandCount(int threads, int64_t pixels);
// grey = (R + G + B) / 3 (integer division), banded, answering as above.
bool MP_RGB16toGrey16(const uint16_t *rgb16, uint16_t *grey16, int width, int height);
