#include "engine/kernels/contrast/SoftFrame.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

int MP_runSoftDriver(const MP_SoftPlan &plan, MP_SoftBlock &block, MP_Params *params, bool temporaryInScratch,
                     int sourceBytesPerPixel, int destinationBytesPerPixel)
{
    MP_EngineOperationScope scope(0);
    const size_t pixels = (size_t)block.width * (size_t)block.height;
    // The plane (and temporary) in a work block of the call's own: a run
    // started inside one of its progress reports cannot overwrite it.
    MP_WorkBlock scratchBlock(pixels * (temporaryInScratch ? 4 : 2));
    auto *scratch = scratchBlock.as<uint16_t>();
    // The per-pixel weights exist only while the option is on. Without them
    // the picture would come out with other weights than asked for, so a
    // refused buffer fails the call like a refused plane.
    MP_WorkBlock weights;
    if (scratch && MP_UI_GetLuminancePerPixel() > 0)
        weights.acquire(pixels * 3 * sizeof(uint16_t));
    int rc = MP_OUTOFMEMORY;
    if (scratch && (weights || MP_UI_GetLuminancePerPixel() <= 0)) {
        block.plane = scratch;
        rc = MP_runSoftSteps(plan, block, params, weights.as<uint16_t>(), temporaryInScratch ? scratch + pixels : nullptr,
                             sourceBytesPerPixel, destinationBytesPerPixel);
    }
    MP_ReportKernelProgress(1.0f);
    return rc;
}
