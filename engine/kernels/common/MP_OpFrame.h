// The frame every artistic, style, paint, light, structure, denoise and
// sharpen operator driver follows: the members all their operation blocks
// share, the choice between the plain and the blended worker, the work splits
// on the band task pool (row passes, LUT jobs, column-interleaved stripes,
// column tiles), the 3 x 3 neighbourhood columns and the blended per-pixel
// step.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Members shared by the operation blocks of the operator units. An operator
// derives its own block from it for its decoded parameters.
struct MP_OpBlock : KernelJobBlock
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

// Layer method and opacity from the combo row: (int)p[row][0] and
// p[row][1] * 0.01.
void MP_OpReadCombo(MP_OpBlock &block, const MP_Params &params, int comboRow);

// The blended worker is needed when a geometry set is active, a layer method
// is chosen or the opacity is below 1.
bool MP_OpNeedsBlend(const MP_OpBlock &block, const MP_Params &params);

// Runs `worker` over the rows in `passes` fixed passes of thread-count bands
// each (pass q, band j ends at (int)(j * height / (T * passes) + q / passes *
// height) in float, limited to the height; the last pass always ends at the
// last row, which the single-precision sum can miss). After each pass it
// waits, and reports kernel progress (the end of the pass's last band over
// the height) after the passes q with q % progressEvery == 0. While the
// engine's abort flag is set no band starts; progress is still reported.
// Returns the bands started.
int MP_OpRunFixedPasses(MP_JobWorker worker, MP_Job templateJob, int height, int passes, int progressEvery = 1);

// Pass count of the row passes: passes of about rowsPerThread rows per engine
// thread, trunc(height / (T * rowsPerThread)) in float, at least 1.
int MP_OpPassCount(int height, int rowsPerThread = 64);

// The row passes of a driver: MP_OpRunFixedPasses with MP_OpPassCount(height).
int MP_OpRunRowPasses(MP_JobWorker worker, const MP_Job &templateJob, int height, int progressEvery);

// LUT jobs: the table indices 0..65535 cut into `jobs` ranges [y_begin,
// y_end), job i ending at min(65536, trunc(i * 65536 / jobs)); waits for them.
void MP_OpRunLutJobs(MP_JobWorker worker, MP_Job templateJob, int jobs);

// Column-interleaved stripes: S = max(1, trunc(sqrt(width * height) / (T *
// 64))) * stripeFactor stripes of rows; stripe k covers [trunc(k / S *
// height), trunc((k + 1) / S * height)). A non-empty stripe runs as T jobs,
// job l with x_begin = l, x_end = width and band_count = T: it handles the
// columns l, l + T, l + 2T, ... of the stripe's rows. Waits after each stripe
// and reports progress (k + 1) / S. Returns the jobs started.
int MP_OpRunStripes(MP_JobWorker worker, MP_Job templateJob, int width, int height, int stripeFactor = 1);

// Column tiles: MP_OpPassCount(height) passes of rows [trunc(j / P * height),
// trunc((j + 1) / P * height)), each cut into T tiles of columns [trunc(l / T
// * width), trunc((l + 1) / T * width)) (empty tiles skipped), all in float.
// Waits after each pass; progress (the pass's end row over the height) after
// the passes j with j % progressEvery == 0. Returns the tiles started.
int MP_OpRunColumnTiles(MP_JobWorker worker, MP_Job templateJob, int width, int height, int progressEvery);

// The column a window reads for column x (which may lie outside the image):
// clamped to 0..width - 1, or with panorama mode wrapped around (x mod width).
inline int MP_OpWindowColumn(int x, int width, bool panorama)
{
    return panorama ? ((x % width) + width) % width : (x < 0 ? 0 : (x >= width ? width - 1 : x));
}

// A 0..1 value as a 16-bit sample: clamped to 0..1 (NaN to 0), times 65535,
// truncated.
inline uint16_t MP_OpToSample(float v)
{
    return v > 0.0f ? (v < 1.0f ? (uint16_t)(int)(v * 65535.0f) : (uint16_t)65535) : (uint16_t)0;
}

// Geometry opacity of pixel (x, y): 1 when the record has no active set.
float MP_OpGeometryOpacity(int x, int y, int geometryRow, const MP_OpBlock &block, const MP_Params &params);

// The blended per-pixel steps after the effect: mask curve (effect = (1 - m)
// base + m effect), layer method, layer opacity, clamp to 0..1, geometry
// blend with opacity g (> 0), truncated to 16 bits into `out`. `base` is the
// source pixel as 0..1 floats; `effect` is changed.
void MP_OpBlendMasked(const float *base, float *effect, float mask, float geometryOpacity, const MP_OpBlock &block,
                      uint16_t *out);

// The blended per-pixel step: S = source pixel as floats, E = effect colour;
// geometry opacity of row `geometryRow` (at 0 or below S is written back),
// then MP_OpBlendMasked with the mask at 1, into `out` (three channels).
void MP_OpBlendPixel(const uint16_t *sourcePixel, const float *effect, int x, int y, int geometryRow,
                     const MP_OpBlock &block, const MP_Params &params, uint16_t *out);
