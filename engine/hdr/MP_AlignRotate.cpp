// Rotation pass: turns an exposure about a centre point so that its map agrees
// with the master's reference map. Centres lie on a grid around the image
// centre; angles run on a quadratic scale (crowded near 0) in both directions,
// coarse first and then refined around each direction's best. Reads
// MP_align_rotate_centersteps, _centerspan, _maxangle, _anglesteps, the two
// sampling rates and the shared acceptance values.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignPass.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Timer.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace
{

constexpr float kPi = 3.14159265358979f;

// The rotated comparison on a grid of the given steps.
float compareRotated(const uint8_t *referenceMap, const uint8_t *map, int width, int height, float theta, float cx,
                     float cy, float threshold, int columnStep, int rowStep);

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
    float corners[8] = {};
};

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
        const float k2 =
            MP_CompareMTBRotatedBounded(s.reference, map, s.width, s.height, theta, cx, cy, s.best);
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
// of a degree, which is a pixel and more at the corners of a large image.
// Around the best grid angle, at its centre, the step is halved from half the
// grid's spacing there until it is below kFinestAngle, keeping whichever
// neighbour agrees better each time.
constexpr float kFinestAngle = 0.01f * kPi / 180.0f;

// How much better (share of the samples) a turn about a centre away from the
// middle must agree than the best turn about the middle: many times what
// chance moves a share of the refinement's samples.
constexpr float kOffCentreMargin = 0.02f;
constexpr int kTurnRefineSamples = 400;

void refineAngle(RotateSearch &s, const uint8_t *map, int steps)
{
    // A tenth of a degree moves the corners of a small image by less than a
    // pixel: the grid's 100 x 100 samples cannot tell such turns apart, so
    // the refinement compares about 400 samples along the shorter side.
    const int shorter = s.width < s.height ? s.width : s.height;
    const int denseStep = shorter / kTurnRefineSamples > 1 ? shorter / kTurnRefineSamples : 1;
    float best = compareRotated(s.reference, map, s.width, s.height, s.angle, s.cx, s.cy, 0.0f, denseStep, denseStep);
    if (s.angle == 0.0f) {
        s.best = best;
        return;
    }
    const float full = kPi * (MP_align_rotate_maxangle / 180.0f);
    const float k = std::sqrt(std::fabs(s.angle) / full) * (float)steps;
    const float outer = full * ((k + 1.0f) / steps) * ((k + 1.0f) / steps) - std::fabs(s.angle);
    for (float step = 0.5f * outer; step >= kFinestAngle; step *= 0.5f) {
        const float centre = s.angle;
        for (const float theta : {centre - step, centre + step}) {
            const float result = compareRotated(s.reference, map, s.width, s.height, theta, s.cx, s.cy, best,
                                                denseStep, denseStep);
            if (result > best) {
                best = result;
                s.angle = theta;
            }
        }
    }
    s.best = best;
}

void searchRotation(RotateSearch &s, const uint8_t *map)
{
    const float w = (float)s.width, h = (float)s.height;
    const float baseline = MP_CompareMTBRotatedBounded(s.reference, map, s.width, s.height, 0.0f, w * 0.5f,
                                                       h * 0.5f, 0.0f);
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
    // it agrees clearly better than the best turn about the middle.
    refineAngle(middle, map, steps);
    if (s.cx != middle.cx || s.cy != middle.cy) {
        refineAngle(s, map, steps);
        if (s.best > middle.best + kOffCentreMargin)
            return;
    }
    s = middle;
    // A turn that agrees no better than none on the dense grid is one the
    // search cannot tell from chance: the frame stays as it is.
    RotateSearch still = s;
    still.angle = 0.0f;
    refineAngle(still, map, steps);
    if (!(s.best > still.best + MP_align_minimum_improvement))
        s.angle = 0.0f;
}

int rotateStep(void *context, MP_AlignWork &work)
{
    RotateSearch &s = *static_cast<RotateSearch *>(context);
    searchRotation(s, work.map);
    if (std::fabs(s.angle) * 180.0f / kPi <= 0.0001f)
        return MP_NOIMPROVEMENT;
    return MP_SUCCESS;
}

struct RotatePass
{
    RotateSearch search;
    uint16_t *image = nullptr;
};

int rotateAndWarp(void *context, MP_AlignWork &work)
{
    RotatePass &p = *static_cast<RotatePass *>(context);
    RotateSearch &s = p.search;
    const int code = rotateStep(&s, work);
    if (code != MP_SUCCESS)
        return code;
    MP_MT_CopyRGB16InGroup(s.threads, s.group, s.width, s.height, p.image, work.image);
    MP_RotatedCorners(s.width, s.height, s.angle, s.cx, s.cy, s.corners);
    MP_MT_WarpRGB16QuadInGroup(s.threads, s.group, s.interpolation, s.width, s.height, s.corners, work.image,
                               p.image);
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
    const bool centred = std::fabs((float)width * 0.5f - cx) < 0.001f && std::fabs((float)height * 0.5f - cy) < 0.001f;
    const int rate = centred ? MP_align_rotate_centerabtastrate : MP_align_rotate_abtastrate;
    const int columnStep = rate > 0 && width / rate > 1 ? width / rate : 1;
    const int rowStep = rate > 0 && height / rate > 1 ? height / rate : 1;
    return compareRotated(referenceMap, map, width, height, theta, cx, cy, threshold, columnStep, rowStep);
}

namespace
{
float compareRotated(const uint8_t *referenceMap, const uint8_t *map, int width, int height, float theta, float cx,
                     float cy, float threshold, int columnStep, int rowStep)
{
    const int columns = (width + columnStep - 1) / columnStep;
    const int rows = (height + rowStep - 1) / rowStep;
    const long long all = (long long)columns * rows;
    float c[8];
    MP_RotatedCorners(width, height, theta, cx, cy, c);
    // Along a row the sample advances by the top edge's direction.
    const float stepX = (c[2] - c[0]) / (float)width * (float)columnStep;
    const float stepY = (c[3] - c[1]) / (float)width * (float)columnStep;
    const long long needed = threshold > 0.0f ? (long long)((float)all * threshold) : 0;
    long long matches = 0;
    long long remaining = all + 2LL * columns;
    for (int y = 0; y < height; y += rowStep) {
        const float v = (float)y / (float)height;
        float px = (1.0f - v) * c[0] + v * c[4];
        float py = (1.0f - v) * c[1] + v * c[5];
        const uint8_t *reference = referenceMap + (size_t)y * width;
        int rowMatches = 0;
        for (int x = 0; x < width; x += columnStep, px += stepX, py += stepY) {
            const int sx = (int)px, sy = (int)py;
            if (sx >= 0 && sx < width && sy >= 0 && sy < height)
                rowMatches += reference[x] == map[(size_t)sy * width + sx];
        }
        matches += rowMatches;
        remaining -= columns;
        if (threshold > 0.0f && matches + remaining < needed)
            break;
    }
    return (float)matches / (float)all;
}
} // namespace

int MP_AlignRotate(int passNumber, int group, uint8_t *workBuffer, const uint16_t *master, uint16_t *image,
                   int width, int height, int interpolation, float quality, float passValue, float minimumMatch,
                   float *before, float *after, int *left, int *top, int *right, int *bottom,
                   const uint8_t *referenceMap)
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
    pass.search.reference = referenceMap;
    pass.search.group = group;
    pass.search.threads = MP_UI_GetThreadCount();
    pass.search.width = width;
    pass.search.height = height;
    pass.search.interpolation = interpolation;
    float similarityBefore = 0.0f, similarityAfter = 0.0f;
    const int code = MP_AlignRunWarpPass(group, pass.search.threads, workBuffer, image, master, width, height, referenceMap, false,
                                         similarityBefore, similarityAfter, rotateAndWarp, &pass);
    if (code == MP_SUCCESS) {
        const float *c = pass.search.corners;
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
