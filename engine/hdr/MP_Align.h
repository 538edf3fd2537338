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

// `warp` (8 floats, or null) of the translation, rotation and zoom passes
// gets, when the image was moved, the four corners the move carried the
// frame's corners from (top-left, top-right, bottom-left, bottom-right,
// each x then y): destination pixel (x, y) took the source at
// (1 - u) L(v) + u R(v), u = x / width, v = y / height, L and R down the
// left and right edges (MP_AlignComposeWarps chains them).
//
// Return codes of the passes (MP_ReturnCodes.h): MP_SUCCESS (moved and
// improved), MP_OUTOFMEMORY (reference map missing or no memory),
// MP_ZEROPOINTER (master or image missing), MP_NOINFORMATION,
// MP_NOALIGNMENTNEEDED and MP_NOIMPROVEMENT.

class MP_AlignFrameGuard;

// Bytes per pixel of a pass work buffer: [map | scratch map | RGB16 image].
constexpr int MP_ALIGN_WORK_BYTES_PER_PIXEL = 8;

// Translation pass. `workBuffer` (width x height x 8 bytes, or null to let the
// pass allocate) must serve one pass at a time. `quality` is not used by this
// pass; `radiusFactor` (0.2..1) scales the search radius. The bounds are set
// to 0, 0, width, height first and, when the image moves by (dx, dy), to
// -dx, -dy, width - dx, height - dy (right and bottom exclusive). before and
// after start at 0 and keep whatever the pass reached. Null outputs are
// skipped. Returns 0 or one of the codes above; the image changes only on 0.
// A move is taken along an axis only where the voting pixels pin it (a
// horizon pins the rows, not the columns), and only when it sets clearly more
// votes right than wrong; otherwise −5, or −4 when before was already high.
// `warp` (may be null) gets the move as corners (MP_AlignWork's). `guard`
// (may be null), the frame's guard, is handed the map the pass judged the
// frame on before moving it (MP_AlignFrameGuard::judgedAsCame).
int MP_AlignScroll(int group, uint8_t *workBuffer, const uint16_t *master, uint16_t *image, int width, int height,
                   float quality, float radiusFactor, float *before, float *after, int *left, int *top, int *right,
                   int *bottom, const uint8_t *referenceMap, float *warp = nullptr, MP_AlignFrameGuard *guard = nullptr);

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

// Writes `source` softened as a bilinear warp softens the copy it writes, as
// `threadCount` row bands of the group (negative: on the calling thread):
// 1, 10, 1 (of 12) across each row and down each column, edge pixels
// repeated. A bilinear sample blends two neighbours by f and 1 - f, which
// spreads an edge by f (1 - f) square pixels: 1/6 on average over the
// phases a turn samples at, the spread of these taps. Source and destination
// must not overlap.
void MP_MT_SoftenRGB16InGroup(int threadCount, int group, int width, int height, const uint16_t *source,
                              uint16_t *destination);

// Rotation pass. `passNumber`, `quality`, `passValue` and `minimumMatch` are
// passed to every pass by the series and not used here. Searches centres on a
// grid around the image centre and angles on a quadratic scale up to
// MP_align_rotate_maxangle, warps a copy through the four turned corners
// (interpolation 0 and below: nearest, 1 and above: bilinear) and keeps it
// when the agreement improves enough. The bounds are written only then: the
// rectangle inside the turned corners. −3 uses only the near-black and
// near-white tests; a best angle within 0.0001 degrees of 0 gives −5.
int MP_AlignRotate(int passNumber, int group, uint8_t *workBuffer, const uint16_t *master, uint16_t *image,
                   int width, int height, int interpolation, float quality, float passValue, float minimumMatch,
                   float *before, float *after, int *left, int *top, int *right, int *bottom,
                   const uint8_t *referenceMap, float *warp = nullptr, MP_AlignFrameGuard *guard = nullptr);

// Share of the sampled reference positions (x, y) whose byte equals the
// map's byte at P(x, y), the image frame turned by theta (radians, clockwise
// on the screen) about (cx, cy), P rounded to the nearest pixel. Positions
// within a margin of the edges (what a turn by 1.5 degrees about the middle
// moves a corner, and a pixel) and those whose byte at P is not a plain
// level (MP_MTB_UNEXPOSED, or flagged MP_MTB_AT_LEAST) are left out; one
// whose P falls outside counts as a miss. With a threshold above 0 the count
// stops once it can no longer reach the threshold, and returns the partial
// share (below it).
float MP_CompareMTBRotatedBounded(const uint8_t *referenceMap, const uint8_t *map, int width, int height,
                                  float theta, float cx, float cy, float threshold);

// The four corners of the frame (top-left, top-right, bottom-left,
// bottom-right, each x then y) turned by theta about (cx, cy).
void MP_RotatedCorners(int width, int height, float theta, float cx, float cy, float corners[8]);

// Destination rows [firstRow, endRow): pixel (x, y) samples the source at
// P(x, y) = (1 - u) L(v) + u R(v), u = x / width, v = y / height, L and R
// running down the left (TL'..BL') and right (TR'..BR') edges. Pixels whose
// source point lies outside keep what the destination holds. Interpolation 0
// and below copies the nearest pixel, 1 and above blends four.
void MP_WarpRGB16QuadRows(int interpolation, int width, int height, int firstRow, int endRow, float tlx, float tly,
                          float trx, float try_, float blx, float bly, float brx, float bry, uint16_t *destination,
                          const uint16_t *source);

// Zoom pass. Same arguments as the rotation pass. Searches scale factors
// 1 ± MP_align_zoom_percent about centres around the image centre, then
// refines the best factor; the bounds are written only on acceptance with a
// factor above 1 (the uncovered border is left out).
int MP_AlignZoom(int passNumber, int group, uint8_t *workBuffer, const uint16_t *master, uint16_t *image, int width,
                 int height, int interpolation, float quality, float passValue, float minimumMatch, float *before,
                 float *after, int *left, int *top, int *right, int *bottom, const uint8_t *referenceMap,
                 float *warp = nullptr, MP_AlignFrameGuard *guard = nullptr);

// Share of equal bytes of reference(x, y) and map((x - cx) s + cx, (y - cy) s
// + cy) over the sampled positions whose source lies inside the map; 0 when
// none does. `columnScratch` holds at least width ints. With a threshold above
// 0 the count stops once the misses exceed what the threshold allows. From a
// side of 30000 on it takes MP_CompareMTBZoomedUntabled.
float MP_CompareMTBZoomed(int *columnScratch, const uint8_t *referenceMap, const uint8_t *map, int width, int height,
                          float s, float cx, float cy, float threshold);
// The same positions without the column table and without the early stop.
float MP_CompareMTBZoomedUntabled(const uint8_t *referenceMap, const uint8_t *map, int width, int height, float s,
                                  float cx, float cy);

// Destination rows [firstRow, endRow) of a scaling: row y samples the source
// row G + (y / height)(H - G), columns from E in steps of (F - E) / width,
// where `corners` holds (E, G), (F, G), (E, H), (F, H). Rows and columns whose
// source lies outside keep what the destination holds. Interpolation 1 and
// above samples bilinearly, through `columnTable` (MP_calcZoomColumnTable)
// when it is given.
void MP_WarpRGB16ZoomRows(int interpolation, int width, int height, int firstRow, int endRow, const float corners[8],
                          uint16_t *destination, const uint16_t *source, const int32_t *columnTable);

// Detail pass: moves the points of a grid of about cellSize pixels each to
// where a diamond of samples of the exposure's map matches the reference best
// (within a reach of 4 + 0.005 (width + height) radiusFactor pixels and a
// quarter cell), smooths the displacements and warps the image through the
// grid's triangles. Patches have the radius min(64, 10 + 54 quality); a point
// moves only when more than matchFraction (0.8 .. 0.99999988) of its samples
// agree. No bounds, no log line.
int MP_AlignDetail(int group, uint8_t *workBuffer, const uint16_t *master, uint16_t *image, int width, int height,
                   int interpolation, float quality, float radiusFactor, int cellSize, float matchFraction,
                   float *before, float *after, const uint8_t *referenceMap);
// The detail pass with a fine grid (cell 10), patches of radius 10 and the
// shortest reach.
int MP_AlignMicroDetail(int group, uint8_t *workBuffer, const uint16_t *master, uint16_t *image, int width,
                        int height, int interpolation, float *before, float *after, const uint8_t *referenceMap);
