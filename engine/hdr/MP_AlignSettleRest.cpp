// Settling the last pixel of a turned frame's move: the whole-pixel rest the
// maps found is tried a pixel either way along each axis on the frame's
// brightness matched to the master's, at the pixels whose brightness rank
// pins that axis, and moved where that agrees clearly better.
#include "engine/hdr/MP_AlignGroup.h"
#include "engine/hdr/MP_AlignPass.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/hdr/MP_MTBIndex.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace
{

// An index above every index: the upper end of what a burnt-out pixel shows.
constexpr int32_t kAboveEvery = 1 << 20;

// A frame's index tables: for each luminance index the master's indexes its
// share of the frame's pixels falls on (the share below the index and the
// share up to it, each taken to the master's index at that share), and its
// rank (the middle of those shares).
struct SettleTables
{
    int32_t matchedLow[MP_MTB_INDEX_COUNT];
    int32_t matchedHigh[MP_MTB_INDEX_COUNT];
    // Ranks (toRank).
    uint16_t rank[MP_MTB_INDEX_COUNT];
    // The counts the tables are built from.
    int64_t frame[MP_MTB_INDEX_COUNT];
    int64_t running[MP_MTB_INDEX_COUNT];
    // The master's index per index of the frame at its brightest pixels
    // (clippedRatio), 0 when the frame clips too much to tell.
    double ratio = 0.0;
};

inline int settleIndex(const int *weights, const uint16_t *p, int wr, int wg, int wb)
{
    return weights ? mtb::weightedMapIndex(p, wr, wg, wb) : mtb::mapIndex(p, wr, wg, wb);
}

// Counts the indexes of the pixels inside `margin` on a grid of about 1000
// rows and columns: the shares are told to a thousandth and better, far
// finer than the rank change that selects a pixel.
int64_t settleHistogram(const int *weights, const uint16_t *image, int width, int height, int margin, int wr, int wg,
                        int wb, int64_t *counts)
{
    std::memset(counts, 0, sizeof(int64_t) * MP_MTB_INDEX_COUNT);
    const int rowStep = height / 1000 > 1 ? height / 1000 : 1;
    const int columnStep = width / 1000 > 1 ? width / 1000 : 1;
    int64_t counted = 0;
    for (int y = margin; y < height - margin; y += rowStep) {
        const uint16_t *row = image + (size_t)y * width * 3;
        for (int x = margin; x < width - margin; x += columnStep) {
            ++counts[settleIndex(weights, row + (size_t)x * 3, wr, wg, wb)];
            ++counted;
        }
    }
    return counted;
}

// The master's index at which its running count first reaches `target`.
int indexAtCount(const int64_t *running, int64_t target)
{
    int low = 0, high = MP_MTB_INDEX_COUNT - 1;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (running[mid] >= target)
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

// A pixel clipped in a channel shows only the least it can be: its index
// with that channel at the ceiling. The frame's share of such pixels does
// not say where that least lies among the master's values: a partly covered
// pixel along a burnt-out sky's edge clips with the sky, so the frame burns
// out a row more than the master's sky holds, and the few pixels it still
// shows just below its ceiling take the share of whatever the master holds
// there (an object, a dark sky's top) rather than the sky's edge. Exposures
// of one scene differ by a factor in the gamma-encoded values the index
// weighs, so the factor between the two frames' values at the brightest
// pixels the frame still shows with certainty (mtb::kClipGap of the
// picture below its clipped ones, as the maps' clip border reads it) takes that least into the master's values. The
// master's running counts are given; 0 when less than the gap is left below
// the clipped pixels.
double clippedRatio(const int64_t *frame, int64_t frameCount, const int64_t *masterRunning, int64_t masterCount)
{
    const int64_t clipped = frame[MP_MTB_INDEX_COUNT - 1];
    const double probeShare = 1.0 - (double)clipped / (double)frameCount - mtb::kClipGap;
    if (probeShare <= 0.0)
        return 0.0;
    const int64_t probe = (int64_t)(probeShare * (double)frameCount);
    int64_t below = 0;
    int frameIndex = 0;
    while (frameIndex < MP_MTB_INDEX_COUNT - 1 && below + frame[frameIndex] <= probe)
        below += frame[frameIndex++];
    const int masterIndex = indexAtCount(masterRunning, (int64_t)(probeShare * (double)masterCount) + 1);
    return frameIndex > 0 ? (double)masterIndex / (double)frameIndex : 0.0;
}

// A rank in 1/16383 of the frame, in the upper 14 bits of a rank plane's
// entry; the lower two hold the pixel's marks (rankBand).
constexpr int kRankSteps = 16383;
inline uint16_t toRank(double share) { return (uint16_t)((int)(share * kRankSteps + 0.5) << 2); }

bool buildSettleTables(const int *weights, const uint16_t *master, const uint16_t *image, int width, int height,
                       int margin, int wr, int wg, int wb, SettleTables &t)
{
    static_assert(MP_MTB_INDEX_COUNT < kAboveEvery, "an index lies below kAboveEvery");
    int64_t *frame = t.frame, *running = t.running;
    const int64_t frameCount = settleHistogram(weights, image, width, height, margin, wr, wg, wb, frame);
    const int64_t masterCount = settleHistogram(weights, master, width, height, margin, wr, wg, wb, running);
    if (frameCount == 0 || masterCount == 0)
        return false;
    for (int j = 1; j < MP_MTB_INDEX_COUNT; ++j)
        running[j] += running[j - 1];
    int64_t below = 0;
    for (int i = 0; i < MP_MTB_INDEX_COUNT; ++i) {
        const int64_t upTo = below + frame[i];
        // The shares in the master's count, rounded up: the first master
        // index whose running count holds that share.
        const int64_t low = (below * masterCount + frameCount - 1) / frameCount;
        const int64_t high = (upTo * masterCount + frameCount - 1) / frameCount;
        t.matchedLow[i] = indexAtCount(running, low > 0 ? low : 1);
        t.matchedHigh[i] = indexAtCount(running, high > 0 ? high : 1);
        t.rank[i] = toRank(((double)below + 0.5 * (double)frame[i]) / (double)frameCount);
        below = upTo;
    }
    // A burnt-out pixel is at least as bright as its index: its brightness
    // reaches on above every index, and its rank is only known to be at
    // least the share below it. Ranked in the middle of its share, the
    // line where a smooth gradient clips would read as a steep rise and
    // pin the frame where the share it burns out puts that line.
    t.matchedHigh[MP_MTB_INDEX_COUNT - 1] = kAboveEvery;
    t.rank[MP_MTB_INDEX_COUNT - 1] =
        toRank((double)(frameCount - frame[MP_MTB_INDEX_COUNT - 1]) / (double)frameCount);
    t.ratio = clippedRatio(frame, frameCount, running, masterCount);
    return true;
}

// The candidates along each axis: the rest less a pixel, the rest, the rest
// and a pixel.
struct SettleSums
{
    int64_t along[2][3] = {};   // [axis][candidate]: the summed distances
    int64_t squares[2][3] = {}; // the squares of each pixel's change from the rest
};

// What the bands of the settling share: the two frames, the copy's tables,
// the rest the candidates lie about, and one set of sums per band.
struct SettleBlock : KernelJobBlock
{
    const int *weights = nullptr;
    const uint16_t *master = nullptr;
    const uint16_t *image = nullptr;
    const SettleTables *tables = nullptr;
    int width = 0;
    int margin = 0;
    int dx = 0;
    int dy = 0;
    int wr = 0, wg = 0, wb = 0;
    int pinningRankChange = 0; // as toRank gives ranks
    uint16_t *ranks = nullptr; // the copy's rank and marks per pixel (rankBand)
    mtb::JudgedLimits limits{}; // where a pixel counts as clipped or black
    SettleSums *perBand = nullptr;
};

// How far apart the brightness the frame's pixel shows (its matched range)
// and the master's pixel's lie; 0 where they overlap.
inline int32_t settleDistance(int32_t low, int32_t high, int j)
{
    const int32_t masterHigh = j == MP_MTB_INDEX_COUNT - 1 ? kAboveEvery : j;
    return std::max(0, j - high) + std::max(0, low - masterHigh);
}

// The copy's marks: a weighed channel clipped, or every weighed channel
// black.
constexpr uint16_t kClipped = 1, kBlack = 2, kMarks = 3;

// The copy's rank and marks at every pixel the settling reads, two pixels
// past its margin.
void rankBand(MP_Job job)
{
    const SettleBlock &b = job.blockAs<SettleBlock>();
    const uint16_t *rank = b.tables->rank;
    const int from = b.margin - 2, to = b.width - b.margin + 2;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *p = b.image + ((size_t)y * b.width + from) * 3;
        uint16_t *r = b.ranks + (size_t)y * b.width;
        for (int x = from; x < to; ++x, p += 3) {
            const int *clip = b.limits.clip, *black = b.limits.black;
            const bool clipped = p[0] >= clip[0] || p[1] >= clip[1] || p[2] >= clip[2];
            const bool dark = p[0] <= black[0] && p[1] <= black[1] && p[2] <= black[2];
            r[x] = (uint16_t)(rank[settleIndex(b.weights, p, b.wr, b.wg, b.wb)] | (clipped ? kClipped : 0) |
                              (dark ? kBlack : 0));
        }
    }
}

// Whether the pixel whose rank is at `r` pins the axis its neighbours lie
// `step` apart along: the frame's rank changes steeply across it or across
// a neighbour. A rest a pixel either way compares the pixel with the
// master's a pixel along, so a pixel next to an edge tells the candidates
// apart as well as one on it: on the far side of a burnt-out sky's edge the
// pixel on it shows only the least it can be (it may hold a share of the
// sky), and the one beyond is what says the frame does not lie a pixel into
// the sky.
inline bool pinsAlong(const uint16_t *r, ptrdiff_t step, int least)
{
    const int before2 = r[-2 * step] & ~kMarks, before = r[-step] & ~kMarks, here = r[0] & ~kMarks,
              after = r[step] & ~kMarks, after2 = r[2 * step] & ~kMarks;
    return (std::abs(after - before) >= least) | (std::abs(after2 - here) >= least) |
           (std::abs(here - before2) >= least);
}

// The pixels inside the margin are counted on a checkerboard: an edge pins
// an axis along its whole length, and every other pixel along it tells the
// candidates apart as all of them do, at a spread of the root of two
// larger, in half the time a textured picture takes (where nearly every
// pixel pins an axis). Each is counted without a branch on what it shows:
// on such a picture whether a pixel pins an axis changes from one pixel to
// the next, and a branch on it would be mispredicted half the time. A pixel
// that pins neither axis, or is black, counts 0.
void settleBand(MP_Job job)
{
    const SettleBlock &b = job.blockAs<SettleBlock>();
    const SettleTables &t = *b.tables;
    // The sums of each axis's candidates and the squares of their changes
    // from the rest, kept apart so that they stay in registers.
    int64_t x0 = 0, x1 = 0, x2 = 0, qx0 = 0, qx2 = 0;
    int64_t y0 = 0, y1 = 0, y2 = 0, qy0 = 0, qy2 = 0;
    const ptrdiff_t w = b.width;
    const int32_t aboveEvery = kAboveEvery;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *p = b.image + ((size_t)y * b.width + b.margin) * 3;
        const uint16_t *ranks = b.ranks + (size_t)y * b.width;
        // The master's pixel at the rest of this row's pixel 0.
        const uint16_t *rest = b.master + ((ptrdiff_t)(y - b.dy) * b.width - b.dx) * 3;
        const int first = b.margin + ((y + b.margin) & 1);
        p += (first - b.margin) * 3;
        for (int x = first; x < b.width - b.margin; x += 2, p += 6) {
            const uint16_t *m = ranks + x;
            const int live = !(m[0] & kBlack);
            const int pinsX = live & (int)pinsAlong(ranks + x, 1, b.pinningRankChange);
            const int pinsY = live & (int)pinsAlong(ranks + x, w, b.pinningRankChange);
            const int i = settleIndex(b.weights, p, b.wr, b.wg, b.wb);
            // The warp blended each pixel from the frame's pixels about its
            // source point: one next to a clipped pixel may hold a share of
            // a clipped one, and shows the least it can be; one next to a
            // black pixel, the most.
            const int near =
                (m[-w - 1] | m[-w] | m[-w + 1] | m[-1] | m[0] | m[1] | m[w - 1] | m[w] | m[w + 1]) & kMarks;
            const int32_t clippedLow = (int32_t)(t.ratio * (double)mtb::lumIndex(p, b.wr, b.wg, b.wb));
            int32_t low = t.matchedLow[i], high = t.matchedHigh[i];
            low = (near & kClipped) && t.ratio > 0.0 ? clippedLow : low;
            high = (near & kClipped) ? aboveEvery : high;
            low = (near & kBlack) ? 0 : low;
            const uint16_t *j = rest + (size_t)x * 3;
            const ptrdiff_t below = 3 * w;
            const int64_t atRest = settleDistance(low, high, settleIndex(b.weights, j, b.wr, b.wg, b.wb));
            // A candidate a pixel either way compares with the master's
            // pixel a pixel on or back.
            const int64_t left = settleDistance(low, high, settleIndex(b.weights, j + 3, b.wr, b.wg, b.wb)) - atRest;
            const int64_t right = settleDistance(low, high, settleIndex(b.weights, j - 3, b.wr, b.wg, b.wb)) - atRest;
            const int64_t up =
                settleDistance(low, high, settleIndex(b.weights, j + below, b.wr, b.wg, b.wb)) - atRest;
            const int64_t down =
                settleDistance(low, high, settleIndex(b.weights, j - below, b.wr, b.wg, b.wb)) - atRest;
            x1 += pinsX * atRest;
            x0 += pinsX * left;
            x2 += pinsX * right;
            qx0 += pinsX * left * left;
            qx2 += pinsX * right * right;
            y1 += pinsY * atRest;
            y0 += pinsY * up;
            y2 += pinsY * down;
            qy0 += pinsY * up * up;
            qy2 += pinsY * down * down;
        }
    }
    // The candidates' sums: the rest's and each change added to it.
    SettleSums &sums = b.perBand[job.band];
    sums = SettleSums{};
    sums.along[0][0] = x1 + x0;
    sums.along[0][1] = x1;
    sums.along[0][2] = x1 + x2;
    sums.along[1][0] = y1 + y0;
    sums.along[1][1] = y1;
    sums.along[1][2] = y1 + y2;
    sums.squares[0][0] = qx0;
    sums.squares[0][2] = qx2;
    sums.squares[1][0] = qy0;
    sums.squares[1][2] = qy2;
}

constexpr int kSettleBands = 64;

// A move of a pixel is taken when it lowers the summed distance by more
// than kSettleChance times the spread chance gives that sum: each pixel's
// change is grain or a gradient's 8-bit steps where the frame shows no edge
// across the axis, as often up as down, and such changes sum to a spread of
// the root of their squares. A real edge brought into place changes its
// pixels one way only, by far more than that.
constexpr double kSettleChance = 4.0;

} // namespace

void MP_AlignSettleRest(int group, int bands, const int *weights, const uint16_t *master, const uint16_t *image,
                        int width, int height, int margin, int &dx, int &dy, void *scratch)
{
    if (!master || !image)
        return;
    // Past the rest and a pixel, the pixels a pixel's test reads (pinsAlong).
    margin += (std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy)) + 2;
    if (2 * margin >= width || 2 * margin >= height)
        return;
    int wr, wg, wb;
    MP_MTBJudgedWeights(weights, &wr, &wg, &wb);
    MP_WorkBlock memory;
    if (!memory.acquire(sizeof(SettleTables)))
        return;
    SettleTables &tables = *memory.as<SettleTables>();
    if (!buildSettleTables(weights, master, image, width, height, margin, wr, wg, wb, tables))
        return;
    SettleSums perBand[kSettleBands];
    SettleBlock block;
    block.weights = weights;
    block.master = master;
    block.image = image;
    block.tables = &tables;
    block.width = width;
    block.margin = margin;
    block.dx = dx;
    block.dy = dy;
    block.wr = wr;
    block.wg = wg;
    block.wb = wb;
    block.limits = mtb::judgedLimits(wr, wg, wb);
    // A pixel pins an axis where its neighbours along it, two pixels apart,
    // differ in rank by twice MP_ALIGN_RANK_ERROR or more: there a share
    // error that large moves the matched brightness by less than a pixel.
    // Across a smooth gradient it would move it rows, and such pixels tell
    // where the matching put the gradient, not where the frame lies.
    block.pinningRankChange = toRank(2.0 * MP_ALIGN_RANK_ERROR);
    block.perBand = perBand;
    const int bandCount = bands < 1 ? 1 : (bands > kSettleBands ? kSettleBands : bands);
    MP_WorkBlock plane;
    if (!scratch) {
        if (!plane.acquire((size_t)width * height * sizeof(uint16_t)))
            return;
        scratch = plane.data();
    }
    block.ranks = static_cast<uint16_t *>(scratch);
    MP_RunGroupBands(rankBand, group, block, margin - 2, height - margin + 2, bandCount);
    MP_RunGroupBands(settleBand, group, block, margin, height - margin, bandCount);
    // A band that did not run (fewer rows than bands, or all on the
    // calling thread) left its sums at 0.
    SettleSums total;
    for (int n = 0; n < bandCount; ++n)
        for (int axis = 0; axis < 2; ++axis)
            for (int k = 0; k < 3; ++k) {
                total.along[axis][k] += perBand[n].along[axis][k];
                total.squares[axis][k] += perBand[n].squares[axis][k];
            }
    int settled[2] = {0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const int k = total.along[axis][0] < total.along[axis][2] ? 0 : 2;
        const double gain = (double)(total.along[axis][1] - total.along[axis][k]);
        if (gain > kSettleChance * std::sqrt((double)total.squares[axis][k]))
            settled[axis] = k - 1;
    }
    dx += settled[0];
    dy += settled[1];
}
