// Translation pass: finds the offset at which the exposure's map agrees best
// with the master's reference map, searching outward from zero (0, -1, +1,
// -2, +2, ...) on a sampling grid of about 37 x 37 positions, and moves the
// image back by it when the agreement improves enough. Reads the alignment
// settings MP_align_scroll_radius, _scroll_abtastrate, the two stop limits and
// the shared acceptance values.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignPass.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

namespace
{

struct ScrollSearch
{
    const uint8_t *reference = nullptr;
    const uint8_t *map = nullptr;
    int width = 0;
    int height = 0;
    int stepX = 1; // sampling steps
    int stepY = 1;
    float best = 0.0f; // best share of equal samples so far
    int dx = 0;
    int dy = 0;
};

// Compares reference[y][x] with map[y + dy][x + dx] on the sampled overlap.
// False when the overlap is empty (the candidate is not evaluated). A
// candidate that can no longer reach the best so far is abandoned early.
bool evaluateOffset(ScrollSearch &s, int dx, int dy)
{
    const int y0 = dy < 0 ? -dy : 0;
    const int y1 = s.height - (dy > 0 ? dy : 0);
    const int x0 = dx < 0 ? -dx : 0;
    const int x1 = s.width - (dx > 0 ? dx : 0);
    if (x1 <= x0 || y1 <= y0)
        return false;
    const int perRow = ((x1 - x0) - 1 + s.stepX) / s.stepX;
    const int rows = ((y1 - y0) - 1 + s.stepY) / s.stepY;
    const float samples = (float)(perRow * rows);
    const int needed = (int)(samples * s.best);
    int matches = 0;
    int rowsLeft = rows;
    for (int y = y0; y < y1; y += s.stepY) {
        const uint8_t *reference = s.reference + (size_t)y * s.width;
        // Indexed as x + dx (never below 0) rather than through a row
        // pointer moved by dx, which for dx < 0 on the top row would point
        // before the map.
        const uint8_t *moved = s.map + (size_t)(y + dy) * s.width;
        for (int x = x0; x < x1; x += s.stepX)
            matches += reference[x] == moved[x + dx];
        --rowsLeft;
        if (matches + rowsLeft * perRow < needed)
            return true;
    }
    // Strictly better only: on a tie the earlier, smaller offset stays.
    if ((float)matches > samples * s.best) {
        s.best = (float)matches / samples;
        s.dx = dx;
        s.dy = dy;
    }
    return true;
}

// The samples of reference[y][x] against map[y + dy][x + dx] on the
// sampled overlap whose map byte is a level (not MP_MTB_UNEXPOSED), and how
// many of them disagree.
struct Votes
{
    int64_t voting = 0;
    int64_t misses = 0;
    // Disagreeing votes per vote; 1 without any vote.
    double missShare() const { return voting > 0 ? (double)misses / (double)voting : 1.0; }
};

Votes countVotes(const ScrollSearch &s, int dx, int dy)
{
    Votes v;
    const int y0 = dy < 0 ? -dy : 0;
    const int y1 = s.height - (dy > 0 ? dy : 0);
    const int x0 = dx < 0 ? -dx : 0;
    const int x1 = s.width - (dx > 0 ? dx : 0);
    for (int y = y0; y < y1; y += s.stepY) {
        const uint8_t *reference = s.reference + (size_t)y * s.width;
        const uint8_t *moved = s.map + (size_t)(y + dy) * s.width;
        int voting = 0, misses = 0;
        for (int x = x0; x < x1; x += s.stepX) {
            const uint8_t m = moved[x + dx];
            const int votes = m != MP_MTB_UNEXPOSED;
            voting += votes;
            misses += votes & (m != reference[x]);
        }
        v.voting += voting;
        v.misses += misses;
    }
    return v;
}

// The share of equal samples of offset (dx, dy) on the search's grid,
// whatever the best so far; -1 when the overlap is empty.
float shareAt(ScrollSearch grid, int dx, int dy)
{
    grid.best = 0.0f;
    grid.dx = grid.dy = 0;
    if (!evaluateOffset(grid, dx, dy))
        return -1.0f;
    return grid.dx == dx && grid.dy == dy ? grid.best : 0.0f;
}

// Phase 0 is the offset 0, phase 1 the negative offsets -1..-R, phase 2 the
// positive ones +1..+R.
inline int phaseLength(int phase, int radius)
{
    return phase == 0 ? 1 : radius;
}

inline int phaseOffset(int phase, int i)
{
    return phase == 0 ? 0 : (phase == 1 ? -(i + 1) : i + 1);
}

// Counts steps without a better best; true once `limit` such steps follow
// each other.
struct StallCounter
{
    float lastBest;
    int count = 0;
    explicit StallCounter(float best) : lastBest(best) {}
    bool stalled(float best, int limit)
    {
        if (best == lastBest)
            return ++count >= limit;
        lastBest = best;
        count = 0;
        return false;
    }
};

void searchOffset(ScrollSearch &s, int radius)
{
    const float enough = MP_def_pic_percentil_for_equal;
    const int rowLimit = MP_align_scroll_same_limit >> 1;
    const int columnLimit = MP_align_scroll_same_limit_alt >> 1;
    for (int phaseY = 0; phaseY < 3; ++phaseY) {
        StallCounter rowsStall(s.best);
        for (int iy = 0; iy < phaseLength(phaseY, radius); ++iy) {
            if (s.best >= enough)
                break;
            const int dy = phaseOffset(phaseY, iy);
            for (int phaseX = 0; phaseX < 3; ++phaseX) {
                StallCounter columnsStall(s.best);
                for (int ix = 0; ix < phaseLength(phaseX, radius); ++ix) {
                    if (s.best >= enough)
                        break;
                    if (!evaluateOffset(s, phaseOffset(phaseX, ix), dy))
                        continue;
                    if (columnsStall.stalled(s.best, columnLimit))
                        break;
                }
            }
            if (rowsStall.stalled(s.best, rowLimit))
                break;
        }
    }
}

// The grid of about 37 x 37 samples lies tens of pixels apart on a large
// image: a picture with few edges may show a move of a few pixels on none of
// them, and chance can pick a wrong offset where the agreement is flat. So
// the offsets within kRefineReach of the grid's best and of 0 are compared
// again on a grid of about 400 samples along the shorter side; 0 is tried
// first and kept unless another offset is told from it by the samples that
// vote (whose map byte is a level, not MP_MTB_UNEXPOSED): it lowers their
// share that disagrees by more than the least improvement a pass accepts,
// or it halves the number that disagree (MP_AlignHalvesMisses), so a search
// that cannot tell moves nothing. The search ranks by the share of all
// samples, in which a clipped bracket's unexposed pixels count as misses:
// an offset that only pushes some of them out of the overlap ranks higher
// there but sets no voting sample right. The second rule sees a move of a
// few pixels on a picture with few edges, which changes a few hundredths of
// a percent of the samples, all of which it sets right.
constexpr int kRefineReach = 4;
constexpr int kRefineSamples = 400;
constexpr int kRefineFollow = 8;

void refineOffset(ScrollSearch &s)
{
    ScrollSearch dense = s;
    const int shorter = s.width < s.height ? s.width : s.height;
    dense.stepX = dense.stepY = shorter / kRefineSamples > 1 ? shorter / kRefineSamples : 1;
    dense.best = 0.0f;
    dense.dx = dense.dy = 0;
    evaluateOffset(dense, 0, 0);
    auto around = [&dense](int cx, int cy) {
        for (int k = 0; k <= 2 * kRefineReach; ++k)
            for (int j = 0; j <= 2 * kRefineReach; ++j) {
                const int dx = cx + MP_AlignAlternate(j), dy = cy + MP_AlignAlternate(k);
                if (dx != 0 || dy != 0)
                    evaluateOffset(dense, dx, dy);
            }
    };
    around(0, 0);
    if (s.dx != 0 || s.dy != 0)
        around(s.dx, s.dy);
    // Where the grid's best was off, the dense best may lie at the window's
    // edge: the window follows it until its best stays.
    for (int step = 0; step < kRefineFollow; ++step) {
        const int cx = dense.dx, cy = dense.dy;
        around(cx, cy);
        if (dense.dx == cx && dense.dy == cy)
            break;
    }
    s.dx = s.dy = 0;
    if (dense.dx == 0 && dense.dy == 0)
        return;
    const Votes without = countVotes(dense, 0, 0);
    const Votes with = countVotes(dense, dense.dx, dense.dy);
    const double voting = (double)without.voting;
    if (!(without.missShare() - with.missShare() > MP_align_minimum_improvement) &&
        !MP_AlignHalvesMisses(without.missShare() * voting, with.missShare() * voting))
        return;
    // An offset whose neighbour agrees as well is not pinned along that
    // axis: a bracket whose only edges across it are burnt out shows where
    // it lies in one direction but not in the other, and half a move is
    // no better than none. A picture with only a few edges across an axis
    // still pins it, by a small margin. Along the axis the neighbours
    // differ in, every row (column) is sampled: on a grid of every second
    // row both neighbours read the map's rows of the other parity, and an
    // edge whose smoothed steps all fall between those rows hides a move of
    // one row either way.
    const int neighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int axis = 0; axis < 2; ++axis) {
        ScrollSearch fine = dense;
        (axis == 0 ? fine.stepX : fine.stepY) = 1;
        const float at = shareAt(fine, dense.dx, dense.dy);
        for (const auto &n : neighbours)
            if (n[axis] != 0 && shareAt(fine, dense.dx + n[0], dense.dy + n[1]) >= at)
                return;
    }
    s.dx = dense.dx;
    s.dy = dense.dy;
}

// Search radius trunc((width + height) / 2 x radius x factor) in single
// precision. Offsets of a side's length or more have no overlap, so a larger
// radius only costs time (and could overflow the conversion).
int searchRadius(int width, int height, float radiusFactor)
{
    const float radius = (float)(width + height) * 0.5f * MP_align_scroll_radius * radiusFactor;
    const int longest = width > height ? width : height;
    if (!(radius < (float)longest))
        return radius > 0.0f ? longest : 0;
    return (int)radius;
}

struct ScrollPass
{
    int group = -1;
    int threads = 1;
    int width = 0;
    int height = 0;
    float radiusFactor = 1.0f;
    const uint8_t *reference = nullptr;
    const uint16_t *image = nullptr;
    int dx = 0;
    int dy = 0;
};

// Step 7 and 8: the search on the image's smoothed map, then the moved copy.
int scrollStep(void *context, MP_AlignWork &work)
{
    ScrollPass &p = *static_cast<ScrollPass *>(context);
    ScrollSearch search;
    search.reference = p.reference;
    search.map = work.map;
    search.width = p.width;
    search.height = p.height;
    const int rate = MP_align_scroll_abtastrate > 0 ? MP_align_scroll_abtastrate : 1;
    search.stepX = p.width / rate > 1 ? p.width / rate : 1;
    search.stepY = p.height / rate > 1 ? p.height / rate : 1;
    searchOffset(search, searchRadius(p.width, p.height, p.radiusFactor));
    refineOffset(search);
    if (search.dx == 0 && search.dy == 0)
        return MP_NOIMPROVEMENT;
    p.dx = search.dx;
    p.dy = search.dy;
    MP_MT_ShiftRGB16InGroup(p.threads, p.group, p.dx, p.dy, p.width, p.height, p.image, work.image);
    return MP_SUCCESS;
}

} // namespace

int MP_AlignScroll(int group, uint8_t *workBuffer, const uint16_t *master, uint16_t *image, int width, int height,
                   float quality, float radiusFactor, float *before, float *after, int *left, int *top, int *right,
                   int *bottom, const uint8_t *referenceMap)
{
    (void)quality;
    // 1.-2. Start the timer; the bounds cover the whole image until the image moves.
    const double startTicks = MP_TimerTicks();
    const int threads = MP_UI_GetThreadCount();
    float similarityBefore = 0.0f;
    float similarityAfter = 0.0f;
    int bounds[4] = {0, 0, width, height};
    auto publish = [&]() {
        if (before)
            *before = similarityBefore;
        if (after)
            *after = similarityAfter;
        if (left)
            *left = bounds[0];
        if (top)
            *top = bounds[1];
        if (right)
            *right = bounds[2];
        if (bottom)
            *bottom = bounds[3];
    };
    // 3. Without a master or an image there is nothing to compare.
    if (!master || !image) {
        publish();
        return MP_ZEROPOINTER;
    }
    ScrollPass pass;
    pass.group = group;
    pass.threads = threads;
    pass.width = width;
    pass.height = height;
    pass.radiusFactor = radiusFactor;
    pass.reference = referenceMap;
    pass.image = image;
    // 4.-11. A flat map (all quantiles alike) gives no hold either.
    const int code = MP_AlignRunWarpPass(group, threads, workBuffer, image, master, width, height, referenceMap, true,
                                         similarityBefore, similarityAfter, scrollStep, &pass);
    if (code == MP_SUCCESS) {
        bounds[0] = -pass.dx;
        bounds[1] = -pass.dy;
        bounds[2] = width - pass.dx;
        bounds[3] = height - pass.dy;
    }
    publish();
    // 12. The timing line.
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("AlignScroll %f -> %f | Time:%9.2f ms \r\n", similarityBefore, similarityAfter,
                    MP_TimerElapsedMs(startTicks));
    return code;
}
