// Pre-smoothing of the per-pixel luminance weights. Weights are 15-bit fixed
// point (a pixel's three sum to about 32767); a pixel's luminance is
// (w_r R + w_g G + w_b B) >> 15. The structure mask of the edge guard is high
// on detail, where a pixel keeps its own weights, and low on flat areas, where
// it takes the smoothed ones.
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"

#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cstring>

namespace
{
// Work buffers, grown to the largest image seen; their blocks come from the
// work memory and go back to it when released.
MP_WorkBlock g_preSmoothingLumBlock, g_maskBlock, g_blurredBlock, g_blurTempBlock;
uint16_t *g_lumPlane = nullptr;  // Grey16
uint16_t *g_maskPlane = nullptr; // Grey16
uint16_t *g_blurred = nullptr;   // RGB16-sized
uint16_t *g_blurTemp = nullptr;  // RGB16-sized
int g_bufferWidth = 0;
int g_bufferHeight = 0;

struct PreSmoothBlock : KernelJobBlock
{
    int width = 0;
    int height = 0;
    int exponent = 0;
    int window = 0; // a: the window holds 2a samples
    const uint16_t *source = nullptr;
    uint16_t *destination = nullptr;
    const uint16_t *mask = nullptr;
    const uint16_t *blurred = nullptr;
    uint32_t *accumulator = nullptr; // 3 values per column
};
PreSmoothBlock g_preSmoothingBlock;

// Highest set bit of `mask` among the four bits starting at `lowest`, as 1..4; 0 if none.
int highestOfFour(int mask, int lowest)
{
    for (int i = 3; i >= 0; --i)
        if (mask & (lowest << i))
            return i + 1;
    return 0;
}

// Weight image from chromaticity: w_k = 32767 v_k^e / sum(v^e) with
// v = sample / 65535 + 0.001, so black and grey pixels get equal weights.
void jobWeights(MP_Job job)
{
    const PreSmoothBlock &b = job.blockAs<PreSmoothBlock>();
    const float k = MP_FROM16;
    const size_t first = (size_t)job.y_begin * b.width * 3;
    const size_t end = (size_t)job.y_end * b.width * 3;
    for (size_t i = first; i < end; i += 3) {
        float v[3];
        for (int c = 0; c < 3; ++c) {
            const float x = (float)b.source[i + c] * k + 0.001f;
            const float x2 = x * x;
            v[c] = b.exponent == 1 ? x : b.exponent == 2 ? x2 : b.exponent == 3 ? x2 * x : x2 * x2;
        }
        const float sum = v[0] + v[1] + v[2];
        for (int c = 0; c < 3; ++c)
            b.destination[i + c] = (uint16_t)(32767.0f * v[c] / sum);
    }
}

// Window mean of 2a samples: (k (S >> 8)) >> 8 with k = 65536 / (2a).
inline uint16_t windowMean(uint32_t sum, uint32_t k)
{
    return (uint16_t)((k * (sum >> 8)) >> 8);
}

// Horizontal pass over rows [y_begin, y_end): source -> destination. The
// three channels run side by side; only the columns whose window reaches past
// an edge pay for clamping.
void jobBlurRows(MP_Job job)
{
    const PreSmoothBlock &b = job.blockAs<PreSmoothBlock>();
    const int w = b.width;
    const int a = b.window;
    const uint32_t k = 65536u / (uint32_t)(2 * a);
    // Columns [clampEnd, middleEnd) read no pixel outside the row.
    const int clampEnd = std::min(a - 1, w);
    const int middleEnd = std::max(clampEnd, w - a - 1);
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *in = b.source + (size_t)y * w * 3;
        uint16_t *out = b.destination + (size_t)y * w * 3;
        // Window of x = 0: a copies of pixel 0 (for -a + 1 .. 0), then 1 .. a.
        uint32_t s0 = (uint32_t)a * in[0], s1 = (uint32_t)a * in[1], s2 = (uint32_t)a * in[2];
        for (int i = 1; i <= a; ++i) {
            const uint16_t *p = in + 3 * std::min(i, w - 1);
            s0 += p[0];
            s1 += p[1];
            s2 += p[2];
        }
        auto step = [&](int x, int enter, int leave) {
            out[3 * x] = windowMean(s0, k);
            out[3 * x + 1] = windowMean(s1, k);
            out[3 * x + 2] = windowMean(s2, k);
            s0 += (uint32_t)in[3 * enter] - in[3 * leave];
            s1 += (uint32_t)in[3 * enter + 1] - in[3 * leave + 1];
            s2 += (uint32_t)in[3 * enter + 2] - in[3 * leave + 2];
        };
        int x = 0;
        for (; x < clampEnd; ++x)
            step(x, std::min(x + a + 1, w - 1), 0);
        for (; x < middleEnd; ++x)
            step(x, x + a + 1, x - a + 1);
        for (; x < w; ++x)
            step(x, std::min(x + a + 1, w - 1), std::max(x - a + 1, 0));
    }
}

// Vertical pass over the column stripe [x_begin, x_end): source -> destination.
// Walks the rows with one running sum per column and channel, so every step
// reads and writes contiguous memory.
void jobBlurColumns(MP_Job job)
{
    // Banded over columns: the band helper's row range is this job's column range.
    job.x_begin = job.y_begin;
    job.x_end = job.y_end;
    const PreSmoothBlock &b = job.blockAs<PreSmoothBlock>();
    const int w = b.width;
    const int h = b.height;
    const int a = b.window;
    const uint32_t k = 65536u / (uint32_t)(2 * a);
    const size_t stride = (size_t)w * 3;
    const size_t first = (size_t)job.x_begin * 3;
    const size_t count = (size_t)(job.x_end - job.x_begin) * 3;
    uint32_t *acc = b.accumulator + first;
    const uint16_t *top = b.source + first;
    for (size_t i = 0; i < count; ++i)
        acc[i] = (uint32_t)a * top[i];
    for (int r = 1; r <= a; ++r) {
        const uint16_t *row = top + (size_t)std::min(r, h - 1) * stride;
        for (size_t i = 0; i < count; ++i)
            acc[i] += row[i];
    }
    for (int y = 0; y < h; ++y) {
        uint16_t *out = b.destination + (size_t)y * stride + first;
        const uint16_t *enter = top + (size_t)std::min(y + a + 1, h - 1) * stride;
        const uint16_t *leave = top + (size_t)std::max(y - a + 1, 0) * stride;
        for (size_t i = 0; i < count; ++i) {
            out[i] = windowMean(acc[i], k);
            acc[i] += enter[i];
            acc[i] -= leave[i];
        }
    }
}

// Mixes own and smoothed weights by the structure mask: f = mask >> 1 (15 bits).
void jobGuardedMix(MP_Job job)
{
    const PreSmoothBlock &b = job.blockAs<PreSmoothBlock>();
    const size_t first = (size_t)job.y_begin * b.width;
    const size_t end = (size_t)job.y_end * b.width;
    for (size_t i = first; i < end; ++i) {
        const uint32_t f = b.mask[i] >> 1;
        for (int c = 0; c < 3; ++c) {
            const size_t j = 3 * i + c;
            b.destination[j] = (uint16_t)((f * b.destination[j] + (32767 - f) * b.blurred[j]) >> 15);
        }
    }
}

// Rows (or, for the column pass, columns) go out in chunks on demand, so a
// thread that loses its core takes fewer instead of holding up the pass. A
// column chunk walks every row, so it stays at least 128 columns wide (whole
// cache lines per row, few memory streams).
void runRowBands(MP_JobWorker worker, int items)
{
    MP_Job job;
    job.block = &g_preSmoothingBlock;
    const int threads = MP_UI_GetThreadCount();
    const int chunk =
        worker == jobBlurColumns ? std::max(128, items / (8 * std::max(1, threads))) : MP_RowChunkSize(items, threads);
    MP_RunRowChunks(worker, job, items, chunk, threads);
}

// Grows the four work buffers; on any failure all are released, so that a
// later call tries again instead of finding the size stored and the buffers gone.
bool ensureBuffers(int width, int height)
{
    if ((long long)g_bufferWidth * g_bufferHeight >= (long long)width * height)
        return g_lumPlane && g_maskPlane && g_blurred && g_blurTemp;
    MP_releasePreSmoothing();
    const size_t planeBytes = (size_t)width * height * sizeof(uint16_t);
    const bool ok = g_preSmoothingLumBlock.acquire(planeBytes) && g_maskBlock.acquire(planeBytes) &&
                    g_blurredBlock.acquire(planeBytes * 3) && g_blurTempBlock.acquire(planeBytes * 3);
    g_lumPlane = g_preSmoothingLumBlock.as<uint16_t>();
    g_maskPlane = g_maskBlock.as<uint16_t>();
    g_blurred = g_blurredBlock.as<uint16_t>();
    g_blurTemp = g_blurTempBlock.as<uint16_t>();
    if (!ok) {
        MP_releasePreSmoothing();
        return false;
    }
    g_bufferWidth = width;
    g_bufferHeight = height;
    return true;
}
} // namespace

MP_PreSmoothingPlan MP_planPreSmoothing(int mask, float strength, int width, int height)
{
    MP_PreSmoothingPlan plan;
    if (mask <= 0)
        return plan;
    static const float kFactors[5] = {0.0f, 0.025f, 0.05f, 0.075f, 0.1f};
    const int passBits = (mask >> 5) & 7; // 0x20, 0x40, 0x80
    plan.passes = passBits & 4 ? 4 : passBits & 2 ? 3 : passBits & 1 ? 2 : 1;
    plan.exponent = highestOfFour(mask, 0x100);
    plan.blurFactor = kFactors[highestOfFour(mask, 0x1000)];
    plan.guardFactor = kFactors[highestOfFour(mask, 0x10000)];
    const float side = (float)std::min(width, height);
    plan.radius = std::max(plan.passes, (int)(side * (strength * plan.blurFactor)));
    plan.guardRadius = side * plan.guardFactor;
    return plan;
}

int MP_MT_PreSmoothBlurRGB16(int radius, int passes, int width, int height, const uint16_t *source,
                             uint16_t *destination, uint16_t *temporary)
{
    if (!source || !destination || !temporary)
        return MP_ZEROPOINTER;
    if (passes <= 0 || radius / passes <= 0 || width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The window may not pass the row twice; beyond 32767 the 32-bit running
    // sum of 2a samples could overflow.
    const int a = std::min({radius / passes, width - 1, 32767});
    if (a < 1) {
        // One pixel wide: a window of two clamped samples is the pixel itself.
        if (destination != source)
            std::memcpy(destination, source, (size_t)width * height * 3 * sizeof(uint16_t));
        return MP_SUCCESS;
    }
    // One running sum per column and channel for the vertical pass, allocated
    // here rather than in the jobs so that a failure leaves nothing half done.
    MP_WorkBlock accumulatorBlock((size_t)width * 3 * sizeof(uint32_t));
    uint32_t *accumulator = accumulatorBlock.as<uint32_t>();
    if (!accumulator)
        return MP_OUTOFMEMORY;

    g_preSmoothingBlock.width = width;
    g_preSmoothingBlock.height = height;
    g_preSmoothingBlock.window = a;
    g_preSmoothingBlock.accumulator = accumulator;
    for (int i = 0; i < passes; ++i) {
        g_preSmoothingBlock.source = i == 0 ? source : destination;
        g_preSmoothingBlock.destination = temporary;
        runRowBands(jobBlurRows, height);

        g_preSmoothingBlock.source = temporary;
        g_preSmoothingBlock.destination = destination;
        runRowBands(jobBlurColumns, width);
    }
    return MP_SUCCESS;
}

int MP_calcPreSmoothing(float strength, const uint16_t *source, uint16_t *weights, int width, int height,
                        int sourceBytesPerPixel, int weightsBytesPerPixel)
{
    if (!source || !weights)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;

    // 1. Options.
    const int mask = MP_UI_GetLuminancePerPixel();
    const MP_PreSmoothingPlan plan = MP_planPreSmoothing(mask, strength, width, height);

    // 2. Weight image.
    if (plan.exponent > 0) {
        g_preSmoothingBlock.width = width;
        g_preSmoothingBlock.exponent = plan.exponent;
        g_preSmoothingBlock.source = source;
        g_preSmoothingBlock.destination = weights;
        runRowBands(jobWeights, height);
    }
    // 3. Nothing to smooth.
    if (plan.blurFactor == 0.0f)
        return MP_SUCCESS;
    // 4. Work buffers.
    if (!ensureBuffers(width, height))
        return MP_OUTOFMEMORY;

    // 6. Without edge guard: smooth in place.
    if (plan.guardFactor == 0.0f)
        return MP_MT_PreSmoothBlurRGB16(plan.radius, plan.passes, width, height, weights, weights, g_blurTemp);

    // 7. With edge guard.
    MP_Params record{};
    record.loopstep = 1;
    MP_UI_GetLuminanceWeights(&record.lumr, &record.lumg, &record.lumb);
    record.previewscalingfactor = 1.0f;
    record.kernel_exponent = 2.0f;

    MP_MT_CalcGrey16Luminance(source, weights, g_lumPlane, width, height, &record);
    MP_MT_CalcGrey16Refine(0.5f, 0.0f, 1.0f, 1, MP_UI_GetThreadCount(), width, height, g_lumPlane, g_maskPlane,
                           &record);
    if (plan.guardRadius >= 0.001f) {
        MP_MT_CalcGrey16Normalize(g_maskPlane, width, height, &record);
        MP_CalcGrey16GuidedBlur(g_maskPlane, width, height, plan.guardRadius, g_blurTemp);
    }
    MP_MT_CalcGrey16Normalize(g_maskPlane, width, height, &record);
    const int blurred =
        MP_MT_PreSmoothBlurRGB16(plan.radius, plan.passes, width, height, weights, g_blurred, g_blurTemp);
    if (blurred != MP_SUCCESS)
        return blurred; // the weights stay as they are, unsmoothed

    g_preSmoothingBlock.width = width;
    g_preSmoothingBlock.destination = weights;
    g_preSmoothingBlock.mask = g_maskPlane;
    g_preSmoothingBlock.blurred = g_blurred;
    runRowBands(jobGuardedMix, height);
    return MP_SUCCESS;
}

void MP_releasePreSmoothing()
{
    g_preSmoothingLumBlock.release();
    g_maskBlock.release();
    g_blurredBlock.release();
    g_blurTempBlock.release();
    g_lumPlane = g_maskPlane = g_blurred = g_blurTemp = nullptr;
    g_bufferWidth = 0;
    g_bufferHeight = 0;
}
