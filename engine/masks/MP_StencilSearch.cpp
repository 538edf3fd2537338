// The stencil source search: every admissible centre of the (optionally
// shrunk) image is scored by comparing rings of samples around it with the
// same rings around the stencil's target, colour distance plus the distance of
// the colours' directions (so that a match keeps hue, not only brightness).
// Candidates are abandoned once their partial sum reaches the best sum of
// their job, which makes the search affordable on large images.
#include "engine/masks/MP_Stencils.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_StencilPreset.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Resize.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
// The job count is fixed, not the thread count: the early abandon makes each
// job's choice depend on which columns it scans, so the same count on every
// machine is what keeps the chosen source the same everywhere.
constexpr int kJobs = 64;
// Row waves between which progress is reported and the abort flag is read.
constexpr int kWaves = 16;
constexpr float kTwoPi = 6.28318530718f;

std::atomic<bool> g_earlyAbandon{true};

// One ring sample of one angle: its offset in the image (in samples, from the
// candidate's first channel) and the target-side pixel it is compared with.
struct SRingSample
{
    int32_t offset;
    int32_t red, green, blue;
    int32_t direction; // MP_DirectionTable entry of the target-side pixel
};
// An angle whose outer sample lies inside the image around the target; its
// outer-ring offset decides whether it counts around a candidate.
struct SRingAngle
{
    int32_t dx, dy;
};

// What one job found so far; kept across the waves, written only by its job.
struct SJobBest
{
    int64_t sum = 0;
    int64_t samples = 0;
    int x = -1;
    int y = -1;
};

struct SSearchBlock : KernelJobBlock
{
    const uint16_t *image = nullptr;
    const uint8_t *excluded = nullptr;
    int width = 0;
    int height = 0;
    int reach = 0; // integer stencil radius: a candidate's patch must fit
    int rings = 0;
    int angleCount = 0;
    const SRingAngle *angles = nullptr;
    const SRingSample *samples = nullptr; // angleCount x rings, outer ring first
    int rowBegin = 0;                     // the wave's rows
    int rowEnd = 0;
    bool earlyAbandon = true;
    SJobBest *best = nullptr; // kJobs entries
};

inline int directionOf(const uint16_t *p)
{
    return MP_DirectionTable[((p[0] >> 11) << 10) | ((p[1] >> 11) << 5) | (p[2] >> 11)];
}

inline int byteDistance(int a, int b)
{
    return std::abs((a & 0xFF) - (b & 0xFF)) + std::abs(((a >> 8) & 0xFF) - ((b >> 8) & 0xFF)) +
           std::abs(((a >> 16) & 0xFF) - ((b >> 16) & 0xFF));
}

// The sum of one candidate, or -1 when it is abandoned or no angle counted.
inline int64_t candidateSum(const SSearchBlock &b, int x, int y, int64_t best, int64_t &samples)
{
    const uint16_t *centre = b.image + ((size_t)y * b.width + x) * 3;
    int64_t sum = 0;
    samples = 0;
    const SRingSample *s = b.samples;
    for (int a = 0; a < b.angleCount; ++a, s += b.rings) {
        // The outer ring reaches farthest, so its sample inside means every
        // sample of the angle is inside.
        const int ox = x + b.angles[a].dx;
        const int oy = y + b.angles[a].dy;
        if (ox < 0 || ox >= b.width || oy < 0 || oy >= b.height)
            continue;
        int angleSum = 0;
        for (int k = 0; k < b.rings; ++k) {
            const uint16_t *p = centre + s[k].offset;
            angleSum += std::abs((int)p[0] - s[k].red) + std::abs((int)p[1] - s[k].green) +
                        std::abs((int)p[2] - s[k].blue) + 256 * byteDistance(directionOf(p), s[k].direction);
        }
        sum += angleSum;
        samples += b.rings;
        if (b.earlyAbandon && sum >= best)
            return -1;
    }
    return samples > 0 ? sum : -1;
}

// Job j: the wave's rows, downwards, and the columns j, j + 64, ...
// rightwards; a candidate replaces the job's best only with a smaller sum, so
// the first of equal candidates in this order stays.
void searchColumns(MP_Job job)
{
    const auto &b = job.blockAs<SSearchBlock>();
    SJobBest &best = b.best[job.band];
    const int rowBegin = std::max(b.rowBegin, b.reach);
    const int rowEnd = std::min(b.rowEnd, b.height - b.reach);
    const int columnEnd = b.width - b.reach;
    int firstColumn = job.y_begin; // the helper's "rows" are our columns
    while (firstColumn < b.reach)
        firstColumn += job.band_count;
    for (int y = rowBegin; y < rowEnd; ++y) {
        const uint8_t *excluded = b.excluded + (size_t)y * b.width;
        for (int x = firstColumn; x < columnEnd; x += job.band_count) {
            if (excluded[x] != 0)
                continue;
            int64_t samples = 0;
            const int64_t sum = candidateSum(b, x, y, best.sum, samples);
            if (sum >= 0 && sum < best.sum) {
                best.sum = sum;
                best.samples = samples;
                best.x = x;
                best.y = y;
            }
        }
    }
}

// Step 2: the search size; the quality factor shrinks the pixel count to
// (0.9 q + 0.1) of the image in steps of 1 % per side.
void searchSize(float quality, int width, int height, int &searchWidth, int &searchHeight)
{
    searchWidth = width;
    searchHeight = height;
    if (!(quality < 1.0f))
        return;
    // A negative quality would ask for a negative pixel count, which no
    // shrinking reaches: the smallest size is a tenth of the pixels.
    quality = std::max(quality, 0.0f);
    float w = (float)width;
    float h = (float)height;
    const float limit = (0.9f * quality + 0.1f) * (float)width * (float)height;
    while (w * h > limit) {
        w *= 0.99f;
        h *= 0.99f;
    }
    searchWidth = (int)w;
    searchHeight = (int)h;
}

// Step 5: the ring pattern of the stencil around the target at (tx, ty),
// keeping only the angles whose outer sample lies inside around the target.
// Returns the number of angles kept.
int buildPattern(const SStencilSearchPreset &preset, float R, int angleCount, float angles, const uint16_t *image,
                 int width, int height, int tx, int ty, SRingAngle *outAngles, SRingSample *outSamples)
{
    const int t = preset.m_iRings;
    int kept = 0;
    for (int a = 0; a < angleCount; ++a) {
        const float theta = (float)a / angles * kTwoPi;
        const float sn = std::sin(theta);
        const float cs = std::cos(theta);
        SRingSample *samples = outSamples + (size_t)kept * t;
        bool inside = true;
        for (int k = 0; k < t; ++k) {
            const float rho =
                ((float)(t - k - 1) * preset.m_fOuterFactor * R + (float)k * preset.m_fInnerFactor * R) /
                (float)(t - 1);
            const int dx = MP_TruncToInt(rho * sn);
            const int dy = MP_TruncToInt(rho * cs);
            if (k == 0) {
                outAngles[kept] = {dx, dy};
                inside = tx + dx >= 0 && tx + dx < width && ty + dy >= 0 && ty + dy < height;
                if (!inside)
                    break;
            }
            // The outer sample is the farthest (outer factor >= inner factor),
            // so once it is inside the inner ones are too.
            const uint16_t *p = image + ((size_t)(ty + dy) * width + (tx + dx)) * 3;
            samples[k] = {(dy * width + dx) * 3, p[0], p[1], p[2], directionOf(p)};
        }
        if (inside)
            ++kept;
    }
    return kept;
}

bool isFraction(float v)
{
    return v >= 0.0f && v <= 1.0f; // false for NaN
}
} // namespace

void MP_SetStencilSearchEarlyAbandon(bool on)
{
    g_earlyAbandon = on;
}

int MP_StencilMarkCircle(float cx, float cy, float r, int width, int height, uint8_t *map)
{
    if (!map)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float side = (float)std::min(width, height);
    float rho = side * r;
    if (!(rho >= 0.001f))
        rho = 0.001f;
    const float rho2 = rho * rho;
    // Centres and radii come from project data: saturated to int, and only
    // the offsets that land inside the map are visited.
    const int64_t n = MP_TruncToInt(side * r);
    const int64_t cxi = MP_TruncToInt((float)width * cx);
    const int64_t cyi = MP_TruncToInt((float)height * cy);
    const int64_t yBegin = std::max<int64_t>(cyi - n, 0);
    const int64_t yEnd = std::min<int64_t>(cyi + n, height - 1);
    const int64_t xBegin = std::max<int64_t>(cxi - n, 0);
    const int64_t xEnd = std::min<int64_t>(cxi + n, width - 1);
    for (int64_t y = yBegin; y <= yEnd; ++y) {
        const float dy = (float)(y - cyi);
        const float room = rho2 - dy * dy;
        uint8_t *row = map + (size_t)y * width;
        for (int64_t x = xBegin; x <= xEnd; ++x) {
            const float dx = (float)(x - cxi);
            if (dx * dx < room)
                row[x] = 1;
        }
    }
    return MP_SUCCESS;
}

int MP_StencilFindBestMatchEngine(float quality, int count, int index, const float *x, const float *y,
                                  const float *radius, int width, int height, const uint16_t *image, float *sourceX,
                                  float *sourceY)
{
    const double start = MP_TimerTicks();
    const MP_EngineOperationScope operation(0);
    // 1. Arguments. The count comes from project data.
    if (!x || !y || !radius || !image || !sourceX || !sourceY)
        return MP_ZEROPOINTER;
    *sourceX = -1.0f;
    *sourceY = -1.0f;
    count = std::clamp(count, 0, MP_MAX_STENCILS);
    if (index < 0 || index >= count || !isFraction(x[index]) || !isFraction(y[index]) || width <= 0 ||
        height <= 0)
        return MP_STENCIL_NOMATCH;

    // 2. Search size. The target centre must be a pixel of it: x = 1 would
    // put it one column past the image, and its inner samples with it.
    int W = 0, H = 0;
    searchSize(quality, width, height, W, H);
    if (W < 1 || H < 1)
        return MP_STENCIL_NOMATCH;
    const int tx = (int)((float)W * x[index]);
    const int ty = (int)((float)H * y[index]);
    if (tx >= W || ty >= H)
        return MP_STENCIL_NOMATCH;
    const SStencilSearchPreset preset = MP_StencilSearchPreset;
    const float R = (float)std::min(W, H) * radius[index];
    // A patch wider than the image has no place in it (this also bounds the
    // pattern below); a negative radius has no patch at all.
    if (!(R >= 0.0f) || R >= (float)std::min(W, H))
        return MP_STENCIL_NOMATCH;
    const int reach = (int)R;
    const float angles = std::max(1.0f, preset.m_fDensity * kTwoPi * R);
    const int angleCount = (int)angles;

    MP_WorkBlock searchImage;
    MP_WorkBlock excludedBlock((size_t)W * H);
    MP_WorkBlock anglesBlock((size_t)angleCount * sizeof(SRingAngle));
    MP_WorkBlock samplesBlock((size_t)angleCount * preset.m_iRings * sizeof(SRingSample));
    if (!excludedBlock || !anglesBlock || !samplesBlock)
        return MP_OUTOFMEMORY;
    const uint16_t *searched = image;
    if (W != width || H != height) {
        if (!searchImage.acquire((size_t)W * H * 3 * sizeof(uint16_t)) ||
            !MP_MT_Resize(W, H, W, width, height, 0.0f, 0.0f, (float)width, (float)height, image,
                          searchImage.as<uint16_t>()))
            return MP_OUTOFMEMORY;
        searched = searchImage.as<uint16_t>();
    }

    // 3. Exclusion discs: a source centre inside one would let the source
    // patch overlap a target patch, the searched one's included.
    uint8_t *excluded = excludedBlock.as<uint8_t>();
    std::memset(excluded, 0, (size_t)W * H);
    const float onePixel = 1.0f / (float)std::min(width, height);
    for (int i = 0; i < count; ++i)
        MP_StencilMarkCircle(x[i], y[i], radius[i] + radius[index] + onePixel, W, H, excluded);

    // 5. The ring pattern, built once and shared read-only by the jobs.
    SSearchBlock block;
    block.image = searched;
    block.excluded = excluded;
    block.width = W;
    block.height = H;
    block.reach = reach;
    block.rings = preset.m_iRings;
    block.angles = anglesBlock.as<SRingAngle>();
    block.samples = samplesBlock.as<SRingSample>();
    block.angleCount = buildPattern(preset, R, angleCount, angles, searched, W, H, tx, ty,
                                    anglesBlock.as<SRingAngle>(), samplesBlock.as<SRingSample>());
    block.earlyAbandon = g_earlyAbandon;

    // 4., 6. The jobs, in row waves; each keeps its best across the waves.
    SJobBest best[kJobs];
    const float startSum = (float)preset.m_iRings * angles * 3.0f * 65535.0f;
    for (SJobBest &b : best)
        b.sum = (int64_t)std::ceil((double)startSum);
    block.best = best;
    MP_Job job;
    job.block = &block;
    for (int wave = 0; wave < kWaves; ++wave) {
        if (MP_UI_GetAbort() != 0)
            return MP_STENCIL_NOMATCH;
        block.rowBegin = (int)((int64_t)wave * H / kWaves);
        block.rowEnd = (int)((int64_t)(wave + 1) * H / kWaves);
        if (block.rowEnd > block.rowBegin)
            MP_RunInterleavedRows(searchColumns, job, W, kJobs);
        MP_ReportKernelProgress((float)(wave + 1) / (float)kWaves);
    }
    if (MP_UI_GetAbort() != 0)
        return MP_STENCIL_NOMATCH;

    // 7., 8. The job with the smallest mean error; the lower job on ties.
    int chosen = -1;
    float chosenError = 0.0f;
    for (int j = 0; j < kJobs; ++j) {
        if (best[j].samples == 0)
            continue;
        const float error = (float)best[j].sum / 65535.0f / 3.0f / (float)best[j].samples;
        if (chosen < 0 || error < chosenError) {
            chosen = j;
            chosenError = error;
        }
    }
    if (chosen < 0)
        return MP_STENCIL_NOMATCH;
    *sourceX = (float)best[chosen].x / (float)W;
    *sourceY = (float)best[chosen].y / (float)H;

    // 9.
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n",
                    MP_TimerElapsedMs(start), radius[index], chosenError, preset.m_iRings);
    return MP_SUCCESS;
}
