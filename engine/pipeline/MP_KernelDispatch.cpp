#include "engine/pipeline/MP_KernelDispatch.h"

#include "engine/pipeline/KernelRegistry.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"

#include "engine/runtime/core/MP_Params.h"

#include <cmath>
#include <cstdio>

namespace
{
// The luminance weights are a weighted mean: their magnitudes sum to at most
// 1. A record from a file may hold anything, and drivers turn the weights
// into 14-bit fixed point and sum three products in int, which a weight sum
// beyond 2 overflows. Non-finite weights become 0; weights whose magnitudes
// sum to more than 1 (with room for the rounding of weights that sum to 1)
// are scaled down together, so their proportions stay.
void LimitLuminanceWeights(MP_Params &params)
{
    float *weights[3] = {&params.lumr, &params.lumg, &params.lumb};
    float magnitude = 0.0f;
    for (float *w : weights) {
        if (!std::isfinite(*w))
            *w = 0.0f;
        magnitude += std::fabs(*w);
    }
    if (magnitude > 1.01f)
        for (float *w : weights)
            *w /= magnitude;
}
} // namespace

int MP_calcPixelDispatch(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                         float progressOffset, float progressScale)
{
    // One kernel run is one engine operation: the progress mapping and the
    // driver's tables and blocks are process-wide. A run started inside a
    // progress report of the operation running on this thread would take
    // them over: it is refused before it sets anything.
    const MP_EngineOperationScope operation(0, kernelName);
    if (operation.Refused())
        return MP_NESTEDRUN;
    // The mapping is set first so that a caller sees it even after a refused call.
    MP_SetProgressMapping(progressStep, progressOffset, progressScale);

    if (source == nullptr || destination == nullptr || params == nullptr || kernelName == nullptr)
        return MP_ZEROPOINTER;
    // Drivers index rows and columns from the size; a size of 0 or less would
    // make them compute negative row counts and write before the image.
    if (width <= 0 || height <= 0)
        return MP_EMPTYSIZE;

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
    LimitLuminanceWeights(*params);
    return record->m_pfnDriver(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                               params);
}
