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
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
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
    MP_OpBlendEffectImageRows(job, MP_KERNEL_SHARPEN_GEOMETRY_ROW);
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

    // 1. Buffers: the untouched copy and the two planes (10 bytes per
    // pixel), the kernel matrices and row extents; per-pixel luminance
    // weights only when that option is on (without them the record's weights
    // serve).
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock scratch(pixels * 10);
    MP_WorkBlock arrays((size_t)(2 * MP_KERNEL_SHARPEN_CELLS + 2 * MP_KERNEL_SHARPEN_SIDE) * 4);
    if (!scratch || !arrays)
        return MP_OUTOFMEMORY;
    MP_WorkBlock weights;
    if (MP_UI_GetLuminancePerPixel() > 0)
        weights.acquire(pixels * 6);
    if (MP_prepareGeometrySets(width, height, MP_KERNEL_SHARPEN_GEOMETRY_ROW, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 2. The levels and the block.
    const SKernelSharpenLevels levels = MP_KernelSharpenLevels(p.p[0][0], p.previewscalingfactor, p.p[3][0]);
    const float quality = p.p[4][0] * p.p[4][0];
    SKernelSharpenBlock b;
    b.width = width;
    b.height = height;
    uint16_t *untouched = scratch.as<uint16_t>();
    b.source = untouched;
    b.target = destination;
    b.lumplane = untouched + 3 * pixels;
    b.detailplane = untouched + 4 * pixels;
    b.lumweights = weights.as<uint16_t>();
    b.kernelweights = arrays.as<float>();
    b.kernelints = arrays.as<int32_t>() + MP_KERNEL_SHARPEN_CELLS;
    b.rowfirst = b.kernelints + MP_KERNEL_SHARPEN_CELLS;
    b.rowlast = b.rowfirst + MP_KERNEL_SHARPEN_SIDE;
    b.planemix = MP_OpSliderFraction(p, 1);
    b.strength = 15.0f * p.p[2][0] / (float)levels.distinct;
    b.artefactprotect = p.p[5][0];
    b.noisereduction = p.p[6][0];
    b.channel = -1;
    b.phases = MP_KERNEL_SHARPEN_BAND_MULTIPLIER * MP_UI_GetThreadCount();
    MP_OpReadCombo(b, p, MP_KERNEL_SHARPEN_LAYER_ROW);
    MP_Job job;
    job.params = params;
    job.block = &b;

    // 3. Noise table, the untouched copy and the destination.
    MP_OpRunLutJobs(MP_JobSharpenNoiseLut, job, MP_UI_GetThreadCount());
    MP_MT_CopyRGB16(source, untouched, width, height);
    if (destination != source)
        MP_MT_CopyRGB16(source, destination, width, height);
    MP_ReportKernelProgress(0.0f);

    // 4. The levels from the largest radius down, each on the result of the
    // one before; a radius truncating to the previous level's does nothing.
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
        const float span = 1.0f / (float)levels.distinct;
        MP_runKernelSharpenLevel(b, p, done == 1, 0.05f + 0.2f * quality, MP_calcPixelKernelSharpen_Rows,
                                 MP_calcPixelKernelSharpen_RowsBlend, (float)(done - 1) * span, span);
    }

    // 5. Layer method, opacity and geometry against the untouched input.
    MP_runKernelSharpenBlend(b, p, MP_KERNEL_SHARPEN_BAND_MULTIPLIER * MP_UI_GetThreadCount());
    return MP_SUCCESS;
}
