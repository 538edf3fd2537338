// The weighted black and white point as its drivers and the luminance-curve
// kernels share it: eight channel histograms, the walk that finds the points,
// the stretch and the final blend. A caller that must not fail once it has
// written its destination takes the memory first (SWeighedBWMemory) and
// hands it in.
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstdint>

// The memory of one run: the histogram store (8 x 65536 counts, 2 MiB) and
// the 65536-entry stretch table. A blend's mix image is taken by the run.
struct SWeighedBWMemory
{
    MP_WorkBlock histograms;
    MP_WorkBlock table;
    bool acquireHistograms();
    // Takes both blocks; false (holding what it got) when one cannot be had.
    bool acquire();
};

// Clip share m = clamp(s^2 * 0.25 + 0.00005, 0, 1) of spread s.
float MP_calcWeighedBWClipShare(float spread);

struct SWeighedBWPoints
{
    float black = 0.0f;
    float white = 1.0f;
};
// The walk over the merged histogram of `values` channel values: the last
// level whose cumulative share f(x) does not exceed m is the black point, the
// first whose share exceeds 1 - m / 4 the white point (x / 65535 each, single
// precision).
SWeighedBWPoints MP_calcWeighedBWWalk(const uint32_t *histogram, int64_t values, float clipShare);

// Fills the 8 histograms of `store` from the source (job b takes the rows
// from job b - 1's end to trunc((b + 1) * 0.125 * height), all of them
// started, empty ones too) and adds them into the first.
void MP_countWeighedBWHistogram(int width, int height, const uint16_t *source, uint32_t *store);

// The whole operator: measure, leave lummin and lummax in the record, stretch
// (half: (stretched + v) >> 1) and blend by layer row 1 and geometry row 2.
// `memory.histograms` must be held; the table is taken when not yet held.
// MP_OUTOFMEMORY, the destination untouched, when the table, the geometry
// tables or the mix image cannot be had.
int MP_runWeighedBW(bool half, int width, int height, const uint16_t *source, uint16_t *destination,
                    MP_Params *params, SWeighedBWMemory &memory);

// The drivers: the histogram store first (MP_OUTOFMEMORY, nothing written,
// without it), then MP_runWeighedBW.
int MP_runWeighedBWDriver(bool half, int width, int height, const uint16_t *source, uint16_t *destination,
                          MP_Params *params);
