/*
 * Builds a three-channel slope field from an image's luminance and provides the machinery for
 * depositing along it in parallel. The field path makes a contrast-adjusted copy, a float
 * luminance plane, a windowed slope measurement per pixel and an optional blur, in that order,
 * since each stage reads the finished result of the one before. The deposit path splits a range
 * into passes and each pass into numbered bands, which add 64-bit fixed-point sums directly,
 * atomically or into private windows merged after the pass. The pass split, the window sizes and
 * the merge share the same small arithmetic helpers and must be given matching unit and job
 * counts.
 */
#include "engine/kernels/fluid/FlowField.h"

#include "engine/kernels/common/MP_TableJobs.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

bool MP_FluidFastWalk = true;
bool MP_FluidTransposedWalk = true;

int MP_FluidFieldRows(const MP_Params &params)
{
    // A scaling factor of 0.5 with a unit multiplier of 1 gives 12.5 and so 12 rows. NaN fails the
    // first comparison and ends as 1, so the result stays within 1 .. MP_FLUID_MAX_FIELD_ROWS.
    const float r = params.previewscalingfactor * 25.0f * params.unit_kernel_multiplier;
    // NaN and huge records stay inside the slope tables.
    const int rows = r > 1.0f ? (r < (float)MP_FLUID_MAX_FIELD_ROWS ? (int)r : MP_FLUID_MAX_FIELD_ROWS) : 1;
    return rows;
}

// The radius follows the square root of the preview scale: scale 0.25 and slider fraction 0.8 give
// 0.5 * 0.8 * 25 = 10. A negative or NaN scale counts as 0, which keeps the root real and makes
// MP_FluidBuildField skip the blur.
int MP_FluidFieldBlur(const MP_Params &params, int row)
{
    const float psf = params.previewscalingfactor > 0.0f ? params.previewscalingfactor : 0.0f;
    const float b = sqrtf(psf) * MP_OpSliderFraction(params, row) * 25.0f;
    return b < 100000.0f ? (int)b : 100000;
}

// Writes for each pixel how its luminance differs from its window: red the horizontal slope, blue
// the vertical slope, green the mean difference relative to the centre. 0.5 means no difference in
// each channel. The luminance plane must be complete before any band starts, because windows reach
// into rows of other bands.
void MP_JobFlowField(MP_Job job)
{
    const FluidBlock &b = job.blockAs<FluidBlock>();
    const MP_Params &p = *job.params;
    const int W = b.width, H = b.height, R = b.fieldRows;
    // Both table pointers are moved to the centre entry, so that offsets -R .. R index them
    // directly.
    const float *ws = b.slope + MP_FLUID_MAX_FIELD_ROWS;
    const float *wa = b.slopeAbs + MP_FLUID_MAX_FIELD_ROWS;
    const float *L = b.luminancePlane;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        uint16_t *out = b.target + (size_t)y * W * 3;
        // The window rows are cut at the image borders: y = 2 with R = 5 in a tall image gives dy
        // = -2 .. 5. The columns below are cut the same way.
        const int dy0 = -R > -y ? -R : -y;
        const int dy1 = R < H - 1 - y ? R : H - 1 - y;
        for (int x = 0; x < W; ++x) {
            // The centre's luminance from the same plane as its neighbours':
            // the float weights and the plane's 14-bit ones differ by a few
            // parts in 10^4, enough to show a flat image a slope toward its
            // borders, where the window is one-sided.
            const float C = L[(size_t)y * W + x];
            float sx = 0.0f, nx = 0.0f, sy = 0.0f, ny = 0.0f, tot = 0.0f;
            int cnt = 0;
            for (int dy = dy0; dy <= dy1; ++dy) {
                // The pipeline's half-widths belong to the kernel's margin,
                // which can be wider than the field's radius; the slope
                // weights exist only for -R .. R.
                const int w = MP_ClampI(p.lx[MP_MAX_KERNEL_HEIGHT + dy], 0, R);
                const int dx0 = -w > -x ? -w : -x;
                const int dx1 = w < W - 1 - x ? w : W - 1 - x;
                const float *row = L + (size_t)(y + dy) * W + x;
                float rowsum = 0.0f;
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const float d = C - row[dx];
                    // All samples of a window row share one vertical weight, so their differences
                    // are collected in rowsum and weighted once after the loop; only the
                    // horizontal weight is applied per sample.
                    rowsum += d;
                    sx += d * ws[dx];
                    nx += wa[dx];
                }
                const int n = dx1 - dx0 + 1;
                tot += rowsum;
                sy += rowsum * ws[dy];
                cnt += n;
                // Counts the row's absolute weight once per sample, which keeps ny in step with sy
                // when rows have different widths or are cut by a border.
                ny += (float)n * wa[dy];
            }
            // Dividing by the sum of absolute weights makes the slope independent of the window's
            // size and of border cuts. A ratio sx / nx of 0.02 gives 0.5 + 0.2 = 0.7; without any
            // weight the channel stays at 0.5.
            const float red = 0.5f + (nx > 0.0f ? 10.0f * sx / nx : 0.0f);
            const float blue = 0.5f + (ny > 0.0f ? 10.0f * sy / ny : 0.0f);
            // The mean difference is taken relative to the centre, with 0.001 keeping a black
            // centre from dividing by zero. C = 0.5 and a mean difference of 0.1 give 0.5 + 0.05 /
            // 0.501, about 0.6.
            const float green = 0.5f + 0.5f * tot / (C + 0.001f) * (cnt > 0 ? 1.0f / (float)cnt : 0.0f);
            out[3 * x] = MP_OpToSample(red);
            out[3 * x + 1] = MP_OpToSample(green);
            out[3 * x + 2] = MP_OpToSample(blue);
        }
    }
}

// The caller supplies both buffers: width x height floats for luminance and three 16-bit samples
// per pixel for field. fieldRows must not exceed MP_FLUID_MAX_FIELD_ROWS, or the slope tables are
// written out of bounds, and params must already hold the window half-widths. Returns the blur's
// code, or MP_SUCCESS when blur is 0.
int MP_FluidBuildField(const uint16_t *image, int width, int height, int fieldRows, int blur, float *luminance,
                       uint16_t *field, const MP_Params &params)
{
    FluidBlock block;
    block.width = width;
    block.height = height;
    block.source = image;
    block.target = field;
    block.luminancePlane = luminance;
    block.fieldRows = fieldRows;
    MP_Job job;
    job.params = &params;
    job.block = &block;
    MP_FluidRunRows(MP_JobLuminancePlaneFloat, job, height);

    for (int i = -fieldRows; i <= fieldRows; ++i) {
        // Weights fall off as 1 / (|i| + 1) and carry the side's sign: with fieldRows = 25, offset
        // 1 gets 12.5 and offset -4 gets -5. The common factor fieldRows cancels in the worker's
        // division by the absolute weights.
        const float v = MP_Sign((float)i) * (float)fieldRows / (float)(std::abs(i) + 1);
        block.slope[MP_FLUID_MAX_FIELD_ROWS + i] = v;
        block.slopeAbs[MP_FLUID_MAX_FIELD_ROWS + i] = std::fabs(v);
    }
    MP_OpRunPasses(MP_JobFlowField, job, height, MP_OpRowPassCount(height), MP_OP_NO_PROGRESS);
    if (blur > 0)
        return MP_MT_BlurRGB16Fixed16(5 * blur, 5, width, height, field, field, 6, 6);
    return MP_SUCCESS;
}

// The table needs room for two entries per pixel. The fixed seed restarts the engine's random
// sequence, so repeated calls begin from the same state. A 15-bit draw maps to the odd numbers
// -32767 .. 32767: 0 gives -32767, 16384 gives 1 and 32767 gives 32767, so the result fits int16_t
// and is symmetric about zero.
void MP_FlowJitterTable(int16_t *table, int width, int height)
{
    MP_SetRandomSeed(0x12345678);
    const size_t n = (size_t)width * (size_t)height * 2;
    for (size_t i = 0; i < n; ++i)
        table[i] = (int16_t)((MP_Random() & 0x7fff) * 2 - 32767);
}

namespace
{
// The quotient is truncated, so a pass can be almost twice as wide as unitPerThread * count: size
// 1000 with 64 units and 8 jobs gives 1.95, hence one pass of 1000. Buffers must therefore be
// sized with MP_FluidLargestPass, not from the nominal width.
int passCount(int size, int unitPerThread, int count)
{
    return MP_MaxI(1, (int)((float)size / ((float)unitPerThread * (float)count)));
}

// End of pass k (1 .. passes).
int passEnd(int size, int k, int passes)
{
    // The product is in single precision and may round, so the last pass is set to end at size
    // exactly and no tail is lost. Size 1000 in 3 passes ends at 333, 666 and 1000.
    const int end = (int)((float)k / (float)passes * (float)size);
    return end > size || k == passes ? size : end;
}
} // namespace

// Walks the same split as the pass runners and returns the widest pass, 334 in the example of 333,
// 666 and 1000. The answer holds only for a run with the same size, unit and job count.
int MP_FluidLargestPass(int size, int unitPerThread, int jobs)
{
    const int passes = passCount(size, unitPerThread, MP_MaxI(1, jobs));
    int first = 0, largest = 0;
    for (int k = 1; k <= passes; ++k) {
        const int end = passEnd(size, k, passes);
        largest = MP_MaxI(largest, end - first);
        first = MP_MaxI(first, end);
    }
    return largest;
}

namespace
{
// The jobs of one pass handed out on demand: job k (of `count`) runs `run`
// as band k over the pass's range, whichever thread takes it.
struct FlowFieldPassJobs : KernelJobBlock
{
    MP_JobWorker run = nullptr;
    MP_Job job;
    int count = 1;
};

// The y range of the taken job counts band numbers, not image rows. The real range lies in the
// stored job, which is copied for each band so that concurrent bands do not share a changing one.
void flowFieldPassJob(MP_Job taken)
{
    const FlowFieldPassJobs &pass = taken.blockAs<FlowFieldPassJobs>();
    for (int k = taken.y_begin; k < taken.y_end; ++k) {
        MP_Job job = pass.job;
        job.band = k;
        job.band_count = pass.count;
        pass.run(job);
    }
}
} // namespace

// Runs worker, then the optional afterPass, over each pass in turn. The abort flag is looked at
// between passes, so a false return leaves the earlier passes complete and the later ones undone.
bool MP_FluidRunInterleavedPasses(MP_JobWorker worker, MP_Job job, int size, int unitPerThread, bool alongColumns,
                                  MP_JobWorker afterPass, int jobs)
{
    MP_EngineOperationScope scope(0);
    const int count = MP_MaxI(1, jobs > 0 ? jobs : MP_UI_GetThreadCount());
    // count fixes how the work is divided and runners how many threads take it. With 16 bands on 8
    // threads, a thread that finishes early takes another band.
    const int runners = MP_MinI(count, MP_MaxI(1, MP_UI_GetThreadCount()));
    const int passes = passCount(size, unitPerThread, count);
    int first = 0;
    for (int k = 1; k <= passes; ++k) {
        const int end = passEnd(size, k, passes);
        if (end <= first)
            continue;
        if (MP_UI_GetAbort() != 0)
            return false;
        // The two workers are handed out in separate calls, worker first, because afterPass
        // collects what all bands of this pass have deposited. Both see the same range and band
        // count.
        for (MP_JobWorker run : {worker, afterPass}) {
            if (run == nullptr)
                continue;
            FlowFieldPassJobs pass;
            pass.run = run;
            pass.job = job;
            pass.count = count;
            (alongColumns ? pass.job.x_begin : pass.job.y_begin) = first;
            (alongColumns ? pass.job.x_end : pass.job.y_end) = end;
            MP_Job runner;
            runner.block = &pass;
            runner.y_begin = 0;
            // Chunks of one band let each band be taken on its own.
            MP_RunRowChunks(flowFieldPassJob, runner, count, 1, runners);
        }
        MP_ReportKernelProgress((float)end / (float)size);
        first = end;
    }
    return true;
}

namespace
{
bool flowFieldAbortSet()
{
    return MP_UI_GetAbort() != 0;
}

// A chunk of MP_FluidRunChunkedPasses: the block's worker as band 0 of 1,
// over the chunk's rows and every column, or along columns over the chunk's
// columns (handed out as rows) and every row.
void flowFieldChunk(MP_Job job)
{
    const FluidBlock &b = job.blockAs<FluidBlock>();
    if (b.chunkColumns) {
        // The column range arrives in the y fields and must be copied to x before y is overwritten
        // with the full height.
        job.x_begin = job.y_begin;
        job.x_end = job.y_end;
        job.y_begin = 0;
        job.y_end = b.height;
    } else {
        job.x_begin = 0;
        job.x_end = b.width;
    }
    job.band = 0;
    job.band_count = 1;
    b.chunkWorker(job);
}
} // namespace

// Unlike the interleaved runner, this one also hands the abort test to the chunk runner, so a
// false return can leave a pass partly done. The worker must not depend on its band number. The
// worker and direction are stored in block, so one block cannot serve two such runs at once.
bool MP_FluidRunChunkedPasses(MP_JobWorker worker, FluidBlock &block, MP_Job job, int size, int unitPerThread,
                              bool alongColumns, int jobs)
{
    MP_EngineOperationScope scope(0);
    const int count = MP_MaxI(1, jobs > 0 ? jobs : MP_UI_GetThreadCount());
    const int passes = passCount(size, unitPerThread, count);
    block.chunkWorker = worker;
    block.chunkColumns = alongColumns;
    job.block = &block;
    int first = 0;
    for (int k = 1; k <= passes; ++k) {
        const int end = passEnd(size, k, passes);
        if (end <= first)
            continue;
        if (MP_UI_GetAbort() != 0)
            return false;
        // The job carries where the pass starts, while the chunk runner is given the number of
        // units from there.
        job.y_begin = first;
        const int units = end - first;
        if (MP_RunRowChunks(flowFieldChunk, job, units, MP_RowChunkSize(units, count), count, flowFieldAbortSet)
                .stopped)
            return false;
        MP_ReportKernelProgress((float)end / (float)size);
        first = end;
    }
    return true;
}

// Runs worker over all rows without an abort test or progress report. minChunkRows can only
// enlarge the chunks chosen for the thread count.
void MP_FluidRunRows(MP_JobWorker worker, const MP_Job &job, int rows, int minChunkRows)
{
    const int threads = MP_MaxI(1, MP_UI_GetThreadCount());
    MP_Job first = job;
    first.y_begin = 0;
    MP_RunRowChunks(worker, first, rows, MP_MaxI(minChunkRows, MP_RowChunkSize(rows, threads)), threads);
}

// Fills the block's sizes, images and field radius and returns the square root of the preview
// scale, 0.5 for a scale of 0.25. The floor of 0.001 keeps the result above zero even for a zero,
// negative or NaN scale.
float MP_FluidStartBlock(FluidBlock &block, int width, int height, const uint16_t *source, uint16_t *destination,
                         const MP_Params &params)
{
    block.width = width;
    block.height = height;
    block.source = source;
    block.target = destination;
    block.fieldRows = MP_FluidFieldRows(params);
    const float psf = params.previewscalingfactor > 0.0f ? params.previewscalingfactor : 0.0f;
    return sqrtf(psf) > 0.001f ? sqrtf(psf) : 0.001f;
}

// Length 0.25 at scale 1 gives 0.5 * 0.01 + 0.989 = 0.994. The cap of 0.999 keeps the factor below
// 1, which the series bound in MP_FluidGlowScale needs. length must not be negative.
float MP_FluidTrailDecay(float length, float scale)
{
    const float decay = sqrtf(length) * scale * 0.01f + 0.989f;
    return decay > 0.999f ? 0.999f : decay;
}

// Counts the multiplications by e until the weight drops below 0.0001: w0 = 1 and e = 0.5 give 14,
// as 2^-13 is still above the limit and 2^-14 is not. The negated test also turns a NaN weight
// into 0 steps, and cap ends the loop when e does not shrink the weight.
int MP_FluidStepLimit(float w0, float e, int cap)
{
    if (!(w0 >= 0.0001f))
        return 0;
    int m = 0;
    float w = w0;
    while (w >= 0.0001f && m < cap) {
        w *= e;
        ++m;
    }
    return m;
}

// Chooses a fixed-point scale that keeps 64-bit sums from overflowing. The bound adds one full
// geometric series w0 / (1 - e) per pixel, as if all landed in one cell, so e must be below 1. For
// 1000 x 1000 pixels, w0 = 1 and e = 0.999 it is about 10^9, and 2^32 is halved twice to 2^30. The
// limit 2.0e18 leaves room below the int64_t maximum of about 9.2e18.
float MP_FluidGlowScale(int width, int height, float w0, float e)
{
    const double bound = (double)width * (double)height * (double)w0 / (1.0 - (double)e) + 1.0;
    double scale = 4294967296.0;
    while (scale > 1.0 && bound * scale > 2.0e18)
        scale *= 0.5;
    return (float)scale;
}

namespace
{
int localContrastCopy(int width, int height, uint16_t *source, uint16_t *target, int sourceBytesPerPixel,
                      int targetBytesPerPixel, const MP_Params &params, MP_Params &record)
{
    // The settings go into a copy, so the caller's rows are left as they are while the contrast
    // kernel gets its own.
    std::memcpy(&record, &params, sizeof(MP_Params));
    record.p[0][0] = 0.2f;
    record.p[1][0] = 0.0f;
    for (int i = 0; i < 6; ++i) {
        record.p[2][2 * i] = 0.2f * (float)i;
        record.p[2][2 * i + 1] = 1.0f;
    }
    record.p[3][0] = 0.0f;
    record.p[3][1] = 100.0f;
    for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
        record.p[4][i] = 0.0f;
    // The contrast pass reports into the first tenth of the current progress range. Afterwards the
    // offset moves past that tenth and the scale becomes 0.1 * 9 = 0.9 of its old value, leaving
    // the rest to later work. Both are shared globals, so the order of these updates matters.
    MP_ProgressScale *= 0.1f;
    const int code = MP_calcPixelLocalContrast(width, height, source, target, sourceBytesPerPixel,
                                               targetBytesPerPixel, &record);
    MP_ProgressOffset += MP_ProgressScale;
    MP_ProgressScale *= 9.0f;
    return code;
}
} // namespace

// On success the caller's field block owns the finished field; the contrast copy, record and plane
// are released on return. Any failure code from the contrast kernel is passed on unchanged.
int MP_FluidContrastField(int width, int height, uint16_t *source, int sourceBytesPerPixel,
                          int targetBytesPerPixel, MP_Params *params, int geometryRow, int fieldRows, int blur,
                          MP_WorkBlock &field)
{
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock contrast(pixels * 3 * sizeof(uint16_t));
    MP_WorkBlock record(sizeof(MP_Params));
    if (!contrast || !record)
        return MP_OUTOFMEMORY;
    const int contrastCode = localContrastCopy(width, height, source, contrast.as<uint16_t>(), sourceBytesPerPixel,
                                               targetBytesPerPixel, *params, *record.as<MP_Params>());
    if (contrastCode != MP_SUCCESS)
        return contrastCode;
    // The plane and field are acquired after the contrast pass, so their memory is not held while
    // that pass runs.
    MP_WorkBlock plane(pixels * sizeof(float));
    if (!plane || !field.acquire(pixels * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    // Geometry sets are prepared in the caller's own record, not in the contrast copy, so they
    // remain in params after the return.
    if (MP_prepareGeometrySets(width, height, geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    return MP_FluidBuildField(contrast.as<uint16_t>(), width, height, fieldRows, blur, plane.as<float>(),
                              field.as<uint16_t>(), *params);
}

// Scales the colour in slots 2 .. 4 to length 1: (0.3, 0, 0.4) has length 0.5 and becomes (0.6, 0,
// 0.8). The floor on the squared length keeps black at (0, 0, 0) instead of dividing by zero; very
// dark colours come out shorter than 1.
void MP_FluidTargetColour(const MP_Params &params, int row, float *tone)
{
    const float *t = &params.p[row][2];
    const float norm = sqrtf(MP_MaxF(t[0] * t[0] + t[1] * t[1] + t[2] * t[2], 0.001f));
    for (int c = 0; c < 3; ++c)
        tone[c] = t[c] / norm;
}

// Converts in place, going upward: value i is read from byte 8i and written at byte 4i, so a write
// cannot reach a value still to be read. Reversing or splitting the loop would break this. The
// returned pointer is the same memory, whose contents are no longer valid as 64-bit sums.
float *MP_FluidFixedToFloats(int64_t *sums, size_t values, double scale, double factor)
{
    unsigned char *bytes = reinterpret_cast<unsigned char *>(sums);
    const double k = factor / scale;
    for (size_t i = 0; i < values; ++i) {
        int64_t v;
        std::memcpy(&v, bytes + i * sizeof(int64_t), sizeof v);
        const float f = (float)((double)v * k);
        std::memcpy(bytes + i * sizeof(float), &f, sizeof f);
    }
    return reinterpret_cast<float *>(sums);
}

// Share j ends where share j + 1 starts, so shares have neither gaps nor overlaps: 100 .. 200 in 3
// shares starts at 100, 133 and 166. The 64-bit product avoids overflow on wide ranges.
int MP_FluidShareStart(int first, int end, int j, int count)
{
    return first + (int)((int64_t)(end - first) * j / count);
}

// Picks how bands add to the sums: directly for a single job, into private windows when the layout
// is transposed and memory allows, otherwise atomically. memory owns the windows and must outlive
// the run.
void MP_FluidPrepareDeposits(MP_FluidDeposits &deposits, MP_WorkBlock &memory, int64_t *sums, int values, int width,
                             int height, bool transposed, int passColumnsPerThread, int sharesPerThread, int margin)
{
    const int threads = MP_MaxI(1, MP_UI_GetThreadCount());
    const int count = threads == 1 ? 1 : threads * MP_MaxI(1, sharesPerThread);
    deposits = MP_FluidDeposits();
    deposits.sums = sums;
    deposits.values = values;
    deposits.jobs = count;
    deposits.sink = count == 1 ? MP_FluidSink::Alone : MP_FluidSink::Atomic;
    if (count == 1 || !transposed)
        return;
    // Without the memory for the windows the atomic sink gives the same.
    const int shareColumns = MP_MaxI(1, passColumnsPerThread / MP_MaxI(1, sharesPerThread));
    // A window holds the widest possible share, rounded up, plus a margin on both sides. Width
    // 1000 with 16 jobs and 32 columns per share is one pass of 1000, so 63 + 2 * 64 = 191
    // columns. The run must use the same share width, or shares could outgrow their windows.
    const int columns = (MP_FluidLargestPass(width, shareColumns, count) + count - 1) / count + 2 * margin;
    const size_t bytes = (size_t)count * columns * height * values * sizeof(int64_t);
    memory = MP_WorkBlock(bytes);
    if (!memory)
        return;
    // Windows must start at zero because the merge adds them whole; it clears what it has added,
    // ready for the next pass.
    std::memset(memory.data(), 0, bytes);
    deposits.windows = memory.as<int64_t>();
    deposits.columns = columns;
    deposits.margin = margin;
    deposits.sink = MP_FluidSink::Window;
}

// Returns a default window unless the window sink is in use. The first column may lie outside the
// image: the share starting at column 0 with a margin of 64 begins at -64.
MP_FluidWindow MP_FluidJobWindow(const MP_FluidDeposits &deposits, const MP_Job &job, int height)
{
    MP_FluidWindow window;
    if (deposits.sink != MP_FluidSink::Window)
        return window;
    const int count = job.band_count > 0 ? job.band_count : 1;
    window.sums = deposits.windows + (size_t)job.band * deposits.columns * height * deposits.values;
    window.first = MP_FluidShareStart(job.x_begin, job.x_end, job.band, count) - deposits.margin;
    window.columns = (uint32_t)deposits.columns;
    return window;
}

// Adds all windows of a pass to the shared sums. The bands are divided anew by target column, not
// by window, so no two bands write the same column and no atomics are needed. The pass range and
// band count must be those the deposits were made with.
void MP_JobFluidMergeWindows(MP_Job job)
{
    const FluidBlock &b = job.blockAs<FluidBlock>();
    const MP_FluidDeposits &d = b.deposits;
    const int count = job.band_count > 0 ? job.band_count : 1;
    // The span covers every window of the pass, margins included, cut to the image. Share starts
    // rise with j, so the last window reaches furthest right.
    const int lo = MP_MaxI(0, job.x_begin - d.margin);
    const int hi =
        MP_MinI(b.width, MP_FluidShareStart(job.x_begin, job.x_end, count - 1, count) - d.margin + d.columns);
    if (hi <= lo)
        return;
    const int cb = MP_FluidShareStart(lo, hi, job.band, count), ce = MP_FluidShareStart(lo, hi, job.band + 1, count);
    const size_t run = (size_t)b.height * d.values;
    for (int j = 0; j < count; ++j) {
        const int first = MP_FluidShareStart(job.x_begin, job.x_end, j, count) - d.margin;
        // Takes the part of window j that falls into this band's own columns; an empty overlap
        // skips the loop.
        const int from = MP_MaxI(cb, first), to = MP_MinI(ce, first + d.columns);
        int64_t *window = d.windows + (size_t)j * d.columns * run;
        for (int x = from; x < to; ++x) {
            int64_t *sums = window + (size_t)(x - first) * run;
            int64_t *target = d.sums + (size_t)x * run;
            for (size_t i = 0; i < run; ++i) {
                target[i] += sums[i];
                sums[i] = 0;
            }
        }
    }
}

// sums must hold width * height * values entries and is cleared first. A false return means an
// abort, with sums holding just the passes done so far.
bool MP_FluidRunParticlePasses(MP_JobWorker worker, FluidBlock &block, const MP_Params *params, int64_t *sums,
                               int values, bool transposed)
{
    // 64 columns per thread and pass, in two shares of 32 per thread handed
    // out on demand (a thread that loses its core takes fewer, instead of
    // holding up the pass), window margins of 64: a share is wide enough
    // that most of its particles stay in its window, and the windows are
    // merged seldom enough not to cost much (8 columns a share made the
    // merges dominate). One thread runs each pass as one share.
    constexpr int kPassColumnsPerThread = 64;
    constexpr int kSharesPerThread = 2;
    constexpr int kWindowMargin = 64;
    std::memset(sums, 0, (size_t)block.width * block.height * values * sizeof(int64_t));
    MP_WorkBlock windows;
    MP_FluidPrepareDeposits(block.deposits, windows, sums, values, block.width, block.height, transposed,
                            kPassColumnsPerThread, kSharesPerThread, kWindowMargin);
    MP_Job job;
    job.params = params;
    job.block = &block;
    // The same passes as one share per thread would give: 64 columns per
    // thread.
    const int shareColumns =
        block.deposits.jobs == 1 ? kPassColumnsPerThread : kPassColumnsPerThread / kSharesPerThread;
    // The merge must follow each pass, not the whole run, because the same windows stand for
    // different columns in the next pass.
    return MP_FluidRunInterleavedPasses(worker, job, block.width, shareColumns, true,
                                        block.deposits.sink == MP_FluidSink::Window ? MP_JobFluidMergeWindows
                                                                                     : nullptr,
                                        block.deposits.jobs);
}

namespace
{
struct UntransposeBlock : KernelJobBlock
{
    const float *from = nullptr;
    float *to = nullptr;
    int width = 0, height = 0, values = 1;
};

// Source cells lie column by column and are written row by row: with a height of 4, column 2 of
// row 1 is read from cell 2 * 4 + 1 = 9. Working in column tiles limits how many distant source
// columns each row touches, which keeps them in cache.
void untransposeRows(MP_Job job)
{
    const UntransposeBlock &b = job.blockAs<UntransposeBlock>();
    const size_t H = (size_t)b.height, n = (size_t)b.values;
    for (int x0 = 0; x0 < b.width; x0 += MP_FLUID_TILE_COLUMNS) {
        const int x1 = MP_MinI(b.width, x0 + MP_FLUID_TILE_COLUMNS);
        for (int y = job.y_begin; y < job.y_end; ++y) {
            float *row = b.to + (size_t)y * b.width * n;
            for (int x = x0; x < x1; ++x) {
                const float *cell = b.from + ((size_t)x * H + (size_t)y) * n;
                for (size_t c = 0; c < n; ++c)
                    row[x * n + c] = cell[c];
            }
        }
    }
}
} // namespace

// from and to must not overlap, as bands write rows while others still read the source. Both hold
// width * height * values floats.
void MP_FluidUntransposeFloats(const float *from, float *to, int width, int height, int values)
{
    UntransposeBlock b;
    b.from = from;
    b.to = to;
    b.width = width;
    b.height = height;
    b.values = values;
    MP_Job job;
    job.block = &b;
    MP_FluidRunRows(untransposeRows, job, height);
}
