// Reduce camera shake: estimates the picture's own blur kernel from its
// self-similarity (how little the luminance changes under each shift) at
// radii from large to small, and at each radius pushes every pixel away from
// its kernel-weighted neighbourhood by one factor on all three channels.
// Rows: 0 largest radius, 1 type (luminance / detail plane), 2 strength,
// 3 fineness (radius ratio), 4 quality (kept cells), 5 artefact guard,
// 6 noise reduction, 7 layer method and opacity, 8 geometry sets.
//
// This file also holds the band jobs the per-channel sharpener shares.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/denoise/KernelSharpen.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_LuminanceWorkers.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

float MP_SharpenNoiseLut[65536];

void MP_JobKernelGreyPlane(MP_Job job)
{
    // The engine's luminance plane band, on the current image.
    const SKernelSharpenBlock &b = job.blockAs<SKernelSharpenBlock>();
    MP_LuminanceJobBlock plane;
    plane.width = b.width;
    plane.height = b.height;
    plane.source = b.target;
    plane.output = b.lumplane;
    plane.weights = b.lumweights;
    job.block = &plane;
    MP_calcLuminancePlaneBand(job);
}

void MP_JobSharpenNoiseLut(MP_Job job)
{
    const float n = job.blockAs<SKernelSharpenBlock>().noisereduction;
    for (int i = job.y_begin; i < job.y_end; ++i)
        MP_SharpenNoiseLut[i] = (1.0f - n) + n * sqrtf((float)i / 65535.0f);
}

namespace
{
// Sum of squared differences between the plane at the samples and at the
// samples shifted by (dx, dy), exact in 64 bits.
uint64_t squaredDifferences(const uint16_t *plane, int width, int first, int step, int rows, int columns, int dx,
                            int dy)
{
    uint64_t sum = 0;
    for (int r = 0; r < rows; ++r) {
        const int y = first + r * step;
        const uint16_t *at = plane + (size_t)y * width + first;
        const uint16_t *shifted = plane + (size_t)(y + dy) * width + first + dx;
        for (int c = 0; c < columns; ++c) {
            const int64_t d = (int64_t)shifted[c * step] - (int64_t)at[c * step];
            sum += (uint64_t)(d * d);
        }
    }
    return sum;
}
} // namespace

void MP_JobKernelEstimate(MP_Job job)
{
    const SKernelSharpenBlock &b = job.blockAs<SKernelSharpenBlock>();
    const int w = b.radius;
    const int step = b.samplestep;
    // Sample grid on image coordinates: rows and columns w + 1, w + 1 + step,
    // ... up to w + 1 + 2 f, so every shift stays inside the image.
    const int fy = b.height / 2 - w - 1;
    const int fx = b.width / 2 - w - 1;
    const int rows = fy < 0 ? 0 : 2 * fy / step + 1;
    const int columns = fx < 0 ? 0 : 2 * fx / step + 1;
    const double n = std::max(0.001, (double)rows * (double)columns);
    const double unit2 = (1.0 / 65535.0) * (1.0 / 65535.0);
    const int first = w + 1;
    const float mix = b.planemix;
    for (int dy = job.y_begin; dy < job.y_end; ++dy)
        for (int dx = -w; dx <= w; ++dx) {
            double sum = 0.0;
            if (rows > 0 && columns > 0) {
                if (mix < 0.001f || mix > 0.999f) {
                    const uint16_t *plane = mix < 0.001f ? b.lumplane : b.detailplane;
                    sum = (double)squaredDifferences(plane, b.width, first, step, rows, columns, dx, dy) * unit2;
                } else {
                    for (int r = 0; r < rows; ++r) {
                        const size_t at = (size_t)(first + r * step) * b.width + first;
                        const size_t shifted = at + (size_t)((int64_t)dy * b.width + dx);
                        for (int c = 0; c < columns; ++c) {
                            const size_t o = (size_t)c * step;
                            const float dl = ((float)b.lumplane[shifted + o] - (float)b.lumplane[at + o]) / 65535.0f;
                            const float dd =
                                ((float)b.detailplane[shifted + o] - (float)b.detailplane[at + o]) / 65535.0f;
                            const float d = (1.0f - mix) * dl + mix * dd;
                            sum += (double)d * (double)d;
                        }
                    }
                }
            }
            b.kernelweights[(dy + MP_KERNEL_SHARPEN_RADIUS) * MP_KERNEL_SHARPEN_SIDE + dx + MP_KERNEL_SHARPEN_RADIUS] =
                (float)(1.0 - std::sqrt(sum / n));
        }
}

void MP_JobKernelSharpenBlend(MP_Job job)
{
    MP_OpBlendEffectImageRows(job, job.blockAs<SKernelSharpenBlock>().geometryRow);
}

void MP_calcPixelKernelSharpen_Rows(MP_Job job)
{
    MP_KernelSharpenApplyRows(job);
}

void MP_calcPixelKernelSharpen_RowsBlend(MP_Job job)
{
    MP_KernelSharpenApplyRowsBlend(job);
}

int MP_calcPixelKernelSharpen(int width, int height, uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                              int destinationBytesPerPixel, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);
    const MP_Params &p = *params;

    // 1. Per-pixel luminance weights only when that option is on; without
    // them (or when they cannot be had) the record's weights serve.
    MP_WorkBlock weights;
    if (MP_UI_GetLuminancePerPixel() > 0)
        weights.acquire((size_t)width * (size_t)height * 6);

    // 2. Buffers, block, noise table and copies.
    SKernelSharpenCall call;
    if (MP_startKernelSharpen(call, width, height, source, destination, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    SKernelSharpenBlock &b = call.b;
    b.lumweights = weights.as<uint16_t>();
    b.channel = -1;
    b.phases = MP_KERNEL_SHARPEN_BAND_MULTIPLIER * MP_UI_GetThreadCount();
    MP_Job job;
    job.params = params;
    job.block = &b;

    // 3. The levels from the largest radius down, each on the result of the
    // one before; a radius truncating to the previous level's does nothing.
    const SKernelSharpenLevels &levels = call.levels;
    const float span = 1.0f / (float)levels.distinct;
    int done = 0;
    for (int i = 0; i < levels.count; ++i) {
        if (!levels.runs[i])
            continue;
        ++done;
        b.radius = MP_KernelSharpenRadius(levels.integer[i], width, height);
        if (b.radius == 0 || MP_UI_GetAbort() != 0)
            continue;
        if (b.lumweights)
            MP_calcPreSmoothing(p.p[0][0], destination, weights.as<uint16_t>(), width, height, sourceBytesPerPixel,
                                destinationBytesPerPixel);
        MP_OpRunOnePass(MP_JobKernelGreyPlane, job, height);
        MP_runKernelSharpenLevel(b, p, done == 1, call.keepFraction, MP_calcPixelKernelSharpen_Rows,
                                 MP_calcPixelKernelSharpen_RowsBlend, (float)(done - 1) * span, span);
    }

    // 4. Layer method, opacity and geometry against the untouched input.
    MP_runKernelSharpenBlend(b, p, b.phases);
    return MP_SUCCESS;
}
