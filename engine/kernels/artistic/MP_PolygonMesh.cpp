#include "engine/kernels/artistic/MP_PolygonMesh.h"

#include "engine/runtime/core/MP_AnimationSettings.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace
{
inline int clampTo(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// The nominal grid point of line i of `cells` over `size` pixels.
inline int gridPoint(int i, int cells, int size)
{
    return clampTo((int)((float)i / (float)cells * (float)(size - 1)), 0, size - 1);
}

// One jitter draw: the first number's parity chooses the direction, the
// second the distance below `range`.
inline int jitter(int v, int range)
{
    const int r = MP_Random();
    const int step = MP_Random() % range;
    return (r & 1) != 0 ? v + step : v - step;
}

// The snap window of grid line i along an axis of `size` pixels: +-0.49 of a
// cell around it, only the first pixel for the first line and only the last
// for the last, so border vertices stay on their border.
void snapWindow(int i, int cells, int size, int &first, int &end)
{
    if (i == 0) {
        first = 0;
        end = 1;
    } else if (i == cells) {
        first = size - 1;
        end = size;
    } else {
        first = clampTo((int)(((float)i - 0.49f) / (float)cells * (float)(size - 1)), 0, size);
        end = clampTo((int)(((float)i + 0.49f) / (float)cells * (float)(size - 1)), 0, size);
    }
}

// Largest cell count per colour axis of the merge's buckets: cells of at
// least 65536 / 32 = 2048 units keep the bucket table at 32^3 entries.
constexpr int kMergeCellsPerAxis = 32;
constexpr int kMergeMinCell = 65536 / kMergeCellsPerAxis;
} // namespace

SPolygonGrid MP_PolygonGridOf(int width, int height, int gridSize)
{
    const float longest = (float)std::max(width, height);
    SPolygonGrid grid;
    grid.columns = std::max(1, (int)((float)width / longest * (float)gridSize));
    grid.rows = std::max(1, (int)((float)height / longest * (float)gridSize));
    return grid;
}

int MP_PolygonVertices(const uint16_t *edgeMap, int width, int height, SPolygonGrid grid, float *vx, float *vy)
{
    const int K = grid.columns, N = grid.rows;
    MP_SetRandomSeed(0x12345678);
    const int jx = std::max(1, (int)((float)(width - 1) / (float)K * 0.4f));
    const int jy = std::max(1, (int)((float)(height - 1) / (float)N * 0.4f));
    int count = 0;
    for (int l = 0; l <= N; ++l) {
        for (int c = 0; c <= K; ++c) {
            // 1. The nominal point and its edge value, the mark to beat.
            int x0 = gridPoint(c, K, width);
            int y0 = gridPoint(l, N, height);
            int best = edgeMap[(size_t)y0 * width + x0];
            // 2. Jitter, across for interior columns, down for interior rows.
            if (c > 0 && c < K)
                x0 = jitter(x0, jx);
            if (l > 0 && l < N)
                y0 = jitter(y0, jy);
            x0 = clampTo(x0, 0, width - 1);
            y0 = clampTo(y0, 0, height - 1);
            // 3. Snap to the first strongest edge pixel of the window.
            int xa, xb, ya, yb;
            snapWindow(c, K, width, xa, xb);
            snapWindow(l, N, height, ya, yb);
            for (int y = ya; y < yb; ++y) {
                const uint16_t *row = edgeMap + (size_t)y * width;
                for (int x = xa; x < xb; ++x)
                    if (row[x] > best) {
                        best = row[x];
                        x0 = x;
                        y0 = y;
                    }
            }
            // 4. As fractions. A one-pixel-wide (or -high) image has no
            // span to divide by; its grid lines keep their nominal fraction.
            if (count < MP_POLYGON_MAX_VERTICES) {
                vx[count] = width > 1 ? (float)x0 / (float)(width - 1) : (float)c / (float)K;
                vy[count] = height > 1 ? (float)y0 / (float)(height - 1) : (float)l / (float)N;
                ++count;
            }
        }
    }
    return count;
}

int MP_PolygonTriangles(SPolygonGrid grid, int *triangles)
{
    const int K = grid.columns;
    int count = 0;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < K; ++c) {
            if (count >= MP_POLYGON_MAX_TRIANGLES - 2)
                return count;
            const int a = c + r * (K + 1), b = c + (r + 1) * (K + 1);
            int *t = triangles + 3 * count;
            t[0] = a;
            t[1] = a + 1;
            t[2] = b;
            t[3] = a + 1;
            t[4] = b + 1;
            t[5] = b;
            count += 2;
        }
    return count;
}

int MP_PolygonLabels(const float *vx, const float *vy, const int *triangles, int triangleCount, bool quadrilaterals,
                     int width, int height, int *labels)
{
    std::fill(labels, labels + (size_t)width * height, 0);
    int largest = 0;
    for (int i = 0; i < triangleCount; ++i) {
        const int label = quadrilaterals ? i / 2 : i;
        largest = std::max(largest, label);
        int X[3], Y[3];
        for (int v = 0; v < 3; ++v) {
            const int index = triangles[3 * i + v];
            X[v] = (int)(vx[index] * (float)width);
            Y[v] = (int)(vy[index] * (float)height);
        }
        const int top = clampTo(std::min({Y[0], Y[1], Y[2]}), 0, height);
        const int bottom = clampTo(std::max({Y[0], Y[1], Y[2]}), 0, height);
        for (int k = top; k < bottom; ++k) {
            int lo = INT_MAX, hi = INT_MIN;
            for (int e = 0; e < 3; ++e) {
                const int a = e, b = (e + 1) % 3;
                if (Y[a] == Y[b])
                    continue; // horizontal: no crossing of its own
                const int u = Y[a] < Y[b] ? a : b;
                if (k < std::min(Y[a], Y[b]) || k > std::max(Y[a], Y[b]))
                    continue;
                const int x = (int)((float)(k - Y[u]) * (float)(X[a] - X[b]) / (float)(Y[a] - Y[b]) + (float)X[u]);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
            lo = std::max(lo, 0);
            hi = std::min(hi, width);
            int *row = labels + (size_t)k * width;
            for (int x = lo; x < hi; ++x)
                row[x] = label;
        }
    }
    return largest;
}

void MP_PolygonColourSums(const uint16_t *image, const int *labels, size_t pixels, int labelCount, int64_t *sums)
{
    std::fill(sums, sums + (size_t)labelCount * 4, (int64_t)0);
    for (size_t i = 0; i < pixels; ++i) {
        int64_t *s = sums + (size_t)labels[i] * 4;
        const uint16_t *px = image + 3 * i;
        s[0] += px[0];
        s[1] += px[1];
        s[2] += px[2];
        s[3] += 1;
    }
}

void MP_PolygonMeans(const int64_t *sums, int labelCount, uint16_t *means)
{
    for (int l = 0; l < labelCount; ++l) {
        const int64_t *s = sums + (size_t)l * 4;
        for (int c = 0; c < 3; ++c)
            means[3 * l + c] = s[3] > 0 ? (uint16_t)(s[c] / s[3]) : (uint16_t)0;
    }
}

void MP_PolygonMerge(int tolerance, int labelCount, int *mergeTable, int64_t *sums, uint16_t *means,
                     int *scratch)
{
    for (int l = 0; l < labelCount; ++l)
        mergeTable[l] = l;
    if (tolerance < 1)
        return;

    // Every label that can join k lies within the tolerance of k's mean, so
    // in the 3 x 3 x 3 colour cells around k's cell when the cells are at
    // least that wide. Bucketing the labels by cell keeps the merge near
    // linear where a plain scan of all later labels per label would be
    // quadratic (80000 labels at the finest grid); the result is the plain
    // scan's: k in ascending order takes every later free label within the
    // tolerance in each channel.
    const int cell = std::max(tolerance, kMergeMinCell);
    const int perAxis = 65535 / cell + 1;
    const int cells = perAxis * perAxis * perAxis;
    int *entries = scratch;                // labelCount labels, grouped by cell
    int *offset = scratch + labelCount;    // cells + 1 starts
    int *length = offset + cells + 1;      // cells live lengths
    auto cellOf = [&](int l) {
        const uint16_t *m = means + 3 * l;
        return (m[0] / cell * perAxis + m[1] / cell) * perAxis + m[2] / cell;
    };
    std::fill(length, length + cells, 0);
    for (int l = 0; l < labelCount; ++l)
        ++length[cellOf(l)];
    offset[0] = 0;
    for (int c = 0; c < cells; ++c)
        offset[c + 1] = offset[c] + length[c];
    std::fill(length, length + cells, 0);
    for (int l = 0; l < labelCount; ++l) {
        const int c = cellOf(l);
        entries[offset[c] + length[c]++] = l;
    }

    for (int k = 0; k < labelCount; ++k) {
        if (mergeTable[k] != k)
            continue;
        const uint16_t *mk = means + 3 * k;
        const int cr = mk[0] / cell, cg = mk[1] / cell, cb = mk[2] / cell;
        for (int r = std::max(0, cr - 1); r <= std::min(perAxis - 1, cr + 1); ++r)
            for (int g = std::max(0, cg - 1); g <= std::min(perAxis - 1, cg + 1); ++g)
                for (int b = std::max(0, cb - 1); b <= std::min(perAxis - 1, cb + 1); ++b) {
                    const int c = (r * perAxis + g) * perAxis + b;
                    int *list = entries + offset[c];
                    int n = length[c];
                    for (int i = 0; i < n;) {
                        const int m = list[i];
                        bool drop = m <= k || mergeTable[m] != m; // done with, or taken
                        if (!drop) {
                            const uint16_t *mm = means + 3 * m;
                            drop = std::abs((int)mm[0] - (int)mk[0]) < tolerance &&
                                   std::abs((int)mm[1] - (int)mk[1]) < tolerance &&
                                   std::abs((int)mm[2] - (int)mk[2]) < tolerance;
                            if (drop)
                                mergeTable[m] = k;
                        }
                        if (drop)
                            list[i] = list[--n];
                        else
                            ++i;
                    }
                    length[c] = n;
                }
    }

    // The merged labels' sums are their members' sums: exact in 64 bits, so
    // the same as gathering the pixels again. Each member maps to a label
    // that maps to itself and is smaller, so one ascending sweep suffices.
    for (int l = 0; l < labelCount; ++l) {
        const int t = mergeTable[l];
        if (t == l)
            continue;
        for (int c = 0; c < 4; ++c) {
            sums[(size_t)t * 4 + c] += sums[(size_t)l * 4 + c];
            sums[(size_t)l * 4 + c] = 0;
        }
    }
    MP_PolygonMeans(sums, labelCount, means);
}

size_t MP_PolygonMergeScratchInts(int labelCount, int tolerance)
{
    const int cell = std::max(tolerance, kMergeMinCell);
    const size_t perAxis = (size_t)(65535 / cell + 1);
    return (size_t)labelCount + 2 * perAxis * perAxis * perAxis + 1;
}
