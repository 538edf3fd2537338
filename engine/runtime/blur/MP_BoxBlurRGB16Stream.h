// The clamped RGB16 box passes streamed row by row: each pass's horizontal
// half fills a ring of rows that its vertical running sum walks down, and each
// pass's finished rows feed the next pass at once, so the image is read once
// and written once however many passes run.
#pragma once

#include <cstddef>
#include <cstdint>

// Whether MP_BoxStreamRGB16 takes these passes: every window sum fits 32 bits
// (r <= 32768) and the rows it keeps for all its threads stay within the size
// of the image, which the pass-by-pass blur would take as its temporary plane
// (or within 16 MB for a small image).
bool MP_BoxStreamRGB16Fits(int r, int passes, int width, int height, int bands);

// `passes` clamped RGB16 box passes of radius r (already cut to width - 1)
// from src into dst: the same bytes as MP_BoxRun's passes one after another,
// at every band count. The rows are cut into chunks run on up to `bands`
// threads; a chunk recomputes the rows its edges need from the source. When
// src == dst and there is more than one chunk, the source is first copied
// into `temp` (width x height pixels), or into work memory when temp is null.
// Returns MP_SUCCESS, or MP_OUTOFMEMORY with nothing written when the work
// buffers cannot be had.
int MP_BoxStreamRGB16(int r, int passes, int width, int height, const uint16_t *src, uint16_t *dst, uint16_t *temp,
                      int bands);
