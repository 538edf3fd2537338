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
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"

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

    // 1. Buffers, block, noise table and copies; the radius sequence is the
    // same for every channel.
    SKernelSharpenCall call;
    if (MP_startKernelSharpen(call, width, height, source, destination, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    SKernelSharpenBlock &b = call.b;
    b.phases = MP_KernelRGBSharpenPhases(width, height, MP_UI_GetThreadCount());
    MP_Job job;
    job.params = params;
    job.block = &b;

    // 2. Per channel, the radii from the largest down, each on the result
    // of the one before; progress a third of the scale per channel.
    const SKernelSharpenLevels &levels = call.levels;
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
            MP_runKernelSharpenLevel(b, p, k == 1, call.keepFraction, MP_calcPixelKernelRGBSharpen_Rows,
                                     MP_calcPixelKernelRGBSharpen_RowsBlend, ((float)c + (float)(k - 1) / n) / 3.0f,
                                     1.0f / (n * 3.0f));
        }
    }

    // 3. Layer method, opacity and geometry against the untouched input.
    MP_runKernelSharpenBlend(b, p, b.phases);
    return MP_SUCCESS;
}
