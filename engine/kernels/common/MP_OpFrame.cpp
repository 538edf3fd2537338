#include "engine/kernels/common/MP_OpFrame.h"

#include "engine/kernels/common/MP_WindowExtent.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <cmath>

void MP_OpReadCombo(MP_FrameBlock &block, const MP_Params &params, int comboRow)
{
    block.layerMethod = MP_TruncToInt(params.p[comboRow][0]);
    block.opacity = params.p[comboRow][1] * 0.01f;
}

float MP_OpSliderFraction(const MP_Params &params, int row)
{
    const float v = params.p[row][0];
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

void MP_OpReadRadius(MP_OpBlock &block, const MP_Params &params)
{
    const SWindowRadius r = MP_calcWindowRadius(params);
    block.kernelSize = r.radius;
    block.loopStep = r.step;
}

int MP_OpBlurSize(int width, int height, float fraction)
{
    const float f = fraction > 0.0f ? (fraction < 1.0f ? fraction : 1.0f) : 0.0f;
    // Left to right in single precision: the smaller side, the power, 0.48.
    return MP_TruncToInt(MP_MinF((float)width, (float)height) * powf(f, 1.3f) * 0.48f);
}

bool MP_OpNeedsBlend(const MP_FrameBlock &block, const MP_Params &params)
{
    return params.geometry_needed != 0 || (float)block.layerMethod > 0.0f || block.opacity < 1.0f;
}

int MP_OpRowPassCount(int height)
{
    return MP_OpPassCountForUnit(height, MP_UI_GetThreadCount() * 64);
}

int MP_OpPassCountForUnit(int height, int unit)
{
    const int passes = (int)((float)height / (float)(unit < 1 ? 1 : unit));
    return passes < 1 ? 1 : passes;
}

SOpBands MP_OpRunPasses(MP_JobWorker worker, MP_Job templateJob, int height, int passes, int reportEvery)
{
    return MP_OpRunPassesInBands(worker, templateJob, height, passes, MP_UI_GetThreadCount(), reportEvery);
}

SOpBands MP_OpRunPassesInBands(MP_JobWorker worker, MP_Job templateJob, int height, int passes, int bands,
                               int reportEvery)
{
    MP_EngineOperationScope scope(0);
    const int threads = bands < 1 ? 1 : bands;
    const float bandsPerPass = (float)threads * (float)passes;
    SOpBands result;
    templateJob.y_begin = 0;
    for (int q = 0; q < passes; ++q) {
        const float passStart = (float)q / (float)passes * (float)height;
        int end = 0;
        for (int j = 1; j <= threads; ++j) {
            end = (int)((float)j * (float)height / bandsPerPass + passStart);
            // The very last band ends at the height: in single precision the
            // sum can fall just short of it and leave the last row undone.
            if (end > height || (q == passes - 1 && j == threads))
                end = height;
            if (end > templateJob.y_begin) {
                // The flag is read per band, so an abort takes effect within
                // the pass; a band not started leaves its rows as they were.
                templateJob.y_end = end;
                templateJob.band = j - 1;
                if (MP_UI_GetAbort() != 0) {
                    result.aborted = true;
                } else {
                    StartTask(worker, templateJob);
                    ++result.started;
                }
                templateJob.y_begin = end;
            }
        }
        WaitForTasks();
        if (reportEvery > MP_OP_NO_PROGRESS && q % reportEvery == 0)
            MP_ReportKernelProgress((float)end / (float)height);
    }
    return result;
}

int MP_OpRunFixedPasses(MP_JobWorker worker, MP_Job templateJob, int height, int passes)
{
    return MP_OpRunPasses(worker, templateJob, height, passes, 1).started;
}

namespace
{
// bands 0: the engine thread count (MP_RunBandsDefault).
SOpBands runBands(MP_JobWorker worker, MP_Job templateJob, int rows, int bands)
{
    SOpBands result;
    if (MP_UI_GetAbort() != 0) {
        result.aborted = true;
        return result;
    }
    templateJob.y_begin = 0;
    result.started = bands > 0 ? MP_RunBands(worker, templateJob, rows, bands)
                               : MP_RunBandsDefault(worker, templateJob, rows);
    return result;
}
} // namespace

SOpBands MP_OpRunOnePass(MP_JobWorker worker, const MP_Job &templateJob, int rows)
{
    return runBands(worker, templateJob, rows, 0);
}

int MP_OpLutJobCount(bool atMost16)
{
    const int threads = MP_UI_GetThreadCount();
    return atMost16 && threads > 16 ? 16 : threads;
}

SOpBands MP_OpRunLutJobs(MP_JobWorker worker, const MP_Job &templateJob, int jobs)
{
    return runBands(worker, templateJob, 65536, jobs);
}

float MP_OpGeometryOpacity(int x, int y, int geometryRow, const MP_FrameBlock &block, const MP_Params &params)
{
    if (params.geometry_needed == 0)
        return 1.0f;
    return MP_calcGeometryMethodOpacity(x, y, block.width, block.height, geometryRow, &params);
}

void MP_OpWriteBase(const float *base, uint16_t *out)
{
    for (int c = 0; c < 3; ++c)
        out[c] = (uint16_t)MP_TruncToInt(base[c] * 65535.0f);
}

void MP_OpBlendEffect(const float *base, const float *effect, float g, const MP_FrameBlock &block, uint16_t *out)
{
    float e[3] = {effect[0], effect[1], effect[2]};
    float result[3];
    MP_calcLayerMethodOpacity(result, base, e, block.layerMethod, block.opacity);
    if (g < 1.0f) {
        float layered[3] = {result[0], result[1], result[2]};
        MP_calcGeometryMethodBlend(result, base, layered, g);
    }
    for (int c = 0; c < 3; ++c)
        out[c] = MP_OpToSample(result[c]);
}

void MP_OpBlendPixel(const uint16_t *sourcePixel, const float *effect, int x, int y, int geometryRow,
                     const MP_FrameBlock &block, const MP_Params &params, uint16_t *out)
{
    // 1/65535 as the float the device code uses (0x10001p-32): a source value
    // kept through this conversion can come back one unit lower.
    const float toUnit = 0x1.0001p-16f;
    const float s[3] = {sourcePixel[0] * toUnit, sourcePixel[1] * toUnit, sourcePixel[2] * toUnit};
    const float g = MP_OpGeometryOpacity(x, y, geometryRow, block, params);
    if (g <= 0.0f)
        MP_OpWriteBase(s, out);
    else
        MP_OpBlendEffect(s, effect, g, block, out);
}

void MP_OpBlendEffectImageRows(const MP_Job &job, int geometryRow)
{
    const MP_FrameBlock &b = job.blockAs<MP_FrameBlock>();
    const MP_Params &p = *job.params;
    const float toUnit = 0x1.0001p-16f; // 1/65535, as in MP_OpBlendPixel
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const size_t i = row + 3 * (size_t)x;
            const float e[3] = {b.effect[i] * toUnit, b.effect[i + 1] * toUnit, b.effect[i + 2] * toUnit};
            MP_OpBlendPixel(b.source + i, e, x, y, geometryRow, b, p, b.target + i);
        }
    }
}

namespace
{
// Row or column range [first, end) of part k of `parts` over `size`, in float
// as the splits give it; the last part always ends at `size`.
void partRange(int k, int parts, int size, int &first, int &end)
{
    first = (int)((float)k / (float)parts * (float)size);
    end = k == parts - 1 ? size : (int)((float)(k + 1) / (float)parts * (float)size);
    first = first < 0 ? 0 : first;
    end = end > size ? size : end;
}
} // namespace

SOpBands MP_OpRunStripes(MP_JobWorker worker, MP_Job templateJob, int width, int height, int stripeFactor)
{
    MP_EngineOperationScope scope(0);
    const int threads = MP_UI_GetThreadCount();
    int stripes = (int)(sqrtf((float)width * (float)height) / (float)(threads * 64));
    stripes = (stripes < 1 ? 1 : stripes) * (stripeFactor < 1 ? 1 : stripeFactor);
    SOpBands result;
    templateJob.x_end = width;
    templateJob.band_count = threads;
    for (int k = 0; k < stripes; ++k) {
        int first, end;
        partRange(k, stripes, height, first, end);
        if (end > first) {
            templateJob.y_begin = first;
            templateJob.y_end = end;
            for (int l = 0; l < threads && l < width; ++l) {
                if (MP_UI_GetAbort() != 0) {
                    result.aborted = true;
                    continue;
                }
                templateJob.x_begin = l;
                templateJob.band = l;
                StartTask(worker, templateJob);
                ++result.started;
            }
        }
        WaitForTasks();
        MP_ReportKernelProgress((float)(k + 1) / (float)stripes);
    }
    return result;
}

SOpBands MP_OpRunColumnTiles(MP_JobWorker worker, MP_Job templateJob, int width, int height, int reportEvery)
{
    MP_EngineOperationScope scope(0);
    const int threads = MP_UI_GetThreadCount();
    const int passes = MP_OpRowPassCount(height);
    if (reportEvery < 1)
        reportEvery = 1;
    SOpBands result;
    templateJob.band_count = threads;
    for (int j = 0; j < passes; ++j) {
        int first, end;
        partRange(j, passes, height, first, end);
        if (end > first) {
            templateJob.y_begin = first;
            templateJob.y_end = end;
            for (int l = 0; l < threads; ++l) {
                int left, right;
                partRange(l, threads, width, left, right);
                if (right <= left)
                    continue;
                if (MP_UI_GetAbort() != 0) {
                    result.aborted = true;
                    continue;
                }
                templateJob.x_begin = left;
                templateJob.x_end = right;
                templateJob.band = l;
                StartTask(worker, templateJob);
                ++result.started;
            }
        }
        WaitForTasks();
        if (j % reportEvery == 0)
            MP_ReportKernelProgress((float)end / (float)height);
    }
    return result;
}

void MP_OpBlendMasked(const float *base, const float *effect, float mask, float g, const MP_FrameBlock &block,
                      uint16_t *out)
{
    float masked[3];
    for (int c = 0; c < 3; ++c)
        masked[c] = (1.0f - mask) * base[c] + mask * effect[c];
    MP_OpBlendEffect(base, masked, g, block, out);
}
