// Min-max denoise: every pixel's colour is scaled by one factor that moves its
// luminance towards the mean of its 3 x 3 neighbourhood on the luminance
// plane, fading back to 1 as the neighbourhood's luminance range grows, so
// flat noisy areas even out while edges keep their contrast. Rows: 0 strength
// n, 1 mask curve, 2 layer method and opacity, 3 geometry sets.
//
// Unlike the rest of the family it writes `dest` directly and keeps its plane
// in work memory of its own: local contrast hands the engine scratch buffer
// in as `dest`. Every output pixel depends only on its own source pixel and
// on the plane, which is complete before the first band, so in-place calls
// are safe.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/DenoiseWindow.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>

SDenoiseMinMaxStep MP_DenoiseMinMaxStep(float sigma)
{
    SDenoiseMinMaxStep step;
    const float c4 = powf(sigma, 4.0f);
    step.share = powf(sigma, 0.25f);
    step.rangeScale = ((1.0f - c4) * 10.0f + 1.0f) * (1.0f / 65535.0f);
    return step;
}

float MP_DenoiseMinMaxFactor(const SDenoiseMinMaxStep &step, int centre, int sum, int maximum, int minimum,
                             const float *reciprocals)
{
    if (centre <= 0 || maximum <= minimum)
        return 1.0f; // a black centre or a flat neighbourhood
    float J = (float)(maximum - minimum) * step.rangeScale;
    J = J > 1.0f ? 1.0f : J;
    return (((float)sum * reciprocals[centre & 0xffff]) * (1.0f - J) + J) * step.share + (1.0f - step.share);
}

namespace
{
constexpr int kDeNoiseMinMaxGeometryRow = MP_DENOISE_MINMAX_GEOMETRY_ROW;
constexpr int kDeNoiseMinMaxLayerRow = 2;
constexpr int kDeNoiseMinMaxCurveRow = MP_DENOISE_MINMAX_CURVE_ROW;
constexpr float kDeNoiseMinMaxUnit = 1.0f / 65535.0f;
constexpr int kDeNoiseMinMaxChunk = MP_DENOISE_CHUNK;

struct MinMaxBlock : MP_OpBlock
{
    const uint16_t *plane = nullptr;
    float sigma = 0.0f;
    bool panorama = false;
};

template <bool Blend> void rowsDeNoiseMinMax(MP_Job job)
{
    const MinMaxBlock &b = job.blockAs<MinMaxBlock>();
    const MP_Params &p = *job.params;
    const SDenoiseMinMaxStep step = MP_DenoiseMinMaxStep(b.sigma);
    const int width = b.width;
    SDenoiseColumns cc;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *window[3];
        MP_DenoiseWindowRows(b.plane, width, b.height, y, window);
        const uint16_t *in = b.source + (size_t)y * width * 3;
        uint16_t *out = b.target + (size_t)y * width * 3;
        for (int x0 = 0; x0 < width; x0 += kDeNoiseMinMaxChunk) {
            const int count = std::min(kDeNoiseMinMaxChunk, width - x0);
            MP_DenoiseFillColumns(window, width, x0, count, b.panorama, cc);
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                const uint16_t *s = in + 3 * x;
                uint16_t *o = out + 3 * x;
                const int A = window[1][x];
                float g = 1.0f;
                if (Blend) {
                    g = MP_OpGeometryOpacity(x, y, kDeNoiseMinMaxGeometryRow, b, p);
                    if (g <= 0.0f) {
                        const float c[3] = {s[0] * kDeNoiseMinMaxUnit, s[1] * kDeNoiseMinMaxUnit, s[2] * kDeNoiseMinMaxUnit};
                        MP_OpWriteBase(c, o);
                        continue;
                    }
                }
                const int sum = cc.sum[i] + cc.sum[i + 1] + cc.sum[i + 2];
                const int M = std::max(cc.hi[i], std::max(cc.hi[i + 1], cc.hi[i + 2]));
                const int N = std::min(cc.lo[i], std::min(cc.lo[i + 1], cc.lo[i + 2]));
                const float F = MP_DenoiseMinMaxFactor(step, A, sum, M, N, MP_SharedLut);
                const float m = MP_CurveLut[A];
                if (!Blend) {
                    if (F == 1.0f) {
                        // G = m + (1 - m) is 1: the pixel as it was, without a rounding step.
                        o[0] = s[0];
                        o[1] = s[1];
                        o[2] = s[2];
                        continue;
                    }
                    const float G = m * F + (1.0f - m);
                    for (int ch = 0; ch < 3; ++ch) {
                        const float v = (float)s[ch] * G;
                        o[ch] = v > 0.0f ? (v < 65535.0f ? (uint16_t)(int)v : (uint16_t)65535) : (uint16_t)0;
                    }
                    continue;
                }
                const float c[3] = {s[0] * kDeNoiseMinMaxUnit, s[1] * kDeNoiseMinMaxUnit, s[2] * kDeNoiseMinMaxUnit};
                const float f[3] = {F * c[0], F * c[1], F * c[2]};
                MP_OpBlendMasked(c, f, m, g, b, o);
            }
        }
    }
}

void MP_calcPixelDeNoiseMinMax_Lut(MP_Job job)
{
    const float *s = job.params->p[kDeNoiseMinMaxCurveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharedLut[i] = 0.111111f / ((float)i + 0.001f);
}

void MP_calcPixelDeNoiseMinMax_Rows(MP_Job job)
{
    rowsDeNoiseMinMax<false>(job);
}

void MP_calcPixelDeNoiseMinMax_RowsBlend(MP_Job job)
{
    rowsDeNoiseMinMax<true>(job);
}

int deNoiseMinMax(int width, int height, uint16_t *source, uint16_t *destination, MP_Params *params,
                  int reportEvery)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    MP_WorkBlock plane;
    if (!plane.acquire((size_t)width * (size_t)height * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, kDeNoiseMinMaxGeometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_runLuminancePlane(MP_JobLuminancePlane, width, height, source, plane.as<uint16_t>(), nullptr, params);

    // The block and the plane it points to are this call's: a run started
    // inside one of its progress reports has its own of both.
    MinMaxBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    b.plane = plane.as<uint16_t>();
    b.sigma = powf(params->p[0][0], 0.25f) * 0.99f;
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    MP_OpReadCombo(b, *params, kDeNoiseMinMaxLayerRow);
    MP_Job job;
    job.params = params;
    job.block = &b;
    if (MP_OpRunLutJobs(MP_calcPixelDeNoiseMinMax_Lut, job, MP_OpLutJobCount(true)).aborted)
        return MP_SUCCESS; // the destination untouched
    const MP_JobWorker worker =
        MP_OpNeedsBlend(b, *params) ? MP_calcPixelDeNoiseMinMax_RowsBlend : MP_calcPixelDeNoiseMinMax_Rows;
    MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), reportEvery);
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelDeNoiseMinMax(int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return deNoiseMinMax(width, height, source, destination, params, 8);
}

int MP_calcPixelDeNoiseMinMaxQuiet(int width, int height, uint16_t *source, uint16_t *destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return deNoiseMinMax(width, height, source, destination, params, MP_OP_NO_PROGRESS);
}
