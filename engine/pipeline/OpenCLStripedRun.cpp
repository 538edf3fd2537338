// The striped device run of OpenCLManager::runKernel: an image too large for
// one device allocation is computed in stripes of 500 rows, each uploaded
// with the rows of margin its kernel reaches, through one set of buffers.
// Results collect in a host buffer of the manager's own and reach the
// destination only at the end, because the source may be the destination and
// later stripes still read rows that earlier stripes have computed.
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/pipeline/MP_KernelLaunchSize.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/pipeline/OpenCLStripePlan.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"

#include <algorithm>
#include <cstring>
#include <new>

int OpenCLManager::runStriped(int mode, int margin, int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                              int progressStep, float progressOffset, float progressScale)
{
    if (!deviceReady(mode))
        return MP_OPENCLERROR;
    const size_t sourceRowBytes = size_t(width) * size_t(sourceBytesPerPixel);
    const size_t destinationRowBytes = size_t(width) * size_t(destinationBytesPerPixel);

    // a.
    m_pReadBackHost.reset(new (std::nothrow) unsigned char[destinationRowBytes * size_t(height)]);
    unsigned char *readBack = m_pReadBackHost.get();
    if (readBack == nullptr)
        return MP_OUTOFMEMORY;

    // b. Buffers for the largest window: 500 rows and the margin on both sides.
    int error = 0;
    const size_t windowCapacity = 2 * size_t(margin) + MP_KERNELSTRIPE_HEIGHT;
    auto createBuffer = [&](cl_mem_flags flags, size_t bytes) -> cl_mem {
        return error == 0 ? createDeviceBuffer(mode, flags, bytes, error) : nullptr;
    };
    cl_mem input = createBuffer(CL_MEM_READ_ONLY, windowCapacity * sourceRowBytes);
    cl_mem output = createBuffer(CL_MEM_WRITE_ONLY, windowCapacity * destinationRowBytes);
    cl_mem parameterBuffer = createBuffer(CL_MEM_READ_ONLY, sizeof(MP_Params));

    // c.
    cl_kernel kernel = nullptr;
    if (error == 0)
        kernel = createKernel(mode, m_szKernelName, error);

    // d.
    cl_command_queue queue = commandQueue(mode);
    const int budget = MP_calcKernelLaunchSize(m_szKernelName, params);
    const auto *sourceBytes = reinterpret_cast<const unsigned char *>(source);
    for (int stripeStart = 0; stripeStart < height && error == 0; stripeStart += MP_KERNELSTRIPE_HEIGHT) {
        const SKernelStripe stripe = MP_calcKernelStripe(stripeStart, margin, height);
        params->y_offset = stripe.m_iWindowFirstRow;

        clearWriteEvents();
        clearKernelEvents();
        if (enqueueUpload(queue, input, size_t(stripe.m_iWindowRows) * sourceRowBytes,
                          sourceBytes + size_t(stripe.m_iWindowFirstRow) * sourceRowBytes) != 0)
            error = MP_OPENCLERROR;
        if (enqueueUpload(queue, parameterBuffer, sizeof(MP_Params), params) != 0)
            error = MP_OPENCLERROR;
        if (setKernelArguments(kernel, width, stripe.m_iWindowRows, input, output, parameterBuffer) != 0)
            error = MP_OPENCLERROR;

        if (error == 0 &&
            enqueueKernel(kernel, stripe.m_iOwnFirstRow, width, stripe.m_iOwnRows, budget, queue, -1, 0.0f, 0.0f) != 0)
            error = MP_OPENCLERROR;
        if (error == 0)
            error = enqueueReadBack(queue, output, size_t(stripe.m_iOwnFirstRow) * destinationRowBytes,
                                    size_t(stripe.m_iOwnRows) * destinationRowBytes,
                                    readBack + size_t(stripeStart) * destinationRowBytes);
        // The queue is finished before the record changes for the next stripe:
        // its upload is non-blocking.
        if (flushAndFinish(queue) != 0)
            error = MP_OPENCLERROR;

        const float done = float(std::min(stripeStart + MP_KERNELSTRIPE_HEIGHT, height)) / float(height);
        const float progress = done * progressScale + progressOffset;
        if (progressStep >= 0)
            ProgressMessage(progressStep, progress);
        MP_SetProgress(progress);
    }

    // The record describes the whole image again (a processor run may follow).
    params->y_offset = 0;

    // e.
    if (error == 0)
        std::memcpy(destination, readBack, destinationRowBytes * size_t(height));
    m_pReadBackHost.reset();

    // f.
    releaseKernel(kernel);
    releaseBuffer(input);
    releaseBuffer(output);
    releaseBuffer(parameterBuffer);
    return error;
}
