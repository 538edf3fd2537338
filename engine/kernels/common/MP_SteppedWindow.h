// The stepped window of the window denoisers and the enhance kernels: the
// samples a pixel's window visits, walked for four neighbouring pixels of a
// row at once. Inline templates: the walk is those kernels' hot loop, so a
// kernel's sums must be compiled into it rather than called through a pointer.
//
// Rows dy of pixel row y: the grid -k, -k + s, ... from its first offset with
// y + dy >= 0, up to min(k, height - 1 - y). In panorama mode a window that
// reaches above the image starts at row 0 instead (dy = -y), off the grid:
// panoramas wrap their columns, never their rows, so the top rows are given
// the samples the grid would have skipped. Columns dx of row dy, h its
// half-width: -h, -h + s, ... up to h; outside panorama mode only those inside
// the image, in panorama mode every one, wrapped around the image.
#pragma once

#include "engine/kernels/common/MP_WindowExtent.h"
#include "engine/runtime/core/MP_Lanes.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

class MP_WorkBlock;

struct SSteppedWindow
{
    int width = 0;
    int height = 0;
    int radius = 1; // k: rows -k..k
    int step = 1;   // s: the grid of rows and columns
    bool panorama = false;
    // Half-width of row dy at [MP_MAX_WINDOW_RADIUS + dy] (MP_calcWindowHalfWidths),
    // and the widest of them for |dy| <= k.
    const int *halfWidth = nullptr;
    int columnReach = 0;
    // Panorama mode: wrap[columnReach + i] = i mod width for i = -columnReach
    // .. width - 1 + columnReach, every column a window reads.
    const int *wrap = nullptr;
};

// The window of radius k and step s over a width x height image: the record's
// row half-widths copied into `halfWidth` (2 * MP_MAX_WINDOW_RADIUS + 1 ints,
// kept by the caller as long as the window), their reach, panorama mode from
// the engine. The wrap table is the caller's (MP_FillSteppedWrap).
SSteppedWindow MP_makeSteppedWindow(const MP_Params &params, int width, int height, int radius, int step,
                                    int *halfWidth);

// The wrap table of `window` (width + 2 * columnReach ints) in `block`, for
// a driver to take before its bands start. Null when the block cannot be had.
const int *MP_FillSteppedWrap(MP_WorkBlock &block, int width, int columnReach);

// First and last row offset of the window of pixel row y.
inline int MP_SteppedFirstRow(const SSteppedWindow &w, int y)
{
    const int k = w.radius, s = w.step;
    if (y - k >= 0)
        return -k;
    if (w.panorama)
        return -y;
    return -k + (k - y + s - 1) / s * s;
}
inline int MP_SteppedLastRow(const SSteppedWindow &w, int y)
{
    return std::min(w.radius, w.height - 1 - y);
}

// Four neighbouring pixels x0 .. x0 + 3 of row y.
struct SSteppedLanes
{
    int x0 = 0;
    int y = 0;
    bool interior = false; // every window column of all four lies inside the image
    MP_Int4 active;        // lanes inside the row
    MP_Int4 lanes;         // the lanes' columns, those beyond the row moved onto its last pixel
};

inline SSteppedLanes MP_SteppedLanes(const SSteppedWindow &w, int x0, int y)
{
    SSteppedLanes l;
    l.x0 = x0;
    l.y = y;
    l.active = (x0 + MP_LaneIndex4()) < w.width;
    l.lanes = MP_Select4(l.active, x0 + MP_LaneIndex4(), MP_Int4{} + (w.width - 1));
    l.interior = x0 - w.columnReach >= 0 && x0 + 3 + w.columnReach <= w.width - 1;
    return l;
}

// Calls visit(contiguous, dy, dx, row, columns, inside) for every sample of
// the four pixels, row by row and column by column: row = y + dy, columns the
// image columns the lanes read (always valid indices), inside the lanes whose
// sample belongs to their window. `contiguous` is std::true_type where the
// four samples are the neighbouring columns x0 + dx .. x0 + dx + 3 of the row
// and every lane takes part (a kernel may read them as one load), else
// std::false_type; a kernel adds nothing for a lane outside `inside`.
template <class Visit> inline void MP_walkSteppedWindow(const SSteppedWindow &w, const SSteppedLanes &l, Visit &&visit)
{
    const int y = l.y;
    const int s = w.step;
    const int last = MP_SteppedLastRow(w, y);
    const MP_Int4 all = MP_Int4{} - 1;
    for (int dy = MP_SteppedFirstRow(w, y); dy <= last; dy += s) {
        const int h = w.halfWidth[MP_MAX_WINDOW_RADIUS + dy];
        const int row = y + dy;
        if (l.interior) {
            for (int dx = -h; dx <= h; dx += s)
                visit(std::true_type{}, dy, dx, row, l.x0 + dx + MP_LaneIndex4(), all);
            continue;
        }
        for (int dx = -h; dx <= h; dx += s) {
            const MP_Int4 column = l.lanes + dx;
            if (w.panorama) {
                visit(std::false_type{}, dy, dx, row, MP_Gather4(w.wrap, column + w.columnReach), l.active);
            } else {
                const MP_Int4 inside = l.active & (column >= 0) & (column < w.width);
                visit(std::false_type{}, dy, dx, row, MP_Clamp4(column, 0, w.width - 1), inside);
            }
        }
    }
}
