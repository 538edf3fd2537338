// Zoom pass: scales an exposure about a centre point so that its map agrees
// with the master's reference map (focus breathing, a camera moved along its
// axis). Factors 1 ± MP_align_zoom_percent in MP_align_zoom_steps steps are
// tried at centres around the image centre, nearest to 1 first, then the best
// is refined in steps a further MP_align_zoom_steps times finer. Reads the
// zoom settings, the two sampling rates and the shared acceptance values.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignPass.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <cmath>
#include <cstddef>

namespace
{

constexpr int kUntabledSide = 30000;

struct ZoomFrame
{
    float left, right, top, bottom; // E, F, G, H
    int columnStep, rowStep;
};

ZoomFrame zoomFrame(int width, int height, float s, float cx, float cy)
{
    ZoomFrame f;
    f.left = (0.0f - cx) * s + cx;
    f.right = ((float)width - cx) * s + cx;
    f.top = (0.0f - cy) * s + cy;
    f.bottom = ((float)height - cy) * s + cy;
    const bool centred = std::fabs((float)width * 0.5f - cx) < 0.001f && std::fabs((float)height * 0.5f - cy) < 0.001f;
    const int rate = centred ? MP_align_zoom_centerabtastrate : MP_align_zoom_abtastrate;
    f.columnStep = rate > 0 && width / rate > 1 ? width / rate : 1;
    f.rowStep = rate > 0 && height / rate > 1 ? height / rate : 1;
    return f;
}

// Shares of the search's samples (about 100 x 100): an off-centre scale must
// beat the middle's best by kZoomOffCentreMargin, and any scale must beat no
// scale by kZoomLeastGain, a few times what chance moves such a share.
constexpr float kZoomOffCentreMargin = 0.02f;
constexpr float kZoomLeastGain = 0.01f;

struct ZoomSearch
{
    const uint8_t *reference = nullptr;
    int *columns = nullptr;
    int width = 0;
    int height = 0;
    float best = 0.0f;
    float factor = 1.0f;
    float cx = 0.0f;
    float cy = 0.0f;
    // Whether the best factor was 1 (before the test that tells a scale from
    // chance).
    bool foundNone = true;

    void tryFactor(const uint8_t *map, float s, float x, float y)
    {
        const float result = MP_CompareMTBZoomed(columns, reference, map, width, height, s, x, y, best);
        if (result > best) {
            best = result;
            factor = s;
            cx = x;
            cy = y;
        }
    }
};

void searchZoom(ZoomSearch &z, const uint8_t *map)
{
    const float w = (float)z.width, h = (float)z.height;
    z.cx = w * 0.5f;
    z.cy = h * 0.5f;
    z.factor = 1.0f;
    z.foundNone = true;
    z.best = MP_CompareMTBZoomed(z.columns, z.reference, map, z.width, z.height, 1.0f, z.cx, z.cy, 0.0f);
    const int steps = MP_align_zoom_steps;
    if (steps < 1)
        return;
    const int centres = MP_align_zoom_centersteps > 0 ? MP_align_zoom_centersteps : 0;
    const float span = MP_align_zoom_centerspan;
    const float percent = MP_align_zoom_percent;
    const float baseline = z.best;
    ZoomSearch middle;
    for (int m = 0; m <= 2 * centres; ++m) {
        const float cy = h * 0.5f + (float)MP_AlignAlternate(m) / (float)(centres + 1) * h * span * 0.5f;
        for (int n = 0; n <= 2 * centres; ++n) {
            const float cx = w * 0.5f + (float)MP_AlignAlternate(n) / (float)(centres + 1) * w * span * 0.5f;
            for (int k = 1; k <= 2 * steps; ++k)
                z.tryFactor(map, 1.0f - (float)MP_AlignAlternate(k) * percent / (float)steps, cx, cy);
            // The image centre comes first: its best factor is kept apart.
            if (m == 0 && n == 0)
                middle = z;
        }
    }
    const auto refine = [&](ZoomSearch &search) {
        const float coarse = search.factor;
        for (int k = 1; k <= 2 * steps - 2; ++k)
            search.tryFactor(map, coarse - (float)MP_AlignAlternate(k) * percent / (float)steps / (float)steps,
                             search.cx, search.cy);
    };
    // As with a turn, a scale about a far centre is the same scale plus a
    // shift, which the displacement step has already taken out: one about a
    // centre away from the middle is kept only when it agrees clearly better
    // than the best about the middle, and a scale that agrees hardly better
    // than none is one the search cannot tell from chance.
    refine(middle);
    if (z.cx != middle.cx || z.cy != middle.cy) {
        refine(z);
        if (z.best > middle.best + kZoomOffCentreMargin) {
            z.foundNone = false;
            return;
        }
    }
    z = middle;
    z.foundNone = z.factor == 1.0f;
    if (!(z.best > baseline + kZoomLeastGain))
        z.factor = 1.0f;
}

struct ZoomPass
{
    ZoomSearch search;
    int group = -1;
    int threads = 1;
    int interpolation = 0;
    uint16_t *image = nullptr;
    float corners[8] = {};
};

int zoomAndWarp(void *context, MP_AlignWork &work)
{
    ZoomPass &p = *static_cast<ZoomPass *>(context);
    ZoomSearch &z = p.search;
    const int width = z.width, height = z.height;
    {
        MP_WorkBlock columns;
        if (!columns.acquire((size_t)width * sizeof(int)))
            return MP_OUTOFMEMORY;
        z.columns = columns.as<int>();
        searchZoom(z, work.map);
        z.columns = nullptr;
    }
    if (std::fabs(z.factor - 1.0f) <= 0.0001f) {
        work.foundNone = z.foundNone;
        return MP_NOIMPROVEMENT;
    }
    const ZoomFrame f = zoomFrame(width, height, z.factor, z.cx, z.cy);
    const float corners[8] = {f.left, f.top, f.right, f.top, f.left, f.bottom, f.right, f.bottom};
    for (int i = 0; i < 8; ++i)
        p.corners[i] = work.corners[i] = corners[i];
    work.warped = true;
    // Below 1 every destination pixel samples inside the image; above 1 the
    // uncovered border keeps the unscaled pixels.
    if (z.factor > 1.0f)
        MP_MT_CopyRGB16InGroup(p.threads, p.group, width, height, p.image, work.image);
    MP_WorkBlock table;
    const int32_t *columnTable = nullptr;
    if (p.interpolation >= 1 && table.acquire((size_t)width * MP_ZOOM_COLUMN_ENTRY * sizeof(int32_t))) {
        MP_calcZoomColumnTable(f.left, (f.right - f.left) / (float)width, width, table.as<int32_t>());
        columnTable = table.as<int32_t>();
    }
    MP_MT_WarpRGB16ZoomInGroup(p.threads, p.group, p.interpolation, width, height, corners, work.image, p.image,
                               columnTable);
    return MP_SUCCESS;
}

} // namespace

float MP_CompareMTBZoomedUntabled(const uint8_t *referenceMap, const uint8_t *map, int width, int height, float s,
                                  float cx, float cy)
{
    if (!referenceMap || !map || width <= 0 || height <= 0)
        return 0.0f;
    const ZoomFrame f = zoomFrame(width, height, s, cx, cy);
    const float stepX = (f.right - f.left) / (float)width * (float)f.columnStep;
    const float stepY = (f.bottom - f.top) / (float)height * (float)f.rowStep;
    long long matches = 0, compared = 0;
    float sy = f.top;
    for (int y = 0; y < height; y += f.rowStep, sy += stepY) {
        const int row = (int)sy;
        if (row < 0 || row >= height)
            continue;
        const uint8_t *reference = referenceMap + (size_t)y * width;
        const uint8_t *source = map + (size_t)row * width;
        float sx = f.left;
        for (int x = 0; x < width; x += f.columnStep, sx += stepX) {
            const int column = (int)sx;
            if (column < 0)
                continue;
            if (column >= width)
                break;
            const uint8_t m = source[column];
            if (m == MP_MTB_UNEXPOSED)
                continue;
            matches += MP_MTBAgrees(m, reference[x]);
            ++compared;
        }
    }
    return compared > 0 ? (float)matches / (float)compared : 0.0f;
}

float MP_CompareMTBZoomed(int *columnScratch, const uint8_t *referenceMap, const uint8_t *map, int width, int height,
                          float s, float cx, float cy, float threshold)
{
    if (width >= kUntabledSide || height >= kUntabledSide || !columnScratch)
        return MP_CompareMTBZoomedUntabled(referenceMap, map, width, height, s, cx, cy);
    if (!referenceMap || !map || width <= 0 || height <= 0)
        return 0.0f;
    const ZoomFrame f = zoomFrame(width, height, s, cx, cy);
    // Source columns of the sampled columns, from the first inside one.
    const float stepX = (f.right - f.left) / (float)width * (float)f.columnStep;
    int firstX = -1, stored = 0;
    float sx = f.left;
    for (int x = 0; x < width; x += f.columnStep, sx += stepX) {
        const int column = (int)sx;
        if (firstX < 0) {
            if (column < 0)
                continue;
            firstX = x;
        }
        if (column >= width)
            break;
        columnScratch[stored++] = column;
    }
    const float stepY = (f.bottom - f.top) / (float)height * (float)f.rowStep;
    long long samples = 0;
    float sy = f.top;
    for (int y = 0; y < height; y += f.rowStep, sy += stepY)
        if ((int)sy >= 0 && (int)sy < height)
            samples += stored;
    // No sampled position falls inside: nothing agrees.
    if (samples == 0)
        return 0.0f;
    const long long allowed = threshold > 0.0f ? (long long)((1.0f - threshold) * (float)samples) : samples;
    long long matches = 0, misses = 0, voting = 0;
    sy = f.top;
    for (int y = 0; y < height; y += f.rowStep, sy += stepY) {
        const int row = (int)sy;
        if (row < 0 || row >= height)
            continue;
        const uint8_t *reference = referenceMap + (size_t)y * width + firstX;
        const uint8_t *source = map + (size_t)row * width;
        int rowMatches = 0, rowVoting = 0;
        for (int i = 0; i < stored; ++i) {
            const uint8_t m = source[columnScratch[i]];
            const int votes = m != MP_MTB_UNEXPOSED;
            rowVoting += votes;
            rowMatches += votes & MP_MTBAgrees(m, reference[(size_t)i * f.columnStep]);
        }
        matches += rowMatches;
        voting += rowVoting;
        misses += rowVoting - rowMatches;
        // However many of the samples still to come vote, the share stays
        // below the threshold.
        if (misses > allowed)
            return (float)matches / (float)samples;
    }
    return voting > 0 ? (float)matches / (float)voting : 0.0f;
}

int MP_AlignZoom(int passNumber, int group, uint8_t *workBuffer, const uint16_t *master, uint16_t *image, int width,
                 int height, int interpolation, float quality, float passValue, float minimumMatch, float *before,
                 float *after, int *left, int *top, int *right, int *bottom, const uint8_t *referenceMap,
                 float *warp, MP_AlignFrameGuard *guard)
{
    (void)passNumber;
    (void)quality;
    (void)passValue;
    (void)minimumMatch;
    const double startTicks = MP_TimerTicks();
    if (!master || !image)
        return MP_ZEROPOINTER;
    ZoomPass pass;
    pass.search.width = width;
    pass.search.height = height;
    pass.group = group;
    pass.threads = MP_UI_GetThreadCount();
    pass.interpolation = interpolation;
    pass.image = image;
    // A bright bracket judged on one channel, as the translation and the
    // turn judge it: every pass of a frame reads one measure.
    const MP_AlignJudging judging(group, master, image, width, height, referenceMap, guard);
    referenceMap = judging.reference();
    pass.search.reference = referenceMap;
    // The scales the search chooses among: every factor at every centre,
    // and the refinements about the middle and the best centre.
    const int64_t centres = MP_align_zoom_centersteps > 0 ? 2 * MP_align_zoom_centersteps + 1 : 1;
    const int64_t steps = MP_align_zoom_steps > 0 ? MP_align_zoom_steps : 1;
    const int64_t candidates = centres * centres * 2 * steps + 2 * (2 * steps - 2);
    float similarityBefore = 0.0f, similarityAfter = 0.0f;
    const int code = MP_AlignRunWarpPass(group, pass.threads, workBuffer, image, master, width, height, referenceMap, false,
                                         similarityBefore, similarityAfter, zoomAndWarp, &pass, candidates,
                                         judging.weights(), guard);
    if (code == MP_SUCCESS && warp)
        for (int i = 0; i < 8; ++i)
            warp[i] = pass.corners[i];
    if (code == MP_SUCCESS && pass.search.factor > 1.0f) {
        const float *c = pass.corners; // E, G, F, G, E, H, F, H
        if (left)
            *left = (int)(0.0f - c[0]);
        if (top)
            *top = (int)(0.0f - c[1]);
        if (right)
            *right = width - (int)(c[2] - (float)width);
        if (bottom)
            *bottom = height - (int)(c[5] - (float)height);
    }
    MP_AlignFinishPass("AlignZoom  ", startTicks, similarityBefore, similarityAfter, before, after);
    return code;
}
