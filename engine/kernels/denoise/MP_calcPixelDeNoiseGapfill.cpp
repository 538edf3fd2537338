// Gap-fill denoise: a selective 3 x 3 filter repeated one to ten times. A
// pixel is replaced only where the largest luminance step in its window lies
// below the threshold but not below a quarter of it (at most 0.02): edges and
// real detail are above the band, flat areas below it, so only isolated noise
// in otherwise quiet areas is filled, with a mix of the window's median and
// mean weighted by the mask curve. Threshold and smoothing shrink linearly
// from iteration to iteration. A final pass applies layer method, opacity and
// geometry against the untouched source. Rows: 0 threshold, 1 iterations
// (p * 9 + 0.1, truncated, + 1), 2 smoothing (share of the mean against the
// median), 3 mask curve, 4 layer method and opacity, 5 geometry sets.
//
// The iterations take turns between two work blocks of the image's size, so each reads only the previous result (the first reads the
// source, which is never written) and in-place calls are safe.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/DenoiseWindow.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <algorithm>

int MP_DenoiseGapfillIterations(float slider)
{
    // The slider runs 0..1 for 1..10 iterations. Outside it (a stored file can
    // hold anything) the count stays within that range: an unbounded count
    // would keep the engine busy for as long as the number says.
    const int steps = MP_TruncToInt(slider * 9.0f + 0.1f);
    return (steps < 0 ? 0 : (steps > 9 ? 9 : steps)) + 1;
}

namespace
{
constexpr int kDeNoiseGapfillGeometryRow = MP_DENOISE_GAPFILL_GEOMETRY_ROW;
static_assert(MP_DENOISE_GAPFILL_CURVE_ROW == 3, "MP_JobSplineLutRow3 fills the mask curve of row 3");
constexpr int kDeNoiseGapfillLayerRow = 4;
constexpr float kDeNoiseGapfillUnit = 1.0f / 65535.0f;
constexpr int kDeNoiseGapfillChunk = MP_DENOISE_CHUNK;

struct GapfillBlock : MP_OpBlock
{
    float threshold = 0.0f; // this iteration's luminance step limit, 0..1
    float smoothing = 0.0f; // this iteration's share of the window mean
    uint32_t weights[3] = {}; // fixed-point luminance weights of R, G, B (x 16384)
    bool panorama = false;
};

// Luminance weights as 14-bit fixed point, each limited to 0..1 so that the
// unsigned sum of three products cannot wrap for any stored record.
uint32_t fixedWeight(float w)
{
    return (uint32_t)MP_TruncToInt(MP_ClampF(w, 0.0f, 1.0f) * 16384.0f);
}

// The window's image columns and, per chunk column, the lowest and highest
// fixed-point luminance of its three rows.
struct ChunkLuminance
{
    int column[kDeNoiseGapfillChunk + 2];
    int lo[kDeNoiseGapfillChunk + 2];
    int hi[kDeNoiseGapfillChunk + 2];
};

inline int fixedLuminance(const uint16_t *px, const uint32_t *w)
{
    const uint32_t l = (px[0] * w[0] + px[1] * w[1] + px[2] * w[2]) >> 14;
    return l < 65535u ? (int)l : 65535;
}

// Lowest and highest luminance of the three window rows at column x into
// chunk slot j.
inline void columnRange(const uint16_t *const rowsDeNoiseGapfill[3], const uint32_t *w, int x, int j, ChunkLuminance &cl)
{
    const int a = fixedLuminance(rowsDeNoiseGapfill[0] + 3 * x, w);
    const int m = fixedLuminance(rowsDeNoiseGapfill[1] + 3 * x, w);
    const int c = fixedLuminance(rowsDeNoiseGapfill[2] + 3 * x, w);
    cl.lo[j] = std::min(a, std::min(m, c));
    cl.hi[j] = std::max(a, std::max(m, c));
}

void fillChunkDeNoiseGapfill(const uint16_t *const rowsDeNoiseGapfill[3], const GapfillBlock &b, int x0, int count, ChunkLuminance &cl)
{
    cl.column[0] = MP_OpWindowColumn(x0 - 1, b.width, b.panorama);
    cl.column[count + 1] = MP_OpWindowColumn(x0 + count, b.width, b.panorama);
    columnRange(rowsDeNoiseGapfill, b.weights, cl.column[0], 0, cl);
    columnRange(rowsDeNoiseGapfill, b.weights, cl.column[count + 1], count + 1, cl);
    // The chunk's own columns in one plain loop over the row.
    for (int j = 1; j <= count; ++j) {
        cl.column[j] = x0 + j - 1;
        columnRange(rowsDeNoiseGapfill, b.weights, x0 + j - 1, j, cl);
    }
}

// trunc(c * 65535) per channel: an unfiltered pixel through the float round
// trip (c is in 0..1).
inline void writeKept(const float *c, uint16_t *o)
{
    o[0] = (uint16_t)(int)(c[0] * 65535.0f);
    o[1] = (uint16_t)(int)(c[1] * 65535.0f);
    o[2] = (uint16_t)(int)(c[2] * 65535.0f);
}

// The centre's luminance in 16-bit steps from its 0..1 channels, truncated;
// weights outside the data model (negative, NaN, huge) give 0.
inline int centreLevel(const MP_Params &p, const float *c)
{
    const float l = ((c[1] * p.lumg + c[0] * p.lumr) + c[2] * p.lumb) * 65535.0f;
    return l > 0.0f && l < 2147483520.0f ? (int)l : 0;
}

// The filtered colour of a pixel whose window passed the step test: per
// channel (1 - m) c + m (median (1 - s) + mean s), m the mask curve at the
// centre's luminance.
void fill(const uint16_t *const rowsDeNoiseGapfill[3], const int *cols, const float *c, int level, float s, uint16_t *o)
{
    const float m = MP_CurveLut[level & 0xffff];
    const float meanShare = s * kDeNoiseGapfillUnit * 0.11111111f; // a ninth of the window sum
    for (int ch = 0; ch < 3; ++ch) {
        uint16_t v[9];
        int k = 0;
        for (int r = 0; r < 3; ++r)
            for (int j = 0; j < 3; ++j)
                v[k++] = rowsDeNoiseGapfill[r][3 * cols[j] + ch];
        int sum = 0;
        for (uint16_t e : v)
            sum += e;
        const float f =
            (1.0f - m) * c[ch] + ((float)MP_DenoiseMedian9(v) * (1.0f - s) * kDeNoiseGapfillUnit + (float)sum * meanShare) * m;
        o[ch] = MP_OpToSample(f);
    }
}

template <bool Blend> void rowsDeNoiseGapfill(MP_Job job)
{
    const GapfillBlock &b = job.blockAs<GapfillBlock>();
    const MP_Params &p = *job.params;
    const float t = b.threshold;
    const float lower = std::min(t * 0.25f, 0.02f);
    const size_t stride = (size_t)b.width * 3;
    ChunkLuminance cl;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *const window[3] = {b.source + (size_t)(y > 0 ? y - 1 : 0) * stride,
                                           b.source + (size_t)y * stride,
                                           b.source + (size_t)(y + 1 < b.height ? y + 1 : b.height - 1) * stride};
        uint16_t *out = b.target + (size_t)y * stride;
        for (int x0 = 0; x0 < b.width; x0 += kDeNoiseGapfillChunk) {
            const int count = std::min(kDeNoiseGapfillChunk, b.width - x0);
            fillChunkDeNoiseGapfill(window, b, x0, count, cl);
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                const uint16_t *in = window[1] + 3 * x;
                uint16_t *o = out + 3 * x;
                const float c[3] = {in[0] * kDeNoiseGapfillUnit, in[1] * kDeNoiseGapfillUnit, in[2] * kDeNoiseGapfillUnit};
                // Outside every geometry set nothing is computed; a pixel with
                // any opacity gets the full filter (the final pass weighs it).
                if (Blend && MP_OpGeometryOpacity(x, y, kDeNoiseGapfillGeometryRow, b, p) <= 0.0f) {
                    writeKept(c, o);
                    continue;
                }
                // The strongest luminance step between the centre and any
                // window pixel, the centre included.
                const int level = centreLevel(p, c);
                const int hi = std::max(cl.hi[i], std::max(cl.hi[i + 1], cl.hi[i + 2]));
                const int lo = std::min(cl.lo[i], std::min(cl.lo[i + 1], cl.lo[i + 2]));
                const float d = (float)std::max(hi - level, level - lo) * kDeNoiseGapfillUnit;
                if (t > d && lower <= d)
                    fill(window, cl.column + i, c, level, b.smoothing, o);
                else
                    writeKept(c, o);
            }
        }
    }
}

// The panorama variants differ only in how the window's outer columns are
// found (MP_OpWindowColumn wraps them); the block carries the mode.
void MP_calcPixelDeNoiseGapfill_Rows(MP_Job job)
{
    rowsDeNoiseGapfill<false>(job);
}
void MP_calcPixelDeNoiseGapfill_RowsPano(MP_Job job)
{
    rowsDeNoiseGapfill<false>(job);
}
void MP_calcPixelDeNoiseGapfill_RowsBlend(MP_Job job)
{
    rowsDeNoiseGapfill<true>(job);
}
void MP_calcPixelDeNoiseGapfill_RowsBlendPano(MP_Job job)
{
    rowsDeNoiseGapfill<true>(job);
}

void plainWorkerDeNoiseGapfill(MP_Job job)
{
    if (job.blockAs<GapfillBlock>().panorama)
        MP_calcPixelDeNoiseGapfill_RowsPano(job);
    else
        MP_calcPixelDeNoiseGapfill_Rows(job);
}
void blendWorkerDeNoiseGapfill(MP_Job job)
{
    if (job.blockAs<GapfillBlock>().panorama)
        MP_calcPixelDeNoiseGapfill_RowsBlendPano(job);
    else
        MP_calcPixelDeNoiseGapfill_RowsBlend(job);
}

// Layer method, opacity and geometry of the last iteration's result (the
// block's effect) against the driver's source; no mask curve here, the curve
// acted inside the iterations. Reads and writes each pixel at one position,
// so the source may be the destination.
void MP_calcPixelDeNoiseGapfill_Final(MP_Job job)
{
    const GapfillBlock &b = job.blockAs<GapfillBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t *s = b.source + row + 3 * x;
            const uint16_t *e = b.effect + row + 3 * x;
            const float c[3] = {s[0] * kDeNoiseGapfillUnit, s[1] * kDeNoiseGapfillUnit, s[2] * kDeNoiseGapfillUnit};
            const float f[3] = {e[0] * kDeNoiseGapfillUnit, e[1] * kDeNoiseGapfillUnit, e[2] * kDeNoiseGapfillUnit};
            uint16_t *o = b.target + row + 3 * x;
            const float g = MP_OpGeometryOpacity(x, y, kDeNoiseGapfillGeometryRow, b, p);
            if (g <= 0.0f)
                MP_OpWriteBase(c, o);
            else
                MP_OpBlendEffect(c, f, g, b, o);
        }
    }
}
} // namespace

int MP_calcPixelDeNoiseGapfill(int width, int height, uint16_t *source, uint16_t *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel; // the workers write RGB16 whatever is passed
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    // 1. The two buffers the iterations take turns on, both the call's own
    // (as its block is): a run started inside one of its progress reports
    // has its own.
    const size_t bytes = (size_t)width * (size_t)height * 6;
    MP_WorkBlock first, second;
    if (!first.acquire(bytes) || !second.acquire(bytes))
        return MP_OUTOFMEMORY;

    // 2. Geometry sets: without their tables the filter would cover the whole
    // image, a failure rather than a success.
    if (MP_prepareGeometrySets(width, height, kDeNoiseGapfillGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    GapfillBlock b;
    b.width = width;
    b.height = height;
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    b.weights[0] = fixedWeight(params->lumr);
    b.weights[1] = fixedWeight(params->lumg);
    b.weights[2] = fixedWeight(params->lumb);
    MP_OpReadCombo(b, *params, kDeNoiseGapfillLayerRow);
    MP_Job job;
    job.params = params;
    job.block = &b;

    // 3. The mask curve of row 3. After an abort here, or in any pass below,
    // the destination keeps its input rather than half-filled buffers.
    if (MP_OpRunLutJobs(MP_JobSplineLutRow3, job, MP_OpLutJobCount(false)).aborted)
        return MP_SUCCESS;

    // 4. and 5. The iterations, threshold and smoothing (N - j) / N of the
    // sliders (multiplied before dividing), the first reading the source.
    const int iterations = MP_DenoiseGapfillIterations(params->p[1][0]);
    const float threshold = params->p[0][0];
    const float smoothing = params->p[2][0];
    const MP_JobWorker worker = params->geometry_needed != 0 ? blendWorkerDeNoiseGapfill : plainWorkerDeNoiseGapfill;
    const int passes = MP_OpRowPassCount(height);
    uint16_t *const buffers[2] = {first.as<uint16_t>(), second.as<uint16_t>()};
    const uint16_t *result = source;
    for (int j = 0; j < iterations; ++j) {
        b.source = result;
        b.target = buffers[j & 1];
        b.threshold = (float)(iterations - j) * threshold / (float)iterations;
        b.smoothing = (float)(iterations - j) * smoothing / (float)iterations;
        if (MP_OpRunPasses(worker, job, height, passes, MP_OP_NO_PROGRESS).aborted)
            return MP_SUCCESS;
        MP_ReportKernelProgress((float)(j + 1) / (float)iterations);
        result = b.target;
    }

    // 6. The final pass where a layer method, an opacity below 100 % or a
    // geometry set asks for it, straight into the destination; otherwise the
    // last result as it is.
    if (MP_OpNeedsBlend(b, *params)) {
        b.source = source;
        b.effect = const_cast<uint16_t *>(result);
        b.target = destination;
        MP_OpRunPasses(MP_calcPixelDeNoiseGapfill_Final, job, height, passes, MP_OP_NO_PROGRESS);
    } else {
        MP_MT_CopyRGB16(result, destination, width, height);
    }
    return MP_SUCCESS;
}
