// Polygon picture: the image becomes flat-coloured triangles or
// quadrilaterals whose corners snap to its strong edges, optionally merged
// where their colours are close, with some of the image's luminance brought
// back, outlines between the polygons and a wax relief, blended over the
// image. Rows: 0 edge radius, 1 fineness (grid size), 2 relief, 3 corners,
// 4 outline strength, 5 structure, 6 merge tolerance, 7 outline colour,
// 8 layer combo, 9 geometry sets (rewritten in place).
//
// The source is read and the destination written. The pipeline passes one
// buffer for both; with two buffers the result is the same as if the source
// had first been copied into the destination.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/artistic/MP_PolygonMesh.h"
#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/contrast/GradientHD.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kPolygonizeGeometryRow = MP_POLYGONIZE_GEOMETRY_ROW;
constexpr int kPolygonizeComboRow = 8;
constexpr int kPolygonizeColourRow = 7;

// The wax relief's rows in the private record.
constexpr int kWaxCombo = 3;
constexpr int kWaxGeometry = MP_RELIEF_GEOMETRY_ROW;

struct PolygonizeBlock : MP_OpBlock
{
    const int *labels = nullptr;     // label per pixel
    const int *mergeTable = nullptr; // label -> merged label
    const uint16_t *means = nullptr; // RGB16 mean per merged label
    float structure = 0.0f;          // S, 0..1
    bool outline = false;
    int outlineKeep = 16384;         // g = trunc((1 - Vo) 16384)
    int outlineColour[3] = {};       // trunc(Co 65535)
};

// Fill, structure and outline of rows y_begin .. y_end - 1 of the polygon
// image, one pixel at a time in that order: each reads only its own pixel of
// the source and the label map, so the three steps share one pass.
void MP_calcPixelPolygonize_Fill(MP_Job job)
{
    const PolygonizeBlock &b = job.blockAs<PolygonizeBlock>();
    const MP_Params &p = *job.params;
    const int W = b.width;
    const float S = b.structure;
    const int keep = b.outlineKeep;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const int *row = b.labels + (size_t)y * W;
        const int *up = y > 0 ? row - W : row;
        const int *down = y < b.height - 1 ? row + W : row;
        const uint16_t *src = b.source + (size_t)y * W * 3;
        uint16_t *out = b.effect + (size_t)y * W * 3;
        for (int x = 0; x < W; ++x, src += 3, out += 3) {
            const int label = b.mergeTable[row[x]];
            const uint16_t *m = b.means + 3 * label;
            int c[3] = {m[0], m[1], m[2]};
            if (S > 0.0f) {
                // The polygon's colour scaled towards the image's luminance.
                float v = p.lumr * (float)c[0] + p.lumg * (float)c[1] + p.lumb * (float)c[2];
                const float u = p.lumr * (float)src[0] + p.lumg * (float)src[1] + p.lumb * (float)src[2];
                const float w = S * u + (1.0f - S) * v;
                v = v > 0.0f ? v : 0.001f;
                for (int k = 0; k < 3; ++k)
                    c[k] = MP_OpToSample16((float)c[k] * w / v);
            }
            if (b.outline) {
                const int left = b.mergeTable[row[x > 0 ? x - 1 : x]];
                const int right = b.mergeTable[row[x < W - 1 ? x + 1 : x]];
                if (left != label || right != label || b.mergeTable[up[x]] != label ||
                    b.mergeTable[down[x]] != label)
                    for (int k = 0; k < 3; ++k)
                        c[k] = (b.outlineColour[k] * (16384 - keep) + keep * c[k]) >> 14;
            }
            out[0] = (uint16_t)c[0];
            out[1] = (uint16_t)c[1];
            out[2] = (uint16_t)c[2];
        }
    }
}

// R = max(1, trunc(p[0][0] 50 previewscalingfactor unit_kernel_multiplier)),
// at most the weight tables' 500 (NaN to 1).
int edgeRadius(const MP_Params &p)
{
    const float raw = p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier;
    const int r = raw >= (float)MP_MAX_WINDOW_RADIUS ? MP_MAX_WINDOW_RADIUS : (raw > 0.0f ? (int)raw : 0);
    return std::max(1, r);
}

float unitColour(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// Step 15: the wax relief on the polygon image, in place, through the
// private record, in the progress range 0.5 .. 0.85.
int runRelief(MP_Params &relief, float strength, int width, int height, uint16_t *image)
{
    // The relief's footprint, trunc(12.5 previewscalingfactor
    // unit_kernel_multiplier), limited like the edge radius.
    const float raw = relief.previewscalingfactor * 12.5f * relief.unit_kernel_multiplier;
    relief.p[0][0] = 0.25f;
    MP_calcKernelWidths(raw >= (float)MP_MAX_WINDOW_RADIUS ? MP_MAX_WINDOW_RADIUS : (raw > 0.0f ? (int)raw : 0),
                        &relief);
    relief.p[1][0] = strength;
    relief.p[2][0] = relief.p[2][1] = 0.42f;
    relief.p[kWaxCombo][0] = 0.0f;
    relief.p[kWaxCombo][1] = 100.0f;
    std::memset(relief.p[kWaxGeometry], 0, sizeof relief.p[kWaxGeometry]);
    const float offset = MP_ProgressOffset, scale = MP_ProgressScale;
    MP_ProgressOffset = offset + scale * 0.5f;
    MP_ProgressScale = scale * 0.35f;
    const int code = MP_calcPixelWaxPaint(width, height, image, image, 6, 6, &relief);
    MP_ProgressOffset = offset;
    MP_ProgressScale = scale;
    return code;
}
} // namespace

int MP_calcPixelPolygonize(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                           MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;

    // Decoded settings.
    const float preview = MP_OpPreviewScale(p);
    const float fineness = MP_OpSliderFraction(p, 1);
    const SPolygonGrid grid = MP_PolygonGridOf(width, height, (int)(fineness * fineness * 195.0f + 5.0f));
    const float reliefStrength = MP_OpSliderFraction(p, 2);
    const bool quadrilaterals = (int)(MP_OpSliderFraction(p, 3) + 3.01f) >= 4;
    const float outline = MP_OpSliderFraction(p, 4) * preview;
    const int tolerance = (int)(MP_OpSliderFraction(p, 6) * 16.0f * 256.0f);

    PolygonizeBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.structure = MP_OpSliderFraction(p, 5);
    b.outline = outline > 0.0f;
    b.outlineKeep = (int)((1.0f - outline) * 16384.0f);
    for (int k = 0; k < 3; ++k)
        b.outlineColour[k] = (int)(unitColour(p.p[kPolygonizeColourRow][2 + k]) * 65535.0f);
    MP_OpReadCombo(b, p, kPolygonizeComboRow);

    // Work buffers, all had before anything is written. The tables: two
    // vertex coordinates, three indices per triangle, the merge table and
    // its buckets, 64-bit sums and RGB16 means per label.
    const size_t pixels = (size_t)width * (size_t)height;
    const int labelCapacity = MP_POLYGON_MAX_TRIANGLES;
    const size_t tableBytes = 2 * MP_POLYGON_MAX_VERTICES * sizeof(float) +
                              3 * (size_t)MP_POLYGON_MAX_TRIANGLES * sizeof(int) +
                              ((size_t)labelCapacity + MP_PolygonMergeScratchInts(labelCapacity, 1)) * sizeof(int) +
                              4 * (size_t)labelCapacity * sizeof(int64_t) + 3 * (size_t)labelCapacity * sizeof(uint16_t);
    MP_WorkBlock effectBlock, planeBlock, edgeBlock, labelBlock, tableBlock;
    if (!effectBlock.acquire(pixels * 6) || !planeBlock.acquire(pixels * sizeof(float)) ||
        !edgeBlock.acquire(pixels * sizeof(uint16_t)) || !labelBlock.acquire(pixels * sizeof(int)) ||
        !tableBlock.acquire(tableBytes))
        return MP_OUTOFMEMORY;
    uint8_t *tables = tableBlock.as<uint8_t>();
    int64_t *sums = reinterpret_cast<int64_t *>(tables); // 8-byte members first
    tables += 4 * (size_t)labelCapacity * sizeof(int64_t);
    float *vx = reinterpret_cast<float *>(tables);
    float *vy = vx + MP_POLYGON_MAX_VERTICES;
    int *triangles = reinterpret_cast<int *>(vy + MP_POLYGON_MAX_VERTICES);
    int *mergeTable = triangles + 3 * MP_POLYGON_MAX_TRIANGLES;
    int *mergeScratch = mergeTable + labelCapacity;
    uint16_t *means = reinterpret_cast<uint16_t *>(mergeScratch + MP_PolygonMergeScratchInts(labelCapacity, 1));
    int *labels = labelBlock.as<int>();
    b.effect = effectBlock.as<uint16_t>();

    // 1. The private record of the relief step, taken before this call
    // rewrites the caller's geometry row.
    MP_Params relief = *params;

    // 2.-4. Edge map.
    SGradientHDBlock g;
    g.width = width;
    g.height = height;
    g.source = source;
    g.luminancePlane = planeBlock.as<float>();
    g.map = edgeBlock.as<uint16_t>();
    g.radius = edgeRadius(p);
    g.powerExponent = 0.5f; // the map holds 65535 sqrt(min(1, |gx| + |gy|))
    SOpBands work = MP_runGradientMapPasses(g, params, MP_JobGradientMap, MP_OP_NO_PROGRESS);
    MP_ReportKernelProgress(0.25f);

    // 5.-6. Vertices, snapped to the edges.
    MP_PolygonVertices(g.map, width, height, grid, vx, vy);
    MP_ReportKernelProgress(0.3f);
    // 7.-8. Triangles and their labels.
    const int triangleCount = MP_PolygonTriangles(grid, triangles);
    const int labelCount =
        MP_PolygonLabels(vx, vy, triangles, triangleCount, quadrilaterals, width, height, labels) + 1;
    MP_ReportKernelProgress(0.35f);
    // 9. Mean colour per label, from exact 64-bit sums.
    MP_PolygonColourSums(source, labels, pixels, labelCount, sums);
    MP_PolygonMeans(sums, labelCount, means);
    MP_ReportKernelProgress(0.4f);
    // 10. Merge labels of close colour (the identity without a tolerance).
    MP_PolygonMerge(tolerance, labelCount, mergeTable, sums, means, mergeScratch);

    // 11.-13. Fill, structure and outlines into the polygon image.
    b.labels = labels;
    b.mergeTable = mergeTable;
    b.means = means;
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpJoinBands(work, MP_OpRunPasses(MP_calcPixelPolygonize_Fill, job, height, MP_OpRowPassCount(height),
                                        MP_OP_NO_PROGRESS));
    MP_ReportKernelProgress(0.5f);

    // 14. The mesh's buffers go back before the relief takes its own.
    planeBlock.release();
    edgeBlock.release();
    labelBlock.release();
    tableBlock.release();

    // 15. Wax relief on the polygon image. The destination is still
    // untouched, so a relief without memory fails the whole call cleanly.
    if (reliefStrength > 0.0f && !work.aborted &&
        runRelief(relief, reliefStrength, width, height, b.effect) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_ReportKernelProgress(0.85f);

    // 16. Over the image: composite, or a plain copy. After an abort the
    // polygon image is partly stale and the destination keeps its input.
    if (MP_prepareGeometrySets(width, height, kPolygonizeGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    if (MP_OpNeedsBlend(b, p)) {
        if (!work.aborted && MP_UI_GetAbort() == 0)
            MP_OpRunPasses(MP_JobCompositeRow9, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
    } else {
        MP_OpCopyResult(work, b.effect, destination, width, height);
    }
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
