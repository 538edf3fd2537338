// The brush stamp's workspace, shared by the stamp's preparation and its two
// shapes. Static storage sized for the largest brush: a stamp allocates
// nothing, and the pages are first touched when a brush is used.
#pragma once

#include "engine/masks/MP_BrushStamp.h"

#include <cstdint>

constexpr int MP_BRUSH_CELLS = MP_BRUSH_WINDOW * MP_BRUSH_WINDOW;
// The edge and region maps of a grown stamp are made in chunks of rows
// from the centre outwards: MP_BRUSH_MAP_NEAR_CHUNKS chunks of
// MP_BRUSH_MAP_CHUNK_ROWS rows on either side, then chunks of
// MP_BRUSH_MAP_FAR_CHUNK_ROWS rows.
constexpr int MP_BRUSH_MAP_CHUNK_ROWS = 8;
constexpr int MP_BRUSH_MAP_NEAR_CHUNKS = 8;
constexpr int MP_BRUSH_MAP_FAR_CHUNK_ROWS = 32;
// Region growing takes at most this many points into one generation.
constexpr int MP_BRUSH_LIST_SIZE = 11311;

// Region growing by sweeps: the words of a half row of bits, and how many
// cells behind bends it starts from at most (beyond that, the ordered
// growth runs).
constexpr int MP_BRUSH_HALF_WORDS = (MP_BRUSH_CENTRE + 1 + 63) / 64;
constexpr int MP_BRUSH_SEEDS = 65536;

// Region map cells.
constexpr uint8_t MP_REGION_FREE = 0;
constexpr uint8_t MP_REGION_OUTSIDE = 1; // beyond the brush circle
constexpr uint8_t MP_REGION_REACHED = 2;

// Every member is left without an initialiser so that the whole block lives
// in zero-filled storage instead of the program file.
struct SBrushWorkspace
{
    uint16_t window[MP_BRUSH_CELLS * 3]; // RGB16 copy of the image around the brush
    uint16_t edges[MP_BRUSH_CELLS];      // edge strength per cell
    uint8_t region[MP_BRUSH_CELLS];      // region growing's map
    // Region growing's two generations as cell indices; the extra entry
    // takes the write of a point the full list refuses.
    int32_t list[2][MP_BRUSH_LIST_SIZE + 1];
    // Free cells and cells swept, per row: the right half (bit i is column
    // C + i) and the left half (bit i is column C - i).
    uint64_t freeBits[MP_BRUSH_WINDOW][2][MP_BRUSH_HALF_WORDS];
    uint64_t sweptBits[MP_BRUSH_WINDOW][2][MP_BRUSH_HALF_WORDS];
    // Distance << 32 | cell of the free cells next to swept ones.
    int64_t seeds[MP_BRUSH_SEEDS];
    uint16_t attenuation[65536];         // energy a ray loses per edge step above the threshold
    uint16_t temporary[MP_BRUSH_CELLS * 3]; // the blurs' temporary image
};
extern SBrushWorkspace MP_BrushWorkspace;

// What the shapes need of one call.
struct SBrushShape
{
    int R = 1;         // radius in pixels
    int Q = 1;         // max(1, R^2)
    int T = 65536;     // edge threshold; 65536 means no edge detection
    float opacity = 0; // 0..1
    // The plane the shape is written to (MP_BRUSH_CELLS cells): the stamp,
    // or a plane the softening blurs into the stamp.
    uint16_t *stamp = MP_BrushStamp;
};

// Step 5 for edge rows [first, end) of the window in the workspace: inside
// the circle of radius edgeRadius the largest channel difference to the 12
// cells within city-block distance 2, outside it 65535.
void MP_BrushEdgeRows(int first, int end, int edgeRadius);
// The same from window rows kept elsewhere: `rows` holds the window's rows
// from rowsFirst on, at least those within two rows of [first, end) that lie
// in the window.
void MP_BrushEdgeRowsFrom(int first, int end, int edgeRadius, const uint16_t *rows, int rowsFirst);

// Makes edge rows [first, end) of the workspace. `job` is the growth's job
// that asks (0 .. jobs - 1): a job runs on one thread, so what a source keeps
// per job is that thread's alone.
class IBrushEdgeRows
{
public:
    virtual void MakeEdgeRows(int first, int end, int job) const = 0;

protected:
    ~IBrushEdgeRows() = default;
};

// Region growing by sweeps (the growth's cells without walking them in
// order). MP_BrushPackFreeRows keeps region map rows [first, end) as bits;
// MP_BrushSweepRow marks the cells of row r reached on a staircase from the
// centre, after the row next to it towards the centre row (row C first);
// MP_BrushGrowFromSweep grows the rest from rows [first, end) swept (the
// rows on either side swept too, or beyond the circle), and is false where a
// generation might exceed the list cap, so that only the ordered growth
// gives the stamp. MP_BrushClearGrowth gives rows [first, end) back the map
// they had before.
void MP_BrushPackFreeRows(int first, int end);
void MP_BrushSweepRow(int r);
bool MP_BrushGrowFromSweep(int first, int end);
void MP_BrushClearGrowth(int first, int end);

// Step 6: the paraboloid grown from the centre until edges reach T, over the
// edge map in the workspace.
void MP_GrowBrushRegion(const SBrushShape &shape);
// Steps 5 and 6 together: the edge map made in chunks of rows from the centre
// outwards while the region grows over the rows already made; the same edge
// map and stamp as step 5 followed by MP_GrowBrushRegion.
void MP_GrowBrushRegionOverEdges(const SBrushShape &shape, int edgeRadius);
// The same growth with the edge rows from `edges`, on `jobs` jobs, leaving
// the stamp to MP_BrushStampFromRegion or MP_BrushRegionStampRow.
void MP_GrowBrushRegionOverEdges(const SBrushShape &shape, const IBrushEdgeRows &edges, int jobs);
// The stamp of the grown region into shape.stamp, and one row of it.
void MP_BrushStampFromRegion(const SBrushShape &shape);
void MP_BrushRegionStampRow(const SBrushShape &shape, int r, uint16_t *out);
// Step 7: rays from the centre, banded, merged into the stamp by maximum.
void MP_CastBrushRays(const SBrushShape &shape);
