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

// The scratch bytes one call of MP_BoxStreamRGB16Rows needs.
size_t MP_BoxStreamRGB16RowsBytes(int r, int passes, int width, int height);

// Rows [y0, y1) of what MP_BoxStreamRGB16 writes for an image of `height`
// rows, on the calling thread, into dst (row y0 first, rows side by side).
// src holds the image's rows from srcFirst on, srcStride samples apart (0:
// side by side); the rows read are those within passes x r of [y0, y1) that
// lie in the image. For work that needs a few blurred rows at a time: the
// bytes are those of the whole image's blur.
void MP_BoxStreamRGB16Rows(int r, int passes, int width, int height, const uint16_t *src, int srcFirst,
                           size_t srcStride, uint16_t *dst, int y0, int y1, unsigned char *scratch);
