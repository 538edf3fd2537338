// Dissolve: in each pass every pixel takes the colour of a random neighbour
// within three pixels (clamped into the image), optionally mixed with its own
// colour, so that edges fray and the picture diffuses more with every pass.
// The pattern depends only on the controls and the animation time: sixteen
// fixed row bands, whatever the thread count, each with a seed of its own.
// Rows: 0 passes ("Radius"), 1 pattern choice ("Zufall"), 2 smoothing, 3
// layer method and opacity, 4 geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/common/MP_CompositeRows.h"
#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/geometry/GeometryFrame.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cstring>

namespace
{
constexpr int kRadiusRow = 0;
constexpr int kRandomRow = 1;
constexpr int kSmoothRow = 2;
constexpr int kDissolveComboRow = 3;
constexpr int kBands = 16;
constexpr int kMaxPasses = 50;
constexpr int kMainSeed = 0x12345678;
// Jitter of a neighbour, 0 twice: eight entries picked by three random bits.
constexpr int kJitter[8] = {-3, -2, -1, 0, 0, 1, 2, 3};

struct SDissolveBlock : MP_GeometryBlock
{
    uint32_t seeds[kBands] = {};
    int weight = 0; // own colour kept per pass, 0..64 of 256
};

// A seed from two 15-bit draws: the first in the high half.
inline int seedOf(int r1, int r2)
{
    return ((r1 & 0x7FFF) << 16) + (r2 & 0x7FFF);
}

inline int clampTo(int v, int last)
{
    return v < 0 ? 0 : (v > last ? last : v);
}

// One pass over the band's rows; the band's generator runs on from pixel to
// pixel and from row to row.
void MP_calcPixelDissolve_Rows(MP_Job job)
{
    const SDissolveBlock &b = job.blockAs<SDissolveBlock>();
    const int width = b.width, lastX = b.width - 1, lastY = b.height - 1, w = b.weight;
    uint32_t s = b.seeds[job.band];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *own = b.source + (size_t)y * (size_t)width * 3;
        uint16_t *out = b.target + (size_t)y * (size_t)width * 3;
        for (int x = 0; x < width; ++x, own += 3, out += 3) {
            const uint32_t s1 = s * 214013u + 2531011u;
            const uint32_t s2 = s1 * 214013u + 2531011u;
            s = s2;
            const int px = clampTo(x + kJitter[(s1 >> 16) & 7], lastX);
            const int py = clampTo(y + kJitter[(s2 >> 16) & 7], lastY);
            const uint16_t *n = b.source + ((size_t)py * (size_t)width + (size_t)px) * 3;
            if (w == 0) {
                out[0] = n[0];
                out[1] = n[1];
                out[2] = n[2];
            } else {
                for (int c = 0; c < 3; ++c)
                    out[c] = (uint16_t)((n[c] * (256 - w) + own[c] * w) >> 8);
            }
        }
    }
}

// The pass count trunc(f * 49 * previewscalingfactor + 1), limited to 1..50:
// a damaged record's factor (NaN, huge) would otherwise loop without end.
int passCount(const MP_Params &params)
{
    const float n = MP_OpSliderFraction(params, kRadiusRow) * 49.0f * params.previewscalingfactor + 1.0f;
    return n >= (float)kMaxPasses ? kMaxPasses : (n > 1.0f ? (int)n : 1);
}

// 3. The main generator: the same seed for a still image, stepped once per
// animation frame (the frame rate is read again at every test).
void seedMainGenerator()
{
    MP_SetRandomSeed(kMainSeed);
    const float t = MP_GetAnimationTime();
    for (int k = 0; (float)(k + 1) <= MP_UI_GetFramesPerSecond() * t; ++k) {
        const int r1 = MP_Random();
        const int r2 = MP_Random();
        MP_SetRandomSeed(seedOf(r1, r2));
    }
}

// 4.1 The band seeds of one pass: each stream is seeded from the main
// generator and then run on `skips` times, so "Zufall" picks another pattern.
void seedBands(SDissolveBlock &b, int skips)
{
    for (int j = 0; j < kBands; ++j) {
        const int r1 = MP_Random();
        const int r2 = MP_Random();
        int state = seedOf(r1, r2);
        MP_SetRandomSeedAt(j, state);
        for (int k = 0; k < skips; ++k) {
            const int q1 = MP_RandomAt(j);
            const int q2 = MP_RandomAt(j);
            state = seedOf(q1, q2);
            MP_SetRandomSeedAt(j, state);
        }
        b.seeds[j] = (uint32_t)state;
    }
}
} // namespace

int MP_calcPixelDissolve(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1.
    SDissolveBlock b;
    const int passes = passCount(*params);
    const int skips = (int)(MP_OpSliderFraction(*params, kRandomRow) * 100.0f);
    b.smooth = MP_OpSliderFraction(*params, kSmoothRow) * 0.25f;
    b.weight = (int)(b.smooth * 256.0f);
    b.width = width;
    b.height = height;
    b.geometryRow = MP_DISSOLVE_GEOMETRY_ROW;

    // 2. Images A and B, one behind the other.
    const size_t values = (size_t)width * (size_t)height * 3;
    MP_WorkBlock work;
    if (!work.acquire(2 * values * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    uint16_t *imageA = work.as<uint16_t>();
    uint16_t *imageB = imageA + values;

    // 3.
    seedMainGenerator();

    // 4. The passes, each reading the previous pass's image.
    MP_Job job;
    job.params = params;
    job.block = &b;
    for (int i = 0; i < passes; ++i) {
        seedBands(b, skips);
        b.source = i == 0 ? source : (i % 2 == 1 ? imageB : imageA);
        b.target = i % 2 == 0 ? imageB : imageA;
        if (MP_UI_GetAbort() != 0)
            return MP_SUCCESS; // the destination keeps its picture
        MP_RunBands(MP_calcPixelDissolve_Rows, job, height, kBands);
        if (i == 0 || i == passes / 2 || i == passes - 1)
            MP_ReportKernelProgress((float)(i + 1) * 0.9f / (float)passes);
    }
    // 5.
    uint16_t *result = passes % 2 == 1 ? imageB : imageA;

    // 6./7. The result copied, or laid over the source by layer, opacity and
    // geometry in the same sixteen bands.
    if (MP_prepareGeometrySets(width, height, MP_DISSOLVE_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_OpReadCombo(b, *params, kDissolveComboRow);
    if (!MP_OpNeedsBlend(b, *params)) {
        MP_MT_CopyRGB16(result, destination, width, height);
    } else {
        b.source = source;
        b.target = destination;
        b.effect = result;
        b.secondImage = result;
        if (MP_UI_GetAbort() != 0)
            return MP_SUCCESS;
        MP_RunBands(MP_JobCompositeRow4, job, height, kBands);
    }
    // 8.
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
