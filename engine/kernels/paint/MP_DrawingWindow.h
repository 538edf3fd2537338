// What the neighbourhood drawing operators (oil painting, the two pencil
// drawings, the comic style) share: their block, their radius rule, the
// window rows and columns of the record, the panorama column table, the
// difference table and the pencil drawings' driver, lines and tables.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_WindowExtent.h"
#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

class MP_WorkBlock;

// Centre entry of the difference table in MP_SharedLut: entry 65536 + d for
// a neighbour whose luminance exceeds the centre's by d.
constexpr int MP_DRAWING_DIFFERENCE_CENTRE = 65536;

struct SDrawingBlock : MP_OpBlock
{
    const uint16_t *plane = nullptr; // 16-bit luminance plane (pencils, comic)
    int geometryRow = 0;
    bool panorama = false;
    // Panorama mode: the image column of x + dx at wrap[columnReach + x + dx]
    // for every column a window reads.
    int columnReach = 0;
    const int *wrap = nullptr;
    // Half-width of window row dy at [MP_MAX_WINDOW_RADIUS + dy].
    int halfWidth[2 * MP_MAX_WINDOW_RADIUS + 1] = {};
    float exponent = 1.0f;   // difference exponent e
    float hardness = 1.0f;   // pencils: line hardness exponent q
    float solarise = 1.0f;   // comic: solarise strength
    float posterStep = 1.0f; // comic: posterise step
    float ink[3] = {};       // comic: ink colour
};

// A radius in pixels from its unrounded value: truncated, at least `minimum`,
// at most the weight table's 500 (NaN gives the minimum).
int MP_DrawingRadius(float raw, int minimum);

// Fills the block's half-widths for kernelSize and, in panorama mode, the
// column table in `wrapBlock`. False when the table cannot be had.
bool MP_DrawingPrepareWindow(SDrawingBlock &block, const MP_Params &params, MP_WorkBlock &wrapBlock);

// The difference table D[65536 +- i] = powf(i / 65535, exponent + 0.001) for
// i in [begin, end): one value for either sign of a difference.
void MP_DrawingFillDifferences(int begin, int end, float exponent);

// The effect colour of pixel (x, y) in 16-bit units, not limited: what the
// plain worker writes and, divided by 65535, what the blended one lays over
// the source. `blended` says which worker asks.
using MP_DrawingEffect = void (*)(const SDrawingBlock &block, const MP_Params &params, int x, int y, bool blended,
                                  float *effect);
// The plain worker over rows y_begin .. y_end - 1: the effect, truncated to
// 16 bits, into the block's target.
void MP_DrawingPlainRows(const MP_Job &job, MP_DrawingEffect effect);
// The blended worker: the source pixel as the base (times the device's
// 1/65535), written back unchanged outside every geometry set of the block's
// geometry row; elsewhere the effect by the layer method, the opacity and the
// geometry opacity.
void MP_DrawingBlendedRows(const MP_Job &job, MP_DrawingEffect effect);

// What a drawing driver runs besides its block.
struct SDrawingKernel
{
    int comboRow = 0;
    bool plane = false;   // fill the 16-bit luminance plane first
    bool scratch = false; // write into an image of the call, then copy (the workers read other pixels' colours)
    MP_JobWorker lut = nullptr;
    MP_JobWorker plain = nullptr;
    MP_JobWorker blended = nullptr;
};
// The frame of the four drivers for a block whose size, source, window size
// and working values the driver has set: the combo, the buffers (a failure
// returns MP_OUTOFMEMORY before anything is written), the geometry row, the
// plane, the tables, the row passes with progress, the copy.
int MP_runDrawing(const SDrawingKernel &kernel, SDrawingBlock &block, uint16_t *destination, MP_Params *params);

// Pencil drawings: the driver both run with their own workers. Radius
// max(2, trunc(25 previewscalingfactor unit_kernel_multiplier)), difference
// exponent 1 - (0.16 p[0][0] + 0.74), hardness (1 - p[1][0]) 0.5 + 0.4;
// the luminance plane, then the tables, then the rows, writing the
// destination directly (a worker reads no other pixel of the source than its
// own).
int MP_runPencilDrawing(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                        MP_JobWorker plain, MP_JobWorker blended);
// Table job of both pencil drawings: the difference table, the masking
// curve of row 2 in MP_CurveLut and the hardness curve (i / 65535)^q in
// MP_SharedLut2.
void MP_calcPixelPencilPaint_Lut(MP_Job job);
// The line value f of pixel (x, y) with plane value c: the mean difference
// T / n of its window, m = (T / n - 0.4) 1.66666, 0 below 0, else the
// hardness curve at m. T is summed in four lanes (sample i of a window row
// into lane i mod 4, then (lane 0 + lane 1) + (lane 2 + lane 3)); the device
// kernel sums the same way, so both read the same curve entry.
float MP_PencilLine(const SDrawingBlock &block, int x, int y, int c);
