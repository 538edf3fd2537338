// The last step of the analysis kernels that blend: their effect image laid
// over the source by their own layer row and geometry sets.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// `effect` over `source` into `destination` by the layer method and opacity
// of row `comboRow`, with `worker` (a composite row worker of the
// kernel's geometry row, prepared before, or the plain opacity mix), in row
// passes without progress. The destination may be the source.
void MP_runAnalysisBlend(MP_JobWorker worker, int comboRow, int width, int height, const uint16_t *source,
                         const uint16_t *effect, uint16_t *destination, const MP_Params &params);

// The last step of the analysis kernels that compute their result into a
// work image: the caller's geometry sets of `geometryRow` prepared (in the
// caller's record), then `result` laid over `source` by `worker` (the
// composite row worker of that row) where a layer method, an opacity below
// 100 % or a set asks for it, else copied into the destination. After an
// abort the result may lack rows and the destination keeps its input.
// MP_OUTOFMEMORY, nothing written, without the geometry tables.
int MP_finishAnalysisResult(MP_JobWorker worker, int comboRow, int geometryRow, int width, int height,
                            const uint16_t *source, const uint16_t *result, uint16_t *destination,
                            MP_Params *params);
