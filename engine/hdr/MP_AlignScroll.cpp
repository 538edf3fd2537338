// Translation pass: finds the offset at which the exposure's map agrees best
// with the master's reference map, coarse to fine on a pyramid of the two
// maps, keeps of it what the voting pixels pin, and moves the image back by
// it. Reads the alignment setting MP_align_scroll_radius and the shared
// acceptance values.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignGroup.h"
#include "engine/hdr/MP_AlignPass.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// One level of the pyramid: a map of bytes, MP_MTB_UNEXPOSED where the
// exposure's pixel does not vote (never in the reference).
struct Level
{
    const uint8_t *reference = nullptr;
    const uint8_t *map = nullptr;
    int width = 0;
    int height = 0;
    int group = -1; // the pass's task group and band count
    int bands = 1;
};

// The exposure's pixels inside `margin` whose byte votes (is not
// MP_MTB_UNEXPOSED), each against the reference at its own position less the
// offset: map[y][x] against reference[y - dy][x - dx]. Every offset up to the
// margin is judged by the same votes, so none is favoured for pushing
// disagreeing pixels out of the overlap or burnt-out ones into it.
struct Votes
{
    int64_t voting = 0;
    int64_t misses = 0;
};

// Rows [firstRow, endRow) of countVotes.
Votes countVoteRows(const uint8_t *referenceMap, const uint8_t *imageMap, int width, int margin, int dx, int dy,
                    int firstRow, int endRow)
{
    Votes v;
    for (int y = firstRow; y < endRow; ++y) {
        const uint8_t *map = imageMap + (size_t)y * width;
        // Indexed as x - dx (never below 0 inside the margin) rather than
        // through a row pointer moved by dx.
        const uint8_t *reference = referenceMap + (size_t)(y - dy) * width;
        int voting = 0, misses = 0;
        for (int x = margin; x < width - margin; ++x) {
            const uint8_t m = map[x];
            const int votes = m != MP_MTB_UNEXPOSED;
            voting += votes;
            misses += votes & !MP_MTBAgrees(m, reference[x - dx]);
        }
        v.voting += voting;
        v.misses += misses;
    }
    return v;
}

// What the bands of countVotes share: the two maps of one level, the margin,
// the offset (dx, dy) and one count per band.
struct VoteBlock : KernelJobBlock
{
    const uint8_t *reference = nullptr;
    const uint8_t *map = nullptr;
    int width = 0;
    int margin = 0;
    int dx = 0;
    int dy = 0;
    Votes *perBand = nullptr;
};

// A band of countVotes in the pass's group; its votes go to perBand[band].
void voteBand(MP_Job job)
{
    const VoteBlock &b = job.blockAs<VoteBlock>();
    b.perBand[job.band] = countVoteRows(b.reference, b.map, b.width, b.margin, b.dx, b.dy, job.y_begin, job.y_end);
}

constexpr int kMostBands = 64;
// Below this many pixels a level is counted on the calling thread.
constexpr int64_t kBandedFrom = (int64_t)1 << 20;

Votes countVotes(const Level &l, int margin, int dx, int dy)
{
    const int bands = l.bands < kMostBands ? l.bands : kMostBands;
    if (l.group < 0 || bands < 2 || (int64_t)l.width * l.height < kBandedFrom)
        return countVoteRows(l.reference, l.map, l.width, margin, dx, dy, margin, l.height - margin);
    Votes perBand[kMostBands];
    VoteBlock block;
    block.reference = l.reference;
    block.map = l.map;
    block.width = l.width;
    block.margin = margin;
    block.dx = dx;
    block.dy = dy;
    block.perBand = perBand;
    MP_RunGroupBands(voteBand, l.group, block, margin, l.height - margin, bands);
    Votes v;
    for (int i = 0; i < bands; ++i) {
        v.voting += perBand[i].voting;
        v.misses += perBand[i].misses;
    }
    return v;
}

// How a move from offset a to offset b changes the votes of the exposure's
// pixels: `right` disagreed at a and agree at b, `wrong` the other way round.
struct Change
{
    int64_t right = 0;
    int64_t wrong = 0;
};

Change compareOffsets(const Level &l, int margin, int ax, int ay, int bx, int by)
{
    Change c;
    for (int y = margin; y < l.height - margin; ++y) {
        const uint8_t *map = l.map + (size_t)y * l.width;
        const uint8_t *atA = l.reference + (size_t)(y - ay) * l.width - ax;
        const uint8_t *atB = l.reference + (size_t)(y - by) * l.width - bx;
        int right = 0, wrong = 0;
        for (int x = margin; x < l.width - margin; ++x) {
            const uint8_t m = map[x];
            const int votes = m != MP_MTB_UNEXPOSED;
            const int hitA = MP_MTBAgrees(m, atA[x]), hitB = MP_MTBAgrees(m, atB[x]);
            right += votes & !hitA & hitB;
            wrong += votes & hitA & !hitB;
        }
        c.right += right;
        c.wrong += wrong;
    }
    return c;
}

// A move sets voting samples right when it sets clearly more right than
// wrong: at least MP_ALIGN_LEAST_SAMPLES_SET_RIGHT more, and at least twice
// as many (the misses it changes are halved). Noise, a frame's own grain or
// the 8-bit steps of a gradient, flips votes either way, as many right as
// wrong on average; a real edge brought into place flips them one way only.
bool setsSamplesRight(const Change &c)
{
    return (double)(c.right - c.wrong) >= MP_ALIGN_LEAST_SAMPLES_SET_RIGHT && c.right >= 2 * c.wrong;
}

// Whether the component of a move along one axis is pinned: it sets voting
// samples right, or, on a frame that is also turned (whose two halves ask
// for different offsets, so that many votes go either way), it sets right far
// more than chance would. Grain flips votes in blobs of about 4 x 4 of the
// smoothed maps; kChanceFactor is four times the spread of a count of that
// many independent flips. A picture without edges across the axis flips
// next to none.
constexpr double kChanceFactor = 16.0;

bool pinsAxis(const Change &c)
{
    const double gain = (double)(c.right - c.wrong);
    return setsSamplesRight(c) || (gain >= MP_ALIGN_LEAST_SAMPLES_SET_RIGHT &&
                                   gain >= kChanceFactor * std::sqrt((double)(c.right + c.wrong)));
}

// The best offset of a level among those within `reach` of the seeds, ranked
// by the votes that disagree; on a tie the earlier stays (the seed first,
// then outward).
struct Best
{
    int dx = 0;
    int dy = 0;
    int64_t misses = -1;
};

void searchAround(const Level &l, int margin, int cx, int cy, int reach, Best &best)
{
    for (int k = 0; k <= 2 * reach; ++k)
        for (int j = 0; j <= 2 * reach; ++j) {
            const int dx = cx + MP_AlignAlternate(j), dy = cy + MP_AlignAlternate(k);
            if (dx < -margin || dx > margin || dy < -margin || dy > margin)
                continue;
            const int64_t misses = countVotes(l, margin, dx, dy).misses;
            if (best.misses < 0 || misses < best.misses) {
                best.misses = misses;
                best.dx = dx;
                best.dy = dy;
            }
        }
}

// Halves a level: a byte is the rounded mean of its 2 x 2 block, or
// MP_MTB_UNEXPOSED when any of the four does not vote (the reference has no
// such bytes). An odd last row or column is left out.
void halve(const uint8_t *source, int width, int height, uint8_t *destination)
{
    const int w = width / 2, h = height / 2;
    for (int y = 0; y < h; ++y) {
        const uint8_t *top = source + (size_t)(2 * y) * width;
        const uint8_t *bottom = top + width;
        uint8_t *out = destination + (size_t)y * w;
        for (int x = 0; x < w; ++x) {
            const uint8_t a = top[2 * x], b = top[2 * x + 1], c = bottom[2 * x], d = bottom[2 * x + 1];
            const bool unexposed =
                a == MP_MTB_UNEXPOSED || b == MP_MTB_UNEXPOSED || c == MP_MTB_UNEXPOSED || d == MP_MTB_UNEXPOSED;
            // A block with a byte that is only a least level gives the
            // mean of the four, rounded down, as its least level.
            const uint8_t atLeast = (a | b | c | d) & MP_MTB_AT_LEAST;
            const uint8_t bits = (uint8_t)~MP_MTB_AT_LEAST;
            const int sum = (a & bits) + (b & bits) + (c & bits) + (d & bits) + (atLeast ? 0 : 2);
            out[x] = unexposed ? MP_MTB_UNEXPOSED : (uint8_t)((sum >> 2) | atLeast);
        }
    }
}

// The shorter side of the coarsest level: small enough that a search over the
// whole radius is cheap there, large enough to keep a horizon, an object and
// the coarse texture of a photograph.
constexpr int kCoarsestSide = 120;
constexpr int kMostLevels = 8;
// How far each finer level looks around the coarser level's best, doubled.
constexpr int kLevelReach = 2;
// How many pixels the full-size best walks on at most past the window about
// the coarse levels' best: a pixel of the first level down is two at full
// size, and a level short by a pixel or two of its own is made up within
// four.
constexpr int kFullSizeWalk = 4;

} // namespace

// The search on a pyramid of the two maps: the whole radius on the coarsest
// level, then around the doubled best on every finer one, down to the full
// maps, so a frame of 24 megapixels sees what a small one sees, its few
// edges included. No move is searched around at every level as well. On the
// full maps the best is taken apart: a component along an axis is kept only
// where the move with it sets voting samples right against the move without
// it (a horizon shows where the frame lies vertically, not sideways, so the
// sideways component is dropped and the vertical one kept), and what is left
// only where it sets voting samples right against no move. `scratch` holds
// the reduced levels (two thirds of width x height bytes suffice).
void MP_AlignSearchShift(int group, int bands, const uint8_t *reference, const uint8_t *map, int width, int height,
                         int radius, uint8_t *scratch, int &outDx, int &outDy, const uint8_t *edges, bool claimsLeast,
                         bool *foundNone, bool searchOnEdges)
{
    outDx = outDy = 0;
    if (foundNone)
        *foundNone = false;
    Level levels[kMostLevels];
    levels[0] = {reference, map, width, height, group, bands};
    int count = 1;
    uint8_t *free = scratch;
    while (count < kMostLevels) {
        const Level &fine = levels[count - 1];
        const int shorter = fine.width < fine.height ? fine.width : fine.height;
        if (shorter / 2 < kCoarsestSide)
            break;
        Level coarse;
        coarse.group = group;
        coarse.bands = bands;
        coarse.width = fine.width / 2;
        coarse.height = fine.height / 2;
        const size_t bytes = (size_t)coarse.width * coarse.height;
        halve(fine.reference, fine.width, fine.height, free);
        coarse.reference = free;
        free += bytes;
        halve(fine.map, fine.width, fine.height, free);
        coarse.map = free;
        free += bytes;
        levels[count++] = coarse;
    }
    // The coarsest level: every offset within the radius it keeps, but never
    // so far that fewer than half of its rows and columns remain.
    const Level &top = levels[count - 1];
    const int scale = 1 << (count - 1);
    int reach = (radius + scale - 1) / scale;
    const int half = (top.width < top.height ? top.width : top.height) / 4;
    if (reach > half)
        reach = half;
    Best best;
    searchAround(top, reach, 0, 0, reach, best);
    int bestX = best.dx, bestY = best.dy;
    // The full-size step searches the pinning pixels or every vote; the
    // tests below read both.
    Level full = levels[0], pinning = levels[0];
    if (edges)
        pinning.map = edges;
    if (edges && searchOnEdges)
        full.map = edges;
    for (int i = count - 2; i >= 0; --i) {
        const Level &l = i == 0 ? full : levels[i];
        const int reachHere = i == 0 ? 1 : kLevelReach;
        // At full size the window may walk on (below): its margin leaves
        // room for that, so that every offset it compares counts the same
        // pixels.
        const int walkRoom = i == 0 ? kFullSizeWalk : 0;
        const int cx = 2 * bestX, cy = 2 * bestY;
        int margin = (std::abs(cx) > std::abs(cy) ? std::abs(cx) : std::abs(cy)) + reachHere + walkRoom;
        const int limit = (l.width < l.height ? l.width : l.height) / 4;
        if (margin > limit)
            margin = limit;
        Best here;
        searchAround(l, margin, 0, 0, reachHere, here);
        if (cx != 0 || cy != 0)
            searchAround(l, margin, cx, cy, reachHere, here);
        bestX = here.dx;
        bestY = here.dy;
        // A best at the edge of the full-size window about the coarse best
        // says the coarse levels fell short (a level halves a pixel's move
        // into a blend of its neighbours, and the one-sided votes of
        // burnt-out pixels lean it short): the best walks on a pixel at a
        // time the way it lay, while that agrees better.
        if (i == 0) {
            int sx = bestX - cx == reachHere ? 1 : (cx - bestX == reachHere ? -1 : 0);
            int sy = bestY - cy == reachHere ? 1 : (cy - bestY == reachHere ? -1 : 0);
            for (int walk = 0; walk < kFullSizeWalk && (sx != 0 || sy != 0); ++walk) {
                const int fromX = bestX, fromY = bestY;
                if (sx != 0)
                    searchAround(l, margin, fromX + sx, fromY, 0, here);
                if (sy != 0)
                    searchAround(l, margin, fromX, fromY + sy, 0, here);
                if (sx != 0 && sy != 0)
                    searchAround(l, margin, fromX + sx, fromY + sy, 0, here);
                bestX = here.dx;
                bestY = here.dy;
                sx = bestX != fromX ? sx : 0;
                sy = bestY != fromY ? sy : 0;
            }
        }
    }
    if (foundNone)
        *foundNone = bestX == 0 && bestY == 0;
    if (bestX == 0 && bestY == 0)
        return;
    const int margin = (std::abs(bestX) > std::abs(bestY) ? std::abs(bestX) : std::abs(bestY));
    // An axis is pinned where either measure pins it: every vote, or the
    // pixels that pin a border alone. Grain flips votes either way by the
    // hundred thousand along the ragged level borders of a smooth sky and
    // ground, which hides the one object that pins the columns among every
    // vote and not among the pinning pixels; a turn still in the frame tilts
    // a horizon, whose halves then ask for different rows on the pinning
    // pixels while the gradient borders beside it side with the move.
    const auto pinnedBy = [&](int ax, int ay, bool (*test)(const Change &)) {
        return test(compareOffsets(full, margin, ax, ay, bestX, bestY)) ||
               (edges && full.map != edges && test(compareOffsets(pinning, margin, ax, ay, bestX, bestY)));
    };
    const auto pinned = [&](int ax, int ay) { return pinnedBy(ax, ay, pinsAxis); };
    if (bestX != 0 && !pinned(0, bestY))
        bestX = 0;
    if (bestY != 0 && !pinned(bestX, 0))
        bestY = 0;
    // The whole move against none. Where no burnt-out pixel claims a least
    // level it is judged as an axis is: a long move carries the level
    // borders that the matching laid across a smooth ground or sky rows from
    // the master's past theirs, and they flip votes either way by the
    // thousand, far fewer than the move sets right. A burnt-out pixel that
    // claims its least level agrees with every level above it: a move that
    // carries a burnt-out area over brighter ground sets such votes right
    // without showing where the frame lies, and only the stricter test holds
    // there. Behind a clip border the burnt-out area is a level like any
    // other. The whole move is read on the measures its axes were: a grainy
    // frame moved sideways whose object alone pins the columns sets them
    // right on the pinning pixels, and its ragged gradient borders flip as
    // many votes either way among every vote.
    if (bestX == 0 && bestY == 0)
        return;
    if (pinnedBy(0, 0, claimsLeast ? setsSamplesRight : pinsAxis)) {
        outDx = bestX;
        outDy = bestY;
    }
}

namespace
{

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

// Burnt-out pixels counted on a grid of every fourth row and column: per
// channel, in any channel and in all three.
struct ClippedCounts
{
    int64_t samples = 0;
    int64_t any = 0;
    int64_t all = 0;
    int64_t channel[3] = {0, 0, 0};
};

ClippedCounts countClipped(const uint16_t *image, int width, int height)
{
    ClippedCounts c;
    for (int y = 0; y < height; y += 4) {
        const uint16_t *row = image + (size_t)y * width * 3;
        for (int x = 0; x < width; x += 4) {
            const uint16_t *p = row + (size_t)x * 3;
            const int r = p[0] >= MP_MTB_CLIPPED_FROM, g = p[1] >= MP_MTB_CLIPPED_FROM,
                      b = p[2] >= MP_MTB_CLIPPED_FROM;
            ++c.samples;
            c.channel[0] += r;
            c.channel[1] += g;
            c.channel[2] += b;
            c.any += r | g | b;
            c.all += r & g & b;
        }
    }
    return c;
}

// Whether the counted frame has a burnt-out area. A few burnt-out lamps and
// glints (up to kFewBurntOut of the frame) leave the frame's edges and its
// maps' votes as they are; a burnt-out sky or wall is an area whose border
// the clipping drew.
bool hasBurntOutArea(const ClippedCounts &c)
{
    constexpr double kFewBurntOut = 0.01;
    return (double)c.any > kFewBurntOut * (double)c.samples;
}
} // namespace

namespace
{
// The structure measure reads the frame in blocks of kPinBlock x kPinBlock
// pixels, on two of each block's rows: 16 samples a block, as many as the
// smoothed maps' blob holds, so that a block's mean holds the frame's grain
// as far down, while the measure reads a quarter of the frame.
constexpr int kPinBlock = 8;
constexpr int kPinRows[2] = {2, 5};
// The luminance, then each channel alone.
constexpr int kPinCandidates = 4;
// The mean of a block with a sample clipped in a channel its candidate weighs:
// such a block shows no level of its own.
constexpr uint16_t kPinClipped = 0xffff;

// What the measure's bands share: the image, the luminance's weights and
// one plane of block means for each candidate.
struct PinBlock : KernelJobBlock
{
    const uint16_t *image = nullptr;
    int width = 0;
    int blocksX = 0;
    uint32_t wr = 0, wg = 0, wb = 0; // the luminance's weights
    uint16_t *means = nullptr;        // kPinCandidates planes of blocksX x blocksY
    size_t plane = 0;
};

void pinMeanBand(MP_Job job)
{
    const PinBlock &b = job.blockAs<PinBlock>();
    for (int by = job.y_begin; by < job.y_end; ++by) {
        const uint16_t *rows[2] = {b.image + (size_t)(by * kPinBlock + kPinRows[0]) * b.width * 3,
                                   b.image + (size_t)(by * kPinBlock + kPinRows[1]) * b.width * 3};
        const size_t first = (size_t)by * b.blocksX;
        for (int bx = 0; bx < b.blocksX; ++bx) {
            uint32_t luminance = 0, sums[3] = {0, 0, 0};
            int clipped[3] = {0, 0, 0};
            for (const uint16_t *row : rows) {
                const uint16_t *p = row + (size_t)bx * kPinBlock * 3;
                for (int x = 0; x < kPinBlock; ++x, p += 3) {
                    luminance += (b.wr * p[0] + b.wg * p[1] + b.wb * p[2]) >> 16;
                    for (int c = 0; c < 3; ++c) {
                        sums[c] += p[c];
                        clipped[c] |= p[c] >= MP_MTB_CLIPPED_FROM;
                    }
                }
            }
            // A channel alone weighs 1 in the luminance's 1/16384: its
            // index is its sample / 4.
            const bool anyClipped = (b.wr > 0 && clipped[0]) || (b.wg > 0 && clipped[1]) || (b.wb > 0 && clipped[2]);
            const uint32_t mean = luminance / (2 * kPinBlock);
            b.means[first + bx] =
                anyClipped ? kPinClipped : (uint16_t)(mean < MP_MTB_INDEX_COUNT ? mean : MP_MTB_INDEX_COUNT - 1);
            for (int c = 0; c < 3; ++c)
                b.means[(size_t)(c + 1) * b.plane + first + bx] =
                    clipped[c] ? kPinClipped : (uint16_t)(sums[c] / (2 * kPinBlock * 4));
        }
    }
}

// How many blocks pin a border across each axis.
struct Pins
{
    int64_t x = 0; // across a sideways border: they pin a sideways move
    int64_t y = 0; // across a border along the rows
    int64_t weaker() const { return x < y ? x : y; }
};

// The blocks of one candidate at which its map's level changes between the
// neighbours either side, across a border of the picture. A block's level is
// that of its mean among the level borders the maps put at their quantiles.
// Across a border the picture's rank (the share of it darker) changes
// between those neighbours by a quarter of MP_ALIGN_RANK_ERROR a pixel at
// least: a quarter of the share that moves a border by a pixel,
// still more than twice what a sky or ground gradient changes it along its
// slope, and nothing across it, so that the ragged line a grain leaves along
// a gradient's level border does not count.
Pins countPins(const uint16_t *means, int blocksX, int blocksY, const int *percents, int borders)
{
    int32_t rank[MP_MTB_INDEX_COUNT] = {};
    int64_t blocks = 0;
    const size_t count = (size_t)blocksX * blocksY;
    for (size_t i = 0; i < count; ++i)
        if (means[i] != kPinClipped) {
            ++rank[means[i]];
            ++blocks;
        }
    // Levels: an index lies above every border whose share of the blocks
    // the blocks below it exceed.
    uint8_t level[MP_MTB_INDEX_COUNT];
    int64_t under = 0;
    int current = 0;
    for (int i = 0; i < MP_MTB_INDEX_COUNT; ++i) {
        while (current < borders && under * 100 > blocks * percents[current])
            ++current;
        level[i] = (uint8_t)current;
        under += rank[i];
    }
    MP_AlignDoubledRanks(rank);
    // Neighbours 2 kPinBlock pixels apart.
    const int32_t least = MP_AlignPinningRankChange(MP_ALIGN_RANK_ERROR / 4.0, 2 * kPinBlock, blocks);
    const auto pins = [&](uint16_t a, uint16_t b) {
        return a != kPinClipped && b != kPinClipped && level[a] != level[b] && std::abs(rank[a] - rank[b]) >= least;
    };
    Pins p;
    for (int by = 1; by + 1 < blocksY; ++by) {
        const uint16_t *m = means + (size_t)by * blocksX;
        for (int bx = 1; bx + 1 < blocksX; ++bx) {
            p.x += pins(m[bx - 1], m[bx + 1]);
            p.y += pins(m[bx - blocksX], m[bx + blocksX]);
        }
    }
    return p;
}

// What the counting bands share: the candidates' planes of means, and
// each candidate's counts.
struct PinCountBlock : KernelJobBlock
{
    const uint16_t *means = nullptr;
    size_t plane = 0;
    int blocksX = 0;
    int blocksY = 0;
    int percents[5] = {};
    int borders = 0;
    Pins *pins = nullptr;
};

// A band's candidates, one a row.
void pinCountBand(MP_Job job)
{
    const PinCountBlock &b = job.blockAs<PinCountBlock>();
    for (int k = job.y_begin; k < job.y_end; ++k)
        b.pins[k] = countPins(b.means + (size_t)k * b.plane, b.blocksX, b.blocksY, b.percents, b.borders);
}

// Each candidate's pinning blocks in `image`; false when it is too small to
// tell or there is no memory for the means.
bool measurePins(int group, const uint16_t *image, int width, int height, Pins pins[kPinCandidates])
{
    PinBlock b;
    b.image = image;
    b.width = width;
    b.blocksX = width / kPinBlock;
    const int blocksY = height / kPinBlock;
    if (b.blocksX < 3 || blocksY < 3)
        return false;
    b.plane = (size_t)b.blocksX * blocksY;
    MP_WorkBlock means;
    if (!means.acquire(b.plane * kPinCandidates * sizeof(uint16_t)))
        return false;
    b.means = means.as<uint16_t>();
    int wr, wg, wb;
    MP_MTBLuminanceWeights(&wr, &wg, &wb);
    b.wr = (uint32_t)wr;
    b.wg = (uint32_t)wg;
    b.wb = (uint32_t)wb;
    MP_RunGroupBands(pinMeanBand, group, b, 0, blocksY, MP_UI_GetThreadCount());
    PinCountBlock counts;
    counts.means = b.means;
    counts.plane = b.plane;
    counts.blocksX = b.blocksX;
    counts.blocksY = blocksY;
    counts.borders = MP_MTBBorderPercents(counts.percents);
    counts.pins = pins;
    MP_RunGroupBands(pinCountBand, group, counts, 0, kPinCandidates, MP_UI_GetThreadCount());
    return true;
}
} // namespace

// The channel whose maps show the picture's structure where the luminance's
// hide it, or -1. The maps' levels follow the luminance, and an object as
// bright as the ground around it (a saturated red one on a darker ground,
// whose luminance the red lifts to the ground's) shares its level: no border
// of the maps moves with it, and a sideways move goes unseen, however plain
// the object is in a channel. Counted on the axis each candidate pins least:
// a channel is taken when the master's map on it pins that axis at four
// times as many blocks as the luminance's and 16 more (the sides of an
// object a few blocks high), since the luminance averages the channels'
// grain and is kept wherever it shows the structure at all. The bracket must
// show it too: blocks that one of the two pins and the other does not are
// the grain or a coarse quantisation's steps of a dark bracket, not the
// picture, and count against the channel (2 min - max of the two counts).
// Of the channels that pass, the one the two agree on most is taken.
int MP_AlignStructureChannel(int group, const uint16_t *master, const uint16_t *image, int width, int height)
{
    Pins onMaster[kPinCandidates], onImage[kPinCandidates];
    if (!master || !image || !measurePins(group, master, width, height, onMaster))
        return -1;
    const int64_t hidden = 4 * onMaster[0].weaker() + 16;
    bool any = false;
    for (int c = 1; c < kPinCandidates; ++c)
        any = any || onMaster[c].weaker() >= hidden;
    if (!any || !measurePins(group, image, width, height, onImage))
        return -1;
    int best = -1;
    int64_t bestAgreed = 0;
    for (int c = 0; c < 3; ++c) {
        const int64_t m = onMaster[c + 1].weaker(), i = onImage[c + 1].weaker();
        const int64_t agreed = 2 * std::min(m, i) - std::max(m, i);
        if (m >= hidden && agreed >= hidden && agreed > bestAgreed) {
            best = c;
            bestAgreed = agreed;
        }
    }
    return best;
}

// The channel a bracket is better judged on than on its luminance, or -1.
// A bright bracket's luminance map takes every pixel with a channel at the
// ceiling as clipped: a sky clipped in blue and an object clipped in red then
// claim only least levels, and under those claims the master's ragged
// borders flip votes either way by the thousand, more than the object's
// edges set right. When one channel is clipped in at most two thirds as many
// pixels as the luminance and the luminance has a tenth of the picture or
// more clipped in some channels but not all, the maps of the bracket and of
// the master are built on that channel: what it still shows votes plainly,
// and what it burns out is a level of its own (MP_CreateMTBMatchedOn's clip
// border) or, within the master's top level, claims its least level. A third
// of the luminance's clipped pixels given back is then a gain however the
// rest lies: those pixels (a sky's lower part under its burnt-out glow, the
// ground under a horizon clipped in one channel, an object clipped in red)
// vote on both sides of their edges again, and what the channel still clips
// costs no vote. Counted on a grid of every fourth row and column.
namespace
{
int judgingChannel(const ClippedCounts &counts)
{
    const int64_t samples = counts.samples, any = counts.any, all = counts.all;
    const int64_t *clipped = counts.channel;
    int least = 0;
    for (int c = 1; c < 3; ++c)
        if (clipped[c] < clipped[least])
            least = c;
    const bool partly = (any - all) * 10 >= samples;
    const bool clippedLess = 3 * clipped[least] <= 2 * any || samples - clipped[least] >= 2 * (samples - any);
    return partly && clippedLess ? least : -1;
}
} // namespace

int MP_AlignJudgingChannel(const uint16_t *image, int width, int height, bool *burntOut)
{
    const ClippedCounts counts = countClipped(image, width, height);
    if (burntOut)
        *burntOut = hasBurntOutArea(counts);
    return judgingChannel(counts);
}

bool MP_AlignJudgeOnChannel(int group, const uint16_t *master, const uint16_t *image, int width, int height,
                            int weights[3], MP_WorkBlock &reference, bool *burntOut, int *structureChannel)
{
    weights[0] = weights[1] = weights[2] = 0;
    if (burntOut)
        *burntOut = false;
    // One count of the frame's clipped pixels tells all three.
    const bool judged = master && master != image;
    ClippedCounts counts;
    if (image && (judged || burntOut))
        counts = countClipped(image, width, height);
    if (burntOut)
        *burntOut = hasBurntOutArea(counts);
    int channel = judged && counts.samples > 0 ? judgingChannel(counts) : -1;
    if (judged && channel < 0) {
        if (!structureChannel || *structureChannel == MP_ALIGN_CHANNEL_UNTOLD)
            channel = MP_AlignStructureChannel(group, master, image, width, height);
        else
            channel = *structureChannel;
        if (structureChannel)
            *structureChannel = channel;
    }
    // A frame with no channel to be judged on that burns out, in every
    // channel, more than the master's top level holds (a sunset's sky) is
    // judged on the luminance against a reference of its own: the series'
    // reference cannot take the border at the edge of one frame's burnt-out
    // area.
    const bool luminance = channel < 0 && judged && counts.samples > 0 &&
                           MP_MTBTakesClipBorder((double)counts.all / (double)counts.samples);
    if ((channel < 0 && !luminance) || !reference.acquire((size_t)width * height * 2))
        return false;
    if (luminance)
        MP_MTBLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    else
        weights[channel] = MP_MTB_INDEX_COUNT;
    MP_AlignBuildReference(group, weights, master, image, reference.as<uint8_t>(), width, height);
    return true;
}

void MP_AlignBuildReference(int group, const int *weights, const uint16_t *master, const uint16_t *image,
                            uint8_t *map, int width, int height)
{
    if (weights)
        MP_CreateMTBReferenceOn(group, weights, master, image, map, width, height);
    else
        MP_CreateMTB(group, master, map, width, height, nullptr, nullptr, nullptr);
    MP_AlignSmoothMap(group, width, height, map, map + (size_t)width * height);
}


namespace
{

struct ScrollPass
{
    int group = -1;
    int threads = 1;
    int width = 0;
    int height = 0;
    float radiusFactor = 1.0f;
    const uint8_t *reference = nullptr;
    const uint16_t *image = nullptr;
    bool burntOut = false; // the image has a burnt-out area (MP_AlignJudging)
    const int *weights = nullptr;
    int dx = 0;
    int dy = 0;
};

// Step 7 and 8: the search on the image's smoothed map, then the moved copy.
int scrollStep(void *context, MP_AlignWork &work)
{
    ScrollPass &p = *static_cast<ScrollPass *>(context);
    // The RGB16 part of the work buffer is free until the moved copy is
    // written: the reduced levels take its first bytes, the pass's map of
    // the pinning pixels (work.pinned) the next.
    // The full-size step and what is kept of the move are judged on the
    // pixels that pin a border (MP_AlignLeaveOutGradientBorders): on a
    // grainy frame the ragged level borders across its smooth ground and
    // sky flip votes either way by the hundred thousand at a long move, far
    // more than the sides of the one object that pins the columns set right.
    // That holds where the map and the rank test read the same thing: on a
    // frame judged on one channel, or on the luminance of a frame without a
    // burnt-out area. On a luminance with a burnt-out area the map gives a
    // pixel with any channel at the ceiling the top level, while the rank
    // test reads the luminance, which rises no steeper there than the
    // gradient it ends in: there every border votes (as the rest of a
    // turned frame's move is searched).
    int dx = 0, dy = 0;
    const bool onChannel = MP_AlignOnOneChannel(p.weights);
    const uint8_t *edges = (!p.burntOut || onChannel) ? work.pinned : nullptr;
    MP_AlignSearchShift(p.group, p.threads, p.reference, work.map, p.width, p.height,
                        searchRadius(p.width, p.height, p.radiusFactor), reinterpret_cast<uint8_t *>(work.image), dx,
                        dy, edges, p.burntOut && work.claimed, &work.foundNone, onChannel);
    if (dx == 0 && dy == 0)
        return MP_NOIMPROVEMENT;
    p.dx = dx;
    p.dy = dy;
    MP_AlignShiftCorners(dx, dy, p.width, p.height, work.corners);
    if (edges)
        work.onPinned = MP_AlignJudgeShift(p.group, p.reference, edges, p.width, p.height, work.corners);
    MP_MT_ShiftRGB16InGroup(p.threads, p.group, p.dx, p.dy, p.width, p.height, p.image, work.image);
    work.warped = true;
    return MP_SUCCESS;
}

} // namespace

int MP_AlignScroll(int group, uint8_t *workBuffer, const uint16_t *master, uint16_t *image, int width, int height,
                   float quality, float radiusFactor, float *before, float *after, int *left, int *top, int *right,
                   int *bottom, const uint8_t *referenceMap, float *warp, MP_AlignFrameGuard *guard)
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
    // The bracket and the master judged on one channel, when the
    // luminance loses more to clipping than it.
    const MP_AlignJudging judging(group, master, image, width, height, referenceMap, guard);
    pass.reference = judging.reference();
    pass.burntOut = judging.burntOut();
    pass.weights = judging.weights();
    // 4.-11. A flat map (all quantiles alike) gives no hold either.
    const int code = MP_AlignRunWarpPass(group, threads, workBuffer, image, master, width, height, pass.reference,
                                         true, similarityBefore, similarityAfter, scrollStep, &pass, 0,
                                         judging.weights(), guard);
    if (code == MP_SUCCESS) {
        bounds[0] = -pass.dx;
        bounds[1] = -pass.dy;
        bounds[2] = width - pass.dx;
        bounds[3] = height - pass.dy;
        if (warp)
            MP_AlignShiftCorners(pass.dx, pass.dy, width, height, warp);
    }
    publish();
    // 12. The timing line.
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("AlignScroll %f -> %f | Time:%9.2f ms \r\n", similarityBefore, similarityAfter,
                    MP_TimerElapsedMs(startTicks));
    return code;
}
