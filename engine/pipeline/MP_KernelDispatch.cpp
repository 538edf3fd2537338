#include "engine/pipeline/MP_KernelDispatch.h"

#include "engine/pipeline/KernelRegistry.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <cstdio>

int MP_calcPixelDispatch(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                         float progressOffset, float progressScale)
{
    // One kernel run is one engine operation: the progress mapping and the
    // driver's tables and blocks are process-wide.
    const MP_EngineOperationScope operation(0);
    // The mapping is set first so that a caller sees it even after a refused call.
    MP_SetProgressMapping(progressStep, progressOffset, progressScale);

    if (source == nullptr || destination == nullptr || params == nullptr || kernelName == nullptr)
        return MP_ZEROPOINTER;

    const SKernelRecord *record = MP_FindKernel(kernelName);
    if (record == nullptr)
        return MP_SUCCESS;

    if (record->m_pfnDriver == nullptr) {
        if (MP_UI_GetDebugLevel() != 0) {
            std::printf("MP_calcPixelDispatch: %s has no processor driver yet\r\n", record->m_pszName);
            std::fflush(stdout);
        }
        return MP_NODRIVER;
    }
    return record->m_pfnDriver(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                               params);
}
