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
