// OpenCLManager::runWholeImage: one device launch set over the whole image.
// The image stays in two persistent slot buffers between runs whose caller
// clears readBack and then upload, so a chain of device kernels moves the
// image to the device once and back once.
#include "engine/pipeline/MP_KernelLaunchSize.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/pipeline/OpenCLStripePlan.h"
#include "engine/runtime/MP_Params.h"
#include "engine/runtime/MP_Settings.h"

#include <cstring>
#include <utility>

namespace
{

// An allocation failure of the device (CL_MEM_OBJECT_ALLOCATION_FAILURE)
// becomes "out of memory"; every other failure a general device error.
int CreationError(cl_int err)
{
    return err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : -6;
}

} // namespace

int OpenCLManager::runWholeImage(const char *kernelName, int width, int height, uint16_t *source,
                                 uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                                 MP_Params *params, int progressStep, float progressOffset, float progressScale,
                                 bool upload, bool readBack)
{
    if (kernelName == nullptr || source == nullptr || destination == nullptr || params == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || sourceBytesPerPixel <= 0 || destinationBytesPerPixel <= 0)
        return MP_SUCCESS;
    // 1.
    const size_t nameLength = strnlen(kernelName, kMaxKernelNameLength + 1);
    if (nameLength > size_t(kMaxKernelNameLength))
        return MP_SUCCESS;
    std::memcpy(m_szWholeImageKernelName, kernelName, nameLength + 1);
    const char *name = m_szWholeImageKernelName;

    // 2. and 3.
    const size_t pixels = size_t(width) * size_t(height);
    const size_t inputBytes = pixels * size_t(sourceBytesPerPixel);
    const size_t outputBytes = pixels * size_t(destinationBytesPerPixel);
    const int mode = MP_chooseCalcMode(name, int64_t(pixels), double(inputBytes) + double(outputBytes));
    params->unit_kernel_multiplier = MP_UI_GetQuality();

    int error = 0;
    if (mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU) {
        const SOpenCLEntryPoints &api = m_api;
        // The device copy stands in for the host image only when it is this
        // image on this device; otherwise the host image is brought up to date
        // and uploaded, whatever `upload` says.
        const bool useDeviceCopy = !upload && m_bDeviceHoldsImage && m_iDeviceBufferMode == mode &&
                                   m_iDeviceImageBytes == inputBytes;
        if (!useDeviceCopy) {
            syncHostImage(source, inputBytes, upload);
            if (m_iDeviceBufferMode != mode)
                releaseDeviceSlots();
            m_bDeviceHoldsImage = m_bHostImageStale = false;
        }
        if (!deviceReady(mode))
            error = -6;

        cl_command_queue queue = commandQueue(mode);
        cl_mem parameterBuffer = nullptr;
        cl_kernel kernel = nullptr;
        if (error == 0) {
            // 4b. A slot buffer is reused while it is large enough.
            const size_t slotNeed[2] = {m_iInputSlot == 0 ? inputBytes : outputBytes,
                                        m_iInputSlot == 0 ? outputBytes : inputBytes};
            for (int slot = 0; slot < 2 && error == 0; ++slot) {
                if (m_pDeviceBuffer[slot] != nullptr && m_iDeviceBufferBytes[slot] < slotNeed[slot]) {
                    m_iLastError = api.clReleaseMemObject(m_pDeviceBuffer[slot]);
                    checkErr(m_iLastError, "clReleaseMemObject");
                    m_pDeviceBuffer[slot] = nullptr;
                    m_iDeviceBufferBytes[slot] = 0;
                }
                if (m_pDeviceBuffer[slot] == nullptr) {
                    m_pDeviceBuffer[slot] =
                        api.clCreateBuffer(context(mode), CL_MEM_READ_WRITE, slotNeed[slot], nullptr, &m_iLastError);
                    if (!checkErr(m_iLastError, "clCreateBuffer")) {
                        error = CreationError(m_iLastError);
                        m_pDeviceBuffer[slot] = nullptr;
                    } else {
                        m_iDeviceBufferBytes[slot] = slotNeed[slot];
                    }
                }
            }
            m_iDeviceBufferMode = mode;

            // 4c.
            if (error == 0) {
                parameterBuffer = api.clCreateBuffer(context(mode), CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr,
                                                     &m_iLastError);
                if (!checkErr(m_iLastError, "clCreateBuffer")) {
                    error = CreationError(m_iLastError);
                    parameterBuffer = nullptr;
                }
            }
        }

        // 4d.
        if (error == 0) {
            clearWriteEvents();
            clearKernelEvents();
            cl_event event = nullptr;
            if (!useDeviceCopy) {
                m_iLastError = api.clEnqueueWriteBuffer(queue, m_pDeviceBuffer[m_iInputSlot], CL_FALSE, 0, inputBytes,
                                                        source, 0, nullptr, &event);
                if (checkErr(m_iLastError, "clEnqueueWriteBuffer"))
                    m_writeEvents.append(event);
                else
                    error = -6;
            }
            m_iLastError = api.clEnqueueWriteBuffer(queue, parameterBuffer, CL_FALSE, 0, sizeof(MP_Params), params, 0,
                                                    nullptr, &event);
            if (checkErr(m_iLastError, "clEnqueueWriteBuffer"))
                m_writeEvents.append(event);
            else
                error = -6;

            kernel = api.clCreateKernel(program(mode), name, &m_iLastError);
            if (!checkErr(m_iLastError, "clCreateKernel")) {
                error = -6;
                kernel = nullptr;
            }
            if (error == 0) {
                const cl_int argWidth = width;
                const cl_int argHeight = height;
                cl_int argError = api.clSetKernelArg(kernel, 0, sizeof(cl_int), &argWidth);
                argError |= api.clSetKernelArg(kernel, 1, sizeof(cl_int), &argHeight);
                argError |= api.clSetKernelArg(kernel, 2, sizeof(cl_mem), &m_pDeviceBuffer[m_iInputSlot]);
                argError |= api.clSetKernelArg(kernel, 3, sizeof(cl_mem), &m_pDeviceBuffer[m_iOutputSlot]);
                argError |= api.clSetKernelArg(kernel, 4, sizeof(cl_mem), &parameterBuffer);
                m_iLastError = argError;
                if (!checkErr(m_iLastError, "clSetKernelArg"))
                    error = -6;
            }
            if (error == 0 && enqueueKernel(kernel, 0, width, height, MP_calcKernelLaunchSize(name, params), queue,
                                            progressStep, progressOffset, progressScale) != 0)
                error = -6;
            if (error == 0 && readBack) {
                m_iLastError = api.clEnqueueReadBuffer(
                    queue, m_pDeviceBuffer[m_iOutputSlot], CL_FALSE, 0, outputBytes, destination,
                    cl_uint(m_kernelEvents.size()), m_kernelEvents.empty() ? nullptr : m_kernelEvents.data(), nullptr);
                if (!checkErr(m_iLastError, "clEnqueueReadBuffer"))
                    error = -6;
            }
            m_iLastError = api.clFlush(queue);
            if (!checkErr(m_iLastError, "clFlush"))
                error = -6;
            m_iLastError = api.clFinish(queue);
            if (!checkErr(m_iLastError, "clFinish"))
                error = -6;
            if (kernel != nullptr) {
                m_iLastError = api.clReleaseKernel(kernel);
                checkErr(m_iLastError, "clReleaseKernel");
            }
        }

        // 4e. A successful run with readBack clear leaves its result in the
        // output slot, which becomes the next run's input. After a failure the
        // output slot holds nothing usable: the image the run started from
        // (on the device when it used the device copy) goes back to the host
        // for the processor run.
        if (error == 0 && !readBack) {
            std::swap(m_iInputSlot, m_iOutputSlot);
            m_bDeviceHoldsImage = true;
            m_bHostImageStale = true;
            m_iDeviceImageBytes = outputBytes;
        } else {
            if (error != 0 && useDeviceCopy)
                syncHostImage(source, inputBytes, false);
            releaseDeviceSlots();
        }

        // 4f.
        if (parameterBuffer != nullptr) {
            m_iLastError = api.clReleaseMemObject(parameterBuffer);
            checkErr(m_iLastError, "clReleaseMemObject");
        }
    }

    // 5.
    if (mode == MP_CALCMODE_CPU || error != 0)
        return runOnProcessor(name, width, height, source, destination, sourceBytesPerPixel,
                              destinationBytesPerPixel, params, progressStep, progressOffset, progressScale, upload);
    return MP_SUCCESS;
}
