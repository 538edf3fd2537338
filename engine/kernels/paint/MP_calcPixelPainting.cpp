// Brush drawing: the image cut into regions grown from seeds taken ring by
// ring from the centre, each region growing while the colour stays within a
// tolerance of its seed's, the tolerance shrinking along the growth path; each
// region painted flat in its mean colour. Rows: 0 brush size (step limit), 1
// sharpness (tolerance), 2 layer combo, 3 geometry sets.
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/kernels/paint/RegionPaint.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cstdlib>

namespace
{
constexpr int kPaintingGeometryRow = MP_PAINTING_GEOMETRY_ROW;
constexpr int kPaintingComboRow = 2;

struct SPaintingFill
{
    int width = 0;
    int height = 0;
    const uint16_t *source = nullptr;
    int32_t *labels = nullptr;
    int limit = 1;
    float tolerance = 0.0f;
    bool wrap = false;
    int seed[3] = {0, 0, 0}; // colour of the region's seed pixel
};

inline bool matchesSeed(const SPaintingFill &f, int x, int y, float tolerance)
{
    const uint16_t *s = f.source + ((size_t)y * f.width + x) * 3;
    const int t = (int)tolerance;
    return std::abs(f.seed[0] - s[0]) <= t && std::abs(f.seed[1] - s[1]) <= t && std::abs(f.seed[2] - s[2]) <= t;
}

inline bool labelled(const SPaintingFill &f, int x, int y)
{
    return f.labels[(size_t)y * f.width + x] >= 0;
}

// Recursion stays shallow: every level has labelled a pixel and taken a step,
// and no call goes on at `limit` (at most 1001) steps.
void MP_PaintingFillRegion(const SPaintingFill &f, int x, int y, int regionId, int steps, int limit, float tolerance)
{
    if (steps >= limit)
        return;
    for (;;) {
        if (!matchesSeed(f, x, y, tolerance))
            return;
        f.labels[(size_t)y * f.width + x] = regionId;
        ++steps;
        tolerance *= 0.998f;
        // Up, left, right: each call works on copies of steps and tolerance.
        if (y - 1 >= 0 && !labelled(f, x, y - 1))
            MP_PaintingFillRegion(f, x, y - 1, regionId, steps, limit, tolerance);
        if (x - 1 >= 0 && !labelled(f, x - 1, y))
            MP_PaintingFillRegion(f, x - 1, y, regionId, steps, limit, tolerance);
        if (x + 1 < f.width && !labelled(f, x + 1, y))
            MP_PaintingFillRegion(f, x + 1, y, regionId, steps, limit, tolerance);
        // Then straight down in this call.
        if (y + 1 >= f.height || labelled(f, x, y + 1) || steps >= limit)
            return;
        ++y;
    }
}

// Panorama mode: the same walk with the column wrapped around the width, so
// a region continues across the left and right border (never top or bottom).
void MP_PaintingFillRegionWrap(const SPaintingFill &f, int x, int y, int regionId, int steps, int limit,
                               float tolerance)
{
    for (;;) {
        if (x < 0)
            x += f.width;
        else if (x >= f.width)
            x -= f.width;
        if (y < 0 || y >= f.height || steps >= limit || labelled(f, x, y) || !matchesSeed(f, x, y, tolerance))
            return;
        f.labels[(size_t)y * f.width + x] = regionId;
        ++steps;
        tolerance *= 0.998f;
        MP_PaintingFillRegionWrap(f, x, y - 1, regionId, steps, limit, tolerance);
        MP_PaintingFillRegionWrap(f, x - 1, y, regionId, steps, limit, tolerance);
        MP_PaintingFillRegionWrap(f, x + 1, y, regionId, steps, limit, tolerance);
        ++y;
    }
}

void fillFromSeedPainting(void *context, int x, int y, int regionId)
{
    auto &f = *static_cast<SPaintingFill *>(context);
    const uint16_t *s = f.source + ((size_t)y * f.width + x) * 3;
    f.seed[0] = s[0];
    f.seed[1] = s[1];
    f.seed[2] = s[2];
    if (f.wrap)
        MP_PaintingFillRegionWrap(f, x, y, regionId, 0, f.limit, f.tolerance);
    else
        MP_PaintingFillRegion(f, x, y, regionId, 0, f.limit, f.tolerance);
}

void MP_calcPixelPainting_Rows(MP_Job job)
{
    MP_RegionMeanRows(job);
}

void MP_calcPixelPainting_RowsBlend(MP_Job job)
{
    MP_RegionMeanRowsBlend(job);
}
} // namespace

int MP_PaintingLabelRegions(int width, int height, const uint16_t *source, int limit, float tolerance,
                            bool panorama, int32_t *labels, float progressShare)
{
    SPaintingFill f;
    f.width = width;
    f.height = height;
    f.source = source;
    f.labels = labels;
    f.limit = limit;
    f.tolerance = tolerance;
    f.wrap = panorama;
    return MP_RegionSeedScan(width, height, labels, fillFromSeedPainting, &f, progressShare);
}

int MP_calcPixelPainting(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                         MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    const int limit = MP_RegionStepLimit(p, 0);
    const float tolerance = MP_OpSliderFraction(p, 1) * 0.6f * 65535.0f;

    RegionBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.geometryRow = kPaintingGeometryRow;
    MP_OpReadCombo(b, p, kPaintingComboRow);

    MP_WorkBlock labels;
    if (!labels.acquire((size_t)width * height * sizeof(int32_t)))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kPaintingGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // The region step runs on this thread; then the mean colours in row bands.
    const int regions = MP_PaintingLabelRegions(width, height, source, limit, tolerance, MP_UI_GetPanoramaMode() != 0,
                                                labels.as<int32_t>(), 1.0f);
    b.labels = labels.as<int32_t>();
    return MP_PaintRegionMeans(b, regions, params, MP_calcPixelPainting_Rows, MP_calcPixelPainting_RowsBlend);
}
