// How far a windowed kernel reaches: its radius and loop step from the
// record's radius slider, and the footprint half-widths its window walk uses.
// Shared by the kernel families whose windows read the kernel weight table
// (tone mapping, enhance).
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/kernelkit/MP_KernelWeights.h"

// Largest window radius: the weight table's.
constexpr int MP_MAX_WINDOW_RADIUS = MP_KERNEL_WEIGHT_RADIUS;

// R0 = trunc(p[0][0] * 500 * previewscalingfactor * unit_kernel_multiplier),
// limited to 0..500; step = MP_calcLoopstep(R0), limited to 1..1001; R = R0 - R0 mod
// step, at least 1.
struct SWindowRadius
{
    int radius0;
    int step;
    int radius;
};
SWindowRadius MP_calcWindowRadius(const MP_Params &params);

// halfWidth[500 + ky] = the record's lx entry of row ky limited to 0..500 (the
// weight table), for every ky of -500..500. Returns the widest of them for
// |ky| <= radius. The kernel runner fills lx for its own radius, made odd, so
// a row may reach a column or two beyond the walk's radius, at radius 500 one
// beyond the table.
int MP_calcWindowHalfWidths(const MP_Params &params, int radius, int *halfWidth);
