// The clamped box passes of an unsigned 16-bit plane streamed row by row, as
// the RGB16 passes are (MP_BoxBlurRGB16Stream.h): each pass's horizontal half
// fills a ring of rows that its vertical running sum walks down, and each
// finished row goes on to the next pass at once, so the plane is read once
// and written once however many passes run.
#pragma once

#include <cstdint>

// Whether MP_BoxStreamGrey16 takes these passes: r <= 32767 (the 16-bit
// fixed-point scale), at least one chunk of rows per thread, and the rows kept
// for all threads within the size of the plane (or within 16 MB for a small
// plane).
bool MP_BoxStreamGrey16Fits(int r, int passes, int width, int height, int bands);

// `passes` clamped box passes of radius r (already cut to width - 1) of an
// unsigned 16-bit plane from src into dst, with the 16-bit fixed-point scale
// of MP_MT_BlurUnsignedShortBufferKernelSize*: the same bytes as the passes one
// after another, at every band count. The rows are cut into chunks run on up
// to `bands` threads; a chunk recomputes the rows its edges need from the
// source. When src == dst and there is more than one chunk, the source is
// first copied into `temp` (width x height samples), or into work memory when
// temp is null. Returns MP_SUCCESS, or MP_OUTOFMEMORY with nothing written
// when the work buffers cannot be had.
int MP_BoxStreamGrey16(int r, int passes, int width, int height, const uint16_t *src, uint16_t *dst, uint16_t *temp,
                       int bands);
