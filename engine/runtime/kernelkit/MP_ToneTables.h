// Process-wide 65536-entry tables that replace power functions in the
// per-pixel code of the tone-mapping kernels and the HDR merge. The two
// tone-mapping builders remember their last arguments and skip the work when
// nothing changed, because every tone-mapping run calls both.
#pragma once

#include <cstdint>

// Entry i = 1 - (i/65535)^a * b: the edge-protection factor.
extern float MP_TMCurveLut[65536];
// Entry i = (i/65535)^q with q = x * 0.999 + 1.001: the tone-compression power.
extern float MP_TMWeightLut[65536];
// Entry 32768 + d (d = -32768..32767): a signed contrast curve, -32767..32767.
extern int16_t MP_ContrastLut[65536];

// Fills MP_TMCurveLut for (a, b). Skipped when (a, b) equals the last call;
// with b < 0.001 the table keeps its previous content (the kernels then skip
// the edge protection) but (a, b) is remembered.
void MP_calcTMCurveTable(float a, float b);

// Fills MP_TMWeightLut for x unless x equals the last call's x.
void MP_calcTMWeightTable(float x);

// Fills MP_ContrastLut for the slider position x (0..1); never cached.
// False, with the table as it was, when the engine refused the call (started
// inside a progress report of the operation running on this thread). The
// tone tables above are filled by kernels only, behind their dispatcher's
// door.
bool MP_calcContrastTable(float x);
