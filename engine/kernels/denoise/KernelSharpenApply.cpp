// One level of the kernel-estimate sharpeners: detail plane, kernel
// estimate, shaping and the apply passes, and the final layer and geometry
// blend. Shared by the luminance and the per-channel driver.
#include "engine/kernels/denoise/KernelSharpen.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"

#include <algorithm>
#include <cstring>

namespace
{
// Multiplies the pixel (all channels, or the block's one channel) by K,
// truncated and limited to 65535.
inline void scalePixel(const SKernelSharpenBlock &b, uint16_t *pixel, float K)
{
    if (b.channel < 0) {
        for (int c = 0; c < 3; ++c)
            pixel[c] = (uint16_t)std::min((float)pixel[c] * K, 65535.0f);
    } else {
        pixel[b.channel] = (uint16_t)std::min((float)pixel[b.channel] * K, 65535.0f);
    }
}

inline void applyPixels(const SKernelSharpenBlock &b, int x0, int y, int count)
{
    float conv[8];
    float wsum[8];
    MP_KernelSharpenConvolve(b, x0, y, count, b.totalWeight > 65535u, conv, wsum);
    const size_t row = (size_t)y * (size_t)b.width;
    for (int i = 0; i < count; ++i) {
        const size_t at = row + (size_t)(x0 + i);
        const float K = MP_KernelSharpenFactor(b, b.lumplane[at], b.detailplane[at], conv[i], wsum[i]);
        scalePixel(b, b.target + 3 * at, K);
    }
}
} // namespace

void MP_KernelSharpenApplyRows(const MP_Job &job)
{
    // Each job takes a contiguous run of the row's 8-column blocks: blocks
    // interleaved between jobs would share cache lines on every write.
    const SKernelSharpenBlock &b = job.blockAs<SKernelSharpenBlock>();
    const int jobs = std::max(1, job.band_count);
    const int blocks = (b.width + 7) / 8;
    const int first = (int)((int64_t)job.band * blocks / jobs);
    const int end = (int)((int64_t)(job.band + 1) * blocks / jobs);
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int k = first; k < end; ++k)
            applyPixels(b, 8 * k, y, std::min(8, b.width - 8 * k));
}

void MP_KernelSharpenApplyRowsBlend(const MP_Job &job)
{
    const SKernelSharpenBlock &b = job.blockAs<SKernelSharpenBlock>();
    const MP_Params &p = *job.params;
    const int jobs = std::max(1, job.band_count);
    const int first = (int)((int64_t)job.band * b.width / jobs);
    const int end = (int)((int64_t)(job.band + 1) * b.width / jobs);
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = first; x < end; ++x) {
            // Hidden pixels are skipped here; the final blend restores them.
            if (p.geometry_needed != 0 &&
                MP_calcGeometryMethodOpacity(x, y, b.width, b.height, MP_KERNEL_SHARPEN_GEOMETRY_ROW, &p) < 0.001f)
                continue;
            applyPixels(b, x, y, 1);
        }
}

void MP_runKernelEstimate(SKernelSharpenBlock &b, const MP_Params &params, int jobs)
{
    std::fill(b.kernelweights, b.kernelweights + MP_KERNEL_SHARPEN_CELLS, 0.0f);
    const int divisor = MP_SharpenSampleDivisor > 0 ? MP_SharpenSampleDivisor : 93;
    b.samplestep = std::max(1, std::min(b.width, b.height) / divisor);
    MP_Job job;
    job.params = &params;
    job.block = &b;
    const int w = b.radius;
    int previous = -w - 1;
    for (int j = 1; j <= jobs; ++j) {
        const int last = MP_KernelEstimateLastRow(w, jobs, j);
        if (last < previous + 1)
            continue;
        job.y_begin = previous + 1;
        job.y_end = last + 1;
        StartTask(MP_JobKernelEstimate, job);
        previous = last;
    }
    WaitForTasks();
}

int MP_runKernelSharpenLevel(SKernelSharpenBlock &b, const MP_Params &params, bool first, float keepFraction,
                             MP_JobWorker plain, MP_JobWorker blend, float progressBase, float progressSpan)
{
    const int threads = MP_UI_GetThreadCount();
    const int width = b.width;
    const int height = b.height;
    MP_Job job;
    job.params = &params;
    job.block = &b;

    // The local-deviation map of the analysis plane (used by the estimate
    // with "Typ" above 0 and by the noise weight).
    MP_MT_CalcGrey16Refine(0.5f, 0.0f, 1.0f, first ? 1 : 0, threads, width, height, b.lumplane, b.detailplane,
                           &params);

    MP_runKernelEstimate(b, params, threads);

    const int kept = MP_KernelSharpenShape(b, keepFraction);
    if (kept <= 1)
        return kept; // a kernel of its centre alone (or nothing) changes nothing

    // Twice the usual row passes, each shared by all jobs in column phases.
    const MP_JobWorker worker = params.geometry_needed != 0 ? blend : plain;
    const int passes = std::max(1, 2 * (int)((float)height / (float)(threads * 64)));
    job.band_count = b.phases;
    for (int j = 0; j < passes; ++j) {
        if (MP_UI_GetAbort() != 0)
            break;
        const int begin = std::min(height, (int)((float)j / (float)passes * (float)height));
        const int end = j == passes - 1 ? height : std::min(height, (int)((float)(j + 1) / (float)passes * (float)height));
        if (end <= begin)
            continue;
        job.y_begin = begin;
        job.y_end = end;
        for (int phase = 0; phase < b.phases; ++phase) {
            job.band = phase;
            StartTask(worker, job);
        }
        WaitForTasks();
        MP_ReportKernelProgress(progressBase + progressSpan * (float)end / (float)height);
    }
    return kept;
}

void MP_runKernelSharpenBlend(SKernelSharpenBlock &b, const MP_Params &params, int bands)
{
    if (!MP_OpNeedsBlend(b, params))
        return;
    b.effect = b.target;
    MP_Job job;
    job.params = &params;
    job.block = &b;
    MP_OpRunPassesInBands(MP_JobKernelSharpenBlend, job, b.height, MP_OpRowPassCount(b.height), bands,
                          MP_OP_NO_PROGRESS);
}

int MP_startKernelSharpen(SKernelSharpenCall &call, int width, int height, const uint16_t *source,
                          uint16_t *destination, MP_Params *params)
{
    // 1. Buffers and geometry tables, before anything is written.
    const size_t pixels = (size_t)width * (size_t)height;
    if (!call.scratch.acquire(pixels * 10) || !call.arrays.acquire(MP_KernelSharpenArrayBytes()))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, MP_KERNEL_SHARPEN_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 2. The levels and the block.
    const MP_Params &p = *params;
    call.levels = MP_KernelSharpenLevels(p.p[0][0], p.previewscalingfactor, p.p[3][0]);
    call.keepFraction = 0.05f + 0.2f * p.p[4][0] * p.p[4][0];
    SKernelSharpenBlock &b = call.b;
    b.width = width;
    b.height = height;
    uint16_t *untouched = call.scratch.as<uint16_t>();
    b.source = untouched;
    b.target = destination;
    b.lumplane = untouched + 3 * pixels;
    b.detailplane = untouched + 4 * pixels;
    MP_KernelSharpenPlaceArrays(b, call.arrays.data());
    b.planemix = MP_OpSliderFraction(p, 1);
    b.strength = 15.0f * p.p[2][0] / (float)call.levels.distinct;
    b.artefactprotect = p.p[5][0];
    b.noisereduction = p.p[6][0];
    MP_OpReadCombo(b, p, MP_KERNEL_SHARPEN_LAYER_ROW);

    // 3. Noise table, the untouched copy and the destination.
    MP_Job job;
    job.params = params;
    job.block = &b;
    MP_OpRunLutJobs(MP_JobSharpenNoiseLut, job, MP_UI_GetThreadCount());
    MP_MT_CopyRGB16(source, untouched, width, height);
    if (destination != source)
        MP_MT_CopyRGB16(source, destination, width, height);
    MP_ReportKernelProgress(0.0f);
    return MP_SUCCESS;
}
