// The private record of the analysis kernels that chain other operators: a
// copy of the caller's record in which each step sets only the rows it names
// (rows an earlier step set keep their values). A called operator runs
// plain: its layer row at method 0 and 100 %, its geometry row without sets.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

class MP_WorkBlock;

// The mid-tone mask (0, 0), (0.2, 0.8), (0.4, 1), (0.6, 1), (0.8, 0.8), (1, 0)
// and the flat mask at 1 of the chained local-contrast operators.
extern const float MP_CHAIN_MIDTONE_MASK[12];
extern const float MP_CHAIN_FLAT_MASK[12];

// Layer method 0 and opacity 100 % in row `row`.
void MP_setChainLayer(MP_Params &record, int row);
// Every slot of row `row` zero: no geometry set is active.
void MP_clearChainRow(MP_Params &record, int row);
// Six control points (x0, y0, ..., x5, y5) into row `row`.
void MP_setChainCurve(MP_Params &record, int row, const float *points);
// Both of the above for the two last rows of a called operator: its layer
// row plain, the geometry row after it cleared.
void MP_setChainPlain(MP_Params &record, int layerRow);

// The chain's work image T: width x height RGB16 pixels taken from the work
// memory into `block` before anything is written; null when it cannot be
// had.
uint16_t *MP_acquireChainImage(MP_WorkBlock &block, int width, int height);
