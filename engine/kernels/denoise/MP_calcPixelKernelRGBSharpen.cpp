// Reduce camera shake per colour: the kernel-estimate sharpener run on each
// channel in turn (red, green, blue), every radius estimating its kernel
// from that channel and changing that channel only, so colour fringes of a
// shake are treated with the channel's own kernel. Rows as the luminance
// sharpener: 0 largest radius, 1 type, 2 strength, 3 fineness, 4 quality,
// 5 artefact guard, 6 noise reduction, 7 layer method and opacity,
// 8 geometry sets.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/KernelSharpen.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

void MP_calcPixelKernelRGBSharpen_Channel(MP_Job job)
{
    const SKernelSharpenBlock &b = job.blockAs<SKernelSharpenBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    const size_t end = (size_t)job.y_end * (size_t)b.width;
    const uint16_t *image = b.target + b.channel;
    for (size_t i = first; i < end; ++i)
        b.lumplane[i] = image[3 * i];
}

void MP_calcPixelKernelRGBSharpen_Rows(MP_Job job)
{
    MP_KernelSharpenApplyRows(job);
}

void MP_calcPixelKernelRGBSharpen_RowsBlend(MP_Job job)
{
    MP_KernelSharpenApplyRowsBlend(job);
}

int MP_KernelRGBSharpenPhases(int width, int height, int threads)
{
    // More phases on large images keep each job of a pass short.
    const double pixels = (double)width * (double)height;
    const int factor = pixels >= 5000000.0 ? 4 : (pixels >= 2000000.0 ? 2 : 1);
    return MP_KERNEL_SHARPEN_BAND_MULTIPLIER * threads * factor;
}

int MP_calcPixelKernelRGBSharpen(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                 MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;

    // 1. Buffers: the untouched copy and the two planes, the kernel arrays.
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock scratch(pixels * 10);
    MP_WorkBlock arrays((size_t)(2 * MP_KERNEL_SHARPEN_CELLS + 2 * MP_KERNEL_SHARPEN_SIDE) * 4);
    if (!scratch || !arrays)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, MP_KERNEL_SHARPEN_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 2. The radius sequence (the same for every channel) and the block.
    const SKernelSharpenLevels levels = MP_KernelSharpenLevels(p.p[0][0], p.previewscalingfactor, p.p[3][0]);
    const float quality = p.p[4][0] * p.p[4][0];
    const int threads = MP_UI_GetThreadCount();
    SKernelSharpenBlock b;
    b.width = width;
    b.height = height;
    uint16_t *untouched = scratch.as<uint16_t>();
    b.source = untouched;
    b.target = destination;
    b.lumplane = untouched + 3 * pixels;
    b.detailplane = untouched + 4 * pixels;
    b.kernelweights = arrays.as<float>();
    b.kernelints = arrays.as<int32_t>() + MP_KERNEL_SHARPEN_CELLS;
    b.rowfirst = b.kernelints + MP_KERNEL_SHARPEN_CELLS;
    b.rowlast = b.rowfirst + MP_KERNEL_SHARPEN_SIDE;
    b.planemix = MP_OpSliderFraction(p, 1);
    b.strength = 15.0f * p.p[2][0] / (float)levels.distinct;
    b.artefactprotect = p.p[5][0];
    b.noisereduction = p.p[6][0];
    b.phases = MP_KernelRGBSharpenPhases(width, height, threads);
    MP_OpReadCombo(b, p, MP_KERNEL_SHARPEN_LAYER_ROW);
    MP_Job job;
    job.params = params;
    job.block = &b;

    // 3. Noise table, the untouched copy and the destination.
    MP_OpRunLutJobs(MP_JobSharpenNoiseLut, job, threads);
    MP_MT_CopyRGB16(source, untouched, width, height);
    if (destination != source)
        MP_MT_CopyRGB16(source, destination, width, height);
    MP_ReportKernelProgress(0.0f);

    // 4. Per channel, the radii from the largest down, each on the result
    // of the one before; progress a third of the scale per channel.
    const float n = (float)levels.distinct;
    for (int c = 0; c < 3; ++c) {
        b.channel = c;
        int k = 0;
        for (int i = 0; i < levels.count; ++i) {
            if (!levels.runs[i])
                continue;
            ++k;
            b.radius = MP_KernelSharpenRadius(levels.integer[i], width, height);
            if (b.radius == 0 || MP_UI_GetAbort() != 0)
                continue;
            MP_OpRunOnePass(MP_calcPixelKernelRGBSharpen_Channel, job, height);
            MP_runKernelSharpenLevel(b, p, k == 1, 0.05f + 0.2f * quality, MP_calcPixelKernelRGBSharpen_Rows,
                                     MP_calcPixelKernelRGBSharpen_RowsBlend, ((float)c + (float)(k - 1) / n) / 3.0f,
                                     1.0f / (n * 3.0f));
        }
    }

    // 5. Layer method, opacity and geometry against the untouched input.
    MP_runKernelSharpenBlend(b, p, b.phases);
    return MP_SUCCESS;
}
