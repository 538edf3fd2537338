// The striped device run of OpenCLManager::runKernel: an image too large for
// one device allocation is computed in stripes of 500 rows, each uploaded
// with the rows of margin its kernel reaches, through one set of buffers.
// Results collect in the engine's scratch buffer and reach the destination
// only at the end, because the source may be the destination and later
// stripes still read rows that earlier stripes have computed.
#include "engine/pipeline/MP_KernelLaunchSize.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/pipeline/OpenCLStripePlan.h"
#include "engine/runtime/MP_Params.h"
#include "engine/runtime/MP_Progress.h"
#include "engine/runtime/MP_Settings.h"
#include "engine/runtime/MP_WorkBuffers.h"

#include <algorithm>
#include <cstring>

int OpenCLManager::runStriped(int mode, int margin, int width, int height, uint16_t *source, uint16_t *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                              int progressStep, float progressOffset, float progressScale)
{
    if (!deviceReady(mode))
        return -6;
    const SOpenCLEntryPoints &api = m_api;
    const size_t sourceRowBytes = size_t(width) * size_t(sourceBytesPerPixel);
    const size_t destinationRowBytes = size_t(width) * size_t(destinationBytesPerPixel);

    // a.
    auto *scratch = static_cast<unsigned char *>(MP_GetScratchBuffer(destinationRowBytes * size_t(height)));
    if (scratch == nullptr)
        return MP_OUTOFMEMORY;

    // b. Buffers for the largest window: 500 rows and the margin on both sides.
    int error = 0;
    const size_t windowCapacity = 2 * size_t(margin) + MP_KERNELSTRIPE_HEIGHT;
    auto createBuffer = [&](cl_mem_flags flags, size_t bytes) -> cl_mem {
        if (error != 0)
            return nullptr;
        cl_mem buffer = api.clCreateBuffer(context(mode), flags, bytes, nullptr, &m_iLastError);
        if (!checkErr(m_iLastError, "clCreateBuffer")) {
            error = m_iLastError == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : -6;
            return nullptr;
        }
        return buffer;
    };
    cl_mem input = createBuffer(CL_MEM_READ_ONLY, windowCapacity * sourceRowBytes);
    cl_mem output = createBuffer(CL_MEM_WRITE_ONLY, windowCapacity * destinationRowBytes);
    cl_mem parameterBuffer = createBuffer(CL_MEM_READ_ONLY, sizeof(MP_Params));

    // c.
    cl_kernel kernel = nullptr;
    if (error == 0) {
        kernel = api.clCreateKernel(program(mode), m_szKernelName, &m_iLastError);
        if (!checkErr(m_iLastError, "clCreateKernel")) {
            error = -6;
            kernel = nullptr;
        }
    }

    // d.
    cl_command_queue queue = commandQueue(mode);
    const int budget = MP_calcKernelLaunchSize(m_szKernelName, params);
    const auto *sourceBytes = reinterpret_cast<const unsigned char *>(source);
    for (int stripeStart = 0; stripeStart < height && error == 0; stripeStart += MP_KERNELSTRIPE_HEIGHT) {
        const SKernelStripe stripe = MP_calcKernelStripe(stripeStart, margin, height);
        params->y_offset = stripe.m_iWindowFirstRow;

        clearWriteEvents();
        clearKernelEvents();
        cl_event event = nullptr;
        const size_t windowBytes = size_t(stripe.m_iWindowRows) * sourceRowBytes;
        m_iLastError = api.clEnqueueWriteBuffer(queue, input, CL_FALSE, 0, windowBytes,
                                                sourceBytes + size_t(stripe.m_iWindowFirstRow) * sourceRowBytes, 0,
                                                nullptr, &event);
        if (checkErr(m_iLastError, "clEnqueueWriteBuffer"))
            m_writeEvents.append(event);
        else
            error = -6;
        m_iLastError = api.clEnqueueWriteBuffer(queue, parameterBuffer, CL_FALSE, 0, sizeof(MP_Params), params, 0,
                                                nullptr, &event);
        if (checkErr(m_iLastError, "clEnqueueWriteBuffer"))
            m_writeEvents.append(event);
        else
            error = -6;

        const cl_int argWidth = width;
        const cl_int argRows = stripe.m_iWindowRows;
        cl_int argError = api.clSetKernelArg(kernel, 0, sizeof(cl_int), &argWidth);
        argError |= api.clSetKernelArg(kernel, 1, sizeof(cl_int), &argRows);
        argError |= api.clSetKernelArg(kernel, 2, sizeof(cl_mem), &input);
        argError |= api.clSetKernelArg(kernel, 3, sizeof(cl_mem), &output);
        argError |= api.clSetKernelArg(kernel, 4, sizeof(cl_mem), &parameterBuffer);
        m_iLastError = argError;
        if (!checkErr(m_iLastError, "clSetKernelArg"))
            error = -6;

        if (error == 0 &&
            enqueueKernel(kernel, stripe.m_iOwnFirstRow, width, stripe.m_iOwnRows, budget, queue, -1, 0.0f, 0.0f) != 0)
            error = -6;
        if (error == 0) {
            m_iLastError = api.clEnqueueReadBuffer(
                queue, output, CL_FALSE, size_t(stripe.m_iOwnFirstRow) * destinationRowBytes,
                size_t(stripe.m_iOwnRows) * destinationRowBytes, scratch + size_t(stripeStart) * destinationRowBytes,
                cl_uint(m_kernelEvents.size()), m_kernelEvents.empty() ? nullptr : m_kernelEvents.data(), nullptr);
            if (!checkErr(m_iLastError, "clEnqueueReadBuffer"))
                error = -6;
        }
        // The queue is finished before the record changes for the next stripe:
        // its upload is non-blocking.
        m_iLastError = api.clFlush(queue);
        if (!checkErr(m_iLastError, "clFlush"))
            error = -6;
        m_iLastError = api.clFinish(queue);
        if (!checkErr(m_iLastError, "clFinish"))
            error = -6;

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
        std::memcpy(destination, scratch, destinationRowBytes * size_t(height));

    // f.
    if (kernel != nullptr) {
        m_iLastError = api.clReleaseKernel(kernel);
        checkErr(m_iLastError, "clReleaseKernel");
    }
    for (cl_mem buffer : {input, output, parameterBuffer}) {
        if (buffer != nullptr) {
            m_iLastError = api.clReleaseMemObject(buffer);
            checkErr(m_iLastError, "clReleaseMemObject");
        }
    }
    return error;
}
