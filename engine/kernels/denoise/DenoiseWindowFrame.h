// The frame of the window denoisers (colour clouds, banding, colour, flatten
// and recover): each walks a stepped window (MP_SteppedWindow.h) over a 16-bit
// luminance plane. A kernel describes its size rule, its tables and its two
// workers; the frame takes the buffers, prepares the geometry sets, fills the
// plane, the Gaussian weight rows and the tables, and runs the row passes (or
// column tiles) and the copy back. Parameter rows of the denoisers: 0 radius,
// 1 strength, 2 mask curve, 3 layer method and opacity, 4 geometry sets; a
// kernel may move its layer and geometry rows.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_SteppedWindow.h"
#include "engine/kernels/denoise/DenoiseFrame.h"
#include "engine/kernels/denoise/DenoiseKernels.h"

#include <cstdint>

constexpr int MP_DENOISE_WINDOW_LAYER_ROW = 3;

// Block of one window-denoise run, on the driver's stack. `source` is the
// image the window reads colours from; `current` the image whose pixel each
// output starts from (the source, except for recover).
struct DenoiseWindowJobBlock : MP_OpBlock
{
    SSteppedWindow window;
    int halfWidth[2 * MP_MAX_WINDOW_RADIUS + 1] = {};
    const uint16_t *plane = nullptr;
    const uint16_t *current = nullptr;
    float strength = 0.0f; // p[1][0], limited to 0..1
    // Colour and sky smoothing: the unit direction of the chosen colour
    // (row 2, slots 2..4, each lifted by 0.001 so black has a direction).
    float colour[3] = {0.0f, 0.0f, 0.0f};
    float lum[3] = {0.0f, 0.0f, 0.0f};
    // Channel smoothing: the strengths of red, green and blue, 0..1.
    float channelStrength[3] = {0.0f, 0.0f, 0.0f};
    int geometryRow = MP_DENOISE_WINDOW_GEOMETRY_ROW;
};

// How a kernel sizes its window from the radius r = p[0][0]:
// k0 = trunc(r * scale / divisor * previewscalingfactor * unit_kernel_multiplier),
// limited to 0..500.
enum class DenoiseWindowStep
{
    LoopStep,      // s = loopstep + k0 / trunc(cpu multiplier); k = k0 - k0 mod s
    FourOrOne,     // k = k0 - k0 mod 4; s = 4, or k = s = 1 when that is below 1
    Four,          // k = k0 - k0 mod 4, s = 4 whatever k is
    One,           // k = k0, s = 1: every row and column of the window
};

struct SDenoiseWindowSize
{
    int radius; // k, at least 1
    int step;   // s, at least 1
};

struct SDenoiseWindowKernel
{
    float radiusScale;
    float radiusDivisor;
    DenoiseWindowStep stepRule;
    bool gaussWeights;        // fill the weight rows -k..k with 65535 / (2 k^2)
    DenoiseLutJobs gaussJobs;
    MP_JobWorker lutJob;      // tables over 0..65535, mask curve included
    DenoiseLutJobs lutJobs;
    MP_JobWorker plainWorker;
    MP_JobWorker blendWorker;
    // The workers write the destination directly: an output pixel reads no
    // neighbour's colour, only its own pixels and the plane.
    bool writesDestination;
    // Recover: the destination holds the current image (plane and output start
    // from it) and the source the reference.
    bool destinationIsCurrent;
    bool columnTiles;         // column tiles with progress every 4th pass; else row passes
    // Exponent of the signed power table (the block's powerExponent):
    // (p[1][0] * 0.999 + 0.001) * powerScale; 0 where a kernel has none.
    float powerScale = 0.0f;
    // Row 2 holds a colour (slots 2..4) rather than a mask curve.
    bool targetColour = false;
    // The smoothing family's bilateral kernels keep the window frame with
    // their own rows, Gaussian and buffers; the denoisers take the defaults.
    int layerRow = MP_DENOISE_WINDOW_LAYER_ROW;
    int geometryRow = MP_DENOISE_WINDOW_GEOMETRY_ROW;
    // Gaussian weights exp(-(dx^2 + dy^2) / (spread k^2)).
    float gaussSpread = 2.0f;
    // One scratch block of 8 bytes a pixel: the luminance plane, then the
    // result image (no work block for the plane).
    bool planeInScratch = false;
    // The kernel's own block members, after the frame has read its rows.
    void (*fillBlock)(DenoiseWindowJobBlock &, const MP_Params &) = nullptr;
};

SDenoiseWindowSize MP_calcDenoiseWindowSize(const SDenoiseWindowKernel &kernel, const MP_Params &params);

// Runs `kernel` as the driver of its name. Returns MP_SUCCESS, or
// MP_OUTOFMEMORY with the destination untouched when a buffer cannot be had.
int MP_runDenoiseWindowKernel(const SDenoiseWindowKernel &kernel, int width, int height, const uint16_t *source,
                              uint16_t *destination, MP_Params *params);
