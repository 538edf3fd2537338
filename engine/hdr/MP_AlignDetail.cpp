// Detail pass: what the whole-image passes leave is corrected locally. A grid
// of control points is laid over the image; each point moves to where a
// diamond of samples around it in the exposure's map matches the reference
// patch best (a five-point probe discards most candidates first), the
// displacements are smoothed 1-2-1, and the image is warped piecewise
// linearly through the grid's triangles. Reads MP_align_detail_stopcount and
// the shared acceptance values.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignPass.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace
{

// Points per side, so at most 100 x 100 cells. At this limit the three point arrays of detailStep
// take 3 x 10201 x 8 = 244824 bytes.
constexpr int kMaxGrid = 101;
// Sizes the patch buffer in detailStep, so a layout must not carry a larger radius.
constexpr int kMaxPatchRadius = 64;
// Fraction bits of the nearest-pixel stepping. In a 32-bit int they leave room for source
// coordinates up to 131071.
constexpr int kFixedShift = 14;

struct Point
{
    float x, y;
};

inline int clampIndexAlignDetail(int v, int size)
{
    return v < 0 ? 0 : (v >= size ? size - 1 : v);
}

// Context of one pass. MP_AlignDetail fills in the layout, the settings and the borrowed images;
// detailStep sets the four pointers at the end, which lead into a block local to that step and
// serve only while it runs.
struct DetailPass
{
    MP_DetailLayout layout;
    int group = -1;
    int threads = 1;
    int width = 0;
    int height = 0;
    int interpolation = 0;
    const uint8_t *reference = nullptr;
    uint16_t *image = nullptr;
    Point *regular = nullptr;   // R
    Point *displaced = nullptr; // D
    Point *copy = nullptr;      // D before smoothing
    uint8_t *patch = nullptr;   // the diamond samples of the reference, row by row
};

// The diamond: rows o = -B, -B + 4, ... B, in row o the columns m = -e,
// -e + 4, ... e with e = B - |o|.
template <class Visit> void forDiamondRows(int radius, Visit visit)
{
    for (int o = -radius; o <= radius; o += 4) {
        const int e = radius - (o < 0 ? -o : o);
        visit(o, e);
    }
}

// Searches the displacement of point (j, i); true when it moved.
bool searchPoint(DetailPass &p, const uint8_t *map, int j, int i, float cellWidth, float cellHeight)
{
    const int P = p.layout.gridSize, B = p.layout.patchRadius, S = p.layout.reach;
    const int width = p.width, height = p.height;
    const Point r = p.regular[j * P + i];
    Point &d = p.displaced[j * P + i];
    // This point's displaced position still equals its regular one here, so the reference patch is
    // taken around the regular position, cut to whole pixels.
    const int gx = (int)d.x, gy = (int)d.y;
    // With a quarter cell as the limit, two neighbours can close in on each other by at most half
    // a cell, so they keep their order and the triangles do not fold over. A cell 10 pixels wide
    // allows 2 pixels, whatever the reach.
    int rx = S < (int)(cellWidth * 0.25f) ? S : (int)(cellWidth * 0.25f);
    int ry = S < (int)(cellHeight * 0.25f) ? S : (int)(cellHeight * 0.25f);
    // Border points do not leave their border, which keeps the outline of the grid on the frame.
    if (i == 0 || i == P - 1)
        rx = 0;
    if (j == 0 || j == P - 1)
        ry = 0;
    // The reference's samples around the point, edges clamped.
    int n = 0;
    forDiamondRows(B, [&](int o, int e) {
        const uint8_t *row = p.reference + (size_t)clampIndexAlignDetail(gy + o, height) * width;
        for (int m = -e; m <= e; m += 4)
            p.patch[n++] = row[clampIndexAlignDetail(gx + m, width)];
    });
    // A candidate must beat minimumMatches, not just equal it. With 18 samples and a minimum of
    // 16, `allowed` is 2 and only 17 or 18 matches move the point.
    const int V = p.layout.samples, allowed = V - p.layout.minimumMatches;
    int best = p.layout.minimumMatches;
    // Offsets (x, y) of the cheap test: all five bytes must agree before the whole diamond is
    // counted.
    const int probe[5][2] = {{0, -2}, {-2, 0}, {0, 0}, {2, 0}, {0, 2}};
    uint8_t referenceProbe[5];
    for (int k = 0; k < 5; ++k)
        referenceProbe[k] = p.reference[(size_t)clampIndexAlignDetail(gy + probe[k][1], height) * width +
                                        clampIndexAlignDetail(gx + probe[k][0], width)];
    bool moved = false;
    int stall = 0, lastBest = -1;
    // Both loops end as soon as all V samples agree, since nothing can beat that.
    for (int ka = 0; ka <= 2 * ry && best < V; ++ka) {
        const int a = MP_AlignAlternate(ka);
        for (int kb = 0; kb <= 2 * rx && best < V; ++kb) {
            const int b = MP_AlignAlternate(kb);
            const int cy = gy + a, cx = gx + b;
            if (cx < 0 || cx >= width || cy < 0 || cy >= height)
                continue;
            bool probesAgree = true;
            for (int k = 0; k < 5 && probesAgree; ++k)
                probesAgree = map[(size_t)clampIndexAlignDetail(cy + probe[k][1], height) * width +
                                  clampIndexAlignDetail(cx + probe[k][0], width)] == referenceProbe[k];
            if (!probesAgree)
                continue;
            int matches = 0, misses = 0, s = 0;
            bool abandoned = false;
            // Samples are read in the order in which forDiamondRows filled the patch, with `s` as
            // the start of the row. Once the misses reach `allowed`, the matches can no longer
            // exceed minimumMatches, so a count broken off here cannot pass the test below.
            for (int o = -B; o <= B && !abandoned; o += 4) {
                const int e = B - (o < 0 ? -o : o);
                const uint8_t *row = map + (size_t)clampIndexAlignDetail(cy + o, height) * width;
                int rowMatches = 0, rowSamples = 0;
                for (int m = -e; m <= e; m += 4, ++rowSamples)
                    rowMatches += row[clampIndexAlignDetail(cx + m, width)] == p.patch[s + rowSamples];
                s += rowSamples;
                matches += rowMatches;
                misses += rowSamples - rowMatches;
                abandoned = misses >= allowed;
            }
            // Strictly greater, so among equal candidates the first one tried stays. The offset is
            // added to the unrounded regular position, which keeps its fraction.
            if (matches > best) {
                best = matches;
                d.x = r.x + (float)b;
                d.y = r.y + (float)a;
                moved = true;
            }
        }
        // Counts rows of candidates in a row that brought no better match. With a stop count of 3
        // the search ends after the fourth such row.
        if (best != lastBest) {
            lastBest = best;
            stall = 0;
        } else if (++stall > MP_align_detail_stopcount) {
            break;
        }
    }
    return moved;
}

// Averages the displacements, not the positions, of the inner points; border points keep what the
// search gave them.
void smoothDisplacements(DetailPass &p)
{
    const int P = p.layout.gridSize;
    // Neighbours must be read as they were before smoothing, or points already smoothed would leak
    // into the next ones.
    std::memcpy(p.copy, p.displaced, sizeof(Point) * (size_t)P * P);
    // The weights add up to 20, hence the factor 0.05 below. A lone displacement of 10 pixels
    // among still neighbours shrinks to 4 and gives 1 to each side neighbour and 0.5 to each
    // diagonal one.
    static const float weights[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
    for (int j = 1; j < P - 1; ++j)
        for (int i = 1; i < P - 1; ++i) {
            float sx = 0.0f, sy = 0.0f;
            for (int v = -1; v <= 1; ++v)
                for (int u = -1; u <= 1; ++u) {
                    const size_t k = (size_t)(j + v) * P + (i + u);
                    sx += weights[v + 1][u + 1] * (p.copy[k].x - p.regular[k].x);
                    sy += weights[v + 1][u + 1] * (p.copy[k].y - p.regular[k].y);
                }
            const size_t k = (size_t)j * P + i;
            p.displaced[k].x = p.regular[k].x + 0.05f * sx;
            p.displaced[k].y = p.regular[k].y + 0.05f * sy;
        }
}

// One side of a triangle, running downwards, with the source position belonging to each end.
struct Edge
{
    Point from, to;       // destination positions (R)
    Point sourceFrom, sourceTo; // source positions (D)

    // x of the edge and its source position at row y.
    void at(float y, float &x, Point &source) const
    {
        // A horizontal edge has no slope to follow and yields its start. `t` is not clamped: a
        // first row cut down from 33.3 to 33 lies slightly above the edge and is extrapolated.
        const float t = to.y != from.y ? (y - from.y) / (to.y - from.y) : 0.0f;
        x = from.x + t * (to.x - from.x);
        source.x = sourceFrom.x + t * (sourceTo.x - sourceFrom.x);
        source.y = sourceFrom.y + t * (sourceTo.y - sourceFrom.y);
    }
};

// Fills one triangle of the grid into `destination` from `source`; span
// sources that leave the image are clamped to its edge.
void fillTriangle(const DetailPass &p, uint16_t *destination, const Edge &left, const Edge &right, float topY,
                  float bottomY)
{
    const int width = p.width, height = p.height;
    // Both end rows are included, so triangles that meet along a row or an edge overlap there
    // instead of leaving gaps.
    const int firstRow = (int)topY, lastRow = (int)bottomY;
    for (int y = firstRow < 0 ? 0 : firstRow; y <= lastRow && y < height; ++y) {
        float lx, rx;
        Point ls, rs;
        left.at((float)y, lx, ls);
        right.at((float)y, rx, rs);
        const int x0 = (int)lx;
        int x1 = (int)rx;
        if (x1 > width - 1)
            x1 = width - 1;
        if (x1 < x0)
            continue;
        const float span = rx - lx;
        const float stepX = span != 0.0f ? (rs.x - ls.x) / span : 0.0f;
        const float stepY = span != 0.0f ? (rs.y - ls.y) / span : 0.0f;
        // The span starts at the whole pixel x0, left of the edge, so the source is stepped back
        // by the same part: for lx = 10.25, a quarter step.
        const float lead = lx - (float)x0;
        float sx = ls.x - lead * stepX, sy = ls.y - lead * stepY;
        // A row skipped here keeps the pixels copied into the destination beforehand.
        if ((int)sy < 0 || (int)sy >= height)
            continue;
        uint16_t *out = destination + (size_t)y * width * 3;
        if (p.interpolation < 1) {
            const float scale = (float)(1 << kFixedShift);
            int fx = (int)(sx * scale), fy = (int)(sy * scale);
            const int dfx = (int)(stepX * scale), dfy = (int)(stepY * scale);
            for (int x = x0 < 0 ? 0 : x0; x <= x1; ++x) {
                const int step = x - x0;
                const int px = clampIndexAlignDetail((fx + step * dfx) >> kFixedShift, width);
                const int py = clampIndexAlignDetail((fy + step * dfy) >> kFixedShift, height);
                const uint16_t *in = p.image + ((size_t)py * width + px) * 3;
                out[(size_t)x * 3] = in[0];
                out[(size_t)x * 3 + 1] = in[1];
                out[(size_t)x * 3 + 2] = in[2];
            }
        } else {
            for (int x = x0 < 0 ? 0 : x0; x <= x1; ++x) {
                const float step = (float)(x - x0);
                MP_tex2D16intZoom(sx + step * stepX, sy + step * stepY, width, height, p.image, out + (size_t)x * 3);
            }
        }
    }
}

inline bool same(const Point &a, const Point &b)
{
    return a.x == b.x && a.y == b.y;
}

void warpGrid(const DetailPass &p, uint16_t *destination)
{
    const int P = p.layout.gridSize;
    const Point *R = p.regular, *D = p.displaced;
    for (int j = 0; j + 1 < P; ++j)
        for (int i = 0; i + 1 < P; ++i) {
            // The cell's corners clockwise from the top left. The diagonal a-c splits it into an
            // upper right triangle (a, b, c) and a lower left one (a, c, d).
            const int a = j * P + i, b = j * P + i + 1, c = (j + 1) * P + i + 1, d = (j + 1) * P + i;
            const Edge diagonal{R[a], R[c], D[a], D[c]};
            // A triangle whose corners all stayed put is left out, because the destination already
            // holds its pixels. The exact comparison works since a zero displacement gives back
            // the regular position unchanged.
            if (!(same(R[a], D[a]) && same(R[b], D[b]) && same(R[c], D[c]))) {
                const Edge column{R[b], R[c], D[b], D[c]};
                fillTriangle(p, destination, diagonal, column, R[a].y, R[c].y);
            }
            if (!(same(R[a], D[a]) && same(R[c], D[c]) && same(R[d], D[d]))) {
                const Edge column{R[a], R[d], D[a], D[d]};
                fillTriangle(p, destination, column, diagonal, R[a].y, R[c].y);
            }
        }
}

// The step MP_AlignDetail hands to MP_AlignRunWarpPass: lays out the grid, searches, smooths and
// warps from the pass's image into work.image.
int detailStep(void *context, MP_AlignWork &work)
{
    DetailPass &p = *static_cast<DetailPass *>(context);
    const int P = p.layout.gridSize;
    const size_t points = (size_t)P * P;
    const size_t patchBytes = (size_t)(2 * kMaxPatchRadius + 1) * (2 * kMaxPatchRadius + 1);
    MP_WorkBlock memory;
    // One block for everything, with the points first and the bytes of the patch last, so that the
    // bytes cannot upset the alignment of the points.
    if (!memory.acquire(3 * points * sizeof(Point) + patchBytes))
        return MP_OUTOFMEMORY;
    p.regular = memory.as<Point>();
    p.displaced = p.regular + points;
    p.copy = p.displaced + points;
    p.patch = reinterpret_cast<uint8_t *>(p.copy + points);
    const float columnStep = (float)p.width / (float)(P - 1);
    for (int j = 0; j < P; ++j) {
        float y = (float)j * (float)p.height / (float)(P - 1);
        // The last grid row would fall on y = height, one row below the image.
        if (y > (float)(p.height - 1))
            y = (float)(p.height - 1);
        for (int i = 0; i < P; ++i)
            p.regular[j * P + i] = Point{(float)i * columnStep, y};
    }
    std::memcpy(p.displaced, p.regular, sizeof(Point) * points);
    const float cellWidth = (float)p.width / (float)P, cellHeight = (float)p.height / (float)P;
    bool moved = false;
    // `|=` calls searchPoint for every point; a short-circuiting `||` would stop searching after
    // the first success. The points share one patch buffer, so they are searched one after
    // another.
    for (int j = 0; j < P; ++j)
        for (int i = 0; i < P; ++i)
            moved |= searchPoint(p, work.map, j, i, cellWidth, cellHeight);
    if (!moved) {
        // No point found a better place than its own.
        work.foundNone = true;
        return MP_NOIMPROVEMENT;
    }
    smoothDisplacements(p);
    // Must come before the warp, which writes only triangles with a moved corner and relies on the
    // copy for the rest.
    MP_MT_CopyRGB16InGroup(p.threads, p.group, p.width, p.height, p.image, work.image);
    warpGrid(p, work.image);
    return MP_SUCCESS;
}

} // namespace

MP_DetailLayout MP_AlignDetailLayout(int width, int height, float quality, float radiusFactor, int cellSize,
                                     float matchFraction)
{
    MP_DetailLayout l;
    // Quality 0.5 gives 10 + 27 = 37.
    const int radius = 10 - (int)((double)quality * -54.0);
    l.patchRadius = radius < 0 ? 0 : (radius > kMaxPatchRadius ? kMaxPatchRadius : radius);
    // For 6000 x 4000 pixels and a factor of 1 this is 4 + 50 = 54; a factor of 0 leaves 4.
    l.reach = 4 - (int)((double)(float)(width + height) * -0.5 * 0.01 * (double)radiusFactor);
    if (l.reach < 0)
        l.reach = 0;
    // A cell below one pixel would divide by zero; the grid limit holds anyway.
    const long long cell = cellSize > 1 ? cellSize : 1;
    // 6000 x 4000 pixels with a cell size of 100 make 2400 cells, and the root of 2401 gives 49
    // points on each side. Both sides get the same number, so cells take the image's proportions.
    // At least 2 points are needed, as the spacing divides by one less.
    const long long cells = width > 0 && height > 0 ? (long long)width * height / (cell * cell) : 0;
    const int grid = (int)std::sqrt((double)cells + 1.0);
    l.gridSize = grid < 2 ? 2 : (grid > kMaxGrid ? kMaxGrid : grid);
    // Staying just below 1 keeps minimumMatches under the sample count; otherwise the search would
    // start with its best already at the maximum and try nothing.
    l.matchFraction = matchFraction < 0.8f ? 0.8f : (matchFraction > 0.99999988f ? 0.99999988f : matchFraction);
    // NaN passes both comparisons above and is caught here, being unequal to itself.
    if (!(l.matchFraction == l.matchFraction))
        l.matchFraction = 0.8f;
    l.samples = 0;
    // Must count exactly what searchPoint stores, columns -e to e in steps of 4. Radius 10 has
    // rows of 1, 3, 5, 5, 3 and 1, together 18.
    forDiamondRows(l.patchRadius, [&](int, int e) { l.samples += ((2 * e + 1) >> 2) + 1; });
    l.minimumMatches = (int)((float)l.samples * l.matchFraction);
    return l;
}

int MP_AlignDetail(int group, uint8_t *workBuffer, const uint16_t *master, uint16_t *image, int width, int height,
                   int interpolation, float quality, float radiusFactor, int cellSize, float matchFraction,
                   float *before, float *after, const uint8_t *referenceMap)
{
    // The master is only checked for null; the matching works on the reference map. `before` and
    // `after` stay untouched on this return.
    if (!master || !image)
        return MP_ZEROPOINTER;
    DetailPass pass;
    pass.layout = MP_AlignDetailLayout(width, height, quality, radiusFactor, cellSize, matchFraction);
    pass.group = group;
    pass.threads = MP_UI_GetThreadCount();
    pass.width = width;
    pass.height = height;
    pass.interpolation = interpolation;
    pass.reference = referenceMap;
    pass.image = image;
    float similarityBefore = 0.0f, similarityAfter = 0.0f;
    const int code = MP_AlignRunWarpPass(group, pass.threads, workBuffer, image, nullptr, width, height, referenceMap, false,
                                         similarityBefore, similarityAfter, detailStep, &pass);
    // Runs whatever the code, so the similarities are handed on for a failed pass too.
    MP_AlignFinishPass(nullptr, 0.0, similarityBefore, similarityAfter, before, after);
    return code;
}

int MP_AlignMicroDetail(int group, uint8_t *workBuffer, const uint16_t *master, uint16_t *image, int width,
                        int height, int interpolation, float *before, float *after, const uint8_t *referenceMap)
{
    // Radius 10 means 18 samples, and 0.9 of them a minimum of 16, so a point needs 17 matches. On
    // 6000 x 4000 pixels a cell size of 10 would ask for 489 points a side and is held at 101.
    return MP_AlignDetail(group, workBuffer, master, image, width, height, interpolation, 0.0f, 0.0f, 10, 0.9f,
                          before, after, referenceMap);
}
