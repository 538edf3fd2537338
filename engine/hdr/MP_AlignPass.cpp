#include "engine/hdr/MP_AlignPass.h"

#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignGroup.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

bool MP_AlignAcquireWork(uint8_t *workBuffer, int width, int height, MP_AlignWork &work)
{
    MP_AlignReleaseWork(work);
    if (width <= 0 || height <= 0)
        return false;
    const size_t pixels = (size_t)width * (size_t)height;
    uint8_t *base = workBuffer;
    if (!base) {
        if (!work.owned.acquire(pixels * MP_ALIGN_WORK_BYTES_PER_PIXEL))
            return false;
        base = work.owned.as<uint8_t>();
    }
    work.map = base;
    work.scratch = base + pixels;
    work.image = reinterpret_cast<uint16_t *>(base + 2 * pixels);
    return true;
}

void MP_AlignReleaseWork(MP_AlignWork &work)
{
    work.owned.release();
    work.map = work.scratch = nullptr;
    work.image = nullptr;
}

bool MP_AlignLacksInformation(float low, float mid, float high)
{
    (void)mid;
    return high < 0.001f || low > 0.999f;
}

void MP_AlignSmoothMap(int group, int width, int height, uint8_t *map, uint8_t *scratch)
{
    if (width > 4 && height > 4)
        MP_MT_SmoothMTB4x4(group, width, height, map, scratch);
    else
        MP_SmoothMTB(group, 2, width, height, map, scratch);
}

int MP_AlignAgreementStep(int width, int height)
{
    const int shorter = width < height ? width : height;
    const int step = shorter / 400;
    return step < 1 ? 1 : (step > 4 ? 4 : step);
}

namespace
{
// The agreement of a pass map with the reference on the sampling grid of
// `step`: a marked map says itself which pixels vote (a burnt-out pixel
// behind a clip border votes, though its image is burnt out), an unmarked
// one is read with its image.
float passAgreement(const uint8_t *reference, const uint8_t *map, const uint16_t *image, bool marked, int width,
                    int height, int step, int64_t *voting = nullptr)
{
    if (marked && reference && map && width > 0 && height > 0) {
        int64_t equal = 0, samples = 0;
        MP_CountMTBAgreementExposedRows(reference, map, nullptr, width, 0, height, step, equal, samples);
        if (samples > 0) {
            if (voting)
                *voting = samples;
            return (float)((double)equal / (double)samples);
        }
    }
    return MP_CountMTBAgreementExposed(reference, map, image, width, height, voting, step);
}

// `matchTo`: the image whose level borders the map follows (null: the
// image's own); `mark`: clipped and black pixels never agree.
void buildPassMap(int group, const uint16_t *image, const uint16_t *matchTo, bool mark, int width, int height,
                  MP_AlignWork &work, float *low, float *mid, float *high, const int *weights,
                  bool *claimed = nullptr)
{
    uint8_t unsure[MP_MTB_INDEX_COUNT];
    uint8_t levels[MP_MTB_INDEX_COUNT];
    bool exact = false;
    if (weights)
        MP_CreateMTBMatchedOn(group, weights, image, matchTo, work.map, width, height, low, mid, high, unsure,
                              levels, true, claimed, &exact);
    else
        MP_CreateMTBMatched(group, image, matchTo, work.map, width, height, low, mid, high, unsure, levels, true,
                            claimed);
    MP_AlignSmoothMap(group, width, height, work.map, work.scratch);
    if (mark)
        MP_MarkUnexposedMTBOn(group, weights, image, work.map, width, height, unsure, levels, exact);
}
} // namespace

float MP_AlignMapAgreement(int group, const uint16_t *image, const uint16_t *master, const uint8_t *referenceMap,
                           int width, int height, MP_AlignWork &work, float *low, float *mid, float *high)
{
    buildPassMap(group, image, master, master != nullptr, width, height, work, low, mid, high, nullptr);
    return passAgreement(referenceMap, work.map, image, master != nullptr, width, height,
                         MP_AlignAgreementStep(width, height));
}

void MP_AlignBuildPassMap(int group, const uint16_t *image, const uint16_t *master, int width, int height,
                          MP_AlignWork &work, const int *weights, bool *claimed)
{
    buildPassMap(group, image, master != image ? master : nullptr, master != nullptr, width, height, work, nullptr,
                 nullptr, nullptr, weights, claimed);
}

bool MP_AlignAccepts(float before, float after)
{
    return after > before + MP_align_minimum_improvement && after >= MP_def_pic_min_equality;
}

bool MP_AlignHalvesMisses(double missesWithout, double missesWith)
{
    return missesWith <= 0.5 * missesWithout && missesWithout - missesWith >= MP_ALIGN_LEAST_SAMPLES_SET_RIGHT;
}

bool MP_AlignAcceptsMove(float before, float after, int64_t votingBefore)
{
    if (MP_AlignAccepts(before, after))
        return true;
    const double voting = (double)votingBefore;
    return after >= MP_def_pic_min_equality &&
           MP_AlignHalvesMisses((1.0 - (double)before) * voting, (1.0 - (double)after) * voting);
}

namespace
{
constexpr int kMostCountBands = 64;

int countBands(int height)
{
    const int threads = MP_UI_GetThreadCount();
    const int bands = threads < kMostCountBands ? threads : kMostCountBands;
    return bands < 1 ? 1 : (bands > height ? height : bands);
}

// A band's counts by the quarter of the frame its samples are carried to:
// top left, top right, bottom left, bottom right.
struct QuarterCounts
{
    MP_AlignChange quarter[4];
};

// What the bands of a warp's vote count share; each band's counts go to
// perBand[band].
struct WarpCountBlock : KernelJobBlock
{
    int step = 1;
    const uint8_t *reference = nullptr;
    const uint8_t *before = nullptr;
    int width = 0;
    int height = 0;
    const float *corners = nullptr;
    // The offset of a whole-pixel shift (shiftCountBand).
    int dx = 0;
    int dy = 0;
    QuarterCounts *perBand = nullptr;
};

// One row of a whole-pixel shift's count: `samples` samples `step` apart of
// the frame's map as it stood (`before`) with the reference where each was
// (`atS`) and where the shift carries it (`atD`). Counts the compiler can
// see, no branch and byte-wide sums over runs short enough for them keep the
// loop in byte lanes; a step of 1 reads straight.
template <int FixedStep>
void countShiftRow(const uint8_t *before, const uint8_t *atS, const uint8_t *atD, int samples, int step,
                   MP_AlignChange &c)
{
    if (FixedStep > 0)
        step = FixedStep;
    constexpr int kRun = 255;
    for (int start = 0; start < samples; start += kRun) {
        const int end = samples - start < kRun ? samples : start + kRun;
        uint8_t right = 0, wrong = 0;
        for (int i = start; i < end; ++i) {
            const size_t x = (size_t)i * step;
            const uint8_t m = before[x];
            const uint8_t votes = m != MP_MTB_UNEXPOSED;
            const uint8_t hitBefore = MP_MTBAgrees(m, atS[x]), hitAfter = MP_MTBAgrees(m, atD[x]);
            right = (uint8_t)(right + (votes & (hitAfter & (uint8_t)(hitBefore ^ 1))));
            wrong = (uint8_t)(wrong + (votes & (hitBefore & (uint8_t)(hitAfter ^ 1))));
        }
        c.right += right;
        c.wrong += wrong;
    }
}

// The counts of a whole-pixel shift: the same samples and the same rule as
// the warp's walk (whose half-pixel rounding lands on x + dx, y + dy).
void shiftCountBand(MP_Job job)
{
    const WarpCountBlock &b = job.blockAs<WarpCountBlock>();
    const int width = b.width, height = b.height, step = b.step;
    // Destination columns whose source lies inside the frame, on the grid
    // of `step` from column 0.
    const int firstX = (std::max(0, -b.dx) + step - 1) / step * step;
    const int endX = std::min(width, width - b.dx);
    const int samples = endX > firstX ? (endX - firstX + step - 1) / step : 0;
    // The samples carried to the left half of the frame, then the rest.
    const int middle = width / 2;
    const int left = std::clamp((middle - firstX + step - 1) / step, 0, samples);
    QuarterCounts c;
    for (int y = (job.y_begin + step - 1) / step * step; y < job.y_end; y += step) {
        const int sy = y + b.dy;
        if (sy < 0 || sy >= height || samples == 0)
            continue;
        MP_AlignChange *half = c.quarter + (y < height / 2 ? 0 : 2);
        const size_t s = (size_t)sy * width + (size_t)(firstX + b.dx), d = (size_t)y * width + (size_t)firstX;
        const size_t r = (size_t)left * step;
        if (step == 1) {
            countShiftRow<1>(b.before + s, b.reference + s, b.reference + d, left, 1, half[0]);
            countShiftRow<1>(b.before + s + r, b.reference + s + r, b.reference + d + r, samples - left, 1, half[1]);
        } else {
            countShiftRow<0>(b.before + s, b.reference + s, b.reference + d, left, step, half[0]);
            countShiftRow<0>(b.before + s + r, b.reference + s + r, b.reference + d + r, samples - left, step,
                             half[1]);
        }
    }
    b.perBand[job.band] = c;
}

void warpCountBand(MP_Job job)
{
    const WarpCountBlock &b = job.blockAs<WarpCountBlock>();
    const float *corners = b.corners;
    const int width = b.width, height = b.height;
    QuarterCounts c;
    for (int y = (job.y_begin + b.step - 1) / b.step * b.step; y < job.y_end; y += b.step) {
        const float v = (float)y / (float)height;
        const float lx = (1.0f - v) * corners[0] + v * corners[4], ly = (1.0f - v) * corners[1] + v * corners[5];
        const float rx = (1.0f - v) * corners[2] + v * corners[6], ry = (1.0f - v) * corners[3] + v * corners[7];
        const float stepX = (rx - lx) / (float)width * (float)b.step, stepY = (ry - ly) / (float)width * (float)b.step;
        const uint8_t *atD = b.reference + (size_t)y * width;
        // Half a pixel on, so that the truncation rounds to the nearest.
        float px = lx + 0.5f, py = ly + 0.5f;
        MP_AlignChange *half = c.quarter + (y < height / 2 ? 0 : 2);
        // The samples carried to the left half of the frame, then the rest.
        int x = 0;
        for (const int end : {width / 2, width}) {
            int64_t right = 0, wrong = 0;
            for (; x < end; x += b.step, px += stepX, py += stepY) {
                if (!(px >= 0.0f && px < (float)width && py >= 0.0f && py < (float)height))
                    continue;
                const size_t source = (size_t)(int)py * width + (size_t)(int)px;
                const uint8_t m = b.before[source];
                if (m == MP_MTB_UNEXPOSED)
                    continue;
                const bool hitBefore = MP_MTBAgrees(m, b.reference[source]), hitAfter = MP_MTBAgrees(m, atD[x]);
                right += !hitBefore && hitAfter;
                wrong += hitBefore && !hitAfter;
            }
            MP_AlignChange &into = half[end == width ? 1 : 0];
            into.right += right;
            into.wrong += wrong;
        }
    }
    b.perBand[job.band] = c;
}

// What the bands of an agreement count share; each band's agreeing and
// voting pixels go to perBand[band].
struct AgreementCounts
{
    int64_t equal = 0;
    int64_t voting = 0;
};

struct AgreementBlock : KernelJobBlock
{
    const uint8_t *reference = nullptr;
    const uint8_t *map = nullptr;
    const uint16_t *image = nullptr;
    int width = 0;
    AgreementCounts *perBand = nullptr;
};

void agreementBand(MP_Job job)
{
    const AgreementBlock &b = job.blockAs<AgreementBlock>();
    AgreementCounts c;
    MP_CountMTBAgreementExposedRows(b.reference, b.map, b.image, b.width, job.y_begin, job.y_end, 1, c.equal,
                                    c.voting);
    b.perBand[job.band] = c;
}

// MP_CountMTBAgreementExposed over every pixel, in row bands of the group.
double agreementOfEveryPixel(int group, const uint8_t *reference, const uint8_t *map, const uint16_t *image,
                             int width, int height)
{
    AgreementCounts perBand[kMostCountBands];
    AgreementBlock block;
    block.reference = reference;
    block.map = map;
    block.image = image;
    block.width = width;
    block.perBand = perBand;
    const int bands = countBands(height);
    MP_RunGroupBands(agreementBand, group, block, 0, height, bands);
    AgreementCounts all;
    for (int i = 0; i < bands; ++i) {
        all.equal += perBand[i].equal;
        all.voting += perBand[i].voting;
    }
    if (all.voting == 0)
        return MP_CountMTBAgreementExposed(reference, map, image, width, height, nullptr, 1);
    return (double)all.equal / (double)all.voting;
}

// Whether the warp through `corners` is a shift by whole pixels (dx, dy).
// Shifts chained through MP_AlignComposeWarps come back a float rounding off
// whole pixels: a corner a hundredth of a pixel off moves no sample by more
// than that, and the walk's half-pixel rounding then lands on the pixel the
// shift names.
bool wholePixelShift(const float corners[8], int width, int height, int &dx, int &dy)
{
    if (!(std::fabs(corners[0]) < (float)width && std::fabs(corners[1]) < (float)height))
        return false;
    dx = (int)std::lround(corners[0]);
    dy = (int)std::lround(corners[1]);
    float shifted[8];
    MP_AlignShiftCorners(dx, dy, width, height, shifted);
    for (int i = 0; i < 8; ++i)
        if (!(std::fabs(shifted[i] - corners[i]) <= 0.01f))
            return false;
    return true;
}

// The spacing a turn or a scale is judged on: every pixel of a small
// picture, every second row and column from 800 pixels on the shorter side.
// The smoothed maps change over 4 x 4 pixels and a turn or a scale moves a
// long edge, so every second sample still sees what it brings into place, a
// quarter of the work at the sizes photographs have. A shift, which may move
// an object's upright edges alone by a pixel, is judged on every pixel.
int turnJudgingStep(int width, int height)
{
    return (width < height ? width : height) >= 800 ? 2 : 1;
}
} // namespace

MP_AlignChange MP_AlignCountWarpChange(int group, const uint8_t *referenceMap, const uint8_t *before, int width,
                                       int height, const float corners[8], int step, MP_AlignChange quarters[4])
{
    MP_AlignChange c;
    if (quarters)
        std::fill(quarters, quarters + 4, MP_AlignChange{});
    if (!referenceMap || !before || !corners || width <= 0 || height <= 0)
        return c;
    QuarterCounts perBand[kMostCountBands];
    WarpCountBlock block;
    block.reference = referenceMap;
    block.before = before;
    block.width = width;
    block.height = height;
    block.corners = corners;
    block.step = step < 1 ? 1 : step;
    block.perBand = perBand;
    // A whole-pixel shift (the translation's, and chains of them) takes
    // every destination's source at one offset: its rows are compared
    // straight, lane by lane, instead of walked point by point.
    const bool shift = wholePixelShift(corners, width, height, block.dx, block.dy);
    const int bands = countBands(height);
    MP_RunGroupBands(shift ? shiftCountBand : warpCountBand, group, block, 0, height, bands);
    c.samplesPerBlob = 16.0 / (double)(block.step * block.step);
    for (int i = 0; i < bands; ++i)
        for (int q = 0; q < 4; ++q) {
            c.right += perBand[i].quarter[q].right;
            c.wrong += perBand[i].quarter[q].wrong;
            if (quarters) {
                quarters[q].right += perBand[i].quarter[q].right;
                quarters[q].wrong += perBand[i].quarter[q].wrong;
                quarters[q].samplesPerBlob = c.samplesPerBlob;
            }
        }
    return c;
}

bool MP_AlignNoSideLoses(const MP_AlignChange quarters[4])
{
    // A turn about the middle moves the left and right halves of a frame
    // opposite ways up and down, and a shift that sets one of them right
    // sets the other wrong. The two hold the same kinds of things (the sky
    // and the ground of a landscape, the street and the houses), so a
    // shift of the whole frame sets them alike. The top and bottom halves
    // differ in kind (a smooth sky over a textured ground), and a shift sets
    // their level borders on a gradient right or wrong unevenly: they are
    // not compared.
    const int sides[2][2] = {{0, 2}, {1, 3}};
    for (const auto &side : sides) {
        // The side's counts read the other way: a loss beyond what chance
        // gives the worse of the two.
        MP_AlignChange lost;
        lost.right = quarters[side[0]].wrong + quarters[side[1]].wrong;
        lost.wrong = quarters[side[0]].right + quarters[side[1]].right;
        lost.samplesPerBlob = quarters[side[0]].samplesPerBlob;
        if (MP_AlignBeatsChance(lost, 2))
            return false;
    }
    return true;
}

MP_AlignShiftJudged MP_AlignJudgeShift(int group, const uint8_t *referenceMap, const uint8_t *before, int width,
                                       int height, const float corners[8])
{
    MP_AlignChange quarters[4];
    const MP_AlignChange change =
        MP_AlignCountWarpChange(group, referenceMap, before, width, height, corners, 1, quarters);
    MP_AlignShiftJudged judged;
    judged.beatsChance = MP_AlignBeatsChance(change, 1);
    judged.noSideLoses = MP_AlignNoSideLoses(quarters);
    return judged;
}

void MP_AlignShiftCorners(int dx, int dy, int width, int height, float corners[8])
{
    MP_AlignUnmovedCorners(width, height, corners);
    for (int i = 0; i < 4; ++i) {
        corners[2 * i] += (float)dx;
        corners[2 * i + 1] += (float)dy;
    }
}

void MP_AlignUnmovedCorners(int width, int height, float corners[8])
{
    const float w = (float)width, h = (float)height;
    const float unmoved[8] = {0.0f, 0.0f, w, 0.0f, 0.0f, h, w, h};
    for (int i = 0; i < 8; ++i)
        corners[i] = unmoved[i];
}

namespace
{
// Where the warp through `c` takes destination point (x, y) from.
void warpSource(const float c[8], int width, int height, float x, float y, float &sx, float &sy)
{
    const float u = x / (float)width, v = y / (float)height;
    const float lx = (1.0f - v) * c[0] + v * c[4], ly = (1.0f - v) * c[1] + v * c[5];
    const float rx = (1.0f - v) * c[2] + v * c[6], ry = (1.0f - v) * c[3] + v * c[7];
    sx = (1.0f - u) * lx + u * rx;
    sy = (1.0f - u) * ly + u * ry;
}
} // namespace

void MP_AlignComposeWarps(const float first[8], const float then[8], int width, int height, float chained[8])
{
    // A final pixel took `then`'s source point from the first warp's
    // result, which took its own from the frame.
    float out[8];
    for (int i = 0; i < 4; ++i)
        warpSource(first, width, height, then[2 * i], then[2 * i + 1], out[2 * i], out[2 * i + 1]);
    for (int i = 0; i < 8; ++i)
        chained[i] = out[i];
}

namespace
{
// A level border across a smooth gradient lies where the frame's share of
// pixels below it matches the master's (MP_CreateMTBMatched), and the shares
// of two brackets of one scene differ by what a move exchanges at the
// frame's edges (a move of 1 % of a side exchanges about 1 % of the
// pixels), by what clipping piles up at the top and by grain: a border
// across a gradient that a share changes slowly along lands rows away from
// the master's, and a move that carries it there reads as a gain though it
// carries the picture's edges away (a smooth ground under a burnt-out sky,
// its borders a few rows off, takes a shift of its horizon the wrong way).
// Such a pixel shows where the matching put a border, not where the
// picture lies. A pixel tells where the picture lies when the picture's
// rank (the share of it darker) changes across it by more than a share
// error of MP_ALIGN_RANK_ERROR moves a border by a pixel: by that per pixel,
// read over kRankBlock x kRankBlock blocks (the blob of the smoothed maps,
// whose mean also holds a frame's grain four times down) between the
// neighbours either side, 2 kRankBlock pixels apart. An edge of a
// photograph (a horizon under a bright sky, an object against the ground,
// texture) changes the rank by tenths within a few pixels; a sky or ground
// gradient spread over the frame by about a tenth of a percent a pixel.
constexpr int kRankBlock = 4;

// What the bands of the block means share.
struct RankBlock : KernelJobBlock
{
    const uint16_t *image = nullptr;
    int width = 0;
    int height = 0;
    int blocksX = 0;
    int blocksY = 0;
    uint32_t wr = 0, wg = 0, wb = 0;
    uint32_t *sums = nullptr;       // blocksX x blocksY
    uint16_t *means = nullptr;      // blocksX x blocksY luminance indexes
    const int32_t *rank = nullptr;  // twice the number of blocks below an index, plus its own
    int32_t least = 0;              // the rank change that pins a border, in those units
    uint8_t *map = nullptr;
};

// The block's pixel range along one side: the last block takes the rest.
inline void blockSpan(int block, int blocks, int size, int &begin, int &end)
{
    begin = block * kRankBlock;
    end = block == blocks - 1 ? size : begin + kRankBlock;
}

inline uint32_t rankLuminance(const uint16_t *p, const RankBlock &b)
{
    return (b.wr * p[0] + b.wg * p[1] + b.wb * p[2]) >> 16;
}

// Mean luminance index of each block, the picture's brightness as the
// camera took it: a clipped channel counts at its ceiling, so that the edge
// of a clipped area inside a gradient is no steeper than the gradient.
// Row by row, so that the pixels are read in order.
void rankMeanBand(MP_Job job)
{
    const RankBlock &b = job.blockAs<RankBlock>();
    const int whole = (b.blocksX - 1) * kRankBlock; // the columns before the last block
    for (int by = job.y_begin; by < job.y_end; ++by) {
        uint32_t *sums = b.sums + (size_t)by * b.blocksX;
        std::fill(sums, sums + b.blocksX, 0u);
        int y0, y1;
        blockSpan(by, b.blocksY, b.height, y0, y1);
        for (int y = y0; y < y1; ++y) {
            const uint16_t *p = b.image + (size_t)y * b.width * 3;
            for (int x = 0; x < whole; x += kRankBlock, p += 3 * kRankBlock)
                sums[x / kRankBlock] += rankLuminance(p, b) + rankLuminance(p + 3, b) + rankLuminance(p + 6, b) +
                                        rankLuminance(p + 9, b);
            for (int x = whole; x < b.width; ++x, p += 3)
                sums[b.blocksX - 1] += rankLuminance(p, b);
        }
        uint16_t *means = b.means + (size_t)by * b.blocksX;
        const uint32_t rows = (uint32_t)(y1 - y0);
        for (int bx = 0; bx < b.blocksX; ++bx) {
            const uint32_t count = rows * (bx == b.blocksX - 1 ? (uint32_t)(b.width - whole) : kRankBlock);
            const uint32_t mean = sums[bx] / count;
            means[bx] = (uint16_t)(mean < MP_MTB_INDEX_COUNT ? mean : MP_MTB_INDEX_COUNT - 1);
        }
    }
}

// Takes the vote of every pixel of a block across which the picture's rank
// changes too little to pin a border.
void rankMarkBand(MP_Job job)
{
    const RankBlock &b = job.blockAs<RankBlock>();
    const auto rankOf = [&b](int bx, int by) { return b.rank[b.means[(size_t)by * b.blocksX + bx]]; };
    const uint8_t unexposed[kRankBlock] = {MP_MTB_UNEXPOSED, MP_MTB_UNEXPOSED, MP_MTB_UNEXPOSED, MP_MTB_UNEXPOSED};
    for (int by = job.y_begin; by < job.y_end; ++by) {
        const int up = by > 0 ? by - 1 : by, down = by + 1 < b.blocksY ? by + 1 : by;
        int y0, y1;
        blockSpan(by, b.blocksY, b.height, y0, y1);
        for (int bx = 0; bx < b.blocksX; ++bx) {
            const int left = bx > 0 ? bx - 1 : bx, right = bx + 1 < b.blocksX ? bx + 1 : bx;
            const int32_t across = std::abs(rankOf(right, by) - rankOf(left, by));
            const int32_t along = std::abs(rankOf(bx, down) - rankOf(bx, up));
            if (across >= b.least || along >= b.least)
                continue;
            int x0, x1;
            blockSpan(bx, b.blocksX, b.width, x0, x1);
            for (int y = y0; y < y1; ++y) {
                uint8_t *row = b.map + (size_t)y * b.width;
                if (x1 - x0 == kRankBlock)
                    std::memcpy(row + x0, unexposed, kRankBlock);
                else
                    std::memset(row + x0, MP_MTB_UNEXPOSED, (size_t)(x1 - x0));
            }
        }
    }
}

} // namespace

void MP_AlignDoubledRanks(int32_t rank[MP_MTB_INDEX_COUNT])
{
    int32_t below = 0;
    for (int i = 0; i < MP_MTB_INDEX_COUNT; ++i) {
        const int32_t own = rank[i];
        rank[i] = 2 * below + own;
        below += own;
    }
}

int32_t MP_AlignPinningRankChange(double errorPerPixel, int apart, int64_t blocks)
{
    return (int32_t)std::ceil(2.0 * errorPerPixel * (double)apart * (double)blocks);
}

void MP_AlignLeaveOutGradientBorders(int group, const uint16_t *image, const int *weights, int width, int height,
                                     uint8_t *map, uint8_t *scratch)
{
    RankBlock b;
    b.image = image;
    b.width = width;
    b.height = height;
    b.blocksX = std::max(1, width / kRankBlock);
    b.blocksY = std::max(1, height / kRankBlock);
    // Weights summing to at most an index's range keep a pixel's sum within
    // 32 bits.
    int wr, wg, wb;
    MP_MTBJudgedWeights(weights, &wr, &wg, &wb);
    b.wr = (uint32_t)wr;
    b.wg = (uint32_t)wg;
    b.wb = (uint32_t)wb;
    const size_t blocks = (size_t)b.blocksX * b.blocksY;
    b.means = reinterpret_cast<uint16_t *>(scratch);
    b.sums = reinterpret_cast<uint32_t *>(scratch + ((blocks * sizeof(uint16_t) + 15) & ~(size_t)15));
    b.map = map;
    MP_RunGroupBands(rankMeanBand, group, b, 0, b.blocksY, countBands(b.blocksY));
    // The rank of a block's mean among all blocks'.
    int32_t rank[MP_MTB_INDEX_COUNT] = {};
    for (size_t i = 0; i < blocks; ++i)
        ++rank[b.means[i]];
    MP_AlignDoubledRanks(rank);
    b.rank = rank;
    // Neighbours 2 kRankBlock pixels apart.
    b.least = MP_AlignPinningRankChange(MP_ALIGN_RANK_ERROR, 2 * kRankBlock, (int64_t)blocks);
    MP_RunGroupBands(rankMarkBand, group, b, 0, b.blocksY, countBands(b.blocksY));
}

MP_AlignJudging::MP_AlignJudging(int group, const uint16_t *master, const uint16_t *image, int width, int height,
                                 const uint8_t *referenceMap, MP_AlignFrameGuard *guard)
    : m_pReference(referenceMap)
{
    if (referenceMap && MP_AlignJudgeOnChannel(group, master, image, width, height, m_iWeights, m_Channel,
                                               &m_bBurntOut, guard ? guard->structureChannel() : nullptr)) {
        m_bOnChannel = true;
        m_pReference = m_Channel.as<uint8_t>();
    }
}

bool MP_AlignKeepsMove(int group, const uint16_t *master, const uint16_t *original, int width, int height,
                       const uint8_t *referenceMap, const float corners[8], MP_AlignChange *changeOut,
                       const MP_AlignAsCame *asCame, int64_t candidates)
{
    if (changeOut)
        *changeOut = MP_AlignChange{};
    if (!master || !original || !referenceMap || !corners || width <= 0 || height <= 0)
        return true;
    // The frame's map as it came, built as every pass built it: a bright
    // bracket on its judging channel, the borders following the master's,
    // burnt-out pixels claiming their least level, black ones not voting.
    // Its pixels are the voters, each judged where it was and where the
    // moves carried it.
    const bool handed = asCame && asCame->map;
    std::optional<MP_AlignJudging> judging;
    if (!handed)
        judging.emplace(group, master, original, width, height, referenceMap);
    const int *weights = handed ? asCame->weights : judging->weights();
    const uint8_t *reference = handed ? (asCame->reference ? asCame->reference : referenceMap) : judging->reference();
    // The check reads maps only: the map and its scratch, without the image
    // part of a pass's work buffer.
    // Only the pixels that show where the picture lies vote: a frame is not
    // kept for borders its moves laid onto the master's across a gradient.
    // A handed map holds only those already.
    const size_t pixels = (size_t)width * height;
    MP_AlignWork work;
    if (!handed) {
        if (!work.owned.acquire(2 * pixels))
            return true;
        work.map = work.owned.as<uint8_t>();
        work.scratch = work.map + pixels;
        MP_AlignBuildPassMap(group, original, master, width, height, work, weights);
        MP_AlignLeaveOutGradientBorders(group, original, weights, width, height, work.map, work.scratch);
    }
    const uint8_t *asItCame = handed ? asCame->map : work.map;
    // Judged on the spacing the passes judged such a move on: a shift on
    // every pixel, a turn or a scale on every second one at photo size.
    int dx = 0, dy = 0;
    const int step = wholePixelShift(corners, width, height, dx, dy) ? 1 : turnJudgingStep(width, height);
    const MP_AlignChange change =
        MP_AlignCountWarpChange(group, reference, asItCame, width, height, corners, step);
    MP_AlignReleaseWork(work);
    if (changeOut)
        *changeOut = change;
    return MP_AlignBeatsChance(change, candidates);
}

bool MP_AlignSomethingPins(const uint8_t *pinned, int width, int height)
{
    const size_t pixels = (size_t)width * height;
    const int64_t voting = (int64_t)pixels - (int64_t)std::count(pinned, pinned + pixels, MP_MTB_UNEXPOSED);
    MP_AlignChange all;
    all.right = voting;
    return MP_AlignBeatsChance(all, 1);
}

bool MP_AlignBeatsChance(const MP_AlignChange &change, int64_t candidates)
{
    // Without a real gain each pixel a move flips goes either way alike. The
    // maps are smoothed over 4 x 4 pixels, so flips come in blobs that go
    // one way together: right - wrong spreads by about
    // sqrt(blob (right + wrong)) about 0, blob the samples of one. The best
    // of N such draws reaches about sqrt(2 ln N) spreads, and two more keep
    // a chance win out at the few-percent level whatever N is.
    const double flipped = (double)(change.right + change.wrong);
    const double n = candidates > 1 ? (double)candidates : 1.0;
    const double margin = (std::sqrt(2.0 * std::log(n)) + 2.0) * std::sqrt(change.samplesPerBlob * flipped);
    const double gain = (double)(change.right - change.wrong);
    return gain >= MP_ALIGN_LEAST_SAMPLES_SET_RIGHT && gain > margin;
}

bool MP_AlignFrameGuard::keep(int group, const uint16_t *image, int width, int height)
{
    m_Copy.release();
    m_Map.release();
    m_ChannelReference.release();
    m_bHaveMap = m_bOnChannel = false;
    m_iStructureChannel = MP_ALIGN_CHANNEL_UNTOLD;
    m_iWidth = width;
    m_iHeight = height;
    MP_AlignUnmovedCorners(width, height, m_fCorners);
    m_bMoved = m_bLocal = m_bNothingPins = false;
    if (!image || width <= 0 || height <= 0 || !m_Copy.acquire((size_t)width * height * 3 * sizeof(uint16_t)))
        return false;
    MP_MT_CopyRGB16InGroup(MP_UI_GetThreadCount(), group, width, height, image, m_Copy.as<uint16_t>());
    return true;
}

void MP_AlignFrameGuard::moved(const float corners[8])
{
    float unmoved[8];
    MP_AlignUnmovedCorners(m_iWidth, m_iHeight, unmoved);
    if (!std::equal(unmoved, unmoved + 8, corners))
        m_bMoved = true;
    // Moves that add up to none set nothing right, and the frame's edges
    // they pushed out are lost: such a frame goes back too.
    MP_AlignComposeWarps(m_fCorners, corners, m_iWidth, m_iHeight, m_fCorners);
}

void MP_AlignFrameGuard::judgedAsCame(const uint8_t *map, const int *weights, const uint8_t *channelReference)
{
    if (!map || !m_Copy || m_bMoved || m_bLocal || m_bHaveMap || (weights && !channelReference))
        return;
    const size_t bytes = (size_t)m_iWidth * m_iHeight;
    if (!m_Map.acquire(bytes) || (weights && !m_ChannelReference.acquire(bytes))) {
        m_Map.release();
        return;
    }
    std::memcpy(m_Map.as<uint8_t>(), map, bytes);
    m_bOnChannel = weights != nullptr;
    if (m_bOnChannel) {
        std::copy(weights, weights + 3, m_iWeights);
        std::memcpy(m_ChannelReference.as<uint8_t>(), channelReference, bytes);
    }
    m_bHaveMap = true;
}

bool MP_AlignFrameGuard::putBackIfNoBetter(int group, const uint16_t *master, uint16_t *image,
                                           const uint8_t *referenceMap, MP_AlignChange *changeOut)
{
    if (changeOut)
        *changeOut = MP_AlignChange{};
    m_bAxisKept = false;
    if (!m_Copy || m_bLocal || !image || !m_bMoved)
        return false;
    MP_AlignAsCame asCame;
    if (m_bHaveMap) {
        asCame.map = m_Map.as<uint8_t>();
        asCame.weights = m_bOnChannel ? m_iWeights : nullptr;
        asCame.reference = m_bOnChannel ? m_ChannelReference.as<uint8_t>() : nullptr;
    }
    if (MP_AlignKeepsMove(group, master, m_Copy.as<uint16_t>(), m_iWidth, m_iHeight, referenceMap, m_fCorners,
                          changeOut, &asCame))
        return false;
    // A shift whose one axis is right and the other a pixel off can set
    // fewer pixels right than wrong as a whole, while its right axis alone
    // sets them right beyond chance: that axis is kept. Both axes alone are
    // tried, so each must beat the better of two chance draws.
    int dx = 0, dy = 0;
    if (wholePixelShift(m_fCorners, m_iWidth, m_iHeight, dx, dy) && dx != 0 && dy != 0) {
        int64_t bestGain = 0;
        for (const bool alongX : {true, false}) {
            float corners[8];
            MP_AlignShiftCorners(alongX ? dx : 0, alongX ? 0 : dy, m_iWidth, m_iHeight, corners);
            MP_AlignChange change;
            if (MP_AlignKeepsMove(group, master, m_Copy.as<uint16_t>(), m_iWidth, m_iHeight, referenceMap, corners,
                                  &change, &asCame, 2) &&
                change.right - change.wrong > bestGain) {
                bestGain = change.right - change.wrong;
                m_iKeptDx = alongX ? dx : 0;
                m_iKeptDy = alongX ? 0 : dy;
                m_bAxisKept = true;
                if (changeOut)
                    *changeOut = change;
            }
        }
    }
    if (m_bAxisKept)
        MP_MT_ShiftRGB16InGroup(MP_UI_GetThreadCount(), group, m_iKeptDx, m_iKeptDy, m_iWidth, m_iHeight,
                                m_Copy.as<uint16_t>(), image);
    else
        MP_MT_CopyRGB16InGroup(MP_UI_GetThreadCount(), group, m_iWidth, m_iHeight, m_Copy.as<uint16_t>(), image);
    return true;
}

int MP_AlignRunWarpPass(int group, int threads, uint8_t *workBuffer, uint16_t *image, const uint16_t *master,
                        int width, int height, const uint8_t *referenceMap, bool flatTest, float &before,
                        float &after, MP_AlignWarpStep step, void *context, int64_t candidates,
                        const int *weights, MP_AlignFrameGuard *guard)
{
    if (width <= 0 || height <= 0)
        return MP_NOINFORMATION;
    MP_AlignWork work;
    if (!referenceMap || !MP_AlignAcquireWork(workBuffer, width, height, work))
        return MP_OUTOFMEMORY;
    // A pass handed the image itself as its master has no other image to
    // take borders from: its map keeps its own. (The series and the frame
    // stacking hand the master, the first frame, and every other frame's
    // map follows its borders.)
    const uint16_t *matchTo = master != image ? master : nullptr;
    const bool mark = master != nullptr;
    int code = MP_NOIMPROVEMENT;
    MP_WorkBlock unmoved, pinnedBlock;
    do {
        float low = 0.0f, mid = 0.0f, high = 0.0f;
        uint8_t unsure[MP_MTB_INDEX_COUNT];
        uint8_t levels[MP_MTB_INDEX_COUNT];
        bool exact = false;
        if (weights)
            MP_CreateMTBMatchedOn(group, weights, image, matchTo, work.map, width, height, &low, &mid, &high, unsure,
                                  levels, true, &work.claimed, &exact);
        else
            MP_CreateMTBMatched(group, image, matchTo, work.map, width, height, &low, &mid, &high, unsure, levels,
                                true, &work.claimed);
        const bool flat = std::fabs(low - mid) < 0.0001f && std::fabs(high - mid) < 0.0001f;
        if (MP_AlignLacksInformation(low, mid, high) || (flatTest && flat)) {
            code = MP_NOINFORMATION;
            break;
        }
        MP_AlignSmoothMap(group, width, height, work.map, work.scratch);
        if (mark)
            MP_MarkUnexposedMTBOn(group, weights, image, work.map, width, height, unsure, levels, exact);
        // Before and after are judged on the pixels that are neither clipped
        // nor black: a bracket whose sky is burnt out puts the whole sky into
        // its top level, and a warp that trades those levels against the
        // master's could otherwise pass for a gain and move a frame that
        // needed no move.
        const int sampleStep = MP_AlignAgreementStep(width, height);
        int64_t voting = 0;
        before = passAgreement(referenceMap, work.map, image, mark, width, height, sampleStep, &voting);
        // On a picture with few edges a move of a few pixels, or a turn that
        // tilts a horizon by a few pixels at its ends, changes less than a
        // hundredth of the samples: a high share of agreeing samples is no
        // proof that the frame lies right. Every pass searches, and reports
        // "no alignment needed" only when it finds nothing.
        const bool equal = before >= MP_def_pic_percentil_for_equal;
        // A search among candidates is judged against the map as it stood,
        // and a turn or a scale also on the pixels that show where the
        // picture lies (pinnedBlock): a border the brightness matching laid
        // across a smooth gradient lies where the frame's brightness and
        // grain put it, and a turn or a scale that carries it onto the
        // master's says nothing of the camera. (A shift is judged on every
        // vote, its two sides compared: on the pinning pixels alone a turned
        // frame's few edges let a shift one side asks for pass; the check
        // after the passes reads the pinning pixels.) A frame with too few
        // such pixels for any move to beat chance on them has nothing that
        // pins a move, and is left as it came.
        const size_t pixels = (size_t)width * height;
        const bool wholeFrame = candidates > 0 || flatTest;
        if (wholeFrame) {
            if (!unmoved.acquire(pixels)) {
                code = MP_OUTOFMEMORY;
                break;
            }
            std::memcpy(unmoved.as<uint8_t>(), work.map, pixels);
        }
        // The pinning pixels of the map as it stood (the image is not
        // changed before the acceptance). The translation's are told in the
        // image part of the work buffer, free until its step, past the bytes
        // its search's reduced levels take; a turn's or a scale's in a block
        // of their own.
        const auto drawPinned = [&]() -> bool {
            uint8_t *pinned = flatTest ? reinterpret_cast<uint8_t *>(work.image) + pixels
                                       : (pinnedBlock.acquire(pixels) ? pinnedBlock.as<uint8_t>() : nullptr);
            if (!pinned)
                return false;
            std::memcpy(pinned, unmoved.as<uint8_t>(), pixels);
            MP_AlignLeaveOutGradientBorders(group, image, weights, width, height, pinned, work.scratch);
            work.pinned = pinned;
            return true;
        };
        // The translation searches on them; the first step of a frame tells
        // whether anything pins it and hands them to the frame's guard; a
        // later turn or scale draws them only to judge a move it found.
        if (mark && wholeFrame && (flatTest || !guard || guard->wantsMap())) {
            if (!drawPinned()) {
                code = MP_OUTOFMEMORY;
                break;
            }
            if (!MP_AlignSomethingPins(work.pinned, width, height)) {
                if (guard)
                    guard->nothingPins();
                code = MP_NOINFORMATION;
                break;
            }
            if (guard)
                guard->judgedAsCame(work.pinned, weights, weights ? referenceMap : nullptr);
        }
        work.foundNone = false;
        work.onPinned = MP_AlignShiftJudged{};
        code = step(context, work);
        // A frame needs no alignment only when it agrees highly and the
        // search confirms it: a smooth landscape moved by a dozen pixels
        // still agrees above 0.99, since its sky and ground fill the map.
        if (code == MP_NOIMPROVEMENT && equal && work.foundNone)
            code = MP_NOALIGNMENTNEEDED;
        if (code != MP_SUCCESS)
            break;
        // A turn, a scale or a local warp blends neighbouring pixels into
        // values between the 8-bit steps: by its own histogram the moved
        // image's map would shift its borders and leave the blended pixels
        // next to them unmarked, so a frame brought into place would read as
        // worse. Its map takes the borders and the unsure indexes of the
        // image's own. The translation copies whole pixels: its moved image
        // gets a map of its own, as it always has.
        if (flatTest) {
            buildPassMap(group, work.image, matchTo, mark, width, height, work, nullptr, nullptr, nullptr, weights);
        } else {
            MP_ApplyMTBLevelsOn(group, weights, work.image, work.map, width, height, levels);
            MP_AlignSmoothMap(group, width, height, work.map, work.scratch);
            if (mark)
                MP_MarkUnexposedMTBOn(group, weights, work.image, work.map, width, height, unsure, levels, exact);
        }
        after = passAgreement(referenceMap, work.map, work.image, mark, width, height, sampleStep);
        // A move is judged by the frame's own pixels, each where it was and
        // where the move carried it (every step that moved the image told
        // how). A turn or a scale must set more of them right than wrong
        // beyond what the best of the candidates its search tried gains by
        // chance. The translation's search has told its offset from none on
        // the full maps already, but a frame that is also turned can take an
        // offset that one half asks for and the other refuses: the moved
        // frame's pixels, counted at every pixel on its fresh map (a
        // whole-pixel copy blends nothing), must also agree at least as well
        // as they did.
        // A local warp (the detail passes) has no one move to judge by: its
        // agreement decides.
        bool accepted = false;
        if ((flatTest || candidates > 0) && !work.warped) {
            accepted = false;
        } else if (flatTest) {
            // A marked map says itself which pixels vote (no image to read).
            // A shift that one side of the frame asks for and the other
            // refuses is a turn's, not the frame's.
            // The move is shown on every vote or, as its search kept its
            // axes, on the pixels that pin a border alone (the step judged
            // it on them before its moved copy took their place): on a
            // grainy frame whose object alone pins the columns the ragged
            // gradient borders flip as many votes either way as the
            // object's sides set right. Neither side of the frame may lose
            // on every vote all the same: a turned frame's few edges on one
            // side can ask for a shift that the other side's borders refuse.
            const MP_AlignShiftJudged all =
                MP_AlignJudgeShift(group, referenceMap, unmoved.as<uint8_t>(), width, height, work.corners);
            const MP_AlignShiftJudged &pin = work.onPinned;
            accepted = after >= MP_def_pic_min_equality &&
                       agreementOfEveryPixel(group, referenceMap, work.map, mark ? nullptr : work.image, width,
                                             height) >= agreementOfEveryPixel(group, referenceMap, unmoved.as<uint8_t>(),
                                                                              mark ? nullptr : image, width, height) &&
                       all.noSideLoses && (all.beatsChance || (pin.beatsChance && pin.noSideLoses));
        } else if (candidates > 0) {
            const MP_AlignChange change = MP_AlignCountWarpChange(group, referenceMap, unmoved.as<uint8_t>(), width,
                                                                  height, work.corners, turnJudgingStep(width, height));
            // The best of the candidates must beat what chance gives the
            // best of that many on every vote, and the pixels that pin a
            // border must on their own show it sets them right beyond
            // chance: a turn that only carries a gradient's level borders
            // onto the master's sets none of those right.
            accepted = after >= MP_def_pic_min_equality && MP_AlignBeatsChance(change, candidates);
            if (accepted && mark) {
                accepted = work.pinned || drawPinned();
                if (accepted) {
                    const MP_AlignChange structure = MP_AlignCountWarpChange(
                        group, referenceMap, work.pinned, width, height, work.corners, turnJudgingStep(width, height));
                    accepted = MP_AlignBeatsChance(structure, 1);
                }
            }
            if (MP_UI_GetDebugLevel() != 0)
                std::printf("Moved: %lld samples set right, %lld wrong, best of %lld tried\r\n",
                            (long long)change.right, (long long)change.wrong, (long long)candidates);
        } else {
            accepted = MP_AlignAcceptsMove(before, after, voting);
        }
        if (accepted)
            MP_MT_CopyRGB16InGroup(threads, group, width, height, work.image, image);
        else if (!(flatTest || candidates > 0) && equal)
            // A local warp has no one search to confirm it by: a refused
            // one on a frame that agrees highly needed none.
            code = MP_NOALIGNMENTNEEDED;
        else
            code = MP_NOIMPROVEMENT;
    } while (false);
    MP_AlignReleaseWork(work);
    return code;
}

void MP_AlignFinishPass(const char *name, double startTicks, float before, float after, float *beforeOut,
                        float *afterOut)
{
    if (beforeOut)
        *beforeOut = before;
    if (afterOut)
        *afterOut = after;
    if (name && MP_UI_GetDebugLevel() != 0)
        std::printf("%s %f -> %f | Time:%9.2f ms \r\n", name, before, after, MP_TimerElapsedMs(startTicks));
}
