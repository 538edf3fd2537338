// The band runner of the alignment operations. The exposure-series model
// aligns up to 64 exposures at once, each on its own worker thread with its
// own task group 0..63; a group operation keeps its arguments in a job block
// of its own on its stack and starts its bands in its group, so concurrent
// alignments never share a block or a task group.
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Tasks.h"

// Runs `worker` over rows [firstRow, endRow) with `block` as its block, a
// record of the caller's own that it keeps until the call returns. Group
// 0..63: the rows are cut into `bandCount` bands of the band pattern in that
// group, and the call returns when all bands have finished. Any other group
// (negative means "on the calling thread") runs one job over all rows right
// here.
void MP_RunGroupBands(MP_JobWorker worker, int group, const KernelJobBlock &block, int firstRow, int endRow,
                      int bandCount);
