// The steps every alignment pass shares: its three work parts, the
// information test of the image's map, the radius-2 smoothing rule, the
// acceptance rule and the log line.
#pragma once

#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstdint>

struct MP_AlignWork
{
    uint8_t *map = nullptr;     // width x height
    uint8_t *scratch = nullptr; // width x height
    uint16_t *image = nullptr;  // width x height RGB16
    MP_WorkBlock owned;         // what the pass took itself, from the work memory
};

// Takes the three parts from the caller's work buffer (width x height x 8
// bytes) or, without one, takes them from the work memory. False when no
// memory was obtainable.
bool MP_AlignAcquireWork(uint8_t *workBuffer, int width, int height, MP_AlignWork &work);
// Gives back what MP_AlignAcquireWork took.
void MP_AlignReleaseWork(MP_AlignWork &work);

// True when the map's quantile fractions carry too little information: the
// top quantile below 0.001 (almost black) or the 17 % quantile above 0.999
// (almost white).
bool MP_AlignLacksInformation(float low, float mid, float high);

// Radius-2 smoothing of a pass map: the banded 4 x 4 path when both sides
// exceed 4, else the single-threaded one.
void MP_AlignSmoothMap(int group, int width, int height, uint8_t *map, uint8_t *scratch);

// The spacing of the samples before and after are counted on: every fourth
// row and column, but at least about 400 along the shorter side, so that a
// small picture's few edges are not left to a few dozen samples.
int MP_AlignAgreementStep(int width, int height);

// Builds the map of `image` into work.map in the group, smooths it and returns
// its sampled agreement with the reference map over the image's pixels that
// are neither clipped nor black (MP_CountMTBAgreementExposed). Fractions go to the pointers
// that are set.
// With a master the map's level borders follow the master's
// (MP_CreateMTBMatched) and its clipped and black pixels never agree
// (MP_MarkUnexposedMTB).
float MP_AlignMapAgreement(int group, const uint16_t *image, const uint16_t *master, const uint8_t *referenceMap,
                           int width, int height, MP_AlignWork &work, float *low, float *mid, float *high);

// The map of `image` as a pass builds it into work.map: its level borders
// following the master's (its own without a master or when it is the
// master), smoothed, and with a master its clipped and black pixels marked
// (MP_MarkUnexposedMTB); on the channel `weights` (null: the luminance).
void MP_AlignBuildPassMap(int group, const uint16_t *image, const uint16_t *master, int width, int height,
                          MP_AlignWork &work, const int *weights);

// after > before + MP_align_minimum_improvement and after >=
// MP_def_pic_min_equality.
bool MP_AlignAccepts(float before, float after);

// A move clearly told from none by the samples that disagree: it leaves at
// most half of those no move leaves, and at least
// MP_ALIGN_LEAST_SAMPLES_SET_RIGHT fewer. On a picture with few edges a move
// of a few pixels changes a few hundredths of a percent of the samples, far
// below any fixed share of them, yet the move sets most of those right; the
// least count keeps a handful of samples from moving a frame by chance.
// Both counts are of the same samples (scale a share by one voting count).
constexpr double MP_ALIGN_LEAST_SAMPLES_SET_RIGHT = 16.0;
bool MP_AlignHalvesMisses(double missesWithout, double missesWith);
// MP_AlignAccepts, or after >= MP_def_pic_min_equality and the move halves
// the misses (MP_AlignHalvesMisses) of the `votingBefore` samples that voted
// before it.
bool MP_AlignAcceptsMove(float before, float after, int64_t votingBefore);

// The search and warp of a pass: reads the image's smoothed map (work.map),
// writes the moved image into work.image and returns MP_SUCCESS, or returns
// the pass's code (MP_NOIMPROVEMENT, MP_OUTOFMEMORY) without a moved image.
using MP_AlignWarpStep = int (*)(void *context, MP_AlignWork &work);

// Steps 4 to 11 of every pass around its own search and warp: work parts,
// the image's map (before and after as MP_AlignMapAgreement counts them) (−3
// for almost black or almost white, and with `flatTest` also for a flat map),
// before, then `step` (a high before is no proof on a picture with few
// edges: −4 only when before is high and `step` found nothing), after and
// acceptance, where the moved image is copied back into `image` and
// MP_SUCCESS returned. With `flatTest` (the translation, whose search tells
// its move from none itself) the moved map has to reach
// MP_def_pic_min_equality; otherwise MP_AlignAcceptsMove decides.
// Without `flatTest` the moved image's map takes the level table and the
// unsure indexes of the image's own map (MP_ApplyMTBLevels).
// `master` as for MP_AlignMapAgreement (null: the image's own quantiles).
// With `stepJudges` the step has told its move from none itself, on the
// maps as they stand (the rotation: a turn that agrees clearly better than
// none on its fine grid), and the moved frame's own map only has to
// reach MP_def_pic_min_equality: a bilinear warp of a noisy frame blends its
// grain into values that shift its map's borders, which takes back on the
// moved map all that a turn of a smooth picture gains, and more.
// `weights` (null: the luminance) are the channel weights every map of the
// pass is built on (MP_CreateMTBMatchedOn); `referenceMap` must be built on
// them as well.
int MP_AlignRunWarpPass(int group, int threads, uint8_t *workBuffer, uint16_t *image, const uint16_t *master,
                        int width, int height, const uint8_t *referenceMap, bool flatTest, float &before,
                        float &after, MP_AlignWarpStep step, void *context, bool stepJudges = false,
                        const int *weights = nullptr);

// The channel a bracket is better judged on than on its luminance, or -1: a
// bright bracket whose luminance loses far more pixels to clipping in some
// channels than one channel does (MP_AlignScroll.cpp tells the rule).
int MP_AlignJudgingChannel(const uint16_t *image, int width, int height);
// When `image` is better judged on one channel (MP_AlignJudgingChannel):
// `weights` take that channel alone, `reference` gets the master's map on it
// by its own quantiles, smoothed as the series smooths its reference, and
// true is returned. Otherwise false, `weights` all 0.
bool MP_AlignJudgeOnChannel(int group, const uint16_t *master, const uint16_t *image, int width, int height,
                            int weights[3], MP_WorkBlock &reference);

// The translation's search: the whole-pixel offset (dx, dy) within `radius`
// that the map moved by it agrees best with the reference, coarse to fine on
// a pyramid of the two maps, keeping of it only what the map's voting pixels
// pin (0, 0 when nothing). The image moves back by it as MP_ShiftRGB16Rows
// moves it. `scratch`: two thirds of width x height bytes.
void MP_AlignSearchShift(int group, int bands, const uint8_t *referenceMap, const uint8_t *map, int width,
                         int height, int radius, uint8_t *scratch, int &dx, int &dy);

// Writes the pass's before and after to the pointers that are set and prints
// "<name> %f -> %f | Time:%9.2f ms \r\n" while debugging.
void MP_AlignFinishPass(const char *name, double startTicks, float before, float after, float *beforeOut,
                        float *afterOut);

// s(k) of the centre and step searches: 0, -1, +1, -2, +2, ...
inline int MP_AlignAlternate(int k)
{
    const int i = (k + 1) >> 1;
    return (k & 1) ? -i : i;
}

// The quad and zoom warps over all rows as `threadCount` bands of the group
// (negative: on the calling thread); `corners` holds x, y of the top-left,
// top-right, bottom-left and bottom-right corners.
void MP_MT_WarpRGB16QuadInGroup(int threadCount, int group, int interpolation, int width, int height,
                                const float corners[8], uint16_t *destination, const uint16_t *source);
void MP_MT_WarpRGB16ZoomInGroup(int threadCount, int group, int interpolation, int width, int height,
                                const float corners[8], uint16_t *destination, const uint16_t *source,
                                const int32_t *columnTable);

// Sizes of a detail pass, derived from its call.
struct MP_DetailLayout
{
    int gridSize = 2;         // points per axis, 2..101
    int patchRadius = 0;      // B
    int reach = 0;            // S, before the quarter-cell limit
    int samples = 0;          // V, diamond samples of a patch
    int minimumMatches = 0;   // M0 = trunc(V x matchFraction)
    float matchFraction = 0;  // limited to 0.8 .. 0.99999988
};
MP_DetailLayout MP_AlignDetailLayout(int width, int height, float quality, float radiusFactor, int cellSize,
                                     float matchFraction);
