// What the two kernel-estimate sharpeners (luminance and per channel) share:
// their block, the level list, the shaping of an estimate into an integer
// kernel, the per-pixel factor and the level runner (detail plane, estimate,
// shaping, apply passes). The shared band jobs are declared here as well.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstdint>

// Largest kernel radius; the matrices hold (2 * 50 + 1)^2 cells.
constexpr int MP_KERNEL_SHARPEN_RADIUS = 50;
constexpr int MP_KERNEL_SHARPEN_SIDE = 2 * MP_KERNEL_SHARPEN_RADIUS + 1;
constexpr int MP_KERNEL_SHARPEN_CELLS = MP_KERNEL_SHARPEN_SIDE * MP_KERNEL_SHARPEN_SIDE;
constexpr int MP_KERNEL_SHARPEN_LAYER_ROW = 7;
// Jobs per pass are this many times the thread count; nothing changes it.
constexpr int MP_KERNEL_SHARPEN_BAND_MULTIPLIER = 1;
// Levels at most: radii shrink by at least 0.2 x per level from at most 1e6.
constexpr int MP_KERNEL_SHARPEN_MAX_LEVELS = 64;

// Noise weight per detail-plane value: (1 - n) + n * sqrt(i / 65535).
extern float MP_SharpenNoiseLut[65536];

// The block of both drivers; the driver keeps it on its stack. `source` is
// the untouched copy of the input, `target` the destination (the current
// image every level builds on).
struct SKernelSharpenBlock : MP_OpBlock
{
    int radius = 0;                 // half size of the current level's kernel
    int samplestep = 1;
    float strength = 0.0f;          // per level
    float noisereduction = 0.0f;
    float artefactprotect = 0.0f;
    float planemix = 0.0f;
    int channel = -1;               // -1: one factor for all channels; 0..2: that channel only
    uint16_t *lumplane = nullptr;
    uint16_t *detailplane = nullptr;
    const uint16_t *lumweights = nullptr;
    float *kernelweights = nullptr;  // [(dy + 50) * 101 + dx + 50]
    int32_t *kernelints = nullptr;
    int32_t *rowfirst = nullptr;     // [dy + 50]
    int32_t *rowlast = nullptr;
    // Row sums of the integer kernel, computed once per level before the
    // apply passes, so no apply job has anything to allocate.
    int32_t rowsum[MP_KERNEL_SHARPEN_SIDE] = {};
    // The cells with a weight, row by row (row dy from rowstart[dy + 50] to
    // rowstart[dy + 51]), in rising dx: the apply visits only these, about a
    // tenth of each row's span at the default quality.
    int32_t *celldx = nullptr;     // MP_KERNEL_SHARPEN_CELLS entries
    int32_t *cellweight = nullptr; // MP_KERNEL_SHARPEN_CELLS entries
    int32_t rowstart[MP_KERNEL_SHARPEN_SIDE + 1] = {};
    int firstRow = 0;                // first and last kernel rows with a weight
    int lastRow = -1;
    uint32_t totalWeight = 0;
    int phases = 1;                  // column phases of an apply pass
    int geometryRow = MP_KERNEL_SHARPEN_GEOMETRY_ROW; // the final blend's geometry sets
};

// Level list of the radius slider: radii Y0, Y0 e, Y0 e^2, ... with Y0 =
// 49 r s + 1, as long as a radius is at least 1.4 and smaller than the one
// before (a ratio of 1 or more would never end the list). `integer[i]` is the
// truncated radius of level i, `runs[i]` whether it differs from the level
// before (the first always runs); `distinct` counts the levels that run.
struct SKernelSharpenLevels
{
    int count = 0;
    int distinct = 0;
    int integer[MP_KERNEL_SHARPEN_MAX_LEVELS] = {};
    bool runs[MP_KERNEL_SHARPEN_MAX_LEVELS] = {};
};
SKernelSharpenLevels MP_KernelSharpenLevels(float radiusSlider, float previewScale, float finenessSlider);

// Kernel radius of a level with truncated radius `integer` on a width x
// height image: at least 1, at most width / 4, height / 4 and 50; 0 for an
// image under 4 pixels wide or high (the level changes nothing).
int MP_KernelSharpenRadius(int integer, int width, int height);

// Rows -w..w of the estimate in `jobs` jobs: the last row of job j
// (1-based), min(w, -w + trunc(j (2w + 1) / jobs)). Job j covers the rows
// from the previous job's last + 1 (-w for the first) up to it; a job whose
// last row lies before its first is not started.
int MP_KernelEstimateLastRow(int w, int jobs, int j);

// Shapes the estimate in `b.kernelweights` over the cells of radius
// b.radius into b.kernelints, b.rowfirst, b.rowlast and the row sums of `b`:
// normalise, power, radial fade, threshold at the kept fraction, integer
// weights. Returns the number of kept cells.
int MP_KernelSharpenShape(SKernelSharpenBlock &b, float keepFraction);

// From the integer kernel of radius b.radius: row extents, row sums, the
// total weight, the first and last rows with a weight and the cell lists.
void MP_KernelSharpenRowExtents(SKernelSharpenBlock &b);

// Bytes of the kernel arrays (matrices, row extents, cell lists) and their
// places in a block of that size.
size_t MP_KernelSharpenArrayBytes();
void MP_KernelSharpenPlaceArrays(SKernelSharpenBlock &b, void *arrays);

// Convolution of the luminance plane with the integer kernel at pixels x0 ..
// x0 + count - 1 of row y (count 1..8), clipped to the image: conv and the
// weight sum of the cells used. `useFloat` takes the path of kernels above
// 65535 total weight (rows summed as 32-bit integers, added as floats).
void MP_KernelSharpenConvolve(const SKernelSharpenBlock &b, int x0, int y, int count, bool useFloat, float *conv,
                              float *wsum);

// The multiplicative factor of a pixel with plane value A, detail Bd and
// convolution conv / wsum: 1 - T s (ratio - 1) with the artefact guard, at
// least 0.
float MP_KernelSharpenFactor(const SKernelSharpenBlock &b, int A, int Bd, float conv, float wsum);

// Apply rows of a pass, job `band` of `band_count` taking its share of the
// columns: plain (8-column blocks) and blended (single columns, geometry
// test). Both change b.target.
void MP_KernelSharpenApplyRows(const MP_Job &job);
void MP_KernelSharpenApplyRowsBlend(const MP_Job &job);

// The estimate of radius b.radius from b.lumplane and b.detailplane into
// b.kernelweights (cleared first), over the kernel rows in `jobs` jobs; sets
// the sample step from the image size.
void MP_runKernelEstimate(SKernelSharpenBlock &b, const MP_Params &params, int jobs);

// One level after the analysis plane is in b.lumplane: detail plane,
// estimate, shaping and, with more than one kept cell, the apply passes with
// `plain` / `blend` jobs. Progress after each pass is progressBase +
// progressSpan * (end row / height). Returns the kept cell count.
int MP_runKernelSharpenLevel(SKernelSharpenBlock &b, const MP_Params &params, bool first, float keepFraction,
                             MP_JobWorker plain, MP_JobWorker blend, float progressBase, float progressSpan);

// One call of either driver: its work memory, its level list and the block
// over them.
struct SKernelSharpenCall
{
    MP_WorkBlock scratch; // the untouched copy and the two planes, 10 bytes per pixel
    MP_WorkBlock arrays;  // the kernel matrices and row extents
    SKernelSharpenLevels levels;
    float keepFraction = 0.0f;
    SKernelSharpenBlock b;
};

// The start both drivers share: takes the buffers, prepares the geometry
// row, reads the sliders into the block, fills the noise table and copies
// the source into the untouched copy and into the destination. Returns
// MP_OUTOFMEMORY, with nothing written, when a buffer or the geometry tables
// cannot be had.
int MP_startKernelSharpen(SKernelSharpenCall &call, int width, int height, const uint16_t *source,
                          uint16_t *destination, MP_Params *params);

// Shared band jobs.
void MP_JobKernelGreyPlane(MP_Job job);
void MP_JobSharpenNoiseLut(MP_Job job);
void MP_JobKernelEstimate(MP_Job job);
void MP_JobKernelSharpenBlend(MP_Job job);

// Runs the final blend of the untouched copy with the destination when a
// layer method, an opacity below 1 or geometry sets ask for it, in passes of
// `bands` bands.
void MP_runKernelSharpenBlend(SKernelSharpenBlock &b, const MP_Params &params, int bands);

// The apply workers of the two drivers (plain and blended) and the channel
// plane of the per-channel one: rows of channel b.channel of the current
// image into b.lumplane.
void MP_calcPixelKernelSharpen_Rows(MP_Job job);
void MP_calcPixelKernelSharpen_RowsBlend(MP_Job job);
void MP_calcPixelKernelRGBSharpen_Channel(MP_Job job);
void MP_calcPixelKernelRGBSharpen_Rows(MP_Job job);
void MP_calcPixelKernelRGBSharpen_RowsBlend(MP_Job job);
// The local kernel sharpener's tile: columns x_begin .. x_end - 1 and rows
// y_begin .. y_end - 1 (both starting even) of b.target from the untouched
// copy b.source, a kernel estimated per 2 x 2 group at its top-left pixel.
void MP_calcPixelLocalKernelSharpen_Tiles(MP_Job job);

// Column phases of the per-channel driver's passes: the band multiplier
// times the thread count, doubled from 2,000,000 pixels and quadrupled from
// 5,000,000.
int MP_KernelRGBSharpenPhases(int width, int height, int threads);
