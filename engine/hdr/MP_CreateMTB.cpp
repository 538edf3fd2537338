// The MTB builders: a luminance histogram, quantile bins that become level
// boundaries in a 16384-entry table, then one table lookup per pixel in row
// bands of the caller's group. Reads the luminance weights and
// MP_align_mtb_size.
#include "engine/hdr/MP_AlignGroup.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/hdr/MP_MTBIndex.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace
{

using mtb::burntOutOn;
using mtb::ceilingIndex;
using mtb::lumIndex;
using mtb::mapIndex;
using mtb::weightedMapIndex;

// The single-precision value nearest to 1/16383: quantile bin -> fraction.
constexpr float kBinToFraction = 6.103888e-05f;

// Weights are meant to sum to 16384 at most, so that an index stays inside the
// table. Weights that were never normalised (a negative or too large sum set
// through the settings) are brought back into that range instead of letting
// the lookup run outside the table.
void limitWeights(int &wr, int &wg, int &wb)
{
    if (wr < 0)
        wr = 0;
    if (wg < 0)
        wg = 0;
    if (wb < 0)
        wb = 0;
    const int64_t sum = (int64_t)wr + wg + wb;
    if (sum > MP_MTB_INDEX_COUNT) {
        wr = (int)((int64_t)wr * MP_MTB_INDEX_COUNT / sum);
        wg = (int)((int64_t)wg * MP_MTB_INDEX_COUNT / sum);
        wb = (int)((int64_t)wb * MP_MTB_INDEX_COUNT / sum);
    }
}

template <int (*Index)(const uint16_t *, int, int, int)>
void applyRows(const uint16_t *image, uint8_t *mtb, int width, int firstRow, int endRow, int wr, int wg, int wb,
               const uint8_t *table)
{
    for (int y = firstRow; y < endRow; ++y) {
        const uint16_t *p = image + (size_t)y * width * 3;
        uint8_t *m = mtb + (size_t)y * width;
        int x = 0;
        for (; x + 4 <= width; x += 4, p += 12) {
            m[x] = table[Index(p, wr, wg, wb)];
            m[x + 1] = table[Index(p + 3, wr, wg, wb)];
            m[x + 2] = table[Index(p + 6, wr, wg, wb)];
            m[x + 3] = table[Index(p + 9, wr, wg, wb)];
        }
        for (; x < width; ++x, p += 3)
            m[x] = table[Index(p, wr, wg, wb)];
    }
}

// What the bands of a map's lookup or marking share: the image, the map
// written, the luminance weights in 1/16384, the map's level table and, for
// the marking, the luminance indices marked unsure.
struct MapBlock : KernelJobBlock
{
    const uint16_t *image = nullptr;
    uint8_t *map = nullptr;
    int width = 0;
    int wr = 0;
    int wg = 0;
    int wb = 0;
    const uint8_t *levelTable = nullptr;
    const uint8_t *unsure = nullptr;
    bool exactBurntOut = false;
};

MapBlock mapBlock(const uint16_t *image, uint8_t *mtb, int width, int wr, int wg, int wb, const uint8_t *levelTable)
{
    MapBlock block;
    block.image = image;
    block.map = mtb;
    block.width = width;
    block.wr = wr;
    block.wg = wg;
    block.wb = wb;
    block.levelTable = levelTable;
    return block;
}

template <int (*Index)(const uint16_t *, int, int, int)> void applyBand(MP_Job job)
{
    const MapBlock &b = job.blockAs<MapBlock>();
    applyRows<Index>(b.image, b.map, b.width, job.y_begin, job.y_end, b.wr, b.wg, b.wb, b.levelTable);
}

template <int (*Index)(const uint16_t *, int, int, int)>
void applyTable(int group, const uint16_t *image, uint8_t *mtb, int width, int height, int firstRow, int endRow, int wr,
                int wg, int wb, const uint8_t *levelTable)
{
    if (!image || !mtb || !levelTable || width <= 0)
        return;
    if (firstRow < 0)
        firstRow = 0;
    if (endRow > height)
        endRow = height;
    if (endRow <= firstRow)
        return;
    limitWeights(wr, wg, wb);
    if (group < 0) {
        applyRows<Index>(image, mtb, width, firstRow, endRow, wr, wg, wb, levelTable);
        return;
    }
    const MapBlock block = mapBlock(image, mtb, width, wr, wg, wb, levelTable);
    MP_RunGroupBands(applyBand<Index>, group, block, firstRow, endRow, MP_UI_GetThreadCount());
}

// Counts every pixel, or from 800 pixels on either side the pixels of every
// (height / 400)-th row and (width / 400)-th column. Returns the count N.
template <int (*Index)(const uint16_t *, int, int, int) = mapIndex>
int64_t fillHistogram(int32_t *histogram, const uint16_t *image, int width, int height, bool sampleGrid, int wr,
                      int wg, int wb)
{
    int rowStep = 1;
    int columnStep = 1;
    if (sampleGrid && (width / 400 > 1 || height / 400 > 1)) {
        rowStep = height / 400 > 1 ? height / 400 : 1;
        columnStep = width / 400 > 1 ? width / 400 : 1;
    }
    int64_t counted = 0;
    for (int y = 0; y < height; y += rowStep) {
        const uint16_t *row = image + (size_t)y * width * 3;
        for (int x = 0; x < width; x += columnStep) {
            ++histogram[Index(row + (size_t)x * 3, wr, wg, wb)];
            ++counted;
        }
    }
    return counted;
}

struct Member
{
    int levels;
    bool sampleGrid;
    int quantileCount;
    double percents[5];
    // Index of the quantile that is the first level boundary: MTB2 computes
    // its 17 % and 50 % quantiles for the fractions only.
    int firstBoundary;
    int midQuantile;
};

constexpr Member kMTB2 = {2, false, 3, {17, 50, 95}, 2, 1};
constexpr Member kMTB4 = {4, true, 3, {17, 50, 83}, 0, 1};
constexpr Member kMTB6 = {6, true, 5, {17, 33, 50, 66, 83}, 0, 2};

const Member &memberOfSetting()
{
    const int levels = MP_UI_GetAlignMTBSize();
    return levels == 2 ? kMTB2 : (levels == 6 ? kMTB6 : kMTB4);
}

// The bin of each of `count` rising percentages in `histogram`, which the
// scan turns into running sums as it goes: the next percentage resumes where
// the previous one stopped.
void quantileBinsAt(const double *percents, int count, int32_t *histogram, int64_t counted, int *bins)
{
    int scan = 0;
    for (int k = 0; k < count; ++k) {
        const int64_t threshold = (int64_t)((double)counted * percents[k] / 100.0);
        int bin = MP_MTB_INDEX_COUNT - 1;
        while (scan < MP_MTB_INDEX_COUNT - 1) {
            if (histogram[scan] > threshold) {
                bin = scan;
                break;
            }
            histogram[scan + 1] += histogram[scan];
            ++scan;
        }
        bins[k] = bin;
    }
}

void quantileBins(const Member &member, int32_t *histogram, int64_t counted, int *bins)
{
    quantileBinsAt(member.percents, member.quantileCount, histogram, counted, bins);
}

// The level border of a quantile bin. The round trip through the fraction
// puts about one border in sixteen at the bin before; the maps use that
// border.
inline int binBorder(int bin) { return (int)((float)bin * kBinToFraction * 16383.0f); }

// Level runs: [previous border, border) gets the next level; the last run
// reaches the end of the table. A run that does not end above its start is
// empty.
void fillLevelRuns(const int *borders, int count, uint8_t *table)
{
    int start = 0;
    int level = 0;
    for (int k = 0; k < count; ++k, ++level) {
        if (borders[k] > start) {
            std::memset(table + start, level, (size_t)(borders[k] - start));
            start = borders[k];
        }
    }
    std::memset(table + start, level, (size_t)(MP_MTB_INDEX_COUNT - start));
}

// A bracket that burns out more of the picture on a map's weights than the
// top level holds cannot place its top border where the master's lies: its
// burnt-out pixels share one index. They are still exactly the master's
// brightest pixels (the brackets of one scene order their pixels alike), so
// a border at their edge in the bracket's map, and in the master's where the
// bracket's ceiling falls in its values (MP_CreateMTBReferenceOn), makes the
// burnt-out area a level of its own that votes on both sides of its edge, as
// any other level does.
// Without it those pixels claim only a least level, and a horizon under a
// burnt-out sky pins its rows from one side: a move or a turn that slides
// the sky over the master's ground costs nothing. The borders below it stay
// where the member puts them, except those closer to it than
// kClipBorderGap of the picture: a level that thin is all smoothing blend
// and unsure bins. The same gap keeps a picture burnt out almost whole to
// the member's borders, its few unclipped pixels being no level worth
// judging. Returns how many border percentages (rising) went to `percents`:
// the member's lowest borders, then the clip border's share. 0 when the
// member's own borders serve: nothing burnt out, or no more than its top
// level holds.
constexpr double kClipBorderGap = mtb::kClipGap;
int clipBorderPercents(const Member &member, double burntOut, double percents[5])
{
    const double clip = 1.0 - burntOut;
    if (!(clip * 100.0 < member.percents[member.quantileCount - 1]) || clip < kClipBorderGap)
        return 0;
    int count = 0;
    for (int k = member.firstBoundary; k < member.quantileCount; ++k)
        if (member.percents[k] < (clip - kClipBorderGap) * 100.0)
            percents[count++] = member.percents[k];
    percents[count++] = clip * 100.0;
    return count;
}

} // namespace

bool MP_MTBTakesClipBorder(double burntOut)
{
    double percents[5];
    return clipBorderPercents(memberOfSetting(), burntOut, percents) > 0;
}

namespace
{
template <int (*Index)(const uint16_t *, int, int, int) = mapIndex>
void buildMTB(const Member &member, int group, const uint16_t *image, uint8_t *mtb, int width, int height,
              float *low, float *mid, float *high, uint8_t *levelTable = nullptr, const int *weights = nullptr)
{
    if (!image || !mtb)
        return;
    if (width < 0)
        width = 0;
    if (height < 0)
        height = 0;

    // 1.-3. Histogram of the luminance index.
    int32_t histogram[MP_MTB_INDEX_COUNT];
    std::memset(histogram, 0, sizeof histogram);
    int wr, wg, wb;
    MP_MTBJudgedWeights(weights, &wr, &wg, &wb);
    const int64_t counted = fillHistogram<Index>(histogram, image, width, height, member.sampleGrid, wr, wg, wb);

    // 4. Quantile bins.
    int quantileBin[5];
    quantileBins(member, histogram, counted, quantileBin);

    // 5. Fractions and boundaries (binBorder).
    float fraction[5];
    int boundary[5];
    for (int k = 0; k < member.quantileCount; ++k) {
        fraction[k] = (float)quantileBin[k] * kBinToFraction;
        boundary[k] = binBorder(quantileBin[k]);
    }

    // 6. Level runs.
    uint8_t table[MP_MTB_INDEX_COUNT];
    fillLevelRuns(boundary + member.firstBoundary, member.quantileCount - member.firstBoundary, table);

    // 7. Fractions of the 17 %, 50 % and top quantiles.
    if (low)
        *low = fraction[0];
    if (mid)
        *mid = fraction[member.midQuantile];
    if (high)
        *high = fraction[member.quantileCount - 1];

    // 8. Map the image.
    applyTable<Index>(group, image, mtb, width, height, 0, height, wr, wg, wb, table);
    if (levelTable)
        std::memcpy(levelTable, table, sizeof table);
}

// The share of a histogram's N counted pixels below each of the member's
// boundaries of that histogram (the quantile bins of steps 4 and 5). `counts`
// keeps the raw counters.
void boundaryShares(const Member &member, const int32_t *counts, int64_t counted, double *shares)
{
    int32_t sums[MP_MTB_INDEX_COUNT];
    std::memcpy(sums, counts, sizeof sums);
    int bins[5];
    quantileBins(member, sums, counted, bins);
    for (int k = 0; k < member.quantileCount; ++k) {
        const int boundary = binBorder(bins[k]);
        int64_t under = 0;
        for (int i = 0; i < boundary; ++i)
            under += counts[i];
        shares[k] = counted > 0 ? (double)under / (double)counted : 0.0;
    }
}

// Whether a pixel with a channel at the ceiling still shows its level: its
// luminance with the clipped channels at the ceiling is the least its true
// one can be, so when that least already lies in the level a burnt-out pixel
// gets, the pixel is in that level for sure (a red object clipped in red but
// bright in green and blue against a dark ground). Below it, its level is
// unknown. A pixel clipped in every channel never shows one.
inline bool clippedShowsLevel(const uint16_t *q, int wr, int wg, int wb, const uint8_t *levels)
{
    const bool burntOut = q[0] >= MP_MTB_CLIPPED_FROM && q[1] >= MP_MTB_CLIPPED_FROM && q[2] >= MP_MTB_CLIPPED_FROM;
    return !burntOut && levels && levels[lumIndex(q, wr, wg, wb)] == levels[MP_MTB_INDEX_COUNT - 1];
}

void markRows(const uint16_t *image, uint8_t *mtb, int width, int firstRow, int endRow, int wr, int wg, int wb,
              const uint8_t *unsure, const uint8_t *levels, bool exactBurntOut)
{
    const mtb::JudgedLimits limits = mtb::judgedLimits(wr, wg, wb);
    const int clipR = limits.clip[0], clipG = limits.clip[1], clipB = limits.clip[2];
    const int blackR = limits.black[0], blackG = limits.black[1], blackB = limits.black[2];
    for (int y = firstRow; y < endRow; ++y) {
        const uint16_t *q = image + (size_t)y * width * 3;
        uint8_t *m = mtb + (size_t)y * width;
        for (int x = 0; x < width; ++x, q += 3) {
            if (q[0] >= clipR || q[1] >= clipG || q[2] >= clipB) {
                // Behind a clip border a burnt-out pixel's level is exact.
                if (exactBurntOut) {
                    if (burntOutOn(q, wr, wg, wb))
                        continue;
                    m[x] = (uint8_t)(m[x] | MP_MTB_AT_LEAST);
                    continue;
                }
                // Its index is only the least it can be: whether that index
                // lies between two steps of the image says nothing of it,
                // and it agrees with any level at or above its own.
                m[x] = clippedShowsLevel(q, wr, wg, wb, levels) ? (uint8_t)(m[x] | MP_MTB_AT_LEAST)
                                                                 : MP_MTB_UNEXPOSED;
                continue;
            }
            const bool black = q[0] <= blackR && q[1] <= blackG && q[2] <= blackB;
            if (black || (unsure && unsure[lumIndex(q, wr, wg, wb)]))
                m[x] = MP_MTB_UNEXPOSED;
        }
    }
}

void markBand(MP_Job job)
{
    const MapBlock &b = job.blockAs<MapBlock>();
    markRows(b.image, b.map, b.width, job.y_begin, job.y_end, b.wr, b.wg, b.wb, b.unsure, b.levelTable,
             b.exactBurntOut);
}

} // namespace

void MP_MarkUnexposedMTB(int group, const uint16_t *image, uint8_t *mtb, int width, int height,
                         const uint8_t *unsure, const uint8_t *levelTable)
{
    MP_MarkUnexposedMTBOn(group, nullptr, image, mtb, width, height, unsure, levelTable);
}

void MP_MarkUnexposedMTBOn(int group, const int *weights, const uint16_t *image, uint8_t *mtb, int width, int height,
                           const uint8_t *unsure, const uint8_t *levelTable, bool exactBurntOut)
{
    exactBurntOut = exactBurntOut && weights;
    if (!image || !mtb || width <= 0 || height <= 0)
        return;
    int wr, wg, wb;
    MP_MTBJudgedWeights(weights, &wr, &wg, &wb);
    if (group < 0) {
        markRows(image, mtb, width, 0, height, wr, wg, wb, unsure, levelTable, exactBurntOut);
        return;
    }
    MapBlock block = mapBlock(image, mtb, width, wr, wg, wb, levelTable);
    block.unsure = unsure;
    block.exactBurntOut = exactBurntOut;
    MP_RunGroupBands(markBand, group, block, 0, height, MP_UI_GetThreadCount());
}

namespace
{
template <int (*Index)(const uint16_t *, int, int, int)>
void createMatched(int group, const int *weights, const uint16_t *image, const uint16_t *master, uint8_t *mtb,
                   int width, int height, float *low, float *mid, float *high, uint8_t *unsure, uint8_t *levelTable,
                   bool claimLeastLevel, bool *claimed, bool *exactBurntOut)
{
    if (claimed)
        *claimed = false;
    if (exactBurntOut)
        *exactBurntOut = false;
    if (unsure)
        std::memset(unsure, 0, MP_MTB_INDEX_COUNT);
    if (levelTable)
        std::memset(levelTable, 0, MP_MTB_INDEX_COUNT);
    if (!master || master == image) {
        buildMTB<Index>(memberOfSetting(), group, image, mtb, width, height, low, mid, high, levelTable, weights);
        return;
    }
    if (!image || !mtb || width <= 0 || height <= 0)
        return;
    const Member &member = memberOfSetting();
    int wr, wg, wb;
    MP_MTBJudgedWeights(weights, &wr, &wg, &wb);
    // The share of the master's pixels below each of its boundaries.
    int32_t counts[MP_MTB_INDEX_COUNT];
    std::memset(counts, 0, sizeof counts);
    const int64_t masterCounted = fillHistogram<Index>(counts, master, width, height, member.sampleGrid, wr, wg, wb);
    double shares[5] = {};
    boundaryShares(member, counts, masterCounted, shares);
    // The image's own quantiles give its fractions for the information tests.
    std::memset(counts, 0, sizeof counts);
    const int64_t counted = fillHistogram<Index>(counts, image, width, height, member.sampleGrid, wr, wg, wb);
    {
        int32_t sums[MP_MTB_INDEX_COUNT];
        std::memcpy(sums, counts, sizeof sums);
        int bins[5];
        quantileBins(member, sums, counted, bins);
        float fraction[5];
        for (int k = 0; k < member.quantileCount; ++k)
            fraction[k] = (float)bins[k] * kBinToFraction;
        if (low)
            *low = fraction[0];
        if (mid)
            *mid = fraction[member.midQuantile];
        if (high)
            *high = fraction[member.quantileCount - 1];
    }
    // Judged on `weights`, a bracket that burns out more than the master's
    // top level holds gets the clip border (clipBorderPercents), which the
    // master's reference on those weights takes as well
    // (MP_CreateMTBReferenceOn): its burnt-out pixels are then a level of
    // their own. The series' luminance reference (no weights) serves every
    // frame, so the maps judged against it keep the master's borders.
    int firstBorder = member.firstBoundary, borderCount = member.quantileCount;
    bool clipBorder = false;
    if (weights && counted > 0) {
        double clipPercents[5];
        const int clipBorders =
            clipBorderPercents(member, (double)counts[MP_MTB_INDEX_COUNT - 1] / (double)counted, clipPercents);
        if (clipBorders > 0) {
            // The kept borders, the member's lowest, keep the master's
            // shares; the clip border's is all the pixels that are not
            // burnt out.
            const int kept = clipBorders - 1;
            for (int k = 0; k < kept; ++k)
                shares[k] = shares[member.firstBoundary + k];
            shares[kept] = clipPercents[kept] / 100.0;
            firstBorder = 0;
            borderCount = clipBorders;
            clipBorder = true;
            claimLeastLevel = false;
            if (exactBurntOut)
                *exactBurntOut = true;
        }
    }
    // Each boundary goes where the image's share below it comes nearest the
    // master's. An image of a coarser or finer quantisation (a dark or a
    // bright bracket of 8-bit samples) has its steps elsewhere than the
    // master; by its own quantiles it would put a border of a smooth gradient
    // rows away from the master's, which reads as a move.
    uint8_t table[MP_MTB_INDEX_COUNT];
    int start = 0;
    int level = 0;
    int64_t under = 0; // image pixels below index i
    int i = 0;
    for (int k = firstBorder; k < borderCount; ++k, ++level) {
        const double target = shares[k] * (double)counted;
        // Take in the next populated bin while that brings the share nearer
        // the target; the border sits right after the last one taken.
        for (;;) {
            int j = i;
            while (j < MP_MTB_INDEX_COUNT && counts[j] == 0)
                ++j;
            if (j >= MP_MTB_INDEX_COUNT ||
                !(std::fabs((double)(under + counts[j]) - target) < std::fabs((double)under - target)))
                break;
            under += counts[j];
            i = j + 1;
        }
        // The pixels of the populated bins either side of the border cannot
        // tell on which side of the master's border they lie: between two
        // steps of a coarsely quantised gradient it may be anywhere.
        // A bin that holds a tenth of the picture or more is a flat area,
        // and the border at its end one of the picture's real edges.
        if (unsure && under > 0 && under < counted) {
            int before = i - 1, after = i;
            while (before > 0 && counts[before] == 0)
                --before;
            while (after < MP_MTB_INDEX_COUNT - 1 && counts[after] == 0)
                ++after;
            const int64_t flat = counted / 10;
            unsure[before] = counts[before] < flat;
            unsure[after] = counts[after] < flat;
            // The empty indexes between them hold no pixel of this image,
            // but a warp of it blends neighbours into them: those blends lie
            // between the two steps as well.
            for (int k = before + 1; k < after; ++k)
                unsure[k] = 1;
        }
        int end = i;
        // The clip border lies at the ceiling: every pixel the bracket still
        // shows is below it, and a pixel clipped in some of the weighed
        // channels only, whose least brightness lies between the brightest
        // shown one and the ceiling, claims the level below it.
        if (clipBorder && k + 1 == borderCount)
            end = std::max(end, ceilingIndex(wr, wg, wb));
        if (end > start) {
            std::memset(table + start, level, (size_t)(end - start));
            start = end;
        }
    }
    std::memset(table + start, level, (size_t)(MP_MTB_INDEX_COUNT - start));
    // Burnt-out pixels all take the top index, one bin no border can cut:
    // when a bright bracket clips more of the picture than the master's top
    // level holds, they all land in the top level, though the least of them
    // lies where the master's share below them falls, a level or more lower.
    // A clipped pixel votes only in what it still shows, at least as bright
    // as that: its claim is that level, or the edge of the clipped area
    // would read as a border the master has rows away and pull a move
    // towards it.
    if (claimLeastLevel && counts[MP_MTB_INDEX_COUNT - 1] > 0 && counted > 0) {
        const double below = 1.0 - (double)counts[MP_MTB_INDEX_COUNT - 1] / (double)counted;
        int least = 0;
        for (int k = member.firstBoundary; k < member.quantileCount; ++k)
            least += shares[k] <= below ? 1 : 0;
        if (least < table[MP_MTB_INDEX_COUNT - 1]) {
            table[MP_MTB_INDEX_COUNT - 1] = (uint8_t)least;
            if (claimed)
                *claimed = true;
        }
    }
    applyTable<Index>(group, image, mtb, width, height, 0, height, wr, wg, wb, table);
    if (levelTable)
        std::memcpy(levelTable, table, sizeof table);
}
} // namespace

void MP_CreateMTBMatched(int group, const uint16_t *image, const uint16_t *master, uint8_t *mtb, int width,
                         int height, float *low, float *mid, float *high, uint8_t *unsure, uint8_t *levelTable,
                         bool claimLeastLevel, bool *claimed)
{
    createMatched<mapIndex>(group, nullptr, image, master, mtb, width, height, low, mid, high, unsure, levelTable,
                            claimLeastLevel, claimed, nullptr);
}

void MP_CreateMTBMatchedOn(int group, const int *weights, const uint16_t *image, const uint16_t *master,
                           uint8_t *mtb, int width, int height, float *low, float *mid, float *high, uint8_t *unsure,
                           uint8_t *levelTable, bool claimLeastLevel, bool *claimed, bool *exactBurntOut)
{
    createMatched<weightedMapIndex>(group, weights, image, master, mtb, width, height, low, mid, high, unsure,
                                    levelTable, claimLeastLevel, claimed, exactBurntOut);
}

void MP_CreateMTBReferenceOn(int group, const int *weights, const uint16_t *master, const uint16_t *image,
                             uint8_t *mtb, int width, int height)
{
    if (!master || !mtb || width <= 0 || height <= 0)
        return;
    const Member &member = memberOfSetting();
    int wr, wg, wb;
    MP_MTBJudgedWeights(weights, &wr, &wg, &wb);
    int32_t bracket[MP_MTB_INDEX_COUNT];
    std::memset(bracket, 0, sizeof bracket);
    int64_t bracketCounted = 0;
    if (weights && image && image != master)
        bracketCounted = fillHistogram<weightedMapIndex>(bracket, image, width, height, member.sampleGrid, wr, wg, wb);
    const double burntOut =
        bracketCounted > 0 ? (double)bracket[MP_MTB_INDEX_COUNT - 1] / (double)bracketCounted : 0.0;
    double percents[5];
    const int borders = clipBorderPercents(member, burntOut, percents);
    if (borders == 0) {
        buildMTB<weightedMapIndex>(member, group, master, mtb, width, height, nullptr, nullptr, nullptr, nullptr,
                                   weights);
        return;
    }
    int32_t counts[MP_MTB_INDEX_COUNT];
    std::memset(counts, 0, sizeof counts);
    const int64_t counted = fillHistogram<weightedMapIndex>(counts, master, width, height, member.sampleGrid, wr, wg, wb);
    // The kept borders where the master's own quantiles put them.
    int bins[5];
    {
        int32_t sums[MP_MTB_INDEX_COUNT];
        std::memcpy(sums, counts, sizeof sums);
        quantileBinsAt(percents, borders - 1, sums, counted, bins);
    }
    // The clip border lies where the bracket's ceiling falls in the master's
    // values, not at the master's share of the bracket's burnt-out pixels:
    // a bracket moved across its sky's edge burns out more or less of the
    // frame, and at the share it burns out the master's border would follow
    // the move (rows into a smooth ground below a horizon) and agree with the
    // frame where it lies. The brightest pixels the bracket still shows, a
    // gap's share below its burnt-out ones, tell how the two exposures' values
    // compare there; the ceiling taken through that ratio lands in the
    // master's values where the bracket clips, the same wherever the frame
    // lies (within the step of a horizon, and on a smooth sky at the
    // bracket's clipping line).
    const double probePercent = 100.0 * (1.0 - burntOut - kClipBorderGap);
    int probe[2] = {0, 0};
    {
        int32_t sums[MP_MTB_INDEX_COUNT];
        std::memcpy(sums, bracket, sizeof sums);
        quantileBinsAt(&probePercent, 1, sums, bracketCounted, &probe[0]);
        std::memcpy(sums, counts, sizeof sums);
        quantileBinsAt(&probePercent, 1, sums, counted, &probe[1]);
    }
    const int ceiling = ceilingIndex(wr, wg, wb);
    int ends[5];
    for (int k = 0; k + 1 < borders; ++k)
        ends[k] = binBorder(bins[k]);
    const int clip = probe[0] > 0 ? (int)((int64_t)probe[1] * ceiling / probe[0]) : MP_MTB_INDEX_COUNT - 1;
    const int lowest = borders > 1 ? ends[borders - 2] + 1 : 1;
    ends[borders - 1] = clip < lowest ? lowest : (clip > MP_MTB_INDEX_COUNT - 1 ? MP_MTB_INDEX_COUNT - 1 : clip);
    uint8_t table[MP_MTB_INDEX_COUNT];
    fillLevelRuns(ends, borders, table);
    applyTable<weightedMapIndex>(group, master, mtb, width, height, 0, height, wr, wg, wb, table);
}

void MP_ApplyMTBLevels(int group, const uint16_t *image, uint8_t *mtb, int width, int height,
                       const uint8_t *levelTable)
{
    MP_ApplyMTBLevelsOn(group, nullptr, image, mtb, width, height, levelTable);
}

void MP_ApplyMTBLevelsOn(int group, const int *weights, const uint16_t *image, uint8_t *mtb, int width, int height,
                         const uint8_t *levelTable)
{
    if (height <= 0)
        return;
    int wr, wg, wb;
    MP_MTBLuminanceWeights(&wr, &wg, &wb);
    if (!weights) {
        applyTable<mapIndex>(group, image, mtb, width, height, 0, height, wr, wg, wb, levelTable);
        return;
    }
    applyTable<weightedMapIndex>(group, image, mtb, width, height, 0, height, weights[0], weights[1], weights[2],
                                 levelTable);
}

int MP_MTBBorderPercents(int percents[5])
{
    const Member &member = memberOfSetting();
    int count = 0;
    for (int k = member.firstBoundary; k < member.quantileCount; ++k)
        percents[count++] = (int)member.percents[k];
    return count;
}

void MP_MTBLuminanceWeights(int *wr, int *wg, int *wb)
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    *wr = MP_TruncToInt(r * 16384.0f);
    *wg = MP_TruncToInt(g * 16384.0f);
    *wb = MP_TruncToInt(b * 16384.0f);
    limitWeights(*wr, *wg, *wb);
}

void MP_MTBJudgedWeights(const int *weights, int *wr, int *wg, int *wb)
{
    if (!weights) {
        MP_MTBLuminanceWeights(wr, wg, wb);
        return;
    }
    *wr = weights[0];
    *wg = weights[1];
    *wb = weights[2];
    limitWeights(*wr, *wg, *wb);
}

void MP_MT_ApplyMTBTable(int group, const uint16_t *image, uint8_t *mtb, int width, int height, int firstRow,
                         int endRow, int wr, int wg, int wb, const uint8_t *levelTable)
{
    applyTable<lumIndex>(group, image, mtb, width, height, firstRow, endRow, wr, wg, wb, levelTable);
}

void MP_CreateMTB2(int group, const uint16_t *image, uint8_t *mtb, int width, int height, float *low, float *mid,
                   float *high)
{
    buildMTB(kMTB2, group, image, mtb, width, height, low, mid, high);
}

void MP_CreateMTB4(int group, const uint16_t *image, uint8_t *mtb, int width, int height, float *low, float *mid,
                   float *high)
{
    buildMTB(kMTB4, group, image, mtb, width, height, low, mid, high);
}

void MP_CreateMTB6(int group, const uint16_t *image, uint8_t *mtb, int width, int height, float *low, float *mid,
                   float *high)
{
    buildMTB(kMTB6, group, image, mtb, width, height, low, mid, high);
}

void MP_CreateMTB(int group, const uint16_t *image, uint8_t *mtb, int width, int height, float *low, float *mid,
                  float *high)
{
    switch (MP_UI_GetAlignMTBSize()) {
    case 2: MP_CreateMTB2(group, image, mtb, width, height, low, mid, high); break;
    case 6: MP_CreateMTB6(group, image, mtb, width, height, low, mid, high); break;
    default: MP_CreateMTB4(group, image, mtb, width, height, low, mid, high); break;
    }
}
