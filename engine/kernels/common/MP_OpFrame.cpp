#include "engine/kernels/common/MP_OpFrame.h"

#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Settings.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"

#include <cmath>

void MP_OpReadCombo(MP_OpBlock &block, const MP_Params &params, int comboRow)
{
    block.layerMethod = (int)params.p[comboRow][0];
    block.opacity = params.p[comboRow][1] * 0.01f;
}

bool MP_OpNeedsBlend(const MP_OpBlock &block, const MP_Params &params)
{
    return params.geometry_needed != 0 || (float)block.layerMethod > 0.0f || block.opacity < 1.0f;
}

int MP_OpRunFixedPasses(MP_JobWorker worker, MP_Job templateJob, int height, int passes, int progressEvery)
{
    MP_EngineOperationScope scope(0);
    if (passes < 1)
        passes = 1;
    if (progressEvery < 1)
        progressEvery = 1;
    const int threads = MP_UI_GetThreadCount();
    const float bandsPerPass = (float)threads * (float)passes;
    int started = 0;
    templateJob.y_begin = 0;
    templateJob.band_count = threads;
    for (int q = 0; q < passes; ++q) {
        const float passStart = (float)q / (float)passes * (float)height;
        // Checked once per pass: an abort raised while the pass runs takes
        // effect from the next pass on.
        const bool abort = MP_UI_GetAbort() != 0;
        int end = 0;
        for (int j = 1; j <= threads; ++j) {
            end = (int)((float)j * (float)height / bandsPerPass + passStart);
            if (end > height || (q == passes - 1 && j == threads))
                end = height;
            if (end > templateJob.y_begin) {
                templateJob.y_end = end;
                templateJob.band = j - 1;
                if (!abort) {
                    StartTask(worker, templateJob);
                    ++started;
                }
                templateJob.y_begin = end;
            }
        }
        WaitForTasks();
        if (q % progressEvery == 0)
            MP_ReportKernelProgress((float)end / (float)height);
    }
    return started;
}

int MP_OpPassCount(int height, int rowsPerThread)
{
    const float unit = (float)MP_UI_GetThreadCount() * (float)rowsPerThread;
    const int passes = (int)((float)height / unit);
    return passes < 1 ? 1 : passes;
}

int MP_OpRunRowPasses(MP_JobWorker worker, const MP_Job &templateJob, int height, int progressEvery)
{
    return MP_OpRunFixedPasses(worker, templateJob, height, MP_OpPassCount(height), progressEvery);
}

void MP_OpRunLutJobs(MP_JobWorker worker, MP_Job templateJob, int jobs)
{
    templateJob.y_begin = 0;
    MP_RunBands(worker, templateJob, MP_LUT_SIZE, jobs);
}

int MP_OpRunStripes(MP_JobWorker worker, MP_Job templateJob, int width, int height, int stripeFactor)
{
    MP_EngineOperationScope scope(0);
    const int threads = MP_UI_GetThreadCount();
    int stripes = (int)(sqrtf((float)width * (float)height) / (float)(threads * 64));
    stripes = (stripes < 1 ? 1 : stripes) * (stripeFactor < 1 ? 1 : stripeFactor);
    int started = 0;
    templateJob.x_end = width;
    templateJob.band_count = threads;
    for (int k = 0; k < stripes; ++k) {
        int first = (int)((float)k / (float)stripes * (float)height);
        int end = k == stripes - 1 ? height : (int)((float)(k + 1) / (float)stripes * (float)height);
        first = first < 0 ? 0 : first;
        end = end > height ? height : end;
        if (end > first && MP_UI_GetAbort() == 0) {
            templateJob.y_begin = first;
            templateJob.y_end = end;
            for (int l = 0; l < threads && l < width; ++l) {
                templateJob.x_begin = l;
                templateJob.band = l;
                StartTask(worker, templateJob);
                ++started;
            }
        }
        WaitForTasks();
        MP_ReportKernelProgress((float)(k + 1) / (float)stripes);
    }
    return started;
}

int MP_OpRunColumnTiles(MP_JobWorker worker, MP_Job templateJob, int width, int height, int progressEvery)
{
    MP_EngineOperationScope scope(0);
    const int threads = MP_UI_GetThreadCount();
    const int passes = MP_OpPassCount(height);
    if (progressEvery < 1)
        progressEvery = 1;
    int started = 0;
    templateJob.band_count = threads;
    for (int j = 0; j < passes; ++j) {
        int first = (int)((float)j / (float)passes * (float)height);
        int end = j == passes - 1 ? height : (int)((float)(j + 1) / (float)passes * (float)height);
        first = first < 0 ? 0 : first;
        end = end > height ? height : end;
        if (end > first && MP_UI_GetAbort() == 0) {
            templateJob.y_begin = first;
            templateJob.y_end = end;
            for (int l = 0; l < threads; ++l) {
                int left = (int)((float)l / (float)threads * (float)width);
                int right = l == threads - 1 ? width : (int)((float)(l + 1) / (float)threads * (float)width);
                left = left < 0 ? 0 : left;
                right = right > width ? width : right;
                if (right <= left)
                    continue;
                templateJob.x_begin = left;
                templateJob.x_end = right;
                templateJob.band = l;
                StartTask(worker, templateJob);
                ++started;
            }
        }
        WaitForTasks();
        if (j % progressEvery == 0)
            MP_ReportKernelProgress((float)end / (float)height);
    }
    return started;
}

float MP_OpGeometryOpacity(int x, int y, int geometryRow, const MP_OpBlock &block, const MP_Params &params)
{
    if (params.geometry_needed == 0)
        return 1.0f;
    return MP_calcGeometryMethodOpacity(x, y, block.width, block.height, geometryRow, &params);
}

void MP_OpBlendMasked(const float *base, float *effect, float mask, float geometryOpacity, const MP_OpBlock &block,
                      uint16_t *out)
{
    for (int c = 0; c < 3; ++c)
        effect[c] = (1.0f - mask) * base[c] + mask * effect[c];
    float result[3];
    MP_calcLayerMethodOpacity(result, base, effect, block.layerMethod, block.opacity);
    if (geometryOpacity < 1.0f) {
        float layered[3] = {result[0], result[1], result[2]};
        MP_calcGeometryMethodBlend(result, base, layered, geometryOpacity);
    }
    for (int c = 0; c < 3; ++c)
        out[c] = MP_OpToSample(result[c]);
}

void MP_OpBlendPixel(const uint16_t *sourcePixel, const float *effect, int x, int y, int geometryRow,
                     const MP_OpBlock &block, const MP_Params &params, uint16_t *out)
{
    // A source value kept through this conversion can come back one unit lower.
    const float s[3] = {sourcePixel[0] * MP_FROM16, sourcePixel[1] * MP_FROM16, sourcePixel[2] * MP_FROM16};
    const float opacity = MP_OpGeometryOpacity(x, y, geometryRow, block, params);
    if (opacity <= 0.0f) {
        for (int c = 0; c < 3; ++c)
            out[c] = MP_OpToSample(s[c]);
        return;
    }
    float e[3] = {effect[0], effect[1], effect[2]};
    MP_OpBlendMasked(s, e, 1.0f, opacity, block, out);
}
