// The frame every artistic, style, paint, light and structure operator driver
// follows: the members all their operation blocks share, the choice between
// the plain and the blended worker, the row passes on the band task pool and
// the blended per-pixel step.
//
// Large buffers: a driver takes any image-sized (or row-table) buffer it needs
// from the work memory (MP_WorkBlock, engine/runtime/core/MP_WorkMemory.h) before
// its bands start, and returns MP_OUTOFMEMORY with the destination untouched
// when it cannot be had. Never `new` one per call: fresh pages cost a fault
// each on first touch, more than the pixel work on a large image.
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
// height) in float; the last band at the height), waiting and reporting kernel
// progress after every pass. Returns the bands started.
int MP_OpRunFixedPasses(MP_JobWorker worker, MP_Job templateJob, int height, int passes);

// The blended per-pixel step: S = source pixel as floats, E = effect colour;
// geometry opacity of row `geometryRow`, layer method and opacity, geometry
// blend, truncated to 16 bits into `out` (three channels).
void MP_OpBlendPixel(const uint16_t *sourcePixel, const float *effect, int x, int y, int geometryRow,
                     const MP_OpBlock &block, const MP_Params &params, uint16_t *out);
