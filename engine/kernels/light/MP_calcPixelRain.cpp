// Rain: slanted streaks blended towards light grey, spread evenly down the
// image by their index and randomly across it. Rows: 0 density, 1 length,
// 2 direction (slope -1..1 columns per row), 3 transparency, 4 layer combo,
// 5 geometry sets. The drops are drawn into a copy of the source in the
// destination (the source is never written); a blended run then lays it over
// a scratch copy of the source.
//
// The drops are drawn in parallel groups whose column ranges never overlap:
// the four quarters of the width, then the two halves, then the drops that
// cross the middle or leave the image (and wrap around it) alone. So no two
// concurrent jobs touch one pixel, and the result does not depend on the
// thread count.
#include "engine/kernels/light/LightKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/light/LightDrawing.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kRainGeometryRow = MP_RAIN_GEOMETRY_ROW;
constexpr int kRainComboRow = 4;
// Groups: the quarters, the halves, and the drops drawn alone.
constexpr int kLeftHalf = 10;
constexpr int kRightHalf = 11;
constexpr int kAlone = -1;

struct RainBlock : MP_OpBlock
{
    const float *x = nullptr;
    const float *alpha = nullptr;
    const float *length = nullptr;
    const int *group = nullptr;
    int count = 0;
    float slope = 0.0f;
    const int *phaseGroups = nullptr; // group of each job of the running phase
    uint16_t *image = nullptr;
};

int wrapRain(int v, int size)
{
    const int m = v % size;
    return m < 0 ? m + size : m;
}

// Blends `weight` (0..1) of 80 % grey into the pixel.
inline void greyen(uint16_t *px, float weight)
{
    const int64_t w = (int64_t)(weight * 16384.0f);
    for (int c = 0; c < 3; ++c)
        px[c] = (uint16_t)((w * 52428 + (int64_t)px[c] * (16384 - w)) >> 14);
}

void drawDrop(const RainBlock &b, int n)
{
    const int W = b.width, H = b.height;
    int y = wrapRain((int)((float)n * (float)H / (float)b.count), H);
    float x = b.x[n];
    const float length = b.length[n];
    const int steps = (int)length;
    const float alpha = b.alpha[n];
    for (int i = 0; i < steps; ++i, x += b.slope) {
        const float v = (float)i / length;
        const float P = v < 0.8f ? v * 1.25f : 1.0f - (v - 0.8f) * 5.0f;
        const float fx = std::floor(x);
        const float frac = x - fx;
        const int col = (int)fx;
        uint16_t *row = b.image + (size_t)y * W * 3;
        greyen(row + (size_t)wrapRain(col, W) * 3, (1.0f - frac) * P * alpha);
        greyen(row + (size_t)wrapRain(col + 1, W) * 3, frac * P * alpha);
        if (++y == H)
            y = 0;
    }
}

// The drops of one group, in index order; the group is the phase's entry for
// this job.
void MP_calcPixelRain_Drops(MP_Job job)
{
    const RainBlock &b = job.blockAs<RainBlock>();
    const int group = b.phaseGroups[job.band];
    for (int n = 0; n < b.count; ++n)
        if (b.group[n] == group)
            drawDrop(b, n);
}

int groupOf(float x, float length, int width)
{
    const int lo = (int)x - (int)length - 1;
    const int hi = (int)x + (int)length + 1;
    if (lo < 0 || hi >= width)
        return kAlone;
    const int half = width / 2;
    const int quarters[5] = {0, width / 4, half, 3 * width / 4, width};
    for (int q = 0; q < 4; ++q)
        if (lo >= quarters[q] && hi < quarters[q + 1])
            return q;
    if (hi < half)
        return kLeftHalf;
    if (lo < half)
        return kAlone;
    return kRightHalf;
}

float fraction15Rain(int r)
{
    return (float)(r & 0x7fff) / 32768.0f;
}
} // namespace

int MP_calcPixelRain(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    RainBlock b;
    b.width = width;
    b.height = height;
    const float density = MP_OpSliderFraction(p, 0) * 0.99f + 0.01f;
    const int count = (int)((float)(width + height) * 50.0f * density);

    // Every buffer before anything is drawn: the drop arrays, the geometry
    // tables and, when blended, the scratch copy.
    MP_WorkBlock drops;
    if (!drops.acquire((size_t)(count > 0 ? count : 1) * 4 * sizeof(float)) ||
        MP_prepareGeometrySets(width, height, kRainGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_OpReadCombo(b, p, kRainComboRow);
    const bool blend = MP_OpNeedsBlend(b, p);
    MP_WorkBlock scratch;
    if (!MP_LightStartDrawing(source, destination, width, height, blend, scratch))
        return MP_OUTOFMEMORY;

    float *xs = drops.as<float>();
    float *alphas = xs + count;
    float *lengths = alphas + count;
    int *groups = reinterpret_cast<int *>(lengths + count);
    const float longest = std::pow((float)height, 0.6f) * (MP_OpSliderFraction(p, 1) * 0.99f + 0.01f);
    const float transparency = MP_OpSliderFraction(p, 3);
    MP_SetRandomSeed(0x12345678);
    for (int n = 0; n < count; ++n) {
        xs[n] = (float)width * fraction15Rain(MP_Random());
        alphas[n] = (1.0f - transparency) * (float)(MP_Random() & 0x7fff) * 0.4f / 32768.0f;
        const float length = (fraction15Rain(MP_Random()) * 0.5f + 0.5f) * longest;
        lengths[n] = length > 1.0f ? length : 1.0f;
        groups[n] = groupOf(xs[n], lengths[n], width);
    }
    b.x = xs;
    b.alpha = alphas;
    b.length = lengths;
    b.group = groups;
    b.count = count;
    b.slope = (MP_OpSliderFraction(p, 2) - 0.5f) * 2.0f;
    b.image = destination;

    MP_Job job;
    job.params = params;
    job.block = &b;
    static const int kQuarters[4] = {0, 1, 2, 3};
    static const int kHalves[2] = {kLeftHalf, kRightHalf};
    static const int kLast[1] = {kAlone};
    b.phaseGroups = kQuarters;
    SOpBands work = MP_OpRunIndexJobs(MP_calcPixelRain_Drops, job, 4, 4);
    b.phaseGroups = kHalves;
    MP_OpJoinBands(work, MP_OpRunIndexJobs(MP_calcPixelRain_Drops, job, 2, 2));
    b.phaseGroups = kLast;
    MP_OpJoinBands(work, MP_OpRunIndexJobs(MP_calcPixelRain_Drops, job, 1, 1));

    if (blend && !work.aborted) {
        b.source = scratch.as<uint16_t>();
        b.effect = destination;
        b.target = destination;
        MP_OpRunPasses(MP_JobCompositeRow5, job, height, MP_OpRowPassCount(height), 8);
    }
    return MP_SUCCESS;
}
