// What the colour intensity and the two vibrance kernels share: the table
// stage (a logarithmic power curve into MP_SharedLut, the mask curve of row 1
// into MP_CurveLut) and the per-pixel core, a power curve on each channel
// renormalised to the pixel's channel sum and applied as far as the mask
// allows. All three lift their input to v / 65535 * 0.999 + 0.001 first, so
// no channel is 0; that lifted colour is also their blended base colour, and
// they write it where the geometry opacity is 0 (black becomes 65).
// Rows: 0 strength slider p, 1 mask curve, 2 layer combo, 3 geometry.
#pragma once

#include "engine/kernels/colour/ColourFrame.h"

enum class ESaturationKind
{
    Intensity,    // the masked colour itself
    Vibrance,     // weighted by saturation and distance from skin hues
    SmartVibrance // that weight times 1 - S (p >= 0.5) or S (p < 0.5)
};

// Per-call constants into the block: setting 0 the exponent q (2.5 p below
// p = 0.5, else 10 p - 3.75), 1 the norm 1 / (ln 2)^q (in double precision
// for the intensity, single for the vibrances), 2 p itself.
void MP_SaturationPrepare(ColourJobBlock &block, const MP_Params &params, ESaturationKind kind);

// Table job over entries y_begin .. y_end - 1: MP_SharedLut[i] = ln(1 + i /
// 65535)^q * norm and the mask curve of row 1 into MP_CurveLut.
void MP_JobLogPowerLut(MP_Job job);

// Plain (clamped to 0..1) and blended row workers of the given kind.
void MP_SaturationRows(const MP_Job &job, ESaturationKind kind);
void MP_SaturationRowsBlend(const MP_Job &job, ESaturationKind kind);
