// Rotation pass: turns an exposure about a centre point so that its map agrees
// with the master's reference map. Centres lie on a grid around the image
// centre; angles run on a quadratic scale (crowded near 0) in both directions,
// coarse first and then refined around each direction's best. Reads
// MP_align_rotate_centersteps, _centerspan, _maxangle, _anglesteps, the two
// sampling rates and the shared acceptance values.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignGroup.h"
#include "engine/hdr/MP_AlignPass.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Timer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

namespace
{

constexpr float kPi = 3.14159265358979f;

// The rotated comparison on a grid of the given steps.
float compareRotated(const uint8_t *referenceMap, const uint8_t *map, int width, int height, float theta, float cx,
                     float cy, float threshold, int columnStep, int rowStep, bool staggered = false,
                     float shiftX = 0.0f, float shiftY = 0.0f);

struct RotateSearch
{
    const uint8_t *reference = nullptr;
    int group = -1;
    int threads = 1;
    int width = 0;
    int height = 0;
    int interpolation = 0;
    float best = 0.0f;
    float angle = 0.0f;
    float cx = 0.0f;
    float cy = 0.0f;
    // Whether the search's best turn was none at all (before the test that
    // tells a turn from chance).
    bool foundNone = false;
    // Whole pixels the turned frame is moved by after the turn: the rest of
    // its move (findRestOfMove).
    float shiftX = 0.0f;
    float shiftY = 0.0f;
    float corners[8] = {};
    // The frame has a burnt-out area (MP_AlignJudging::burntOut): its
    // comparisons sample staggered rows (compareRotated).
    bool burntOut = false;
};

// The grid's spacing (MP_CompareMTBRotatedBounded): the centre's own
// sample rate about the middle, the other centres' elsewhere.
void gridSteps(int width, int height, float cx, float cy, int &columnStep, int &rowStep)
{
    const bool centred = std::fabs((float)width * 0.5f - cx) < 0.001f && std::fabs((float)height * 0.5f - cy) < 0.001f;
    const int rate = centred ? MP_align_rotate_centerabtastrate : MP_align_rotate_abtastrate;
    columnStep = rate > 0 && width / rate > 1 ? width / rate : 1;
    rowStep = rate > 0 && height / rate > 1 ? height / rate : 1;
}

// MP_CompareMTBRotatedBounded on the search's frame, staggered where it has a
// burnt-out area.
float compareGrid(const RotateSearch &s, const uint8_t *map, float theta, float cx, float cy, float threshold)
{
    int columnStep, rowStep;
    gridSteps(s.width, s.height, cx, cy, columnStep, rowStep);
    return compareRotated(s.reference, map, s.width, s.height, theta, cx, cy, threshold, columnStep, rowStep,
                          s.burntOut);
}

// One direction at one centre: the coarse scan over k = S, 2S, ... N, stopped
// after three falling results below 95 % of the baseline, then the fine scan
// around the run's best coarse k.
void scanDirection(RotateSearch &s, const uint8_t *map, float sigma, float cx, float cy, float baseline, int steps,
                   int stride)
{
    const float full = sigma * kPi * (MP_align_rotate_maxangle / 180.0f);
    auto angleOf = [&](int k) {
        const float t = (float)k / (float)steps;
        return full * t * t;
    };
    auto tryAngle = [&](int k) {
        const float theta = angleOf(k);
        const float k2 = compareGrid(s, map, theta, cx, cy, s.best);
        if (k2 > s.best) {
            s.best = k2;
            s.angle = theta;
            s.cx = cx;
            s.cy = cy;
        }
        return k2;
    };
    float previous = baseline, runMaximum = baseline;
    int bestK = 0, falling = 0;
    for (int k = stride; k <= steps; k += stride) {
        const float result = tryAngle(k);
        if (result > runMaximum) {
            runMaximum = result;
            bestK = k;
        }
        falling = result < previous ? falling + 1 : 0;
        previous = result;
        if (falling >= 3 && result < 0.95f * baseline)
            break;
    }
    const int first = bestK - stride + 1 > 1 ? bestK - stride + 1 : 1;
    const int last = bestK + stride - 1 < steps ? bestK + stride - 1 : steps;
    for (int k = first; k <= last; ++k)
        if (k % stride != 0)
            tryAngle(k);
}

// The grid's angles lie far apart away from 0 (0.45 and then 0.8 degrees
// with the default preset), so the best of them can miss a turn by a tenth
// of a degree, which is a pixel and more at the corners of a large image:
// around the best grid angle, at its centre, the angles are scanned finely
// (scanAngles).

// How much better (share of the samples) a turn about a centre away from the
// middle must agree than the best turn about the middle: many times what
// chance moves a share of the refinement's samples.
constexpr float kOffCentreMargin = 0.02f;
constexpr int kTurnRefineSamples = 400;

// The comparisons leave out the reference's samples this close to the
// frame's edges: a turn by up to kMarginAngle about the middle keeps every
// other one inside the map, so that every such turn is judged on the same
// samples. Counted as misses, the samples on the edges that any turn carries
// outside would outweigh all that a turn sets right on a picture with few
// edges (a horizon tilted by a few pixels at its ends), and no turn could
// ever beat none; left out only where they fall outside, a larger turn would
// be judged on fewer samples and win by losing the frame's edges.
constexpr float kMarginAngle = 1.5f * kPi / 180.0f;
int turnMargin(int width, int height)
{
    const float reach = 0.5f * std::sqrt((float)width * (float)width + (float)height * (float)height);
    return (int)std::ceil(reach * std::sin(kMarginAngle)) + 1;
}

// The angle's last steps are told apart on about 1000 samples along the
// shorter side: a burnt-out sky does not vote, so a horizon below it pins the
// turn only where its ground rises into the master's sky, a thin wedge at one
// end of the frame that a hundredth of a degree widens by a pixel or less.
// On the refinement's coarser grid every turn within a tenth of a degree of
// the right one leaves no sample of that wedge disagreeing.
constexpr int kTurnFineSamples = 1000;

float compareDense(const RotateSearch &s, const uint8_t *map, float theta, float threshold,
                   int samples = kTurnRefineSamples)
{
    // A tenth of a degree moves the corners of a small image by less than a
    // pixel: the grid's 100 x 100 samples cannot tell such turns apart, so
    // the refinement compares about 400 samples along the shorter side.
    const int shorter = s.width < s.height ? s.width : s.height;
    const int denseStep = shorter / samples > 1 ? shorter / samples : 1;
    return compareRotated(s.reference, map, s.width, s.height, theta, s.cx, s.cy, threshold, denseStep, denseStep,
                          s.burntOut, s.shiftX, s.shiftY);
}

// Scans the angles within `outer` of the angle found, every
// kScanAngle, on the fine grid, and keeps the middle of the run of angles
// that agree best: the wedge a horizon below a burnt-out sky leaves grows
// about as fast on either side of the right turn, so the run of equally good
// turns around it is centred on it. Every kCoarseScanStride-th angle is tried
// first, then every angle from a stride before the best run of those to a
// stride after it, and on from there while the agreement holds. Returns the
// agreement of the angle kept on the refinement's grid.
constexpr float kScanAngle = 0.02f * kPi / 180.0f;
constexpr int kMostScanSteps = 64;
constexpr int kCoarseScanStride = 4;

// What the bands of compareAngles share.
struct AngleScan : KernelJobBlock
{
    const RotateSearch *search = nullptr;
    const uint8_t *map = nullptr;
    float centre = 0.0f;
    int from = 0;
    int stride = 1;
    float *results = nullptr;
};

// A band of compareAngles: the angles k of its rows.
void compareAnglesBand(MP_Job job)
{
    const AngleScan &scan = job.blockAs<AngleScan>();
    const RotateSearch &s = *scan.search;
    for (int k = job.y_begin; k < job.y_end; ++k)
        scan.results[k] =
            compareDense(s, scan.map, scan.centre + (float)(scan.from + k * scan.stride) * kScanAngle, 0.0f,
                         kTurnFineSamples);
}

// The agreement on the fine grid of the `count` angles centre + (from + k x
// stride) x kScanAngle into results[k], the angles shared among the bands of
// the pass's group (on the calling thread for a negative group).
void compareAngles(const RotateSearch &s, const uint8_t *map, float centre, int from, int stride, int count,
                   float *results)
{
    const AngleScan scan{{}, &s, map, centre, from, stride, results};
    const int bands = s.threads < count ? s.threads : count;
    MP_RunGroupBands(compareAnglesBand, s.group, scan, 0, count, bands > 1 ? bands : 1);
}

// The run of best angles found so far, in steps of kScanAngle about the
// angle the scan started from.
struct AngleRun
{
    float best = -1.0f;
    int first = 0;
    int last = 0;
};

float scanAngles(RotateSearch &s, const uint8_t *map, float outer)
{
    int steps = (int)(outer / kScanAngle);
    if (steps > kMostScanSteps)
        steps = kMostScanSteps;
    const float centre = s.angle;
    // The angles of a window are compared at once, in bands of the pass's
    // group; the runs are read from their results in order.
    float results[2 * kMostScanSteps + 1];
    const auto scan = [&](int from, int to, int stride, AngleRun &run) {
        const int count = (to - from) / stride + 1;
        compareAngles(s, map, centre, from, stride, count, results);
        bool inRun = false;
        for (int k = 0; k < count; ++k) {
            const int i = from + k * stride;
            const float result = results[k];
            if (result > run.best) {
                run = {result, i, i};
                inRun = true;
            } else if (result == run.best && inRun) {
                run.last = i;
            } else {
                inRun = false;
            }
        }
    };
    const int coarseSteps = steps / kCoarseScanStride * kCoarseScanStride;
    AngleRun coarse;
    scan(-coarseSteps, coarseSteps, kCoarseScanStride, coarse);
    const int coarseCount = 2 * coarseSteps / kCoarseScanStride + 1;
    float coarseResults[2 * kMostScanSteps / kCoarseScanStride + 1];
    std::copy(results, results + coarseCount, coarseResults);
    const int from = coarse.first - kCoarseScanStride > -steps ? coarse.first - kCoarseScanStride : -steps;
    const int to = coarse.last + kCoarseScanStride < steps ? coarse.last + kCoarseScanStride : steps;
    AngleRun run;
    scan(from, to, 1, run);
    // A run that reaches an end of the window may go on beyond it, one
    // angle at a time. An angle below the best is abandoned early; one that
    // only equals it is counted out to tell where the run of equals ends.
    const auto extend = [&](int end, int direction) {
        for (int i = end + direction; i >= -steps && i <= steps; i += direction) {
            const float result =
                compareDense(s, map, centre + (float)i * kScanAngle, run.best, kTurnFineSamples);
            if (result < run.best)
                return;
            if (result > run.best)
                run = {result, i, i};
            else
                (direction < 0 ? run.first : run.last) = i;
        }
    };
    if (run.first == from)
        extend(from, -1);
    if (run.last == to)
        extend(to, 1);
    float middle = 0.5f * (float)(run.first + run.last);
    // Turned either way from the right angle by as much, a frame's pixels
    // move by as much in opposite directions, and the agreement falls alike:
    // the agreement over the angles is a hump symmetric about the right
    // one. On a finely textured picture its top is a plateau a few tenths of
    // a degree wide, whose best angle the samples' chance picks anywhere on
    // it; its flanks are steep, and where they cross half its height lies
    // far from chance. Their middle is the turn, when the window holds both.
    float lowest = coarseResults[0];
    for (int k = 1; k < coarseCount; ++k)
        lowest = std::min(lowest, coarseResults[k]);
    const float half = 0.5f * (run.best + lowest);
    const auto crossing = [&](int direction, float &at) {
        // From the coarse angle nearest the run outwards, to the first one
        // below half the height, between which the flank is taken as
        // straight.
        int k = (int)std::lround((middle + (float)coarseSteps) / (float)kCoarseScanStride);
        k = std::clamp(k, 0, coarseCount - 1);
        if (coarseResults[k] < half)
            return false;
        for (int next = k + direction; next >= 0 && next < coarseCount; k = next, next += direction) {
            if (coarseResults[next] >= half)
                continue;
            const float t = (coarseResults[k] - half) / (coarseResults[k] - coarseResults[next]);
            at = (float)(k * kCoarseScanStride - coarseSteps) + t * (float)(direction * kCoarseScanStride);
            return true;
        }
        return false;
    };
    float left = 0.0f, right = 0.0f;
    if (run.best > lowest && crossing(-1, left) && crossing(1, right))
        middle = 0.5f * (left + right);
    s.angle = centre + middle * kScanAngle;
    return compareDense(s, map, s.angle, 0.0f);
}

// How far on either side of the angle found the angles are scanned again
// once the rest of the move (dx, dy) is taken out: a shift of d pixels and a
// turn that moves the frame's edges about the middle by d (d over half the
// shorter side) disturb the samples alike, so a turn found with the shift
// left in lies off by less than that: a turn that moved the edges pinning
// the frame farther than the shift itself would disagree more than the
// shift does (edges farther from the middle than half the shorter side
// trade for a smaller angle still). The window is twice that, so that it
// holds the flanks of the agreement's hump about the right angle, whose
// crossings of half its height the scan takes the angle from; within the
// scan's reach.
float angleTradedFor(const RotateSearch &s, int dx, int dy)
{
    const float shorter = (float)std::min(s.width, s.height);
    const float traded = 2.0f * std::hypot((float)dx, (float)dy) / (0.5f * shorter);
    return std::clamp(traded, (float)kCoarseScanStride * kScanAngle, (float)kMostScanSteps * kScanAngle);
}

// How often the angle is scanned again as the rest of the move is found
// (rotateAndWarp): a rest found on a turn scanned anew is a pixel or so,
// and the turn it leaves is off by a fraction of the scan's step.
constexpr int kMostRescans = 2;

// The turn found on the grid, refined by scanAngles; s.best becomes its
// agreement on the refinement's grid.
void refineAngle(RotateSearch &s, const uint8_t *map, int steps)
{
    if (s.angle == 0.0f) {
        s.best = compareDense(s, map, s.angle, 0.0f);
        return;
    }
    const float full = kPi * (MP_align_rotate_maxangle / 180.0f);
    const float k = std::sqrt(std::fabs(s.angle) / full) * (float)steps;
    // Out to the grid's angle two steps further: the grid's own comparisons
    // sample too sparsely to tell its neighbouring angles apart on a picture
    // with few edges, so the best of them can lie a step short.
    const float outer = full * ((k + 2.0f) / steps) * ((k + 2.0f) / steps) - std::fabs(s.angle);
    s.best = scanAngles(s, map, outer);
}

void searchRotation(RotateSearch &s, const uint8_t *map)
{
    const float w = (float)s.width, h = (float)s.height;
    const float baseline = compareGrid(s, map, 0.0f, w * 0.5f, h * 0.5f, 0.0f);
    s.best = baseline;
    s.angle = 0.0f;
    s.cx = w * 0.5f;
    s.cy = h * 0.5f;
    const int steps = MP_align_rotate_anglesteps;
    if (steps < 1)
        return;
    const int rounded = (int)(std::pow((float)steps, 0.33333334f) + 0.5f);
    const int stride = rounded > 1 ? rounded : 1;
    const int centres = MP_align_rotate_centersteps > 0 ? MP_align_rotate_centersteps : 0;
    const float span = MP_align_rotate_centerspan;
    RotateSearch middle;
    for (int m = 0; m <= 2 * centres; ++m) {
        const float cy = h * 0.5f + (float)MP_AlignAlternate(m) / (float)(centres + 1) * h * span * 0.5f;
        for (int n = 0; n <= 2 * centres; ++n) {
            const float cx = w * 0.5f + (float)MP_AlignAlternate(n) / (float)(centres + 1) * w * span * 0.5f;
            scanDirection(s, map, -1.0f, cx, cy, baseline, steps, stride);
            scanDirection(s, map, 1.0f, cx, cy, baseline, steps, stride);
            // The image centre comes first: its best turn is kept apart.
            if (m == 0 && n == 0)
                middle = s;
        }
    }
    // The displacement step has taken out the shift before this pass, so
    // what is left of a turn is one about the middle. A turn about a far
    // centre is the same turn plus a shift, and one that wins by the
    // sampling's chance leaves that shift in the image: it is kept only when
    // it agrees clearly better than the best turn about the middle. When
    // the grid found a turn about a far centre only (its sparse samples see
    // too little of a grainy bracket's few edges about the middle), the
    // same angle is refined about the middle, where the rest of the move
    // takes the shift the far centre stood for.
    if (middle.angle == 0.0f && s.angle != 0.0f)
        middle.angle = s.angle;
    refineAngle(middle, map, steps);
    if (s.cx != middle.cx || s.cy != middle.cy) {
        refineAngle(s, map, steps);
        if (s.best > middle.best + kOffCentreMargin)
            return;
    }
    s = middle;
    s.foundNone = s.angle == 0.0f;
    // A turn that agrees no better than none on the fine grid is one the
    // search cannot tell from chance: the frame stays as it is.
    const float turned = compareDense(s, map, s.angle, 0.0f, kTurnFineSamples);
    const float none = compareDense(s, map, 0.0f, 0.0f, kTurnFineSamples);
    if (!(turned > none + MP_align_minimum_improvement))
        s.angle = 0.0f;
}

struct RotatePass
{
    RotateSearch search;
    uint16_t *image = nullptr;
    const uint16_t *master = nullptr;
    const int *weights = nullptr; // the channels the maps are judged on (null: the luminance)
    // What the rest of the move is searched against (softenedForRest): the
    // master softened as the turn's warp softened the turned copy, and the
    // reference built on it; null, the master and the pass's reference.
    const uint16_t *restMaster = nullptr;
    const uint8_t *restReference = nullptr;
};

// The turned (and moved) copy of the image in work.image.
void warpTurned(RotatePass &p, MP_AlignWork &work)
{
    RotateSearch &s = p.search;
    MP_MT_CopyRGB16InGroup(s.threads, s.group, s.width, s.height, p.image, work.image);
    MP_RotatedCorners(s.width, s.height, s.angle, s.cx, s.cy, s.corners);
    for (int i = 0; i < 4; ++i) {
        s.corners[2 * i] += s.shiftX;
        s.corners[2 * i + 1] += s.shiftY;
    }
    MP_MT_WarpRGB16QuadInGroup(s.threads, s.group, s.interpolation, s.width, s.height, s.corners, work.image,
                               p.image);
    work.warped = true;
    for (int i = 0; i < 8; ++i)
        work.corners[i] = s.corners[i];
}

// How far (pixels) the turned frame is searched for the rest of its move.
constexpr int kRestOfMoveRadius = 8;

// The rest of the move of a turned frame, found on its turned copy as the
// translation finds a move: on the full maps, each axis kept only where its
// voting pixels pin it. The translation ran before the turn was known, and on
// a turned frame with few edges it takes the best compromise between the
// halves the turn moved apart: a pixel or two sideways that the turn then
// carries along (an object right of the middle, turned half a degree, moves
// sideways as well as up). The dense samples of the turn's own search see a
// vertical edge in every fifth column only, too few to pin such a pixel.
// The pixel or two left is told on the pixels that pin a border: across a
// smooth ground or sky a level's border lies where the brightness matching
// put it, often rows from the master's, and such borders outvote the few
// edges that show the rest. That holds where the frame has no burnt-out
// area (MP_AlignJudging::burntOut). On the luminance, a horizon under a
// burnt-out sky is the border of the clipping: the map gives a pixel with
// any channel at the ceiling the top level, while the luminance the rank
// test reads rises no steeper there than the gradient it ends in, and in a
// bright bracket that border is what pins the rows: there every border
// votes. A frame judged on one channel has its map and the rank test read
// the same channel, so the test leaves out only borders that channel does
// not pin: it takes the edges whatever it clips. The turned copy is compared
// with the master softened alike (softenedForRest). The turned copy's map has
// a block of its own: work.map keeps the map the turn was searched on, on
// which the angles are scanned again once the rest is known.
// A level border places an edge where its threshold crosses it, and the
// copy's edges are softened by the warp at every phase while the master's
// lie as they came: where a single border pins an axis (one side of an
// object against a ground of nearly its brightness), that crossing can lie
// a pixel off on one side only, which no whole-pixel move sets right on the
// maps. The last pixel is settled on the frames' brightness instead
// (MP_AlignSettleRest), which reads an edge from all of its rise.
void findRestOfMove(RotatePass &p, MP_AlignWork &work, int &dx, int &dy)
{
    RotateSearch &s = p.search;
    dx = dy = 0;
    const size_t pixels = (size_t)s.width * s.height;
    // The turned copy's map takes the first part; the pyramid two thirds of
    // the second; the edges map the third. Once the search is done, the
    // second and third hold the settling's ranks.
    MP_WorkBlock block;
    const bool useEdges = !s.burntOut || MP_AlignOnOneChannel(p.weights);
    if (!block.acquire(3 * pixels))
        return;
    MP_AlignWork turned;
    turned.map = block.as<uint8_t>();
    turned.scratch = work.scratch;
    turned.image = work.image;
    uint8_t *pyramid = turned.map + pixels;
    bool claimed = false;
    const uint16_t *master = p.restMaster ? p.restMaster : p.master;
    const uint8_t *reference = p.restReference ? p.restReference : s.reference;
    MP_AlignBuildPassMap(s.group, work.image, master, s.width, s.height, turned, p.weights, &claimed);
    uint8_t *edges = nullptr;
    if (useEdges) {
        edges = pyramid + pixels;
        std::memcpy(edges, turned.map, pixels);
        MP_AlignLeaveOutGradientBorders(s.group, work.image, p.weights, s.width, s.height, edges, work.scratch);
    }
    MP_AlignSearchShift(s.group, s.threads, reference, turned.map, s.width, s.height, kRestOfMoveRadius, pyramid,
                        dx, dy, edges, s.burntOut && claimed);
    // The copy's edges inside the turn's margin, and past the shift it was
    // warped by, come from the frame; outside, from what the copy held.
    const int margin = turnMargin(s.width, s.height) + (int)std::ceil(std::fabs(s.shiftX) + std::fabs(s.shiftY));
    MP_AlignSettleRest(s.group, s.threads, p.weights, master, work.image, s.width, s.height, margin, dx, dy, pyramid);
}

// The master and its reference as the turned copy's rest of the move is
// searched against them. A bilinear warp blends each pixel of the copy from
// its neighbours, which softens every edge, and the master's edges are as
// sharp as it came: a level border across a softened edge lies where the
// level's threshold crosses it, off the edge's middle towards the darker or
// the brighter side, while the master's lies at the edge. An object's two
// sides then lie apart by a pixel more or less in the copy's map than in the
// master's, and an integer offset can set only one of them right: the
// sideways pixel an object alone pins is not told. The master softened by
// the warp's mean spread (MP_MT_SoftenRGB16InGroup), its map's borders
// matched to it and its reference built on it as the pass's reference is
// built, moves both sides' borders alike. A turn warped without blending
// (nearest pixel) leaves the master as it is, and so does a lack of memory.
// `masterBlock` holds the softened master, `referenceBlock` its reference.
void softenedForRest(RotatePass &p, MP_WorkBlock &masterBlock, MP_WorkBlock &referenceBlock)
{
    const RotateSearch &s = p.search;
    const size_t pixels = (size_t)s.width * s.height;
    if (s.interpolation < 1 || !masterBlock.acquire(pixels * 3 * sizeof(uint16_t)) ||
        !referenceBlock.acquire(2 * pixels)) {
        masterBlock.release();
        return;
    }
    uint16_t *soft = masterBlock.as<uint16_t>();
    MP_MT_SoftenRGB16InGroup(s.threads, s.group, s.width, s.height, p.master, soft);
    MP_AlignBuildReference(s.group, p.weights, soft, p.image, referenceBlock.as<uint8_t>(), s.width, s.height);
    p.restMaster = soft;
    p.restReference = referenceBlock.as<uint8_t>();
}

// The map the turn is searched on: the frame's map as drawn, its burnt-out
// pixels at the top level. On the map the pass judges by, where they claim
// their least level, the smoothing lowers the plain levels next to a clipped
// sky by one, and along a horizon under a clipped sky those are the pixels
// that show the turn: searched there, the turn of a bright bracket was often
// not found. Whether the turn found is kept is judged on the pass's own
// map, as every move is judged.
void buildSearchMap(const RotatePass &p, MP_AlignWork &work, uint8_t *map)
{
    const RotateSearch &s = p.search;
    const uint16_t *matchTo = p.master != p.image ? p.master : nullptr;
    uint8_t unsure[MP_MTB_INDEX_COUNT];
    uint8_t levels[MP_MTB_INDEX_COUNT];
    bool exact = false;
    if (p.weights)
        MP_CreateMTBMatchedOn(s.group, p.weights, p.image, matchTo, map, s.width, s.height, nullptr, nullptr,
                              nullptr, unsure, levels, false, nullptr, &exact);
    else
        MP_CreateMTBMatched(s.group, p.image, matchTo, map, s.width, s.height, nullptr, nullptr, nullptr, unsure,
                            levels);
    MP_AlignSmoothMap(s.group, s.width, s.height, map, work.scratch);
    if (p.master)
        MP_MarkUnexposedMTBOn(s.group, p.weights, p.image, map, s.width, s.height, unsure, levels, exact);
}

int rotateAndWarp(void *context, MP_AlignWork &work)
{
    RotatePass &p = *static_cast<RotatePass *>(context);
    RotateSearch &s = p.search;
    // Where no burnt-out pixel claimed a lower level, the pass's map is the
    // map as drawn. Else the RGB16 part of the work buffer is free until the
    // turned copy is written: the search map takes its first bytes.
    const uint8_t *searchMap = work.map;
    if (work.claimed) {
        uint8_t *drawn = reinterpret_cast<uint8_t *>(work.image);
        buildSearchMap(p, work, drawn);
        searchMap = drawn;
    }
    searchRotation(s, searchMap);
    if (std::fabs(s.angle) * 180.0f / kPi <= 0.0001f) {
        work.foundNone = s.foundNone;
        return MP_NOIMPROVEMENT;
    }
    warpTurned(p, work);
    MP_WorkBlock softMaster, softReference;
    softenedForRest(p, softMaster, softReference);
    int dx = 0, dy = 0;
    findRestOfMove(p, work, dx, dy);
    // The angle was found with the rest of the move still in the frame, and
    // a shift across the frame is partly told apart from a turn: the best
    // angle with the shift left in is a compromise between the two. With
    // the rest taken out, the angles about it are scanned again, on the map
    // the turn was searched on: work.map as it was, or the map drawn in the
    // image part of the work buffer, which the turned copy overwrote and
    // which is drawn again. The rest is told in whole pixels: a new angle
    // that carries no pixel of the frame a whole pixel from where the turn
    // before put it (the corners move most) leaves the rest as it was.
    // Else what is still left of the move is found on the new turn, and the
    // angle scanned again once more at most.
    for (int round = 0; round < kMostRescans && (dx != 0 || dy != 0); ++round) {
        s.shiftX += (float)dx;
        s.shiftY += (float)dy;
        if (work.claimed)
            buildSearchMap(p, work, reinterpret_cast<uint8_t *>(work.image));
        const float found = s.angle;
        scanAngles(s, searchMap, angleTradedFor(s, dx, dy));
        warpTurned(p, work);
        dx = dy = 0;
        const float cornerMove = std::fabs(s.angle - found) * 0.5f * std::hypot((float)s.width, (float)s.height);
        if (cornerMove >= 1.0f)
            findRestOfMove(p, work, dx, dy);
    }
    if (dx != 0 || dy != 0) {
        s.shiftX += (float)dx;
        s.shiftY += (float)dy;
        warpTurned(p, work);
    }
    p.restMaster = nullptr;
    p.restReference = nullptr;
    return MP_SUCCESS;
}

} // namespace

void MP_RotatedCorners(int width, int height, float theta, float cx, float cy, float corners[8])
{
    // (r cos(a + theta), r sin(a + theta)) through the angle-sum identities:
    // the same corner without atan2 and sqrt, and exactly the frame at 0.
    const float c = std::cos(theta), s = std::sin(theta);
    const float xs[4] = {0.0f, (float)width, 0.0f, (float)width};
    const float ys[4] = {0.0f, 0.0f, (float)height, (float)height};
    for (int i = 0; i < 4; ++i) {
        const float dx = xs[i] - cx, dy = ys[i] - cy;
        corners[2 * i] = cx + (dx * c - dy * s);
        corners[2 * i + 1] = cy + (dx * s + dy * c);
    }
}

float MP_CompareMTBRotatedBounded(const uint8_t *referenceMap, const uint8_t *map, int width, int height,
                                  float theta, float cx, float cy, float threshold)
{
    if (!referenceMap || !map || width <= 0 || height <= 0)
        return 0.0f;
    int columnStep, rowStep;
    gridSteps(width, height, cx, cy, columnStep, rowStep);
    return compareRotated(referenceMap, map, width, height, theta, cx, cy, threshold, columnStep, rowStep);
}

namespace
{
// One grid row of compareRotated: its first sample at (px, py) in `map`,
// the next ones a step along.
struct RowSamples
{
    const uint8_t *referenceMap = nullptr;
    const uint8_t *map = nullptr;
    int width = 0;
    int height = 0;
    int y = 0;
    int margin = 0;
    int columnStep = 1;
    float px = 0.0f, py = 0.0f;
    float stepX = 0.0f, stepY = 0.0f;
};

// Counts the row's voting samples and those that agree. Staggered, each
// column's sample lies (column index mod `stagger`) rows further down, by
// (downX, downY) a row; the plain row keeps its tight loop.
template <bool Staggered>
void sampleRow(const RowSamples &r, int stagger, float downX, float downY, int &matches, int &counted)
{
    float px = r.px, py = r.py;
    const uint8_t *reference = r.referenceMap + (size_t)r.y * r.width;
    // The column's index mod `stagger`, counted along.
    int down = -1;
    for (int x = 0; x < r.width; x += r.columnStep, px += r.stepX, py += r.stepY) {
        if (Staggered && ++down == stagger)
            down = 0;
        if (x < r.margin || x >= r.width - r.margin || (Staggered && r.y + down >= r.height - r.margin))
            continue;
        const float sx = Staggered ? px + (float)down * downX : px, sy = Staggered ? py + (float)down * downY : py;
        if (sx >= 0.0f && sx < (float)r.width && sy >= 0.0f && sy < (float)r.height) {
            const uint8_t m = r.map[(size_t)(int)sy * r.width + (int)sx];
            const int votes = m < MP_MTB_AT_LEAST;
            counted += votes;
            matches += votes & (m == (Staggered ? reference[(size_t)down * r.width + x] : reference[x]));
        } else {
            ++counted;
        }
    }
}

float compareRotated(const uint8_t *referenceMap, const uint8_t *map, int width, int height, float theta, float cx,
                     float cy, float threshold, int columnStep, int rowStep, bool staggered, float shiftX,
                     float shiftY)
{
    const int columns = (width + columnStep - 1) / columnStep;
    const int rows = (height + rowStep - 1) / rowStep;
    float c[8];
    MP_RotatedCorners(width, height, theta, cx, cy, c);
    for (int i = 0; i < 4; ++i) {
        c[2 * i] += shiftX;
        c[2 * i + 1] += shiftY;
    }
    // Along a row the sample advances by the top edge's direction.
    const float stepX = (c[2] - c[0]) / (float)width * (float)columnStep;
    const float stepY = (c[3] - c[1]) / (float)width * (float)columnStep;
    // Down a column, by the left edge's direction per row.
    const float downX = (c[4] - c[0]) / (float)height, downY = (c[5] - c[1]) / (float)height;
    // Staggered, each column's sample lies (column index mod rowStep) rows
    // below its row, so that every row height is sampled across any rowStep
    // neighbouring columns. A burnt-out sky does not vote: a horizon below
    // it pins the turn only where its ground rises into the master's sky, a
    // wedge a few rows high at one end of the frame, and on rows rowStep
    // apart the wedge can fall between them all, leaving no turn told from
    // none. Where both sides of a border vote, the wedge shows at both ends
    // and the plain grid is kept.
    const int stagger = staggered ? rowStep : 1;
    // Samples inside the margin (turnMargin) whose byte is a plain level
    // count: an MP_MTB_UNEXPOSED byte says nothing, and a least level (a
    // bracket's clipped sky) says on which side of a border it lies no better
    // than the bracket's borders collapsed onto its clipped pixels, along
    // which a noisy master's ragged borders would make a turn of a frame
    // that was never turned win by chance. A sample carried outside (a turn
    // beyond kMarginAngle, or about a centre away from the middle) misses.
    long long matches = 0, counted = 0;
    long long remaining = (long long)columns * rows;
    const int margin = turnMargin(width, height);
    for (int y = 0; y < height; y += rowStep) {
        if (y < margin || y >= height - margin) {
            remaining -= columns;
            continue;
        }
        const float v = (float)y / (float)height;
        // Half a pixel on, so that the truncation below rounds to the
        // nearest pixel: a turn by a hair takes the same pixels as none.
        float px = (1.0f - v) * c[0] + v * c[4] + 0.5f;
        float py = (1.0f - v) * c[1] + v * c[5] + 0.5f;
        RowSamples row;
        row.referenceMap = referenceMap;
        row.map = map;
        row.width = width;
        row.height = height;
        row.y = y;
        row.margin = margin;
        row.columnStep = columnStep;
        row.px = px;
        row.py = py;
        row.stepX = stepX;
        row.stepY = stepY;
        int rowMatches = 0, rowCounted = 0;
        if (stagger > 1)
            sampleRow<true>(row, stagger, downX, downY, rowMatches, rowCounted);
        else
            sampleRow<false>(row, 1, 0.0f, 0.0f, rowMatches, rowCounted);
        matches += rowMatches;
        counted += rowCounted;
        remaining -= columns;
        // Even if every sample still to come agreed, the share would stay
        // below the threshold.
        if (threshold > 0.0f &&
            (double)(matches + remaining) < (double)threshold * (double)(counted + remaining))
            break;
    }
    return counted > 0 ? (float)((double)matches / (double)counted) : 0.0f;
}
} // namespace

int MP_AlignRotate(int passNumber, int group, uint8_t *workBuffer, const uint16_t *master, uint16_t *image,
                   int width, int height, int interpolation, float quality, float passValue, float minimumMatch,
                   float *before, float *after, int *left, int *top, int *right, int *bottom,
                   const uint8_t *referenceMap, float *warp, MP_AlignFrameGuard *guard)
{
    (void)passNumber;
    (void)quality;
    (void)passValue;
    (void)minimumMatch;
    const double startTicks = MP_TimerTicks();
    if (!master || !image)
        return MP_ZEROPOINTER;
    RotatePass pass;
    pass.image = image;
    pass.master = master;
    // A bright bracket judged on one channel, as the translation judges it.
    const MP_AlignJudging judging(group, master, image, width, height, referenceMap, guard);
    referenceMap = judging.reference();
    pass.weights = judging.weights();
    pass.search.burntOut = judging.burntOut();
    pass.search.reference = referenceMap;
    pass.search.group = group;
    pass.search.threads = MP_UI_GetThreadCount();
    pass.search.width = width;
    pass.search.height = height;
    pass.search.interpolation = interpolation;
    float similarityBefore = 0.0f, similarityAfter = 0.0f;
    // The turns the search chooses among: both directions of the angle grid
    // at every centre, and the fine scans about the middle and the best
    // centre.
    const int64_t centres = MP_align_rotate_centersteps > 0 ? 2 * MP_align_rotate_centersteps + 1 : 1;
    const int64_t candidates = centres * centres * 2 * (MP_align_rotate_anglesteps > 0 ? MP_align_rotate_anglesteps : 1) +
                               2 * (2 * kMostScanSteps + 1);
    const int code = MP_AlignRunWarpPass(group, pass.search.threads, workBuffer, image, master, width, height, referenceMap, false,
                                         similarityBefore, similarityAfter, rotateAndWarp, &pass, candidates,
                                         pass.weights, guard);
    if (code == MP_SUCCESS) {
        const float *c = pass.search.corners;
        if (warp)
            for (int i = 0; i < 8; ++i)
                warp[i] = c[i];
        const int l = (int)std::fmax(c[0], c[4]), t = (int)std::fmax(c[1], c[3]);
        const int r = (int)std::fmin(c[2], c[6]), b = (int)std::fmin(c[5], c[7]);
        if (left)
            *left = l > 0 ? l : 0;
        if (top)
            *top = t > 0 ? t : 0;
        if (right)
            *right = r < width ? r : width;
        if (bottom)
            *bottom = b < height ? b : height;
    }
    MP_AlignFinishPass("AlignRotate", startTicks, similarityBefore, similarityAfter, before, after);
    return code;
}
