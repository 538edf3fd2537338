// The row runner of the colour families (included only by their sources):
// the layer's data goes into the job block, the region's rows run in the
// frame's bands, and every pixel with a mask value above 0 goes to the
// effect's Pixel function. Also the fill of a 65536-entry work table in
// consecutive index ranges, one job each.
#pragma once

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPEffects.h"
#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

template <class Layer> struct SSPLayerBlock : KernelJobBlock
{
    const SSPEffectCall *call = nullptr;
    const uint16_t *mask = nullptr;
    Layer layer;
};

// Effect: struct with a `Layer` type (what is fixed for the layer) and
// `static void Pixel(const Layer &, int x, int y, int m, uint16_t *pixel)`.
template <class Effect> void MP_SPLayerRowsJob(MP_Job job)
{
    const auto &block = job.blockAs<SSPLayerBlock<typename Effect::Layer>>();
    const SSPEffectCall &call = *block.call;
    const SSePa_CalcParams &p = *call.params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const uint16_t *maskRow = block.mask + static_cast<size_t>(call.rowMap[y]) * p.iMaskWidth;
        uint16_t *row = p.pDestination + static_cast<size_t>(y) * p.iWidth * 3;
        for (int x = call.x0; x < call.x1; ++x) {
            const int m = maskRow[call.columnMap[x]];
            if (m != 0)
                Effect::Pixel(block.layer, x, y, m, row + static_cast<size_t>(x) * 3);
        }
    }
}

template <class Effect>
void MP_RunSPLayer(const SSPEffectCall &call, const uint16_t *mask, const typename Effect::Layer &layer)
{
    SSPLayerBlock<typename Effect::Layer> block;
    block.call = &call;
    block.mask = mask;
    block.layer = layer;
    MP_Job job;
    job.block = &block;
    MP_RunSPEffectBands(&MP_SPLayerRowsJob<Effect>, job, call.y0, call.y1, call.x1 - call.x0);
}

// Runs `worker` over the indices 0..65535 in `jobs` consecutive ranges (job
// j ends at trunc(j x 65536 / jobs)); y_begin and y_end of each job hold its
// range. A single job runs on the calling thread. Returns after the last job;
// false when the engine refused the fill (started inside a progress report
// of the operation running on this thread), on either path.
bool MP_SPFillTable(MP_JobWorker worker, const KernelJobBlock &block, int jobs);
