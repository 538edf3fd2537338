// The clamped box passes of an unsigned 16-bit plane streamed row by row, as
// the RGB16 passes are (MP_BoxBlurRGB16Stream.h): each pass's horizontal half
// fills a ring of rows that its vertical running sum walks down, and each
// finished row goes on to the next pass at once, so the plane is read once
// and written once however many passes run.
#pragma once

#include <cstdint>

class IBoxStreamSource;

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
// With a source, its rows are blurred instead of src's (src is not read).
int MP_BoxStreamGrey16(int r, int passes, int width, int height, const uint16_t *src, uint16_t *dst, uint16_t *temp,
                       int bands, const IBoxStreamSource *source = nullptr);

// MP_MT_BlurUnsignedShortBufferKernelSizeTemp(radius, passes, ...) of the
// plane that `source` makes row by row, into dst, where that blur streams
// its passes: the plane is then never written whole. False, with nothing
// written, where it would not stream or its work buffers cannot be had; the
// caller then makes the plane and blurs it.
bool MP_BlurUnsignedShortSourceStreamed(int radius, int passes, int width, int height,
                                        const IBoxStreamSource &source, uint16_t *dst);
