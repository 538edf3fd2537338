// Registration of the colour families with the effect frame, and the table
// fill their curves share.
#include "engine/masks/MP_SPColourEffects.h"
#include "engine/masks/MP_SPLayerRows.h"

#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>

bool MP_SPFillTable(MP_JobWorker worker, const KernelJobBlock &block, int jobs)
{
    MP_Job job;
    job.block = &block;
    if (jobs > 1)
        return MP_RunBands(worker, job, MP_LUT_SIZE, jobs) > 0;
    // One job runs here: a table copy is too little work to wake the pool
    // for. It asks the door as the bands do.
    const MP_EngineOperationScope operation(0, "a table fill");
    if (operation.Refused())
        return false;
    job.y_end = MP_LUT_SIZE;
    job.band_count = 1;
    worker(job);
    return true;
}

void MP_RegisterSPColourEffects()
{
    MP_SetSPEffectHook(ESPHook::ColorFilter, MP_CalcSPEffects_ColorFilterLayer);
    MP_SetSPEffectHook(ESPHook::Colorize, MP_CalcSPEffects_Colorize);
    MP_SetSPEffectHook(ESPHook::CompositeTable, MP_CalcSPCompositeTable);
    MP_SetSPEffectHook(ESPHook::Composite, MP_CalcSPComposite, true);
}
