// The frame every artistic, style, paint, light, structure, denoise and
// sharpen operator driver follows, and the parts of it the kernel families
// share: the members all their operation blocks share, the slider limits and
// radius rules (pixels or a percentage of the image), the choice between the
// plain and the blended worker, the work splits on the band task pool (row
// passes with their progress cadence, table jobs, column-interleaved stripes,
// column tiles), the columns a window reads and the blended per-pixel steps.
//
// A driver follows the same order throughout: read and map its rows, take its
// buffers (a failure returns MP_OUTOFMEMORY before anything is written),
// prepare the geometry row, fill its tables and effect images, choose the
// plain or blended worker (MP_OpNeedsBlend), run the row passes, copy a
// scratch result into the destination where it has one.
//
// Large buffers: a driver takes any image-sized (or row-table) buffer it needs
// from the work memory (MP_WorkBlock, engine/runtime/core/MP_WorkMemory.h) before
// its bands start, and returns MP_OUTOFMEMORY with the destination untouched
// when it cannot be had. Never `new` one per call: fresh pages cost a fault
// each on first touch, more than the pixel work on a large image.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// The members every family's operation block shares: the image, its buffers
// and the layer settings. Jobs shared between families (table jobs, luminance
// planes, composite rows) read only these, so they serve any family's block.
struct MP_FrameBlock : KernelJobBlock
{
    int width = 0;
    int height = 0;
    const uint16_t *source = nullptr; // RGB16 image read
    uint16_t *target = nullptr;       // RGB16 image written
    uint16_t *effect = nullptr;       // effect image to composite, where used
    int layerMethod = 0;
    float opacity = 1.0f;             // fraction 0..1
    float *luminancePlane = nullptr;
    float powerExponent = 1.0f;
};

// Block of the operator drivers: the frame members and the size of the window
// or blur the kernel works with. A driver keeps its block on its own stack,
// one per call, and hands it to its jobs through MP_Job::block; a driver that
// calls another driver between its job loops therefore keeps its own block
// intact. An operator derives its own block from it for its decoded
// parameters and writes only the members its workers read.
struct MP_OpBlock : MP_FrameBlock
{
    int kernelSize = 0; // kernel or blur size in pixels, after any loop-step rounding
    int loopStep = 1;   // effective loop step, or the record's loopstep where the kernel does not step
};

// p[row][0] as a fraction for a radius, count, slot or loop bound: limited to
// 0..1, NaN to 0. The slider's travel keeps it there, a record read from a
// file need not; out of range it would index past tables or loop for ever.
float MP_OpSliderFraction(const MP_Params &params, int row);

// The record's previewscalingfactor limited to 0..1 (NaN to 0): 1 for the full
// image, smaller for previews. Operators that size strokes, stars or stamps
// by it use this, so a damaged record cannot make them cover the image a
// thousand times over.
float MP_OpPreviewScale(const MP_Params &params);

// Radius slider of row 0 (unit "px"): kernelSize and loopStep of `block` from
// MP_calcWindowRadius (MP_WindowExtent.h): k = trunc(p[0][0] * 500 *
// previewscalingfactor * unit_kernel_multiplier) limited to 0..500, step =
// MP_calcLoopstep, k rounded down to a multiple of the step, at least 1.
// Kernels that weight their window fill the weight table for it with
// MP_RunKernelWeightRows (MP_KernelWeights.h), out to the widest row they
// read (MP_calcWindowHalfWidths).
void MP_OpReadRadius(MP_OpBlock &block, const MP_Params &params);

// Percentage radius slider (unit "%", the Gauss family): blur size b =
// trunc(min(width, height) * f^1.3 * 0.48) in single precision, f the slider
// fraction limited to 0..1 (NaN to 0). b is the size handed to the box blurs
// with the kernel's pass count.
int MP_OpBlurSize(int width, int height, float fraction);

// Layer method and opacity from the combo row: (int)p[row][0] and
// p[row][1] * 0.01.
void MP_OpReadCombo(MP_FrameBlock &block, const MP_Params &params, int comboRow);

// The blended worker is needed when a geometry set is active, a layer method
// is chosen or the opacity is below 1.
bool MP_OpNeedsBlend(const MP_FrameBlock &block, const MP_Params &params);

// Row passes for images of any height: P = trunc(height / (T * 64)) in single
// precision, at least 1, so that a pass covers about 64 rows per thread.
int MP_OpRowPassCount(int height);
// The same for another pass height unit U (rows per pass, for example T * 16
// or (T * 64) / 6 in the kernels with costlier windows): trunc(height / U) in
// single precision, at least 1.
int MP_OpPassCountForUnit(int height, int unit);

// What a band loop did: the bands it started, and whether the engine's abort
// flag kept any band from starting (the rows of such bands were not written).
struct SOpBands
{
    int started = 0;
    bool aborted = false;
};

// Report cadence of row passes that report no progress (a driver with
// several phases reports fixed fractions between them instead).
constexpr int MP_OP_NO_PROGRESS = 0;

// Runs `worker` over the rows in `passes` passes of thread-count bands each
// (pass q, band j ends at (int)(j * height / (T * passes) + q / passes *
// height) in float; the last band of the last pass ends at the height, which
// the float sum can miss by one row). Reports kernel progress (end of the
// pass's last band / height) after the passes q with q mod reportEvery = 0
// (1: every pass, 4 or 8: every 4th or 8th; MP_OP_NO_PROGRESS: none), once
// every band up to there has run. While the abort flag is set no band starts.
// The bands go out on demand (MP_OpRunPassesOnDemand, MP_ChunkedPasses.h):
// each of T jobs takes the next band when it has finished its last and runs
// it as its own band index, so a thread that loses its core to other work
// takes fewer bands instead of holding up every pass. A worker therefore
// must not rely on which rows a band index gets, nor carry anything from one
// call to the next; band_count stays as the template has it.
SOpBands MP_OpRunPasses(MP_JobWorker worker, MP_Job templateJob, int height, int passes, int reportEvery);
// Fixed bands: `bands` bands per pass in place of the thread count, band j
// always the j-th of its pass, waiting after every pass (small images, where
// more bands would cost more than they share, and workers that keep state
// per band across a pass).
SOpBands MP_OpRunPassesInBands(MP_JobWorker worker, MP_Job templateJob, int height, int passes, int bands,
                               int reportEvery);

// Pass count of an operator that runs `factor` times the frame's passes
// (a costlier worker, so that progress and abort keep their rhythm):
// MP_OpRowPassCount(height) * factor.
int MP_OpRowPassCountTimes(int height, int factor);

// Column bands: the row-pass split laid over the columns (x_begin, x_end of
// the jobs; y_begin, y_end stay as the template has them), thread-count bands
// per pass, the same progress cadence. For the compositing stages that split
// the image by columns.
SOpBands MP_OpRunColumnPasses(MP_JobWorker worker, MP_Job templateJob, int width, int passes, int reportEvery);

// Index-range jobs over `count` items (strokes, cells, table entries): job j
// = 1..jobs gets [previous end, min(count, trunc(j * count / jobs))) in float
// in y_begin, y_end, band j - 1 and band_count jobs. Every job is started,
// an empty one too (workers that keep per-job state rely on their index),
// then one wait. Nothing starts while the abort flag is set.
SOpBands MP_OpRunIndexJobs(MP_JobWorker worker, MP_Job templateJob, int count, int jobs);

// MP_OpRunPasses reporting after every pass; returns the bands started.
int MP_OpRunFixedPasses(MP_JobWorker worker, MP_Job templateJob, int height, int passes);

// One pass over `rows` rows, no progress: for work too cheap to need it. The
// rows go out on demand in small chunks (MP_RunRowChunksInBands, about eight
// per thread) to T jobs; each chunk runs as band j (0 .. T - 1) of the job
// that takes it, band_count T, so a per-band buffer stays one thread's, but a
// worker must not rely on which rows a band index gets nor carry anything
// from one call to the next. `started` counts the chunks run. Nothing starts
// while the abort flag is set; once started, every row is run.
SOpBands MP_OpRunOnePass(MP_JobWorker worker, const MP_Job &templateJob, int rows);
// The same pass in T fixed bands (MP_RunBandsDefault), band j always the j-th
// of the split: for workers whose cost per call does not shrink with its rows
// (each call walks a whole list of strokes or flakes and paints the part
// inside its rows), where many small chunks would repeat that walk.
SOpBands MP_OpRunOneFixedPass(MP_JobWorker worker, const MP_Job &templateJob, int rows);

// Job count of a 65536-entry table: the thread count, or min(16, thread
// count) where a kernel keeps its table jobs few.
int MP_OpLutJobCount(bool atMost16);
// Runs `worker` over the table entries 0 .. 65535 in `jobs` jobs (job j ends
// at min(65536, trunc(j * 65536 / jobs)) in float) and waits. Nothing starts
// while the abort flag is set.
SOpBands MP_OpRunLutJobs(MP_JobWorker worker, const MP_Job &templateJob, int jobs);

// Column tiles: MP_OpRowPassCount(height) passes of rows [trunc(j / P *
// height), trunc((j + 1) / P * height)), each cut into T tiles of columns
// [trunc(l / T * width), trunc((l + 1) / T * width)) (empty tiles skipped),
// all in float. Waits after each pass; progress (the pass's end row over the
// height) after the passes j with j % reportEvery == 0. Nothing starts while
// the abort flag is set.
SOpBands MP_OpRunColumnTiles(MP_JobWorker worker, MP_Job templateJob, int width, int height, int reportEvery);

// The texture slot a "Typ" slider of row `row` selects among minSlot ..
// maxSlot: minSlot + trunc(p * (maxSlot - minSlot) + 0.05), p the slider
// fraction limited to 0..1, so the slider's whole travel stays in the range.
int MP_OpTypSlot(const MP_Params &params, int row, int minSlot, int maxSlot);
// The texels of slot `slot` when it holds pixels of `bytesPerPixel` bytes (3
// 8-bit RGB, 6 RGB16) and at least minWidth x minHeight of them; null for a
// slot out of range, an empty slot or another format. A driver then returns
// MP_OUTOFMEMORY before writing anything: reading an 8-bit slot as 16-bit
// would read past its end.
const uint8_t *MP_OpTextureTexels(int slot, int bytesPerPixel, int minWidth, int minHeight);

// Adds the bands of a later split to `into` (the started count, and an abort
// of either).
void MP_OpJoinBands(SOpBands &into, const SOpBands &more);
// The final copy of a driver that worked into a scratch or temporary image:
// copies width x height RGB16 pixels from `result` into `destination` and
// returns true, unless any band of `work` was kept from starting by an abort
// (or the flag is set now): then the scratch rows are partly stale, possibly
// from an earlier operation, and the destination keeps its input. A driver
// ending in a composite tests `work.aborted` the same way before starting it.
bool MP_OpCopyResult(const SOpBands &work, const uint16_t *result, uint16_t *destination, int width, int height);

// Index of a 65536-entry table: i limited to 0 .. 65535. Table indices come
// from weighted sums that leave the range when a record's weights sum above 1.
inline int MP_OpLutIndex(int i)
{
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}
// A record's luminance weight in fixed point, trunc(weight * scale). Real
// weights lie in 0..1 and convert unchanged; a damaged record's are limited
// to -1..1 and NaN reads as 0, so the conversion stays defined.
inline int MP_OpFixedWeight(float weight, float scale)
{
    const float limited = weight > -1.0f ? (weight < 1.0f ? weight : 1.0f) : (weight < 0.0f ? -1.0f : 0.0f);
    return (int)(limited * scale);
}
// Index of a 65536-entry table from a float already scaled to 0..65535:
// trunc(i) limited to 0 .. 65535, NaN reads entry 0 (a cast of NaN or of a
// value beyond int would be undefined).
inline int MP_OpLutIndexScaled(float i)
{
    return i >= 65535.0f ? 65535 : (i > 0.0f ? (int)i : 0);
}
// Index of the table entry for x in 0..1: trunc(x * 65535), limited to
// 0 .. 65535 (NaN reads entry 0). Inline: workers call it per pixel.
inline int MP_OpLutIndexOf(float x)
{
    const float i = x * 65535.0f;
    return i >= 65535.0f ? 65535 : (i > 0.0f ? (int)i : 0);
}

// The column a window reads for column x (which may lie outside the image):
// clamped to 0..width - 1, or with panorama mode wrapped around (x mod width).
inline int MP_OpWindowColumn(int x, int width, bool panorama)
{
    return panorama ? ((x % width) + width) % width : (x < 0 ? 0 : (x >= width ? width - 1 : x));
}

// A result in 0..1 as a 16-bit sample: clamped to 0..1 (NaN to 0), times
// 65535, truncated.
inline uint16_t MP_OpToSample(float v)
{
    return v > 0.0f ? (v < 1.0f ? (uint16_t)(int)(v * 65535.0f) : (uint16_t)65535) : (uint16_t)0;
}

// A source pixel as three values 0..1, by division: unlike the product with
// 1/65535, every value comes back exactly through MP_OpToSample, so a pixel a
// kernel leaves alone keeps its value.
inline void MP_OpReadExact(const uint16_t *pixel, float *out)
{
    out[0] = (float)pixel[0] / 65535.0f;
    out[1] = (float)pixel[1] / 65535.0f;
    out[2] = (float)pixel[2] / 65535.0f;
}

// A result in 16-bit units as a sample: clamped to 0..65535 (NaN to 0),
// truncated.
inline uint16_t MP_OpToSample16(float v)
{
    return v > 0.0f ? (v < 65535.0f ? (uint16_t)(int)v : (uint16_t)65535) : (uint16_t)0;
}

// Blended step 1: the geometry opacity g of pixel (x, y), 1 without active
// geometry sets. Where g <= 0 the worker writes the base colour
// (MP_OpWriteBase) and does not compute the effect.
float MP_OpGeometryOpacity(int x, int y, int geometryRow, const MP_FrameBlock &block, const MP_Params &params);
// trunc(base * 65535) per channel into `out`.
void MP_OpWriteBase(const float *base, uint16_t *out);
// Blended steps 3 to 7 for a pixel with geometry opacity g > 0: layer method,
// opacity, clamp to 0..1, geometry blend with the base colour where g < 1,
// trunc(x * 65535) into `out`. `base` is the colour the kernel computes with
// (floats 0..1, after any input adjustment of its own).
void MP_OpBlendEffect(const float *base, const float *effect, float g, const MP_FrameBlock &block, uint16_t *out);
// Blended step 2, the mask curve, before steps 3 to 7: the effect becomes
// (1 - mask) base + mask effect, mask being the kernel's curve value at the
// pixel's luminance.
void MP_OpBlendMasked(const float *base, const float *effect, float mask, float g, const MP_FrameBlock &block,
                      uint16_t *out);

// The blended per-pixel step: S = source pixel as floats, E = effect colour;
// geometry opacity of row `geometryRow`, layer method and opacity, geometry
// blend, truncated to 16 bits into `out` (three channels).
void MP_OpBlendPixel(const uint16_t *sourcePixel, const float *effect, int x, int y, int geometryRow,
                     const MP_FrameBlock &block, const MP_Params &params, uint16_t *out);

// The blended row worker of a kernel whose effect colour is an effect image
// computed before the rows (a blurred source, a last iteration): for rows
// y_begin .. y_end - 1 of the job's MP_FrameBlock, MP_OpBlendPixel of the
// source pixel with the effect image's pixel (times 1/65535) into the target.
void MP_OpBlendEffectImageRows(const MP_Job &job, int geometryRow);
