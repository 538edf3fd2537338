// Warp: zoom streaks towards a centre. Every pixel averages source samples
// taken along its path to the centre, each step covering the same fraction
// of the remaining way (so the samples crowd towards the centre), adds a
// glow of the average and its own colour, and is mixed with the streak by a
// luminance mask curve. Rows: 0 length, 1 glow, 2 centre, 3 mask curve,
// 4 layer combo, 5 geometry sets.
//
// The paths read source pixels anywhere between a pixel and the centre, so
// the result goes to a work image first and is copied to the destination
// at the end (one buffer may be both).
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>

namespace
{
constexpr int kWarpComboRow = 4;
constexpr int kPassFactor = 8; // finer progress: the far corners cost up to 5010 samples

struct WarpBlock : MP_OpBlock
{
    float glow = 0.0f;
    float centreX = 0.0f; // inside the image: every sample stays in it
    float centreY = 0.0f;
    float diagonal = 1.0f;
    int pathLength = 1;   // len
};

// The centre coordinate c = size * fraction, size - 1 where c reaches the
// size. A record from a file may place it before the image or give NaN;
// then it is 0, as the paths would read outside the image.
float centreCoordinate(float fraction, int size)
{
    const float c = (float)size * fraction;
    return c >= (float)size ? (float)(size - 1) : (c > 0.0f ? c : 0.0f);
}

// The effect colour of pixel (x, y) with source colour s (0..1), before the
// layer method.
void streak(const WarpBlock &b, const MP_Params &p, int x, int y, const float *s, float *effect)
{
    const float dx = b.centreX - (float)x, dy = b.centreY - (float)y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    const int len = b.pathLength;
    int n = (int)((float)len / b.diagonal * dist);
    n = n < 1 ? 1 : n;
    const float t = (float)len * 0.0003f / (float)n;
    const uint16_t *first = b.source + ((size_t)y * (size_t)b.width + (size_t)x) * 3;
    uint32_t sum[3] = {first[0], first[1], first[2]};
    float fx = (float)x, fy = (float)y;
    for (int i = 1; i < n; ++i) {
        fx += (b.centreX - fx) * t;
        fy += (b.centreY - fy) * t;
        const uint16_t *q = b.source + ((size_t)(int)fy * (size_t)b.width + (size_t)(int)fx) * 3;
        sum[0] += q[0];
        sum[1] += q[1];
        sum[2] += q[2];
    }
    // The mask index wraps round the table, as a 16-bit index would.
    const float lum = (p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2]) * 65535.0f;
    const int index = (lum > -2.0e9f && lum < 2.0e9f ? (int)lum : 0) & 0xFFFF;
    const float m = MP_SharedLut[index];
    for (int c = 0; c < 3; ++c) {
        const float a = (float)sum[c] / (float)n / 65535.0f;
        float glow = (a * a + s[c] * s[c]) * 0.707f;
        glow = glow < 1.0f ? glow : 1.0f;
        const float streakValue = b.glow * glow + (1.0f - b.glow) * a;
        effect[c] = (1.0f - m) * s[c] + m * streakValue;
    }
}

void MP_calcPixelWarp_Rows(MP_Job job)
{
    const WarpBlock &b = job.blockAs<WarpBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            float s[3], e[3];
            MP_OpReadExact(b.source + row + 3 * (size_t)x, s);
            streak(b, *job.params, x, y, s, e);
            uint16_t *out = b.target + row + 3 * (size_t)x;
            for (int c = 0; c < 3; ++c)
                out[c] = MP_OpToSample(e[c]);
        }
    }
}

void MP_calcPixelWarp_RowsBlend(MP_Job job)
{
    const WarpBlock &b = job.blockAs<WarpBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            float s[3], e[3];
            MP_OpReadExact(b.source + row + 3 * (size_t)x, s);
            uint16_t *out = b.target + row + 3 * (size_t)x;
            const float g = MP_OpGeometryOpacity(x, y, MP_WARP_GEOMETRY_ROW, b, p);
            if (g <= 0.0f) {
                MP_OpWriteBase(s, out);
                continue;
            }
            streak(b, p, x, y, s, e);
            MP_OpBlendEffect(s, e, g, b, out);
        }
    }
}
} // namespace

int MP_calcPixelWarp(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params &p = *params;
    MP_WorkBlock result((size_t)width * (size_t)height * 3 * sizeof(uint16_t));
    if (!result)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, MP_WARP_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    WarpBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = result.as<uint16_t>();
    // The slider's travel keeps the length at 5010 samples at most; a
    // record beyond it would loop for ever.
    const float lw = MP_OpSliderFraction(p, 0) * 500.0f + 1.0f;
    const int len = (int)(lw * 10.0f);
    b.pathLength = len < 1 ? 1 : len;
    b.glow = p.p[1][0];
    b.centreX = centreCoordinate(p.p[2][0], width);
    b.centreY = centreCoordinate(p.p[2][1], height);
    b.diagonal = std::sqrt((float)width * (float)width + (float)height * (float)height);
    MP_OpReadCombo(b, p, kWarpComboRow);

    MP_Job job;
    job.params = params;
    job.block = &b;
    SOpBands work = MP_OpRunLutJobs(MP_JobSharedSplineLutRow3, job, MP_OpLutJobCount(true));
    if (work.aborted)
        return MP_SUCCESS;
    const MP_JobWorker worker = MP_OpNeedsBlend(b, p) ? MP_calcPixelWarp_RowsBlend : MP_calcPixelWarp_Rows;
    MP_OpJoinBands(work, MP_OpRunPasses(worker, job, height, MP_OpRowPassCountTimes(height, kPassFactor), 1));
    MP_OpCopyResult(work, b.target, destination, width, height);
    return MP_SUCCESS;
}
