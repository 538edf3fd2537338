// Baroque painting: the image cut into regions grown over its grey plane,
// each pixel joining while its grey step from the pixel it was reached from
// stays below a limit that shrinks with the depth, darker neighbours first;
// each region painted flat in its mean colour, then embossed by the wax
// relief. Rows: 0 relief radius, 1 brush size (depth limit), 2 sharpness
// (grey step), 3 light position, 4 layer combo, 5 geometry sets.
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/kernels/paint/RegionPaint.h"

#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kOelbildGeometryRow = MP_OELBILD_GEOMETRY_ROW;
constexpr int kOelbildComboRow = 4;

// Neighbours in visiting order for equal greys: (column, row) offsets.
constexpr int kNeighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

struct SOelbildFill
{
    int width = 0;
    int height = 0;
    const uint16_t *grey = nullptr;
    int32_t *labels = nullptr;
    int regionId = 0;
    int tolerance = 0; // T
    int limit = 1;     // N
};

struct SCandidate
{
    int x;
    int y;
    int grey;
};

// The unlabelled neighbours of (x, y) sorted by grey, darkest first; equal
// greys keep the neighbour order (insertion sort is stable). Columns wrap in
// panorama mode; rows outside the image are left out.
template <bool Wrap> int candidates(const SOelbildFill &f, int x, int y, SCandidate (&out)[8])
{
    int count = 0;
    for (const auto &n : kNeighbours) {
        int cx = x + n[0];
        const int cy = y + n[1];
        if (Wrap)
            cx = cx < 0 ? cx + f.width : (cx >= f.width ? cx - f.width : cx);
        if (cx < 0 || cx >= f.width || cy < 0 || cy >= f.height)
            continue;
        const size_t i = (size_t)cy * f.width + cx;
        if (f.labels[i] >= 0)
            continue;
        SCandidate c{cx, cy, f.grey[i]};
        int k = count++;
        for (; k > 0 && out[k - 1].grey > c.grey; --k)
            out[k] = out[k - 1];
        out[k] = c;
    }
    return count;
}

// One level per joined pixel, at most N (<= 1001) deep.
template <bool Wrap> void fill(const SOelbildFill &f, int x, int y, int depth, int previousGrey)
{
    if (x < 0 || x >= f.width || y < 0 || y >= f.height || depth >= f.limit)
        return;
    const size_t i = (size_t)y * f.width + x;
    if (f.labels[i] >= 0)
        return;
    const int g = f.grey[i];
    if (std::abs(previousGrey - g) > f.tolerance - depth)
        return;
    f.labels[i] = f.regionId;
    SCandidate next[8];
    const int count = candidates<Wrap>(f, x, y, next);
    for (int k = 0; k < count; ++k)
        fill<Wrap>(f, next[k].x, next[k].y, depth + 1, g); // returns at once when labelled meanwhile
}

void MP_OelbildFillRegion(const SOelbildFill &f, int x, int y, int depth, int previousGrey)
{
    fill<false>(f, x, y, depth, previousGrey);
}

void MP_OelbildFillRegionWrap(const SOelbildFill &f, int x, int y, int depth, int previousGrey)
{
    fill<true>(f, x, y, depth, previousGrey);
}

struct SOelbildScan
{
    SOelbildFill fill;
    bool wrap = false;
};

void fillFromSeedOelbild(void *context, int x, int y, int regionId)
{
    auto &s = *static_cast<SOelbildScan *>(context);
    s.fill.regionId = regionId;
    const int grey = s.fill.grey[(size_t)y * s.fill.width + x];
    if (s.wrap)
        MP_OelbildFillRegionWrap(s.fill, x, y, 0, grey);
    else
        MP_OelbildFillRegion(s.fill, x, y, 0, grey);
}

struct OelbildBlock : MP_OpBlock
{
    uint16_t *grey = nullptr;
};

// Grey plane rows: (R + 2 G + B) >> 2.
void MP_calcPixelOelbild_Lum(MP_Job job)
{
    const OelbildBlock &b = job.blockAs<OelbildBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *s = b.source + (size_t)y * b.width * 3;
        uint16_t *g = b.grey + (size_t)y * b.width;
        for (int x = 0; x < b.width; ++x, s += 3)
            g[x] = (uint16_t)((s[0] + 2 * s[1] + s[2]) >> 2);
    }
}

void MP_calcPixelOelbild_Rows(MP_Job job)
{
    MP_RegionMeanRows(job);
}

void MP_calcPixelOelbild_RowsBlend(MP_Job job)
{
    MP_RegionMeanRowsBlend(job);
}
} // namespace

int MP_OelbildLabelRegions(int width, int height, const uint16_t *grey, int limit, int tolerance, bool panorama,
                           int32_t *labels, float progressShare)
{
    SOelbildScan s;
    s.fill.width = width;
    s.fill.height = height;
    s.fill.grey = grey;
    s.fill.labels = labels;
    s.fill.limit = limit;
    s.fill.tolerance = tolerance;
    s.wrap = panorama;
    return MP_RegionSeedScan(width, height, labels, fillFromSeedOelbild, &s, progressShare);
}

int MP_calcPixelOelbild(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    // 1. Step limit and grey tolerance; the buffers. The regions are painted
    // into a work image and embossed from there into the destination, so a
    // relief that cannot run leaves the destination untouched.
    const int limit = MP_RegionStepLimit(p, 1);
    const int tolerance = (int)(MP_OpSliderFraction(p, 2) * 0.04f * 3.0f * 65535.0f);
    const size_t pixels = (size_t)width * height;
    MP_WorkBlock labels, grey, painted;
    if (!labels.acquire(pixels * sizeof(int32_t)) || !grey.acquire(pixels * sizeof(uint16_t)) ||
        !painted.acquire(pixels * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;

    // 2. The relief's record: the caller's, with the wax picture's rows, its
    // geometry the caller's sets before they are prepared.
    MP_Params relief = p;
    relief.p[0][0] = p.p[0][0];
    relief.p[1][0] = 0.5f;
    relief.p[2][0] = 0.35f + 0.3f * p.p[3][0];
    relief.p[2][1] = 0.35f + 0.3f * p.p[3][1];
    std::memcpy(relief.p[MP_RELIEF_GEOMETRY_ROW], p.p[kOelbildGeometryRow], sizeof(relief.p[0]));

    // 3. Geometry.
    RegionBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = painted.as<uint16_t>();
    b.geometryRow = kOelbildGeometryRow;
    MP_OpReadCombo(b, p, kOelbildComboRow);
    relief.p[3][0] = (float)b.layerMethod;
    relief.p[3][1] = b.opacity * 100.0f;
    if (MP_prepareGeometrySets(width, height, kOelbildGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 4. Grey plane in row bands.
    OelbildBlock lum;
    lum.width = width;
    lum.height = height;
    lum.source = source;
    lum.grey = grey.as<uint16_t>();
    MP_Job job;
    job.params = params;
    job.block = &lum;
    SOpBands work = MP_OpRunOnePass(MP_calcPixelOelbild_Lum, job, height);
    if (work.aborted)
        return MP_SUCCESS;

    // 5. Regions on this thread; 6. their mean colours.
    const int regions = MP_OelbildLabelRegions(width, height, grey.as<uint16_t>(), limit, tolerance,
                                               MP_UI_GetPanoramaMode() != 0, labels.as<int32_t>(), 0.5f);
    b.labels = labels.as<int32_t>();
    const int code =
        MP_PaintRegionMeans(b, regions, params, MP_calcPixelOelbild_Rows, MP_calcPixelOelbild_RowsBlend, &work);
    if (code != MP_SUCCESS || work.aborted)
        return code; // after an abort the work image is partly stale: the destination keeps its input
    MP_ReportKernelProgress(0.75f);

    // 7. The relief, from the painted image into the destination.
    return MP_calcPixelWaxPaint(width, height, painted.as<uint16_t>(), destination, sourceBytesPerPixel,
                                destinationBytesPerPixel, &relief);
}
