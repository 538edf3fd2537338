// The polygon picture's mesh, built on the calling thread between its band
// passes: a grid of vertices that snap to strong edges, the triangles of its
// cells, the label map they rasterise into, each label's mean colour and the
// merge of labels of similar colour. Split from the driver so that the mesh
// can be checked on its own.
#pragma once

#include <cstddef>
#include <cstdint>

// The fixed table sizes: the grid has at most 201 x 201 vertices and 80000
// triangles, so these always suffice.
constexpr int MP_POLYGON_MAX_VERTICES = 44000;
constexpr int MP_POLYGON_MAX_TRIANGLES = 88000;

// K cell columns and N cell rows of a W x H image at grid size G:
// trunc(W / max(W, H) G) and trunc(H / max(W, H) G) in single precision, each
// raised to 1 (an image more than G times longer than wide would otherwise
// have no cells, and no pixel would get a colour).
struct SPolygonGrid
{
    int columns = 1;
    int rows = 1;
};
SPolygonGrid MP_PolygonGridOf(int width, int height, int gridSize);

// The vertices of the grid, row by row, as fractions of (W - 1) and (H - 1)
// in vx and vy: each starts at its nominal grid point, is jittered by up to
// 0.4 of a cell with the engine generator (seeded with 0x12345678 here;
// interior columns across, interior rows down, so corners stay and border
// vertices keep to their border), then moves to the first pixel of the
// strongest edge within +-0.49 of a cell that beats the nominal point's edge
// value. Returns the number stored, at most MP_POLYGON_MAX_VERTICES.
int MP_PolygonVertices(const uint16_t *edgeMap, int width, int height, SPolygonGrid grid, float *vx, float *vy);

// Two triangles per cell, cut along the diagonal from top right to bottom
// left: (a, a + 1, b) and (a + 1, b + 1, b), a and b the cell's top-left and
// bottom-left vertex. Three indices per triangle; returns the count, fewer
// than MP_POLYGON_MAX_TRIANGLES - 1.
int MP_PolygonTriangles(SPolygonGrid grid, int *triangles);

// Rasterises the triangles into `labels` (W x H, zeroed first): triangle i
// gets label i, or i / 2 with quadrilaterals (the two triangles of a cell).
// Vertex pixels are trunc(x W) and trunc(y H); a row's span runs from the
// leftmost to before the rightmost crossing of the triangle's edges, later
// triangles over earlier ones. Returns the largest label.
int MP_PolygonLabels(const float *vx, const float *vy, const int *triangles, int triangleCount, bool quadrilaterals,
                     int width, int height, int *labels);

// Sums (red, green, blue, count per label, 64-bit, so that a label of
// millions of pixels sums exactly) of the RGB16 image over the labels
// 0 .. labelCount - 1.
void MP_PolygonColourSums(const uint16_t *image, const int *labels, size_t pixels, int labelCount, int64_t *sums);

// Mean colour of every label from its sums: trunc(sum / count), 0 where a
// label has no pixels.
void MP_PolygonMeans(const int64_t *sums, int labelCount, uint16_t *means);

// Merge table: the identity when tolerance < 1; otherwise each label k in
// ascending order that still maps to itself takes every later label that
// still maps to itself and whose mean differs from k's by less than the
// tolerance in each channel (adjacency plays no part). Then `sums` and
// `means` become those of the merged labels (at the label each maps to).
// `scratch` holds MP_PolygonMergeScratchInts(labelCount, tolerance) ints.
void MP_PolygonMerge(int tolerance, int labelCount, int *mergeTable, int64_t *sums, uint16_t *means,
                     int *scratch);
size_t MP_PolygonMergeScratchInts(int labelCount, int tolerance);
