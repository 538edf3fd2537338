// The parameter layout lens flare and lens glow share: rows 0 intensity,
// 1 size, 2 form, 3 streak count, 4 streak strength, 5 light source, 6 colour
// (elements 2..4), 7 layer combo, 8 geometry sets; and their last step, the
// composite of the lit destination over a copy of the source.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/kernels/light/LightKernels.h"

#include <cstdint>

struct MP_LensBlock : MP_OpBlock
{
    float intensity = 0.0f;  // slider fraction (the flare doubles it)
    float size = 0.0f;
    float exponent = 2.0f;   // superellipse exponent, 0.4 .. 3.6
    float streaks = 3.0f;    // streak count
    float strength = 0.0f;   // streak strength
    float lx = 0.0f, ly = 0.0f; // light source in pixels
    float n[3] = {0.0f, 0.0f, 0.0f}; // normalised colour weights
    const float *rowTable = nullptr; // glow: |lx - i|^exponent per column
};

// Reads rows 0..7 into the block (width and height must be set): sliders
// limited to 0..1 (NaN to 0), the light source limited to -1..2 image sizes so
// that the element arithmetic stays finite, colour elements limited to 0..1
// before the weights are normalised.
void MP_LensReadSettings(MP_LensBlock &block, const MP_Params &params);

// Composites the lit destination (block.target) over `scratch`, the copy of
// the source taken before drawing, into the destination in the row passes,
// with the geometry sets of row 8. Skipped after an aborted drawing.
void MP_LensComposite(MP_LensBlock &block, const MP_Job &job, const uint16_t *scratch, const SOpBands &drawn);
