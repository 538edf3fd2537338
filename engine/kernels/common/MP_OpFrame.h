// The frame every artistic, style, paint, light and structure operator driver
// follows, and the parts of it the kernel families share: the members all
// their operation blocks share, the choice between the plain and the blended
// worker, the row passes, table jobs and single passes on the band task pool
// and the blended per-pixel steps.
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

// Block of the operator units. An operator derives its own block from it for
// its decoded parameters.
struct MP_OpBlock : MP_FrameBlock
{
};

// Layer method and opacity from the combo row: (int)p[row][0] and
// p[row][1] * 0.01.
void MP_OpReadCombo(MP_FrameBlock &block, const MP_Params &params, int comboRow);

// The blended worker is needed when a geometry set is active, a layer method
// is chosen or the opacity is below 1.
bool MP_OpNeedsBlend(const MP_FrameBlock &block, const MP_Params &params);

// Row passes for images of any height: P = trunc(height / (T * 64)) in single
// precision, at least 1, so that a pass covers about 64 rows per thread.
int MP_OpRowPassCount(int height);

// What a band loop did: the bands it started, and whether the engine's abort
// flag kept any band from starting (the rows of such bands were not written).
struct SOpBands
{
    int started = 0;
    bool aborted = false;
};

// Runs `worker` over the rows in `passes` passes of thread-count bands each
// (pass q, band j ends at (int)(j * height / (T * passes) + q / passes *
// height) in float; the last band of the last pass ends at the height, which
// the float sum can miss by one row). Waits after every pass and reports
// kernel progress (end of the pass's last band / height) after the passes q
// with q mod reportEvery = 0. While the abort flag is set no band starts.
SOpBands MP_OpRunPasses(MP_JobWorker worker, MP_Job templateJob, int height, int passes, int reportEvery);

// MP_OpRunPasses reporting after every pass; returns the bands started.
int MP_OpRunFixedPasses(MP_JobWorker worker, MP_Job templateJob, int height, int passes);

// One pass over `rows` rows in thread-count bands (MP_RunBandsDefault), no
// progress: for work too cheap to need it. Nothing starts while the abort
// flag is set.
SOpBands MP_OpRunOnePass(MP_JobWorker worker, const MP_Job &templateJob, int rows);

// Job count of a 65536-entry table: the thread count, or min(16, thread
// count) where a kernel keeps its table jobs few.
int MP_OpLutJobCount(bool atMost16);
// Runs `worker` over the table entries 0 .. 65535 in `jobs` jobs (job j ends
// at min(65536, trunc(j * 65536 / jobs)) in float) and waits. Nothing starts
// while the abort flag is set.
SOpBands MP_OpRunLutJobs(MP_JobWorker worker, const MP_Job &templateJob, int jobs);

// Index of a 65536-entry table: i limited to 0 .. 65535. Table indices come
// from weighted sums that leave the range when a record's weights sum above 1.
inline int MP_OpLutIndex(int i)
{
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}
// Index of the table entry for x in 0..1: trunc(x * 65535), limited to
// 0 .. 65535 (NaN reads entry 0). Inline: workers call it per pixel.
inline int MP_OpLutIndexOf(float x)
{
    const float i = x * 65535.0f;
    return i >= 65535.0f ? 65535 : (i > 0.0f ? (int)i : 0);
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

// The blended per-pixel step: S = source pixel as floats, E = effect colour;
// geometry opacity of row `geometryRow`, layer method and opacity, geometry
// blend, truncated to 16 bits into `out` (three channels).
void MP_OpBlendPixel(const uint16_t *sourcePixel, const float *effect, int x, int y, int geometryRow,
                     const MP_FrameBlock &block, const MP_Params &params, uint16_t *out);
