// The steps every alignment pass shares: its three work parts, the
// information test of the image's map, the radius-2 smoothing rule, the
// acceptance rule and the log line.
#pragma once

#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstdint>

// A whole-pixel shift judged on one measure (MP_AlignJudgeShift).
struct MP_AlignShiftJudged
{
    bool beatsChance = false;
    bool noSideLoses = false;
};

struct MP_AlignWork
{
    uint8_t *map = nullptr;     // width x height
    uint8_t *scratch = nullptr; // width x height
    uint16_t *image = nullptr;  // width x height RGB16
    MP_WorkBlock owned;         // what the pass took itself, from the work memory
    // Set by a step that warped the image through four corners (top-left,
    // top-right, bottom-left, bottom-right, each x then y): destination
    // pixel (x, y) took the source at P(x, y) = (1 - u) L(v) + u R(v),
    // u = x / width, v = y / height, L and R down the left and right edges.
    bool warped = false;
    float corners[8] = {};
    // Whether the burnt-out pixels of the map a pass judged the image on
    // as it came claimed a level below the top (MP_CreateMTBMatched): when
    // not, that map is the one built without the claim.
    bool claimed = true;
    // Set by a step whose search found no move better than none, as against
    // one it found and then refused: only then does a frame that already
    // agrees highly need no alignment.
    bool foundNone = false;
    // The pass's map with only the pixels that pin a border voting
    // (MP_AlignLeaveOutGradientBorders), drawn before its step; null when
    // the pass has no master. A translation's lies in the image part of the
    // work buffer, past its first width x height bytes, until the step
    // writes the moved copy.
    const uint8_t *pinned = nullptr;
    // Set by the translation's step, before the moved copy overwrites
    // `pinned`: its shift judged on the pinning pixels alone
    // (MP_AlignJudgeShift), where its search kept an axis on them.
    MP_AlignShiftJudged onPinned;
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
// `claimed` (may be null) gets whether its burnt-out pixels claim a level
// below the top (MP_CreateMTBMatched).
void MP_AlignBuildPassMap(int group, const uint16_t *image, const uint16_t *master, int width, int height,
                          MP_AlignWork &work, const int *weights, bool *claimed = nullptr);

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
// MP_SUCCESS returned. The translation (`flatTest`) and a turn or a scale
// (`candidates`, how many moves the step chose among) must say how they
// moved the image (work.warped, work.corners): the frame's pixels are
// judged where they were and where the move carried them
// (MP_AlignCountWarpChange), and the move is kept only when it sets more of
// them right than wrong beyond what the best of that many chance draws
// would (MP_AlignBeatsChance, one draw for the translation, whose moved
// frame must also agree at least as well at every pixel). The moved map
// has to reach MP_def_pic_min_equality. Any other step (a local warp)
// is decided by MP_AlignAcceptsMove.
// Without `flatTest` the moved image's map takes the level table and the
// unsure indexes of the image's own map (MP_ApplyMTBLevels).
// `master` as for MP_AlignMapAgreement (null: the image's own quantiles).
// `weights` (null: the luminance) are the channel weights every map of the
// pass is built on (MP_CreateMTBMatchedOn); `referenceMap` must be built on
// them as well. `guard` (may be null) is handed the image's map before the
// step (MP_AlignFrameGuard::judgedAsCame).
int MP_AlignRunWarpPass(int group, int threads, uint8_t *workBuffer, uint16_t *image, const uint16_t *master,
                        int width, int height, const uint8_t *referenceMap, bool flatTest, float &before,
                        float &after, MP_AlignWarpStep step, void *context, int64_t candidates = 0,
                        const int *weights = nullptr, MP_AlignFrameGuard *guard = nullptr);

// How a move changed the votes of a frame's pixels against the reference:
// `right` disagreed and agree, `wrong` agreed and disagree.
struct MP_AlignChange
{
    int64_t right = 0;
    int64_t wrong = 0;
    // How many of the counted samples a blob of the smoothed maps (4 x 4
    // pixels, whose flips go one way together) holds.
    double samplesPerBlob = 16.0;
};
// How a warp through `corners` (as MP_AlignWork's) changes the votes of the
// frame's map as it stood: each voting pixel S of `before` is judged against
// the reference at S and at the destination pixel D the warp carries it to
// (S = P(D), to the nearest pixel). The voters are the frame's own pixels
// whatever the warp, so a warp gains nothing by carrying burnt-out or
// unsure pixels over the samples that disagree, and a bracket whose sky
// does not vote still shows a turn by the ground below its horizon.
// Every `step`-th row and column, in row bands of the group (the calling
// thread for a negative group). `quarters` (may be null) gets the counts by
// the quarter of the frame D lies in: top left, top right, bottom left,
// bottom right.
MP_AlignChange MP_AlignCountWarpChange(int group, const uint8_t *referenceMap, const uint8_t *before, int width,
                                       int height, const float corners[8], int step,
                                       MP_AlignChange quarters[4] = nullptr);
// Whether neither side of the frame (its left and right halves, from the
// quarters of MP_AlignCountWarpChange) loses more of its pixels than it sets
// right beyond chance: a frame both moved and turned takes a shift that sets
// one side right and the other wrong, which a shift of the whole frame does
// not.
bool MP_AlignNoSideLoses(const MP_AlignChange quarters[4]);
// A whole-pixel shift (`corners`) of a frame whose map was `before`, judged
// against `referenceMap`: whether it sets the votes right beyond one chance
// draw, and whether neither side of the frame loses by it (the translation's
// acceptance, on every vote or on the pinning pixels).
MP_AlignShiftJudged MP_AlignJudgeShift(int group, const uint8_t *referenceMap, const uint8_t *before, int width,
                                       int height, const float corners[8]);
// Whether a change is more than the best of `candidates` moves tried could
// gain by chance: right - wrong at least MP_ALIGN_LEAST_SAMPLES_SET_RIGHT
// and above (sqrt(2 ln N) + 2) sqrt(samplesPerBlob (right + wrong)).
bool MP_AlignBeatsChance(const MP_AlignChange &change, int64_t candidates);
// Whether a map whose pixels that do not pin a border were left out
// (MP_AlignLeaveOutGradientBorders) keeps enough voting pixels for a move to
// beat chance on them (MP_AlignBeatsChance, one candidate, every one of them
// set right, every pixel counted): fewer than about 65 never can.
bool MP_AlignSomethingPins(const uint8_t *pinned, int width, int height);

// The channel a bracket is better judged on than on its luminance, or -1: a
// bright bracket whose luminance loses far more pixels to clipping in some
// channels than one channel does (MP_AlignScroll.cpp tells the rule).
// `burntOut` (may be null) gets whether `image` has a burnt-out area: more
// than a few of its pixels, on the same count, with a channel at the
// ceiling.
int MP_AlignJudgingChannel(const uint16_t *image, int width, int height, bool *burntOut = nullptr);
// Whether `weights` (null: the luminance) weigh a single channel.
inline bool MP_AlignOnOneChannel(const int *weights)
{
    return weights && (weights[0] > 0) + (weights[1] > 0) + (weights[2] > 0) == 1;
}
// The channel whose maps show the picture's structure where the luminance's
// hide it (an object as bright as the ground around it), or -1: the axis the
// master's luminance map pins least is pinned far more on the channel's, by
// the master and the bracket alike (MP_AlignScroll.cpp tells the rule).
int MP_AlignStructureChannel(int group, const uint16_t *master, const uint16_t *image, int width, int height);
// When `image` is better judged on one channel (MP_AlignJudgingChannel, or
// when that finds none, MP_AlignStructureChannel):
// `weights` take that channel alone, `reference` gets the master's map on it
// by its own quantiles (MP_CreateMTBReferenceOn), smoothed as the series
// smooths its reference, and true is returned. A frame with no such channel
// that burns out, in every channel, more than the master's top level holds
// (MP_MTBTakesClipBorder) gets the luminance weights and a reference of its
// own the same way. Otherwise false, `weights` all 0. `burntOut` (may be
// null) as MP_AlignJudgingChannel's.
// `structureChannel` (may be null) carries MP_AlignStructureChannel's
// answer for the frame from one pass to the next: MP_ALIGN_CHANNEL_UNTOLD
// until it was asked, so that every pass of a frame is judged on the
// channel its first chose, and the measure is taken once.
constexpr int MP_ALIGN_CHANNEL_UNTOLD = -2;
bool MP_AlignJudgeOnChannel(int group, const uint16_t *master, const uint16_t *image, int width, int height,
                            int weights[3], MP_WorkBlock &reference, bool *burntOut = nullptr,
                            int *structureChannel = nullptr);

// The master's map as a frame is compared with it, into `map` (2 x width x
// height bytes, the second half scratch): on `weights`, by the master's own
// quantiles with the clip border `image` calls for
// (MP_CreateMTBReferenceOn); without, the series' luminance map
// (MP_CreateMTB); smoothed as the series smooths its reference.
void MP_AlignBuildReference(int group, const int *weights, const uint16_t *master, const uint16_t *image,
                            uint8_t *map, int width, int height);

// What a frame is judged against: the master's map on the frame's judging
// channel, or on the luminance for a frame burnt out beyond the master's top
// level, when it has one (MP_AlignJudgeOnChannel), else `referenceMap` on
// the luminance. Every pass of a frame, and the check after them, reads this
// one measure. Holds the channel's map for as long as it lives.
class MP_AlignFrameGuard;
class MP_AlignJudging
{
public:
    // `guard` (may be null): the frame's, which keeps the channel chosen for
    // the structure from its first pass on.
    MP_AlignJudging(int group, const uint16_t *master, const uint16_t *image, int width, int height,
                    const uint8_t *referenceMap, MP_AlignFrameGuard *guard = nullptr);
    MP_AlignJudging(const MP_AlignJudging &) = delete;
    MP_AlignJudging &operator=(const MP_AlignJudging &) = delete;
    const uint8_t *reference() const { return m_pReference; }
    // The channel weights every map is built on (null: the luminance).
    const int *weights() const { return m_bOnChannel ? m_iWeights : nullptr; }
    // Whether the frame has a burnt-out area (MP_AlignJudgingChannel).
    bool burntOut() const { return m_bBurntOut; }

private:
    int m_iWeights[3] = {0, 0, 0};
    bool m_bOnChannel = false;
    bool m_bBurntOut = false;
    MP_WorkBlock m_Channel;
    const uint8_t *m_pReference = nullptr;
};

// The translation's search: the whole-pixel offset (dx, dy) within `radius`
// that the map moved by it agrees best with the reference, coarse to fine on
// a pyramid of the two maps (at full size walking on while the best lies at
// the edge of the window about the coarse best), keeping of it only what the
// map's voting pixels pin (0, 0 when nothing). The image moves back by it as
// MP_ShiftRGB16Rows moves it. `scratch`: two thirds of width x height
// bytes. `edges` (may be null): `map` with only the pixels that pin a
// border voting (MP_AlignLeaveOutGradientBorders); when given, the full-size
// step and what is kept of the move are judged on it, the coarse levels
// still on `map`, whose gradient borders lead a long move into place.
// `claimsLeast`: whether the burnt-out pixels of `map` claim their least
// level (MP_AlignWork::claimed, on a frame with a burnt-out area), which
// keeps the whole move to the stricter test.
// `foundNone` (may be null) gets whether the best offset was no move at all,
// before the tests of what the voting pixels pin. Without `searchOnEdges`
// the full-size step searches `map` too, and an axis is kept where either
// map pins it.
void MP_AlignSearchShift(int group, int bands, const uint8_t *referenceMap, const uint8_t *map, int width,
                         int height, int radius, uint8_t *scratch, int &dx, int &dy, const uint8_t *edges = nullptr,
                         bool claimsLeast = true, bool *foundNone = nullptr, bool searchOnEdges = true);

// Settles the whole-pixel rest (dx, dy) of a turned frame's move found on
// the maps (MP_AlignSearchShift on the turned copy `image`): along each axis
// the rest a pixel either way is taken where the copy's brightness, matched
// to the master's by their shares of the picture, agrees clearly better with
// `master` at the pixels whose rank pins that axis. Pixels within `margin`
// of the frame's edges (and the rest's own reach) are left out. `weights`:
// the channels judged (null: the luminance). `scratch`: width x height x 2
// bytes, or null to take them from the work memory.
void MP_AlignSettleRest(int group, int bands, const int *weights, const uint16_t *master, const uint16_t *image,
                        int width, int height, int margin, int &dx, int &dy, void *scratch = nullptr);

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


// The corners of a whole-pixel shift as MP_ShiftRGB16Rows moves an image
// (destination (x, y) takes the source at (x + dx, y + dy)).
void MP_AlignShiftCorners(int dx, int dy, int width, int height, float corners[8]);
// The frame's corners before any move: the warp that moves nothing.
void MP_AlignUnmovedCorners(int width, int height, float corners[8]);
// Chains two warps given as corners: `first` applied to the frame, then
// `then` to its result; `chained` gets the corners the two together carry
// the frame's corners from. Exact for the passes' shifts, turns and scales,
// whose corners span parallelograms.
void MP_AlignComposeWarps(const float first[8], const float then[8], int width, int height, float chained[8]);
// A frame as it came into the alignment's moves, and the moves made since:
// what a frame the moves leave no better is put back to. Moves are whole-
// frame ones given as corners (a shift, a turn, a scale); a local warp
// leaves no one move to judge by, and the frame is then kept as its own
// steps left it.
class MP_AlignFrameGuard
{
public:
    // Copies the frame (RGB16) in row bands of the group. False without
    // memory: the frame is then not guarded, and nothing is put back.
    bool keep(int group, const uint16_t *image, int width, int height);
    // A whole-frame move made since (corners as MP_AlignWork's), or a local
    // warp.
    void moved(const float corners[8]);
    void warpedLocally() { m_bLocal = true; }
    // A pass found nothing in the frame that pins a move
    // (MP_AlignSomethingPins): it is left as it came.
    void nothingPins() { m_bNothingPins = true; }
    bool pinsNothing() const { return m_bNothingPins; }
    // A pass's map of the frame, built as the check after the passes builds
    // it (MP_AlignBuildPassMap on the frame's judging channel, `weights`,
    // null for the luminance), and the master's map on that channel (null
    // for the luminance: the reference the check is given), handed over
    // before the pass moved the frame: taken while the frame is still as it
    // came, so that the check need not draw them again.
    // The map handed over holds only the pixels that pin a border
    // (MP_AlignLeaveOutGradientBorders), the voters of the check.
    void judgedAsCame(const uint8_t *map, const int *weights, const uint8_t *channelReference);
    // Whether the guard still waits for that map (the first whole-frame step
    // of the frame hands it, and tells whether anything pins the frame).
    bool wantsMap() const { return m_Copy && !m_bMoved && !m_bLocal && !m_bHaveMap; }
    // When the frame was kept and moved as a whole but its moves do not set
    // more of its pixels right than wrong beyond chance (MP_AlignKeepsMove),
    // copies it back into `image` and returns true. Moves that add up to a
    // shift along both axes keep the one axis whose shift alone sets the
    // pixels right beyond chance (the better, when both do): `image` then
    // gets the frame as it came shifted along it (axisKept). `changeOut`
    // (may be null) gets the counts of what was judged last.
    bool putBackIfNoBetter(int group, const uint16_t *master, uint16_t *image, const uint8_t *referenceMap,
                           MP_AlignChange *changeOut = nullptr);
    // The channel the frame's structure is judged on, as its first pass
    // chose it (MP_AlignJudgeOnChannel's `structureChannel`).
    int *structureChannel() { return &m_iStructureChannel; }
    // Whether the last putBackIfNoBetter kept one axis of the shift, and the
    // shift kept (as MP_ShiftRGB16Rows moves an image).
    bool axisKept() const { return m_bAxisKept; }
    int keptDx() const { return m_iKeptDx; }
    int keptDy() const { return m_iKeptDy; }

private:
    MP_WorkBlock m_Copy;
    // The frame's map as it came and its judging, once a pass handed them
    // over (judgedAsCame).
    MP_WorkBlock m_Map;
    MP_WorkBlock m_ChannelReference;
    int m_iWeights[3] = {0, 0, 0};
    bool m_bOnChannel = false;
    bool m_bHaveMap = false;
    int m_iWidth = 0;
    int m_iHeight = 0;
    float m_fCorners[8] = {};
    bool m_bMoved = false; // a move that moved the frame was made
    bool m_bLocal = false;
    bool m_bNothingPins = false;
    bool m_bAxisKept = false;
    int m_iKeptDx = 0;
    int m_iKeptDy = 0;
    int m_iStructureChannel = MP_ALIGN_CHANNEL_UNTOLD;
};

// The share of a picture's blocks by which its rank (the share of it darker)
// changes a pixel across a border that a share error of that much moves by
// a pixel (MP_AlignLeaveOutGradientBorders tells why the value).
constexpr double MP_ALIGN_RANK_ERROR = 0.01;
// Turns `rank`, each index's count of blocks, into each index's rank among
// them, doubled so that an index's own blocks count half and the units stay
// whole.
void MP_AlignDoubledRanks(int32_t rank[MP_MTB_INDEX_COUNT]);
// The least change of those doubled ranks between neighbours `apart` pixels
// apart that a border pins: `errorPerPixel` of the `blocks` a pixel.
int32_t MP_AlignPinningRankChange(double errorPerPixel, int apart, int64_t blocks);

// Takes out of `map` (a frame's map, as the passes judge it) the vote of
// every pixel that only shows where the brightness matching put a border:
// where the picture's brightness rank (on `weights`, null for the
// luminance) changes too little across it to pin a border to a pixel.
// `scratch` holds at least width x height / 2 bytes.
void MP_AlignLeaveOutGradientBorders(int group, const uint16_t *image, const int *weights, int width, int height,
                                     uint8_t *map, uint8_t *scratch);

// Whether the frame moved through `corners` (MP_AlignComposeWarps of every
// move the passes made) agrees with the master better than it came, on the
// measure every pass judged it on, beyond what chance gives one move
// (MP_AlignCountWarpChange of the frame's map as it came, MP_AlignBeatsChance
// with one candidate). Only the pixels where the picture's brightness rank
// changes steeply vote: a border the matching laid across a smooth gradient
// says where the matching put it, not where the picture lies. `changeOut` (may be null) gets the counts; true with
// counts of 0 when no memory was obtainable.
// `asCame` (may be null, or hold no map) is the frame's map and judging as a
// pass built them before moving it (MP_AlignFrameGuard::judgedAsCame);
// without them they are drawn.
struct MP_AlignAsCame
{
    const uint8_t *map = nullptr;
    const int *weights = nullptr;          // the judging channel (null: the luminance)
    const uint8_t *reference = nullptr;    // the master's map on it (null: `referenceMap`)
};
// `candidates`: how many moves the caller chooses among (MP_AlignBeatsChance).
bool MP_AlignKeepsMove(int group, const uint16_t *master, const uint16_t *original, int width, int height,
                       const uint8_t *referenceMap, const float corners[8], MP_AlignChange *changeOut = nullptr,
                       const MP_AlignAsCame *asCame = nullptr, int64_t candidates = 1);
