// Alignment passes: each moves one exposure (RGB16, in place) onto the master
// image by comparing median threshold bitmaps with the master's reference map,
// and reports the similarity before and after, the rectangle the moved image
// still covers and a return code. Passes of different exposures run at once,
// each with its own task group 0..63 (negative: everything on the calling
// thread), its own work buffer and its own image; the reference map and the
// master are shared read-only.
#pragma once

#include "engine/runtime/core/MP_ReturnCodes.h"

#include <cstdint>

// Return codes of the passes (MP_ReturnCodes.h): MP_SUCCESS (moved and
// improved), MP_OUTOFMEMORY (reference map missing or no memory),
// MP_ZEROPOINTER (master or image missing), MP_NOINFORMATION,
// MP_NOALIGNMENTNEEDED and MP_NOIMPROVEMENT.

// Bytes per pixel of a pass work buffer: [map | scratch map | RGB16 image].
constexpr int MP_ALIGN_WORK_BYTES_PER_PIXEL = 8;

// Translation pass. `workBuffer` (width x height x 8 bytes, or null to let the
// pass allocate) must serve one pass at a time. `quality` is not used by this
// pass; `radiusFactor` (0.2..1) scales the search radius. The bounds are set
// to 0, 0, width, height first and, when the image moves by (dx, dy), to
// -dx, -dy, width - dx, height - dy (right and bottom exclusive). before and
// after start at 0 and keep whatever the pass reached. Null outputs are
// skipped. Returns 0 or one of the codes above; the image changes only on 0.
int MP_AlignScroll(int group, uint8_t *workBuffer, const uint16_t *master, uint16_t *image, int width, int height,
                   float quality, float radiusFactor, float *before, float *after, int *left, int *top, int *right,
                   int *bottom, const uint8_t *referenceMap);

// Copies an RGB16 image as `threadCount` row bands of the group; with a
// negative group one block copy on the calling thread.
void MP_MT_CopyRGB16InGroup(int threadCount, int group, int width, int height, const uint16_t *source,
                            uint16_t *destination);

// Destination rows [firstRow, endRow) of an RGB16 image:
// destination(x, y) = source(clamp(x + dx), clamp(y + dy)), so the content
// moves by (-dx, -dy) and edge pixels repeat. Source and destination must not
// overlap.
void MP_ShiftRGB16Rows(int dx, int dy, int width, int height, int firstRow, int endRow, uint16_t *destination,
                       const uint16_t *source);
// The same over all rows as `threadCount` row bands of the group (negative:
// on the calling thread).
void MP_MT_ShiftRGB16InGroup(int threadCount, int group, int dx, int dy, int width, int height,
                             const uint16_t *source, uint16_t *destination);
