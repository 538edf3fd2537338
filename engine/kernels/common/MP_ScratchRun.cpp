/*
 * Drives one kernel over an image as its SScratchRun describes, and supplies the row loops for
 * kernels whose effect is computed pixel by pixel. MP_OpRunScratch settles memory, geometry and
 * the worker choice first, then hands one block to the table jobs and afterwards to the row
 * passes. The row loops take source and target from that block, so they run alike on the work
 * image and, in a direct run, on the destination itself.
 */
#include "engine/kernels/common/MP_ScratchRun.h"

#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

int MP_OpRunScratch(int width, int height, const uint16_t *source, uint16_t *destination, MP_Params *params,
                    MP_FrameBlock &block, const SScratchRun &run)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_EngineOperationScope scope(0);

    MP_WorkBlock work;
    // Three 16-bit samples per pixel: 6000 x 4000 needs 144000000 bytes. The casts to size_t come
    // before the products, which could overflow int.
    if (!run.direct && !work.acquire((size_t)width * (size_t)height * 3 * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometrySets(width, height, run.geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // The choice needs the prepared sets; the table may depend on it.
    MP_OpReadCombo(block, *params, run.comboRow);
    const bool blend = MP_OpNeedsBlend(block, *params);
    const MP_JobWorker worker = blend ? run.blended : run.plain;
    const MP_JobWorker table = blend && run.blendedTableJob != nullptr ? run.blendedTableJob : run.tableJob;

    MP_Job job;
    job.params = params;
    job.block = &block;
    // The table job runs before width, height, source and target are filled in below, so it may
    // rely on the layer settings but not on those four. After an abort the table may be
    // incomplete, so no row is computed from it.
    if (table != nullptr && run.tableJobs > 0 && MP_OpRunLutJobs(table, job, run.tableJobs).aborted)
        return MP_SUCCESS;

    block.width = width;
    block.height = height;
    block.source = source;
    block.target = run.direct ? destination : work.as<uint16_t>();
    if (MP_OpRunPasses(worker, job, height, MP_OpRowPassCount(height), run.reportEvery).aborted || run.direct)
        return MP_SUCCESS; // aborted: rows were left unwritten, the destination keeps its picture

    MP_MT_CopyRGB16(work.as<uint16_t>(), destination, width, height);
    return MP_SUCCESS;
}

void MP_OpPixelRows(const MP_Job &job, MP_PixelEffect effect)
{
    const MP_FrameBlock &b = job.blockAs<MP_FrameBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
            float o[3], e[3];
            MP_OpReadExact(b.source + at, o);
            // The effect must write all three entries of e, which start uninitialised.
            effect(job, x, y, o, e);
            for (int c = 0; c < 3; ++c)
                b.target[at + c] = MP_OpToSample(e[c]);
        }
}

void MP_OpPixelRowsBlend(const MP_Job &job, int geometryRow, MP_PixelEffect effect)
{
    const MP_FrameBlock &b = job.blockAs<MP_FrameBlock>();
    const MP_Params &p = *job.params;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t at = ((size_t)y * (size_t)b.width + (size_t)x) * 3;
            float o[3], e[3];
            MP_OpReadExact(b.source + at, o);
            const float g = MP_OpGeometryOpacity(x, y, geometryRow, b, p);
            if (g <= 0.0f) {
                MP_OpWriteBase(o, b.target + at);
                continue;
            }
            effect(job, x, y, o, e);
            MP_OpBlendEffect(o, e, g, b, b.target + at);
        }
}
