// The stage every fluid operator starts with: from an RGB16 image, a flow
// field (RGB16: red 0.5 + horizontal luminance slope, blue 0.5 + vertical
// slope, green 0.5 + half the relative contrast, 32767 meaning none), blurred
// by the operator's smoothing, and a fixed per-pixel jitter table. Internal to
// the fluid family.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstdint>
#include <type_traits>

// Largest field row radius: the shared slope weight tables hold -500 .. 500.
constexpr int MP_FLUID_MAX_FIELD_ROWS = 500;

// The particle walks step in 15-bit fixed point while both sides of the image
// are at most this long (a position then fits an int32), in float beyond.
constexpr int MP_FLUID_FIXED_WALK_SIDE = 32766;
// Fast walks: straight trails whose first and last step lie inside the image
// skip the per-step bounds test (every step between lies on the segment), and
// the step loops are unrolled. Off, every step is tested; both give the same
// pixels and sums. Process-wide, for tests and benchmarks; on by default.
extern bool MP_FluidFastWalk;
// The particle walks of Fire (its fixed-point walk) and Smoke on transposed
// cells (an image column is a memory row, so a rising particle walks along
// memory); off, on the image's own layout. Both give the same result.
// Process-wide, for tests and benchmarks; on by default.
extern bool MP_FluidTransposedWalk;

// Where the particle jobs' integer deposits go. Alone: one job at a time,
// plain adds. Atomic: jobs side by side, atomic adds. Window: jobs side by
// side on transposed cells (an image column is a memory row), each with a
// private window of image columns around its share of the pass (plain adds),
// atomic adds only beyond it; the windows are added to the sums after each
// pass. Integer sums: the result is the same in every case.
enum class MP_FluidSink
{
    Alone,
    Atomic,
    Window
};

// The deposit target of the particle passes and the jobs' private windows.
struct MP_FluidDeposits
{
    MP_FluidSink sink = MP_FluidSink::Alone;
    int64_t *sums = nullptr;    // the target, `values` sums per cell
    int values = 1;             // sums per cell
    int64_t *windows = nullptr; // one window per job, `columns` x height cells each
    int jobs = 1;               // jobs (column shares) per pass, and windows there are
    int columns = 0;            // image columns per window
    int margin = 0;             // columns a window reaches beyond its job's share on either side
};

// One job's window in a pass: image columns first .. first + columns - 1,
// each `height` cells, column after column. Empty outside the Window sink.
struct MP_FluidWindow
{
    int64_t *sums = nullptr;
    int first = 0;
    uint32_t columns = 0;
};

// Operation block of the fluid family, one per call on the driver's stack.
// The frame's source is the image the field is built from, its target the
// field; the operators add their own members.
struct FluidBlock : MP_OpBlock
{
    int fieldRows = 1; // R, row radius of the slope window
    // Slope weights sign(i) R / (|i| + 1) and their absolute values for the
    // offsets i = -R .. R at [MP_FLUID_MAX_FIELD_ROWS + i]. Kept in the block
    // rather than the engine's shared one-row tables, which another thread's
    // kernel may refill before it waits for the running operation.
    float slope[2 * MP_FLUID_MAX_FIELD_ROWS + 1];
    float slopeAbs[2 * MP_FLUID_MAX_FIELD_ROWS + 1];
    MP_FluidDeposits deposits; // particle operators
    // Set by MP_FluidRunChunkedPasses for its chunk jobs: the worker a chunk
    // runs and whether the chunks are columns.
    MP_JobWorker chunkWorker = nullptr;
    bool chunkColumns = false;
};

// Walks `count` particles of `batch` two at a time: `step(particle)` takes a
// particle's next step and returns false once it has ended. A step waits for
// the field under the particle's last position, so one particle's steps
// cannot overlap, but two independent particles' can. For walks whose
// deposits do not depend on their order (integer sums).
template <class Particle, class Step> inline void MP_FluidWalkTwoAtATime(const Particle *batch, int count, Step step)
{
    int next = 0;
    Particle one{}, two{};
    bool liveOne = next < count, liveTwo = next + 1 < count;
    if (liveOne)
        one = batch[next++];
    if (liveTwo)
        two = batch[next++];
    while (liveOne && liveTwo) {
        if (!step(one)) {
            liveOne = next < count;
            if (liveOne)
                one = batch[next++];
        }
        if (!step(two)) {
            liveTwo = next < count;
            if (liveTwo)
                two = batch[next++];
        }
    }
    if (liveOne)
        while (step(one)) {
        }
    if (liveTwo)
        while (step(two)) {
        }
}

// Calls run(std::integral_constant<MP_FluidSink, S>()) for the sink S given
// at run time, so that a walk is compiled once per sink.
template <class Run> inline void MP_FluidWithSink(MP_FluidSink sink, Run run)
{
    switch (sink) {
    case MP_FluidSink::Alone:
        run(std::integral_constant<MP_FluidSink, MP_FluidSink::Alone>());
        break;
    case MP_FluidSink::Atomic:
        run(std::integral_constant<MP_FluidSink, MP_FluidSink::Atomic>());
        break;
    case MP_FluidSink::Window:
        run(std::integral_constant<MP_FluidSink, MP_FluidSink::Window>());
        break;
    }
}

// Start of job j's share (of `count`) of first .. end - 1.
int MP_FluidShareStart(int first, int end, int j, int count);

// The sink of the particle passes over the columns of `width` x `height`
// cells of `values` sums at `sums`, for passes of deposits.jobs jobs: 1 at
// one thread, else the thread count times `sharesPerThread` (the thread
// count is taken once here: hand deposits.jobs to the pass runner, so that a
// count changed meanwhile cannot let several jobs add plainly or outnumber
// the windows). Alone at one thread; Window on transposed cells when the
// windows' memory can be had (into `memory`), passes of
// `passColumnsPerThread` columns per thread in shares of
// passColumnsPerThread / sharesPerThread, windows reaching `margin` columns
// beyond a share; Atomic otherwise. Windows start cleared.
void MP_FluidPrepareDeposits(MP_FluidDeposits &deposits, MP_WorkBlock &memory, int64_t *sums, int values, int width,
                             int height, bool transposed, int passColumnsPerThread, int sharesPerThread, int margin);

// The window of the job's share of the pass job.x_begin .. x_end - 1.
MP_FluidWindow MP_FluidJobWindow(const MP_FluidDeposits &deposits, const MP_Job &job, int height);

// Pass worker after the particle jobs of a pass (block: a FluidBlock with
// Window deposits): the windows added to the transposed sums and cleared.
// Job j takes the j-th share of the columns any window covers, so no two
// jobs write one cell.
void MP_JobFluidMergeWindows(MP_Job job);

// The particle passes of Fire and Smoke over the image's columns, `worker`
// taking its job's share (MP_FluidShareStart) of a pass and adding into
// block.deposits: `sums` (values per cell, W x H cells, cleared here) as
// the target, the sink prepared for the thread count (windows on
// transposed cells), passes of 64 columns per thread in two shares of 32
// per thread that go out on demand (one share per pass at one thread),
// windows 64 columns beyond a share, merged after each pass. False when
// aborted.
bool MP_FluidRunParticlePasses(MP_JobWorker worker, FluidBlock &block, const MP_Params *params, int64_t *sums,
                               int values, bool transposed);

// `values` floats per cell from transposed cells (`from`, an image column per
// memory row) into the image's layout (`to`), in row bands.
void MP_FluidUntransposeFloats(const float *from, float *to, int width, int height, int values);

// Field rows R = max(1, trunc(psf * 25 * ukm)), at most 500.
int MP_FluidFieldRows(const MP_Params &params);
// Field blur radius Bf = trunc(sqrt(psf) * p[row][0] * 25), the slider limited
// to 0..1.
int MP_FluidFieldBlur(const MP_Params &params, int row);

// The start every particle operator shares: the frame members of `block`
// (size, source, target, field rows) set from the call. Returns the step
// scale sqrt(psf), at least 0.001.
float MP_FluidStartBlock(FluidBlock &block, int width, int height, const uint16_t *source, uint16_t *destination,
                         const MP_Params &params);
// Weight kept per particle step: sqrt(length) * scale * 0.01 + 0.989, at most
// 0.999, so that a preview scale above 1 cannot make the trails endless.
float MP_FluidTrailDecay(float length, float scale);

// Band job: the flow field of rows y_begin .. y_end - 1 into the block's
// target from the block's luminance plane (the centre pixel's too), with the
// block's slope weights filled for fieldRows and the record's row
// half-widths lx (read limited to 0..fieldRows, the reach of the weights).
void MP_JobFlowField(MP_Job job);

// The whole stage for `image` (W x H RGB16): luminance plane into
// `luminance` (W * H floats), slope weights, field into `field` (W x H RGB16),
// then the field blur of radius `blur` (none for 0). MP_SUCCESS, or the
// blur's code; `field` is then partly written.
int MP_FluidBuildField(const uint16_t *image, int width, int height, int fieldRows, int blur, float *luminance,
                       uint16_t *field, const MP_Params &params);

// Interleaved passes: 0 .. size - 1 (rows, or columns with alongColumns) in
// P = max(1, trunc(size / (unitPerThread * T))) passes (T = `jobs`, or the
// thread count for 0),
// pass k ending at min(size, trunc(k / P * size)); each pass runs T jobs on
// the same range, job j with band j and band_count T (how a job divides the
// range is the worker's), handed out on demand to min(T, thread count)
// threads, waits, then does the same with `afterPass` if given, and reports
// progress end / size. False, with the remaining passes left out, when the
// abort flag is set before a pass.
bool MP_FluidRunInterleavedPasses(MP_JobWorker worker, MP_Job job, int size, int unitPerThread, bool alongColumns,
                                  MP_JobWorker afterPass = nullptr, int jobs = 0);
// The same passes (count, bounds, progress, abort before a pass) for
// workers whose every pixel's result, or integer deposit, does not depend on
// which job computes it: each pass's rows (or columns) go out on demand in
// small chunks (MP_RowChunks.h) to `jobs` jobs (0: the thread count), and a
// chunk runs `worker` as band 0 of 1 over all of the other axis, so a job
// that loses its core takes fewer chunks instead of holding up the pass.
// The block must be a FluidBlock (its chunk members are set here). No chunk
// starts while the abort flag is set; false, with the rest left out, then.
bool MP_FluidRunChunkedPasses(MP_JobWorker worker, FluidBlock &block, MP_Job job, int size, int unitPerThread,
                              bool alongColumns, int jobs = 0);
// Rows 0 .. rows - 1 of a row worker (rows independent, band unused) in
// chunks on demand on the thread count's jobs, no progress, no abort test:
// the chunked form of MP_RunBandsDefault for the fluid family's row stages.
// Workers that write transposed cells take chunks of at least
// `minChunkRows` rows, so that two jobs seldom share a cache line of a
// memory row.
void MP_FluidRunRows(MP_JobWorker worker, const MP_Job &job, int rows, int minChunkRows = 1);
// The longest range a pass of those covers with `jobs` jobs.
int MP_FluidLargestPass(int size, int unitPerThread, int jobs);

// Particle trails of the glow operators, weight w0 fading by e per step:
// the steps until the weight falls below 0.0001 (0 when w0 already is), at
// most `cap`.
int MP_FluidStepLimit(float w0, float e, int cap);
// Fixed-point scale of a glow summed from such trails (one per pixel, colours
// at most 1): 2^32 units per unit where the image allows, less where the most
// all trails could deposit together (each at most w0 / (1 - e)) would reach
// the int64 range, so the integer sums never wrap. Integer sums do not depend
// on the order in which concurrent jobs deposit.
float MP_FluidGlowScale(int width, int height, float w0, float e);

// Columns per tile of the jobs that write or read transposed cells row by
// row: a tile's rows walk its columns' transposed cells one after the
// other, so both sides stay in cache.
constexpr int MP_FLUID_TILE_COLUMNS = 64;

// Fire's and Smoke's first stage: a local-contrast copy of `source` (the
// local contrast on a private copy of `params` with radius 0.2, strength 0,
// a constant mask curve of 1, the normal layer method at full opacity and no
// geometry sets; it takes the first tenth of the progress range and leaves
// the rest to the caller), the geometry sets of `geometryRow` prepared, and
// the flow field of the copy (rows `fieldRows`, blur `blur`) into `field`,
// taken here (W x H RGB16). The copy and the luminance plane are freed on
// return. MP_SUCCESS, or the first failing step's code (a failed local
// contrast's own: a field built from an unwritten copy would be garbage).
int MP_FluidContrastField(int width, int height, uint16_t *source, int sourceBytesPerPixel,
                          int targetBytesPerPixel, MP_Params *params, int geometryRow, int fieldRows, int blur,
                          MP_WorkBlock &field);

// The target colour of the glow operators: p[row][2 .. 4] as a unit vector
// (divided by sqrt(max(sum of squares, 0.001))).
void MP_FluidTargetColour(const MP_Params &params, int row, float *tone);

// Turns `values` fixed-point sums into floats (sum / scale, times `factor`)
// in the first half of their own memory and returns it. One thread, front to
// back: float i overlaps only sums before i, all read by then.
float *MP_FluidFixedToFloats(int64_t *sums, size_t values, double scale, double factor);

// The jitter table: two int16 per pixel, row-major, x first, each
// (MP_Random() & 0x7fff) * 2 - 32767 after seeding 0x12345678.
void MP_FlowJitterTable(int16_t *table, int width, int height);
