// Local contrast's shared run: the texture mask from a de-noised copy, the
// bilateral mean of the copy's luminance around every pixel, and the push of
// the pixel's luminance away from it (Local contrast and its masked variant).
#include "engine/kernels/contrast/LocalContrastFrame.h"

#include "engine/kernels/common/MP_BilateralMean.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "engine/runtime/kernelkit/MP_KernelWeights.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"
#include "engine/runtime/kernelkit/MP_Splines.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kLocalContrastFrameUnit = MP_FROM16;
// Mask values below this leave a pixel's colour alone.
constexpr int kMaskFloor = 256;

// The plain worker: the factor f = r h + 1 - h on every channel, clamped at
// 65535; a pixel under the mask floor is copied.
void plainPixel(const LocalContrastBlock &b, int c, float sqn, float sq, int m, const uint16_t *s, uint16_t *o)
{
    // A window without any sample has no mean: no push (t = c).
    const float M = MP_BilateralMeanOf(sqn, sq, c);
    const int a = std::min(std::abs((int)((float)c - M)), 65535);
    const float Z = b.strength * 65535.0f * MP_ContrastPowLut[a];
    const float t = M > (float)c ? (float)c - Z : (float)c + Z;
    const float r = t / ((float)c + 65.536f);
    const float h = (float)m * MP_CurveLut[c] * kLocalContrastFrameUnit;
    float f = r * h + (1.0f - h);
    if (f < 0.0f)
        f = 0.0f;
    for (int ch = 0; ch < 3; ++ch)
        o[ch] = MP_OpToSample16((float)s[ch] * f);
}

// The blended worker's effect colour, on the 0..1 scale: r times the colour,
// clamped, mixed with the colour by the mask and curve weight h.
void blendEffect(const LocalContrastBlock &b, int c, float sqn, float sq, int m, const float *o, float *e)
{
    const float c1 = (float)c * kLocalContrastFrameUnit;
    const float M1 = sq > 0.0f ? (1.0f / sq) * (sqn * kLocalContrastFrameUnit) : c1;
    const float a = c1 - M1;
    const float p = MP_ContrastPowLut[MP_OpLutIndexOf(fabsf(a))];
    const float t = a < 0.0f ? c1 - p * b.strength : c1 + p * b.strength;
    const float r = t / (c1 + 0.001f);
    const float h = (float)m * MP_CurveLut[c] * kLocalContrastFrameUnit;
    for (int ch = 0; ch < 3; ++ch) {
        const float v = std::clamp(r * o[ch], 0.0f, 1.0f);
        e[ch] = h * v + (1.0f - h) * o[ch];
    }
}

template <bool Blend> void rowsLocalContrastFrame(MP_Job job)
{
    const LocalContrastBlock &b = job.blockAs<LocalContrastBlock>();
    const MP_Params &p = *job.params;
    const int width = b.width;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * width * 3;
        uint16_t *out = b.target + (size_t)y * width * 3;
        const uint16_t *maskRow = b.mask + (size_t)y * width;
        for (int x0 = 0; x0 < width; x0 += 4) {
            const int count = std::min(4, width - x0);
            float g[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            bool any = false;
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                if (Blend) {
                    g[i] = MP_OpGeometryOpacity(x, y, b.geometryRow, b, p);
                    if (g[i] <= 0.0f) {
                        const float o[3] = {in[3 * x] * kLocalContrastFrameUnit, in[3 * x + 1] * kLocalContrastFrameUnit, in[3 * x + 2] * kLocalContrastFrameUnit};
                        MP_OpWriteBase(o, out + 3 * x);
                        continue;
                    }
                }
                any |= maskRow[x] >= kMaskFloor;
                if (!Blend && maskRow[x] < kMaskFloor) {
                    out[3 * x] = in[3 * x];
                    out[3 * x + 1] = in[3 * x + 1];
                    out[3 * x + 2] = in[3 * x + 2];
                }
            }
            // Untextured groups (most of a flat picture) need no window.
            SBilateralMeanSums sums{};
            if (any)
                sums = MP_bilateralMeanSums(b.window, MP_SteppedLanes(b.window, x0, y), b.plane);
            for (int i = 0; i < count; ++i) {
                const int x = x0 + i;
                const int m = maskRow[x];
                if (!Blend) {
                    if (m >= kMaskFloor)
                        plainPixel(b, sums.centre[i], sums.weighted[i], sums.weight[i], m, in + 3 * x, out + 3 * x);
                    continue;
                }
                if (g[i] <= 0.0f)
                    continue;
                const float o[3] = {in[3 * x] * kLocalContrastFrameUnit, in[3 * x + 1] * kLocalContrastFrameUnit, in[3 * x + 2] * kLocalContrastFrameUnit};
                float e[3] = {o[0], o[1], o[2]};
                if (m >= kMaskFloor)
                    blendEffect(b, sums.centre[i], sums.weighted[i], sums.weight[i], m, o, e);
                MP_OpBlendEffect(o, e, g[i], b, out + 3 * x);
            }
        }
    }
}

// The de-noising's record: the caller's with a fixed strength, a flat curve
// at 1, no layer method and no geometry sets.
void denoiseRecord(MP_Params &local)
{
    local.p[0][0] = 0.5f;
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(curve, curve + 12, local.p[1]);
    local.p[2][0] = 0.0f;
    local.p[2][1] = 100.0f;
    std::fill(local.p[3], local.p[3] + MP_MAX_PARAMETERSETS, 0.0f);
}
} // namespace

void MP_calcPixelLocalContrast_Rows(MP_Job job)
{
    rowsLocalContrastFrame<false>(job);
}

void MP_LocalContrastRowsBlend(MP_Job job)
{
    rowsLocalContrastFrame<true>(job);
}

void MP_FillLocalContrastTables(const MP_Job &job, int curveRow)
{
    const float *s = job.params->p[curveRow];
    MP_calcSplineTable(job.y_begin, job.y_end, MP_CurveLut, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5],
                       s[7], s[9], s[11]);
    for (int i = job.y_begin; i < job.y_end; ++i) {
        const float d = (float)i * kLocalContrastFrameUnit;
        MP_ContrastPowLut[i] = powf(d, 1.0f + (float)i * 4.0f * kLocalContrastFrameUnit);
        const float w = 1.0f / (d + 0.010000001f);
        MP_RangeWeightLut[65536 + i] = w;
        MP_RangeWeightLut[65536 - i] = w;
    }
}

void MP_ReadLocalContrastControls(LocalContrastBlock &b, int width, int height, uint16_t *source,
                                  uint16_t *destination, const MP_Params &params, int layerRow)
{
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = destination;
    MP_OpReadRadius(b, params);
    b.strength = MP_LocalContrastStrength(MP_OpSliderFraction(params, 1));
    MP_OpReadCombo(b, params, layerRow);
    b.window = MP_makeSteppedWindow(params, width, height, b.kernelSize, b.loopStep, b.halfWidth);
}

int MP_RunLocalContrast(LocalContrastBlock &b, const SLocalContrastBuffers &buffers, const SLocalContrastRun &run,
                        MP_JobWorker lutWorker, MP_JobWorker blendWorker, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, MP_Params *params)
{
    const int width = b.width, height = b.height;
    const size_t pixels = (size_t)width * (size_t)height;
    const bool quiet = run.quiet;

    // De-noise into the copy with a record of its own. A failed de-noising
    // leaves the copy undefined: stop.
    {
        MP_Params local = *params;
        denoiseRecord(local);
        int denoise;
        if (quiet) {
            denoise = MP_calcPixelDeNoiseMinMaxQuiet(width, height, const_cast<uint16_t *>(b.source),
                                                     buffers.denoised, sourceBytesPerPixel, destinationBytesPerPixel,
                                                     &local);
        } else {
            // A tenth of the progress range.
            const float scale = MP_ProgressScale;
            MP_ProgressScale = scale / 10.0f;
            denoise = MP_calcPixelDeNoiseMinMax(width, height, const_cast<uint16_t *>(b.source), buffers.denoised,
                                                sourceBytesPerPixel, destinationBytesPerPixel, &local);
            MP_ProgressScale = scale;
        }
        if (run.freeScratchAfterDenoise)
            MP_UI_FreeScratchBuffer();
        if (denoise != MP_SUCCESS)
            return MP_OUTOFMEMORY;
    }

    // The luminance plane.
    MP_WorkBlock lumBlock;
    if (!lumBlock.acquire(pixels * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    uint16_t *lum = lumBlock.as<uint16_t>();
    b.plane = lum;
    b.mask = buffers.mask;

    // Per-pixel weights of the de-noised copy; should their smoothing lack
    // memory they are still written, only unsmoothed.
    if (buffers.weights)
        MP_calcPreSmoothing(params->p[0][0], buffers.denoised, buffers.weights, width, height, sourceBytesPerPixel,
                            destinationBytesPerPixel);

    // Tables, then the plane of the de-noised copy, which is then done with.
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunLutJobs(lutWorker, job, MP_OpLutJobCount(run.lutJobsAtMost16));
    MP_runLuminancePlane(MP_calcLuminancePlaneBand, width, height, buffers.denoised, lum, buffers.weights, params);
    if (run.releaseAfterPlane)
        run.releaseAfterPlane->release();
    if (!quiet)
        MP_ReportKernelProgress(0.2f);

    // Texture mask: detail measure, stretched, blurred, stretched, inverted
    // on request.
    uint16_t *mask = buffers.mask;
    MP_MT_CalcGrey16Refine(run.detail, run.lumAmount, run.sign, 1, MP_UI_GetThreadCount(), width, height, lum, mask,
                           params);
    if (run.maskBlur >= 0.001f) {
        MP_MT_CalcGrey16Normalize(mask, width, height, params);
        if (MP_CalcGrey16Blur(mask, width, height, run.maskBlur) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
    }
    MP_MT_CalcGrey16Normalize(mask, width, height, params);
    MP_MT_CalcGrey16Invert(mask, width, height, run.invertMask, params);

    // Spatial weights for every offset a window visits: rows -k..k, columns
    // out to the widest row, which may reach beyond k.
    MP_RunBilateralSpatialWeights(job, b.window, b.kernelSize, MP_BilateralWeightScale(b.kernelSize), MP_OpLutJobCount(quiet));
    if (!quiet)
        MP_ReportKernelProgress(0.5f);

    // Geometry sets. Without their tables the record would say "no set" and
    // the effect would cover the whole image: a failure.
    if (MP_prepareGeometrySets(width, height, b.geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // The driver's row passes take the second half of the progress range and
    // leave it so; the variant's report nothing.
    if (!quiet) {
        MP_ProgressOffset = MP_ProgressOffset + 0.5f * MP_ProgressScale;
        MP_ProgressScale = 0.5f * MP_ProgressScale;
    }
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? blendWorker : MP_calcPixelLocalContrast_Rows;
    const SOpBands bands = MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), quiet ? MP_OP_NO_PROGRESS : 1);

    // The mask painted over a finished result, weighted by the curve.
    if (run.showMask >= 3 && !bands.aborted) {
        MP_LuminanceJobBlock show;
        show.width = width;
        show.height = height;
        show.image = b.target;
        show.plane1 = lum;
        show.mask = mask;
        show.strength = run.showMask;
        show.geometryRow = b.geometryRow;
        MP_Job showJob;
        showJob.params = params;
        showJob.block = &show;
        MP_OpRunOnePass(MP_JobShowMask, showJob, height);
    }
    return MP_SUCCESS;
}
