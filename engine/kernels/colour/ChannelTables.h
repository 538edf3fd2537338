// Per-channel tables in MP_SharedIntLut: table 0 for red, 1 for green, 2 for
// blue, 65536 entries each holding a 16-bit result, filled by a kernel's
// table job before its row passes.
#pragma once

#include "engine/runtime/core/MP_Params.h"

// Plain row worker over any MP_FrameBlock: red r becomes table 0 entry r,
// green g table 1 entry g, blue b table 2 entry b.
void MP_SharedIntTableRows(MP_Job job);
