// The Retinex scale cores: each plane is blurred scale after scale in place
// (the blurs cascade), the logarithms of the blurred planes are summed in one
// float accumulator, weighted by the colour restoration and stretched through
// a fixed window centred on 20 into a 16-bit result image.
#include "engine/kernels/tonemap/TonemapRetinex.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <cmath>

// A twentieth of the longer image side, held to 20..250. A 4000 x 3000 image gives 200; sides up
// to 400 stay at 20 and from 5000 on the value stays at 250.
int MP_calcRetinexMaxScale(int width, int height)
{
    const int m = (int)((double)std::max(width, height) / 20.0);
    return std::clamp(m, 20, 250);
}

// Spaces the sigmas quadratically from 2 to 2 + maxScale / 2, so small scales lie closer together.
// With count 4 and maxScale 200 they are 2, 13.1, 46.4 and 102. As the blurs cascade, each value
// is the blur added at that step, not the total: after the second step the plane has sqrt(2² +
// 13.1²), about 13.3.
void MP_calcRetinexSigmas(float *sigmas, int count, int maxScale)
{
    // A single scale would divide 0 by 0 here; with the lower limit of 1 it gets t = 0 and sigma
    // 2.
    const float last = (float)std::max(1, count - 1);
    for (int k = 0; k < count; ++k) {
        const float t = (float)k / last;
        sigmas[k] = 2.0f + ((float)maxScale * 0.5f) * (t * t);
    }
}

int MP_calcRetinexScaleCount(const MP_Params &params)
{
    const float f = params.p[0][0];
    // NaN and huge values from a damaged record fall to the nearest end.
    if (!(f > 0.0f))
        return 1;
    // The slider's quarters pick the count: 0.25 gives 2 and 0.5 gives 3. Testing for 1 and above
    // first keeps huge values away from the conversion to int, which is undefined outside its
    // range.
    return f >= 1.0f ? MP_RETINEX_MAX_SCALES : std::clamp((int)(f * 4.0f + 1.0f), 1, MP_RETINEX_MAX_SCALES);
}

namespace
{
// What the band workers read through the job. The calling thread changes fields such as coefs,
// channel and firstScale only between two runBands calls, when no worker is running.
struct RetinexScaleBlock : KernelJobBlock
{
    int width = 0;
    int height = 0;
    SRecursiveGaussCoefs coefs;
    // Carries the image from scale to scale: each blur starts from it and leaves its result in it.
    float *plane = nullptr;        // P
    float *intermediate = nullptr; // Q
    float *accumulator = nullptr;  // three floats per pixel
    const uint16_t *source = nullptr;
    // Three weights per pixel for the luminance plane; null selects the fixed weights in lum.
    const uint16_t *preSmoothed = nullptr;
    uint16_t *result = nullptr;
    // Which of a pixel's three accumulator slots the logarithms go to; the colour core also uses
    // it to pick the source channel.
    int channel = 0;
    // Makes the first scale overwrite its slot instead of adding to it, so the accumulator needs
    // no clearing.
    bool firstScale = true;
    // Turns the sum of logarithms into their mean over the scales.
    float invScales = 1.0f;
    float lum[3] = {0.0f, 0.0f, 0.0f};
    float windowBottom = 0.0f;
    float windowGain = 0.0f; // 65535 / window height
};

// Everything a core owns for one call: the accumulator, P and Q. The blurs run their lines
// side by side in registers and keep forward values in their output, so the
// bands need no line buffers.
struct RetinexBuffers
{
    // Three floats per pixel for the luminance core too, because its restoration writes all three
    // channels here.
    MP_WorkBlock accumulatorBlock;
    MP_WorkBlock plane;
    MP_WorkBlock intermediate;
    float *accumulator = nullptr;
    int bands = 1;
};

bool takeBuffers(RetinexBuffers &b, int width, int height)
{
    // Widened before multiplying: 50000 x 50000 pixels would overflow an int.
    const size_t pixels = (size_t)width * (size_t)height;
    b.bands = std::clamp(MP_UI_GetThreadCount(), 1, MP_RETINEX_MAX_BANDS);
    if (!b.accumulatorBlock.acquire(pixels * 3 * sizeof(float)))
        return false;
    b.accumulator = b.accumulatorBlock.as<float>();
    return b.plane.acquire(pixels * sizeof(float)) && b.intermediate.acquire(pixels * sizeof(float));
}

// Splits `count` rows, columns or pixels into the core's bands.
void runBands(MP_JobWorker worker, const RetinexScaleBlock &block, const RetinexBuffers &b, int count)
{
    MP_Job job;
    job.block = &block;
    for (int i = 0; i < b.bands; ++i) {
        // The end of a band is the same expression as the start of the next, so the bands leave no
        // gap and no overlap. Ten rows in four bands split at 0, 2, 5, 7 and 10. With more bands
        // than rows some come out empty and are skipped.
        const int first = (int)((float)i * (float)count / (float)b.bands);
        const int end = std::min(count, (int)((float)(i + 1) * (float)count / (float)b.bands));
        if (end <= first)
            continue;
        job.y_begin = first;
        job.y_end = end;
        job.band = i;
        job.band_count = b.bands;
        StartTask(worker, job);
    }
    // Each pass ends here before the next begins. The passes rely on it: the column blur reads
    // what all row bands wrote, and the caller then changes the block the workers were reading.
    WaitForTasks();
}

// Rows of P into Q. Each row is filtered on its own, so a band needs nothing from its neighbours.
void jobRows(MP_Job job)
{
    const RetinexScaleBlock &b = job.blockAs<RetinexScaleBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width;
    MP_recursiveGaussRows(b.plane + first, b.intermediate + first, job.y_end - job.y_begin, b.width, b.coefs);
}

// Columns of Q back into P. Here y_begin and y_end count columns, and the image width is the step
// from one sample to the next.
void jobColumns(MP_Job job)
{
    const RetinexScaleBlock &b = job.blockAs<RetinexScaleBlock>();
    MP_recursiveGaussColumns(b.intermediate + job.y_begin, b.plane + job.y_begin, job.y_end - job.y_begin, b.height,
                             b.width, b.coefs);
}

// The coefficients must be in the block before either pass starts. Rows go first and columns
// second, so the result ends in P, ready for the logarithm and the next scale.
void blurPlane(RetinexScaleBlock &block, const RetinexBuffers &b, float sigma)
{
    MP_calcRecursiveGaussCoefs(block.coefs, sigma);
    runBands(jobRows, block, b, block.height);
    runBands(jobColumns, block, b, block.width);
}

// Refills P with one channel of the source, scaled to 1..257. The added 1 gives black the
// logarithm 0 instead of minus infinity.
void jobChannelPlane(MP_Job job)
{
    const RetinexScaleBlock &b = job.blockAs<RetinexScaleBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width;
        for (size_t i = row; i < row + (size_t)b.width; ++i)
            b.plane[i] = (float)b.source[i * 3 + (size_t)b.channel] * (1.0f / 256.0f) + 1.0f;
    }
}

void jobLuminancePlane(MP_Job job)
{
    const RetinexScaleBlock &b = job.blockAs<RetinexScaleBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width;
        for (size_t i = row; i < row + (size_t)b.width; ++i) {
            const uint16_t *s = b.source + i * 3;
            float l;
            // Per-pixel weights are 16-bit integers; three that add up to 32767 leave a grey
            // pixel's value unchanged.
            if (b.preSmoothed) {
                const uint16_t *w = b.preSmoothed + i * 3;
                l = ((float)s[0] * (float)w[0] + (float)s[1] * (float)w[1] + (float)s[2] * (float)w[2]) *
                    (1.0f / 32767.0f);
            } else {
                l = b.lum[0] * (float)s[0] + b.lum[1] * (float)s[1] + b.lum[2] * (float)s[2];
            }
            b.plane[i] = l * (1.0f / 256.0f) + 1.0f;
        }
    }
}

// Only reads P, so the next scale goes on blurring the plane itself and not its logarithm.
void jobAccumulate(MP_Job job)
{
    const RetinexScaleBlock &b = job.blockAs<RetinexScaleBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width;
        for (size_t i = row; i < row + (size_t)b.width; ++i) {
            const float l = std::log(b.plane[i]);
            float &slot = b.accumulator[i * 3 + (size_t)b.channel];
            slot = b.firstScale ? l : slot + l;
        }
    }
}

// Replaces each slot's sum with the restored value, so it may run only once, after all scales of
// all channels. L is the logarithm of the sum of the three v, which makes the first factor log(128
// v / sum): 3.75 for grey, negative for a channel below 1/128 of the sum. A flat grey of 25600
// gives 3.75 * (10.15 - 4.62), about 20.8, close to the centre of the stretch window.
void jobRestoreColour(MP_Job job)
{
    const RetinexScaleBlock &b = job.blockAs<RetinexScaleBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width;
        for (size_t i = row; i < row + (size_t)b.width; ++i) {
            const uint16_t *s = b.source + i * 3;
            float *slot = b.accumulator + i * 3;
            const float L = std::log((float)s[0] + (float)s[1] + (float)s[2] + 3.0f);
            for (int c = 0; c < 3; ++c) {
                const float v = (float)s[c] + 1.0f;
                slot[c] = (std::log(128.0f * v) - L) * (std::log(v) - slot[c] * b.invScales);
            }
        }
    }
}

// The luminance variant: one surround for all channels, and values below 7
// count as 7 in the restoration factor so that deep shadows do not blow up.
void jobRestoreLuminance(MP_Job job)
{
    const RetinexScaleBlock &b = job.blockAs<RetinexScaleBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const size_t row = (size_t)y * (size_t)b.width;
        for (size_t i = row; i < row + (size_t)b.width; ++i) {
            const uint16_t *s = b.source + i * 3;
            float *slot = b.accumulator + i * 3;
            const float L = std::log((float)s[0] + (float)s[1] + (float)s[2] + 3.0f);
            // Must be read before the loop, which overwrites slot 2 with the blue result.
            const float A = slot[2] * b.invScales;
            for (int c = 0; c < 3; ++c) {
                // The floor applies to the channel but not to L: a black pixel gets the factor
                // log(1024 / 3) = 5.83.
                const float hc = std::max((float)s[c] + 1.0f, 8.0f);
                slot[c] = (std::log(128.0f * hc) - L) * (std::log(hc) - A);
            }
        }
    }
}

// Runs over single samples, hence the factor 3 in both limits. The range is tested before the
// conversion, so only values that fit are cast; fractions are cut off.
void jobStretch(MP_Job job)
{
    const RetinexScaleBlock &b = job.blockAs<RetinexScaleBlock>();
    const size_t first = (size_t)job.y_begin * (size_t)b.width * 3;
    const size_t end = (size_t)job.y_end * (size_t)b.width * 3;
    for (size_t i = first; i < end; ++i) {
        const float v = (b.accumulator[i] - b.windowBottom) * b.windowGain;
        // NaN (a damaged record's dynamic) falls to 0.
        b.result[i] = v > 0.0f ? (v < 65535.0f ? (uint16_t)(int)v : (uint16_t)65535) : (uint16_t)0;
    }
}

// The window is 20 ± 3 dynamic. A dynamic of 1 gives 17..23 and a gain of 10922.5, so 20.8 becomes
// about 41500; a larger dynamic flattens the contrast.
void setWindow(RetinexScaleBlock &block, float dynamic)
{
    block.windowBottom = 20.0f - 3.0f * dynamic;
    float h = (20.0f + 3.0f * dynamic) - block.windowBottom;
    // A dynamic of 0 would leave an empty window and a division by zero.
    if (h == 0.0f)
        h = 1.0f;
    block.windowGain = 65535.0f / h;
}

// Maps a fraction of the core's work to the caller's share of the progress bar.
struct Progress
{
    int step;
    float start;
    float width;
    void at(float fraction) const { ProgressUpdate(step, start + fraction * width); }
};

// Blurs the block's plane with every scale, accumulating into its channel.
void runScales(RetinexScaleBlock &block, const RetinexBuffers &b, const float *sigmas, int scales,
               const Progress &progress, int doneBefore, int totalSteps)
{
    for (int k = 0; k < scales; ++k) {
        blurPlane(block, b, sigmas[k]);
        // Set before the workers start, and true once per channel, since each channel begins with
        // its own k = 0.
        block.firstScale = k == 0;
        runBands(jobAccumulate, block, b, block.height);
        // The scales fill the first 70 percent: with 4 scales, the second scale of the second
        // channel is step 6 of 12 and reports 0.35.
        progress.at(0.7f * (float)(doneBefore + k + 1) / (float)totalSteps);
    }
}

// The restoration must be complete before the stretch reads the accumulator. The last tenth of the
// progress is left to the caller.
void finish(RetinexScaleBlock &block, const RetinexBuffers &b, MP_JobWorker restore, float dynamic,
            const Progress &progress)
{
    progress.at(0.7f);
    runBands(restore, block, b, block.height);
    progress.at(0.8f);
    setWindow(block, dynamic);
    runBands(jobStretch, block, b, block.height);
    progress.at(0.9f);
}

void startBlock(RetinexScaleBlock &block, const RetinexBuffers &b, const uint16_t *source, uint16_t *result,
                int width, int height, int scales)
{
    block.width = width;
    block.height = height;
    block.plane = b.plane.as<float>();
    block.intermediate = b.intermediate.as<float>();
    block.accumulator = b.accumulator;
    block.source = source;
    block.result = result;
    block.invScales = 1.0f / (float)scales;
}
// What both cores set up: buffers, scale sizes, progress and the block.
struct RetinexCore
{
    RetinexBuffers buffers;
    RetinexScaleBlock block;
    float sigmas[MP_RETINEX_MAX_SCALES] = {};
    int scales = 1;
    Progress progress{-1, 0.0f, 0.0f};

    bool start(const uint16_t *source, uint16_t *result, int width, int height, int scaleCount, const Progress &p)
    {
        // Sizes are tested first, as a negative one would turn into a huge size_t. Both cores
        // report either failure as MP_OUTOFMEMORY.
        if (width <= 0 || height <= 0 || !takeBuffers(buffers, width, height))
            return false;
        // Keeps the count inside the sigmas array and above 0, which invScales divides by.
        scales = std::clamp(scaleCount, 1, MP_RETINEX_MAX_SCALES);
        MP_calcRetinexSigmas(sigmas, scales, MP_calcRetinexMaxScale(width, height));
        progress = p;
        startBlock(block, buffers, source, result, width, height, scales);
        return true;
    }
};
} // namespace

int MP_calcRetinexScales(const uint16_t *source, uint16_t *result, int width, int height, int channels,
                         float dynamic, int scales, int progressStep, float progressStart, float progressWidth)
{
    (void)channels; // RGB16: always three
    RetinexCore core;
    if (!core.start(source, result, width, height, scales, {progressStep, progressStart, progressWidth}))
        return MP_OUTOFMEMORY;
    // One P serves the three channels in turn; it is refilled each time because the previous
    // channel left it blurred.
    for (int ch = 0; ch < 3; ++ch) {
        core.block.channel = ch;
        runBands(jobChannelPlane, core.block, core.buffers, height);
        runScales(core.block, core.buffers, core.sigmas, core.scales, core.progress, ch * core.scales,
                  3 * core.scales);
    }
    finish(core.block, core.buffers, jobRestoreColour, dynamic, core.progress);
    return MP_SUCCESS;
}

int MP_calcLumRetinexScales(const uint16_t *source, uint16_t *result, int width, int height, int channels,
                            float dynamic, int scales, int progressStep, float progressStart, float progressWidth,
                            const MP_Params *params, const uint16_t *preSmoothed)
{
    (void)channels;
    RetinexCore core;
    if (!core.start(source, result, width, height, scales, {progressStep, progressStart, progressWidth}))
        return MP_OUTOFMEMORY;
    RetinexScaleBlock &block = core.block;
    // The single luminance sum goes to slot 2, where jobRestoreLuminance looks for it; slots 0 and
    // 1 hold nothing until then.
    block.channel = 2;
    // Weights passed in are ignored while the per-pixel setting is off.
    block.preSmoothed = MP_UI_GetLuminancePerPixel() > 0 ? preSmoothed : nullptr;
    block.lum[0] = params->lumr;
    block.lum[1] = params->lumg;
    block.lum[2] = params->lumb;
    runBands(jobLuminancePlane, block, core.buffers, height);
    runScales(block, core.buffers, core.sigmas, core.scales, core.progress, 0, core.scales);
    finish(block, core.buffers, jobRestoreLuminance, dynamic, core.progress);
    return MP_SUCCESS;
}
