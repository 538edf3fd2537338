#include "engine/kernels/denoise/DenoiseFrame.h"

#include "engine/kernels/common/MP_ChunkedPasses.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include <algorithm>
#include <cstring>


namespace
{
// Step 5 for a kernel whose workers write the destination themselves. Out of
// place they write it directly, in chunks on demand. In place a band's rows
// wait in its row ring until its own later windows are done with their input,
// and its first and last rows, which the neighbouring bands' windows read,
// wait in the held rows until every band is done; the ring needs one owner
// per band index, which the fixed split handed out on demand gives. The
// rows, the progress reports and the bytes are those of the scratch image
// and its copy back.
int runDenoiseWritingDestination(const SDenoiseKernel &kernel, MP_JobWorker worker, const MP_Job &job, DenoiseJobBlock &b,
                          uint16_t *scratch, uint16_t *destination)
{
    const int passes = MP_OpRowPassCount(b.height);
    b.target = destination;
    if (b.source != destination) {
        MP_OpRunChunkedPasses(worker, job, b.height, passes, kernel.progressEvery);
        return MP_SUCCESS;
    }
    const size_t stride = (size_t)b.width * 3;
    const int bands = std::max(1, MP_UI_GetThreadCount());
    MP_WorkBlock ring((size_t)bands * 3 * stride * sizeof(uint16_t));
    MP_WorkBlock marks((size_t)b.height);
    if (!ring || !marks)
        return MP_OUTOFMEMORY;
    std::memset(marks.data(), 0, (size_t)b.height);
    b.rowRing = ring.as<uint16_t>();
    b.heldMarks = marks.as<uint8_t>();
    // The held rows sit at their own rows of the scratch image the frame
    // already took.
    b.heldRows = scratch;
    MP_OpRunPassesOnDemand(worker, job, b.height, passes, kernel.progressEvery);
    // Bands an abort kept from starting left their rows alone and marked none.
    for (int y = 0; y < b.height; ++y)
        if (b.heldMarks[y])
            std::memcpy(destination + (size_t)y * stride, b.heldRows + (size_t)y * stride, stride * sizeof(uint16_t));
    b.rowRing = b.heldRows = nullptr;
    b.heldMarks = nullptr;
    return MP_SUCCESS;
}
} // namespace

int MP_runDenoiseKernel(const SDenoiseKernel &kernel, int width, int height, const uint16_t *source,
                        uint16_t *destination, MP_Params *params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS; // no pixel to filter (and no rows to report progress over)
    MP_EngineOperationScope scope(0);

    // 1. The scratch image the bands write, so that an in-place call reads
    // only unfiltered neighbours. The workers write RGB16 whatever byte count
    // the caller passed, so the image is sized for that. It is the call's own
    // work block, as the block below is the call's: a run started inside one
    // of its progress reports has its own of both.
    const size_t pixels = (size_t)width * (size_t)height;
    MP_WorkBlock scratchBlock;
    if (!scratchBlock.acquire(pixels * 6))
        return MP_OUTOFMEMORY;
    uint16_t *scratch = scratchBlock.as<uint16_t>();

    // 2. Geometry sets. Without their tables the record would say "no set"
    // and the filter would cover the whole image: a failure, not a success.
    if (MP_prepareGeometrySets(width, height, kernel.geometryRow, params) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;

    // 3. The block, before the tables: a LUT job may read the kernel's slots.
    DenoiseJobBlock b;
    b.width = width;
    b.height = height;
    b.source = source;
    b.target = scratch;
    if (kernel.layerRow >= 0)
        MP_OpReadCombo(b, *params, kernel.layerRow);
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    kernel.fillSlots(b, *params);
    MP_Job job;
    job.params = params;
    job.block = &b;

    // 4. Mask curve and the kernel's tables.
    bool aborted = false;
    if (kernel.lutJob)
        aborted |= MP_OpRunLutJobs(kernel.lutJob, job, MP_OpLutJobCount(kernel.lutJobs == DenoiseLutJobs::AtMostSixteen))
                       .aborted;

    if (!aborted && kernel.afterTables)
        kernel.afterTables(b);

    // 5. Plain worker unless a layer method, an opacity below 100 % or a
    // geometry set asks for the blended one; then the row passes.
    const MP_JobWorker worker = MP_OpNeedsBlend(b, *params) ? kernel.blendWorker : kernel.plainWorker;
    if (kernel.writesDestination && !aborted)
        return runDenoiseWritingDestination(kernel, worker, job, b, scratch, destination);
    // The workers' rows are independent (each reads the source, writes its
    // own scratch row), so the rows go out in chunks on demand: a thread
    // that loses its core to other work takes fewer chunks instead of
    // holding up every pass.
    aborted |= MP_OpRunChunkedPasses(worker, job, height, MP_OpRowPassCount(height), kernel.progressEvery).aborted;

    // 6. Copy back, unless an abort left rows of the scratch buffer unwritten:
    // the destination then keeps its input rather than stale scratch rows.
    if (aborted)
        return MP_SUCCESS;
    MP_MT_CopyRGB16(scratch, destination, width, height);
    return MP_SUCCESS;
}
