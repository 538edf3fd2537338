// The horizontal and vertical blurs: one box-blur pass along an axis into a
// work image, then the glow composite with the source, weighted by the
// masking curve. Rows as the directional blur: 0 glow, 1 line, 2 masking
// curve, 3 layer method and opacity, 4 geometry sets.
#pragma once

#include "engine/kernels/common/MP_OpFrame.h"

#include <cstdint>

// The box radius of the line in row 1: trunc(|x2 - x1| * width * 0.125)
// (horizontal) or trunc(|y2 - y1| * height * 0.125) (vertical), each end
// scaled to pixels first; NaN reads as 0, and it is limited to 65535.
int MP_calcBoxGlowRadius(const MP_Params &params, bool horizontal, int width, int height);

// The driver of both: MP_OUTOFMEMORY with the destination untouched when the
// work image or the blur's own buffers cannot be had.
int MP_runBoxGlow(bool horizontal, int width, int height, const uint16_t *source, uint16_t *destination,
                  MP_Params *params);

// The composite's block: effect is the blurred image.
struct SBoxGlowBlock : MP_OpBlock
{
    float glow = 0.0f; // L
};

// Composite row jobs over an SBoxGlowBlock: per channel G = min(1, (B^2
// + O^2) * 0.707), result = (1 - w) O + w ((1 - L) B + L G), w the masking
// curve in MP_SharedLut at the source's luminance. The blended one continues
// with the geometry opacity of row 4 and the layer blend.
void MP_JobGlowComposite(MP_Job job);
void MP_JobGlowCompositeBlend(MP_Job job);
