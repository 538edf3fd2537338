// The gradient HD pair (sharpen and soften): a Grey16 map of each pixel's
// local luminance gradient, shaped by a power, mixes the source with a local
// contrast run at its strongest increase (sharpen, where the map is high: on
// contours) or its strongest reduction (soften, where there is no gradient).
// Rows: 0 gradient radius (hidden), 1 "Konturen" (the map exponent), 2
// "Stärke" (mix strength), 3 hidden and not read, 4 mask curve handed to the
// local contrast, 5 layer method and opacity, 6 geometry sets.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/common/MP_WindowExtent.h"

#include <cstdint>

constexpr int MP_GRADIENTHD_LAYER_ROW = 5;

// Block of one run, on the driver's stack: the frame's source, target,
// effect (the local-contrast image), luminancePlane (the float plane of the
// map stage) and powerExponent, and the map stage's window and tables.
struct SGradientHDBlock : MP_FrameBlock
{
    int radius = 1;                               // R, 1..500
    uint16_t *map = nullptr;                      // the Grey16 gradient map
    float strength = 0.0f;                        // p[2][0], 0..1
    int halfWidth[2 * MP_MAX_WINDOW_RADIUS + 1] = {}; // row half-widths, index 500 + dy
    int columnReach = 0;                          // the widest of them for |dy| <= R
    // T1[500 + i] = sign(i) R / (|i| + 1) and T2 = |T1|, for every i of -500..500.
    float T1[2 * MP_MAX_WINDOW_RADIUS + 1] = {};
    float T2[2 * MP_MAX_WINDOW_RADIUS + 1] = {};
};

// The map stage's gradient of pixel (x, y): v = min(|gx| + |gy|, 1), gx and
// gy the distance-weighted luminance differences across the pixel.
// Map jobs (rows y_begin .. y_end - 1 of the block's map): the power table
// in MP_SharedLut at v (sharpen) or 1 - v (soften), in 16 bits.
void MP_JobGradientMap(MP_Job job);
void MP_calcPixelGradientSoften_Map(MP_Job job);

// Mix jobs: the plain one in 14-bit integers, k = ((map >> 2) trunc(strength
// 16384)) >> 14 and (source (16384 - k) + effect k) >> 14 per channel; the
// blended one mixes by map / 65535 * strength in 0..1, then layer method,
// opacity and geometry (row 6).
void MP_JobGradientMixRows(MP_Job job);
void MP_JobGradientMixRowsBlend(MP_Job job);

// The stages around the local contrast, for the driver and for timing them
// apart. Map stage: the exponent, radius and strength from rows 0..2, the
// power table, the float plane of the block's source, the radius tables and
// the map passes (progress after each) into the block's map; the block needs
// width, height, source, luminancePlane and map. Mix stage: layer row 5 and
// the mix passes from source, effect and map into the target, no progress;
// geometry row 6 must be prepared.
void MP_runGradientMapStage(bool soften, SGradientHDBlock &b, MP_Params *params);
// The map stage's work once the block holds its radius and powerExponent
// (the polygon picture's edge map runs it too): the power table, the float
// plane, the radius tables and the passes of `mapWorker`, reporting progress
// after the passes as MP_OpRunPasses does for `reportEvery`. Returns the bands
// of all of them.
SOpBands MP_runGradientMapPasses(SGradientHDBlock &b, MP_Params *params, MP_JobWorker mapWorker, int reportEvery);
void MP_runGradientMixStage(SGradientHDBlock &b, const MP_Params *params);

// The driver of both. Every buffer is had before the destination is written;
// MP_OUTOFMEMORY, the destination untouched and `params` as the caller's,
// when one cannot be had or the local-contrast stage fails. `params` is
// changed for the local-contrast stage and restored, with geometry row 6
// then prepared in place; the progress offset and scale stay as the stages
// left them (the map stage halves the scale and moves the offset past it).
int MP_runGradientHD(bool soften, int width, int height, uint16_t *source, uint16_t *destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
