/*
 * Splits a frame's work into half-open ranges of rows, columns, tiles or indices, hands them to
 * worker jobs, and mixes effect colours into 16-bit pixels. The range helpers test the engine's
 * abort flag before starting work, wait for what was started, and return an SOpBands with the
 * number of started parts and whether an abort was seen. Workers that blend take their layer
 * method and opacity from the MP_FrameBlock, so MP_OpReadCombo has to fill these first. In a pixel
 * the layer method is applied before the geometry opacity, which fades that result back towards
 * the base colour.
 */
#include "engine/kernels/common/MP_OpFrame.h"

#include "engine/kernels/common/MP_ChunkedPasses.h"

#include "engine/kernels/common/MP_WindowExtent.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tasks.h"

#include "engine/runtime/core/MP_Textures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The opacity is stored as a percentage: 50 becomes 0.5, and 100 rounds to exactly 1.0 in single
// precision, which MP_OpNeedsBlend relies on to recognise full opacity. Neither value is limited
// here.
void MP_OpReadCombo(MP_FrameBlock &block, const MP_Params &params, int comboRow)
{
    block.layerMethod = MP_TruncToInt(params.p[comboRow][0]);
    block.opacity = params.p[comboRow][1] * 0.01f;
}

// The comparisons are ordered so that NaN fails the first one and gives 0, just as negative values
// do.
float MP_OpSliderFraction(const MP_Params &params, int row)
{
    const float v = params.p[row][0];
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

float MP_OpPreviewScale(const MP_Params &params)
{
    const float v = params.previewscalingfactor;
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

void MP_OpReadRadius(MP_OpBlock &block, const MP_Params &params)
{
    const SWindowRadius r = MP_calcWindowRadius(params);
    block.kernelSize = r.radius;
    block.loopStep = r.step;
}

// The power makes the lower part of the slider finer. For 4000 x 3000 pixels, fraction 1 gives
// 1440 and fraction 0.5 gives 3000 * 0.406 * 0.48 = 584 after truncation. Regrouping the factors
// can move a result across a whole number and change the size by one.
int MP_OpBlurSize(int width, int height, float fraction)
{
    const float f = fraction > 0.0f ? (fraction < 1.0f ? fraction : 1.0f) : 0.0f;
    // Left to right in single precision: the smaller side, the power, 0.48.
    return MP_TruncToInt(MP_MinF((float)width, (float)height) * powf(f, 1.3f) * 0.48f);
}

// False means no geometry, a layer method of 0 or below and an opacity of at least 1.
bool MP_OpNeedsBlend(const MP_FrameBlock &block, const MP_Params &params)
{
    return params.geometry_needed != 0 || (float)block.layerMethod > 0.0f || block.opacity < 1.0f;
}

// Aims at 64 or more rows per thread in a pass: 8 threads and 3000 rows give a unit of 512 and
// 3000 / 512 = 5.86, so 5 passes of 600 rows.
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
    // Rows on demand: a thread that loses its core to other work takes fewer
    // chunks instead of holding up every pass with its fixed band.
    return MP_OpRunPassesOnDemand(worker, templateJob, height, passes, reportEvery);
}

namespace
{
// The pass and band split of the frame along rows or (for the few operators
// that split by columns) along columns; the range goes to y_begin/y_end or
// x_begin/x_end, the other axis stays as the template has it.
SOpBands runPasses(MP_JobWorker worker, MP_Job templateJob, int size, int passes, int bands, int reportEvery,
                   bool columns)
{
    MP_EngineOperationScope scope(0);
    const int threads = bands < 1 ? 1 : bands;
    const float bandsPerPass = (float)threads * (float)passes;
    SOpBands result;
    // References into the local job, so moving first and last below sets the range the worker
    // receives, whichever axis was chosen.
    int32_t &first = columns ? templateJob.x_begin : templateJob.y_begin;
    int32_t &last = columns ? templateJob.x_end : templateJob.y_end;
    first = 0;
    for (int q = 0; q < passes; ++q) {
        const float passStart = (float)q / (float)passes * (float)size;
        int end = 0;
        for (int j = 1; j <= threads; ++j) {
            // With size 100, 2 passes and 3 bands the ends are 16, 33, 50 and then 66, 83, 100.
            // Each band starts where the last non-empty one ended, so rounding leaves neither gaps
            // nor overlaps.
            end = (int)((float)j * (float)size / bandsPerPass + passStart);
            // The very last band ends at the size: in single precision the
            // sum can fall just short of it and leave the last row undone.
            if (end > size || (q == passes - 1 && j == threads))
                end = size;
            // With more bands than rows some ranges are empty. They are skipped without moving
            // first, so the next band picks up from the same row.
            if (end > first) {
                // The flag is read per band, so an abort takes effect within
                // the pass; a band not started leaves its rows as they were.
                last = end;
                // The index is the place within the pass, so skipped bands leave gaps, and the
                // numbers start again in the next pass.
                templateJob.band = j - 1;
                if (MP_UI_GetAbort() != 0) {
                    result.aborted = true;
                } else {
                    StartTask(worker, templateJob);
                    ++result.started;
                }
                // Moves on even if the band was not started; otherwise a later band would take
                // over the rows of the aborted one.
                first = end;
            }
        }
        // Band numbers repeat in the next pass, so this wait keeps two jobs with the same number
        // from overlapping, and the progress below counts finished rows.
        WaitForTasks();
        if (reportEvery > MP_OP_NO_PROGRESS && q % reportEvery == 0)
            MP_ReportKernelProgress((float)end / (float)size);
    }
    return result;
}
} // namespace

SOpBands MP_OpRunPassesInBands(MP_JobWorker worker, MP_Job templateJob, int height, int passes, int bands,
                               int reportEvery)
{
    return runPasses(worker, templateJob, height, passes, bands, reportEvery, false);
}

SOpBands MP_OpRunColumnPasses(MP_JobWorker worker, MP_Job templateJob, int width, int passes, int reportEvery)
{
    return runPasses(worker, templateJob, width, passes, MP_UI_GetThreadCount(), reportEvery, true);
}

int MP_OpRowPassCountTimes(int height, int factor)
{
    return MP_OpRowPassCount(height) * (factor < 1 ? 1 : factor);
}

// Unlike the row passes, this starts empty ranges too: 3 items over 8 jobs leave several jobs with
// y_begin equal to y_end, which the worker must accept. Ten items over 4 jobs end at 2, 5, 7 and
// 10.
SOpBands MP_OpRunIndexJobs(MP_JobWorker worker, MP_Job templateJob, int count, int jobs)
{
    MP_EngineOperationScope scope(0);
    SOpBands result;
    if (jobs < 1)
        jobs = 1;
    const int total = count < 0 ? 0 : count;
    int begin = 0;
    for (int j = 1; j <= jobs; ++j) {
        int end = (int)((float)j * (float)total / (float)jobs);
        // The float quotient can miss the count by one for large counts.
        if (end > total || j == jobs)
            end = total;
        if (end < begin)
            end = begin;
        templateJob.y_begin = begin;
        templateJob.y_end = end;
        templateJob.band = j - 1;
        templateJob.band_count = jobs;
        if (MP_UI_GetAbort() != 0) {
            result.aborted = true;
        } else {
            StartTask(worker, templateJob);
            ++result.started;
        }
        begin = end;
    }
    WaitForTasks();
    return result;
}

// Truncates, but reaches each slot 0.05 of a step early, so a product just below a whole number
// does not lose a slot. Over slots 0 to 10, 0.296 gives 3.01 and slot 3, while 0.35 gives 3.55 and
// also slot 3.
int MP_OpTypSlot(const MP_Params &params, int row, int minSlot, int maxSlot)
{
    const float p = MP_OpSliderFraction(params, row);
    return minSlot + (int)(p * (float)(maxSlot - minSlot) + 0.05f);
}

// The slot is checked before it indexes the table. Callers must handle null, which also stands for
// a texture of another pixel size or one smaller than they need; the test against 1 still rejects
// empty textures when the minimum is 0.
const uint8_t *MP_OpTextureTexels(int slot, int bytesPerPixel, int minWidth, int minHeight)
{
    if (slot < 0 || slot >= MP_TEXTURE_SLOTS)
        return nullptr;
    const MP_TextureSlot &t = MP_TextureSlots[slot];
    if (t.data == nullptr || t.bytesPerPixel != bytesPerPixel || t.width < minWidth || t.height < minHeight ||
        t.width < 1 || t.height < 1)
        return nullptr;
    return t.data;
}

// An abort in one stage stays set through later joins, so MP_OpCopyResult can refuse the combined
// result.
void MP_OpJoinBands(SOpBands &into, const SOpBands &more)
{
    into.started += more.started;
    into.aborted = into.aborted || more.aborted;
}

// True means the destination holds the finished image. The flag is read again because an abort may
// come after the last band has started. The buffers must be the same or not overlap at all, as
// memcpy requires.
bool MP_OpCopyResult(const SOpBands &work, const uint16_t *result, uint16_t *destination, int width, int height)
{
    if (work.aborted || MP_UI_GetAbort() != 0 || width < 1 || height < 1)
        return false;
    if (result != destination)
        std::memcpy(destination, result, (size_t)width * (size_t)height * 3 * sizeof(uint16_t));
    return true;
}

// Hands back only the started count; the aborted flag is dropped.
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
    // Read once, before anything starts, so an aborted result from here means that none of this
    // call's bands ran.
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
    SOpBands result;
    if (MP_UI_GetAbort() != 0) {
        result.aborted = true;
        return result;
    }
    // Once started, every chunk runs (as the fixed bands did): callers that
    // ignore `aborted` still find every row written.
    const int threads = std::max(1, MP_UI_GetThreadCount());
    MP_Job job = templateJob;
    job.y_begin = 0;
    job.band_count = threads;
    // The count returned is of row chunks, not of threads.
    result.started = MP_RunRowChunksInBands(worker, job, rows, MP_RowChunkSize(rows, threads), threads).chunks;
    return result;
}

SOpBands MP_OpRunOneFixedPass(MP_JobWorker worker, const MP_Job &templateJob, int rows)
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
    // The rows stand for the 65536 values of a 16-bit index, so the worker's y range is a range of
    // table entries.
    return runBands(worker, templateJob, 65536, jobs);
}

float MP_OpGeometryOpacity(int x, int y, int geometryRow, const MP_FrameBlock &block, const MP_Params &params)
{
    if (params.geometry_needed == 0)
        return 1.0f;
    return MP_calcGeometryMethodOpacity(x, y, block.width, block.height, geometryRow, &params);
}

// The base must lie in 0..1, since nothing is limited before the narrowing to 16 bits.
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
        // A copy is needed because result is both the layered input and the output of the geometry
        // blend. At g = 1 the layered colour stands as it is.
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
    // All three samples are read before anything is written, so out may be the source pixel
    // itself.
    const float s[3] = {sourcePixel[0] * toUnit, sourcePixel[1] * toUnit, sourcePixel[2] * toUnit};
    const float g = MP_OpGeometryOpacity(x, y, geometryRow, block, params);
    // Outside the geometry the effect is ignored and the layer method is not applied either.
    if (g <= 0.0f)
        MP_OpWriteBase(s, out);
    else
        MP_OpBlendEffect(s, effect, g, block, out);
}

// Covers full rows whatever the job's x range says, so it suits row splits and not column tiles.
// Source, effect and target share one layout of three samples per pixel.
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
    // The start of part k comes from the same expression as the end of part k - 1, so neighbours
    // meet exactly: size 10 in 4 parts gives 0-2, 2-5, 5-7 and 7-10.
    first = (int)((float)k / (float)parts * (float)size);
    end = k == parts - 1 ? size : (int)((float)(k + 1) / (float)parts * (float)size);
    first = first < 0 ? 0 : first;
    end = end > size ? size : end;
}
} // namespace

// Each pass is a strip of rows cut into one tile per thread: 4000 x 3000 pixels on 8 threads make
// 5 strips of 600 rows with tiles 500 columns wide.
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
                // Skips the tile but stays in the loop, so the wait below is still reached for
                // tiles already started.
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

// The mask acts before the layer method: base 0.2, effect 0.8 and mask 0.25 give 0.35 as the
// effect to blend. A mask of 0 therefore still sends the base through the layer method as its own
// effect, unlike a zero geometry opacity in MP_OpBlendPixel.
void MP_OpBlendMasked(const float *base, const float *effect, float mask, float g, const MP_FrameBlock &block,
                      uint16_t *out)
{
    float masked[3];
    for (int c = 0; c < 3; ++c)
        masked[c] = (1.0f - mask) * base[c] + mask * effect[c];
    MP_OpBlendEffect(base, masked, g, block, out);
}
