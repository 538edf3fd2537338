// The parameter block the LUT operations share: MP_calcLUTtoImage and
// MP_calcLUTtoLUTCalc store their arguments here before their bands start and
// the band jobs read them through MP_Job. Process-wide and unguarded, so the
// two never run at the same time (they run on task group 0 like every other
// engine operation).
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "engine/view/MP_LutLook.h"

#include <cstdint>

struct MP_LutOperationBlock : KernelJobBlock
{
    int width = 0;
    int height = 0;
    int lutSize = 0;
    int layerMethod = 0;
    uint16_t *image = nullptr;
    const float *lut = nullptr; // the table applied, or the look's input table
    float *lutOut = nullptr;    // the look's output table
    MP_LutLook look;
};

extern MP_LutOperationBlock MP_LutBlock;
