#include "engine/kernels/colour/ColourFrame.h"

#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <cstring>

namespace
{
MP_JobWorker chooseWorker(const SColourKernel &kernel, const ColourJobBlock &b, const MP_Params &params)
{
    // A kernel without a combo row has only its plain worker, geometry or not.
    if (kernel.comboRow < 0 || !kernel.blended)
        return kernel.plain;
    return MP_OpNeedsBlend(b, params) ? kernel.blended : kernel.plain;
}
} // namespace

int MP_runColourKernel(const SColourKernel &kernel, int width, int height, const uint16_t *source,
                       uint16_t *destination, MP_Params *params, uint16_t *lut, const ColourJobBlock *seed)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t values = (size_t)width * (size_t)height * 3;
    ColourJobBlock b = seed ? *seed : ColourJobBlock();
    b.lut = lut;

    // 1. The kernel's per-call constants from its rows.
    if (kernel.prepare)
        kernel.prepare(b, *params);

    // 2. Geometry sets. Without their tables the record would say "no set" and
    // the effect would cover the whole image instead of the sets' regions:
    // that is a failure, not a success.
    if (kernel.geometryRow >= 0 &&
        MP_prepareGeometrySets(width, height, kernel.geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 3. Work buffer: the scratch image keeps the source intact while the
    // workers read neighbours, whatever buffer the destination is.
    uint16_t *target = destination;
    MP_WorkBlock scratch;
    if (kernel.throughScratch) {
        if (!scratch.acquire(values * sizeof(uint16_t)))
            return MP_OUTOFMEMORY;
        target = scratch.as<uint16_t>();
    }

    // 4. The block and the template, then the table jobs (which may read both).
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = target;
    if (kernel.comboRow >= 0)
        MP_OpReadCombo(b, *params, kernel.comboRow);
    MP_Job job;
    job.params = params;
    job.block = &b;
    SOpBands bands;
    if (kernel.lutJob)
        bands = MP_OpRunLutJobs(kernel.lutJob, job, MP_OpLutJobCount(kernel.lutJobsAtMost16));

    // 5. Row passes, unless an abort already left the tables unfilled: rows
    // computed from stale tables would be worse than rows left as they were.
    if (!bands.aborted) {
        const MP_JobWorker worker = chooseWorker(kernel, b, *params);
        if (kernel.reportEvery == MP_COLOUR_ONE_PASS)
            bands = MP_OpRunOnePass(worker, job, height);
        else
            bands = MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), kernel.reportEvery);
    }

    // 6. The scratch image into the destination. After an abort it holds
    // rows of earlier users wherever a band did not run, so the destination
    // keeps its input instead.
    if (kernel.throughScratch && !bands.aborted)
        std::memcpy(destination, target, values * sizeof(uint16_t));
    return MP_SUCCESS;
}
