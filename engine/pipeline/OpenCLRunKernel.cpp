// OpenCLManager::runKernel: completes the operator's record, chooses where the
// kernel runs (whole image or stripes on an OpenCL device, or the processor)
// and writes the timing line; plus the processor run and the device state
// that chains of runs share (the two slot buffers and the event lists), and
// the device steps that the whole-image and the striped run have in common.
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelInfo.h"
#include "engine/pipeline/MP_KernelParams.h"
#include "engine/pipeline/OpenCLLog.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/pipeline/OpenCLStripePlan.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{

// Share of a mode's allocation limit that a whole-image run may use.
constexpr double kWholeImageShare = 0.9;
const char *ModeName(int mode)
{
    static const char *const names[] = {"none", "CPU", "OCL_CPU", "OCL_GPU"};
    return mode >= 0 && mode <= 3 ? names[mode] : "none";
}

} // namespace

int OpenCLManager::runKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                             int progressStep, float progressOffset, float progressScale, bool upload, bool readBack)
{
    if (kernelName == nullptr || source == nullptr || destination == nullptr || params == nullptr)
        return MP_ZEROPOINTER;
    // The run's name buffers, slot buffers and event lists, and every table
    // and parameter block its driver fills, belong to one run at a time.
    // One started inside a progress report of the run on this thread would
    // take them over: it is refused before it touches anything.
    const MP_EngineOperationScope operation(0, kernelName);
    if (operation.Refused())
        return MP_NESTEDRUN;
    // An image without pixels has nothing to compute, and its sizes would
    // give empty device buffers and launch ranges.
    if (width <= 0 || height <= 0 || sourceBytesPerPixel <= 0 || destinationBytesPerPixel <= 0)
        return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);
    const size_t inputBytes = pixels * size_t(sourceBytesPerPixel);
    const size_t outputBytes = pixels * size_t(destinationBytesPerPixel);
    // The caller's newer host image makes any device copy outdated.
    if (upload)
        m_bDeviceHoldsImage = m_bHostImageStale = false;

    // 1. No kernel has a name this long; the name buffers hold 255 bytes.
    MP_TimerStart();
    const size_t nameLength = strnlen(kernelName, kMaxKernelNameLength + 1);
    if (nameLength > size_t(kMaxKernelNameLength)) {
        MP_OpenCLLog("OpenCLManager::runKernel: kernel name longer than %d bytes, nothing runs", kMaxKernelNameLength);
        syncHostImage(source, inputBytes, upload);
        return MP_SUCCESS;
    }
    std::memcpy(m_szKernelName, kernelName, nameLength + 1);
    const char *name = m_szKernelName;
    // The kernel's row, looked up once for every property of this run.
    const SKernelRecord &kernel = MP_KernelRecordOrDefault(name);
    m_pRunKernel = &kernel;

    // 2. to 3., 5. to 7. and 10. to 12.: the record as every run of this
    // kernel hands it over (step 4 only reads the sliders, which the
    // completion leaves alone).
    MP_CompleteKernelParams(kernel, width, height, *params);

    // 4. Nothing runs. The destination still has to show the (unchanged)
    // image, so a separate destination receives the source; the source
    // itself must be current when the last run left its result on the device.
    if (MP_kernelRecordHasEffect(kernel, *params) == 0) {
        m_pRunKernel = nullptr;
        syncHostImage(source, inputBytes, upload);
        if (source != destination && sourceBytesPerPixel == destinationBytesPerPixel)
            std::memmove(destination, source, outputBytes);
        return MP_SUCCESS;
    }

    // 8. and 9. The mode is chosen by what one stripe needs.
    const int radius = std::max(MP_kernelRecordRadius(kernel, *params), 1);
    const double stripeNeed = double(sourceBytesPerPixel + destinationBytesPerPixel) *
                              double(2 * int64_t(radius) + MP_KERNELSTRIPE_HEIGHT) * double(width);
    const int mode = MP_chooseCalcMode(MP_kernelRecordIsProcessorOnly(kernel), int64_t(pixels), stripeNeed);
    const int margin = MP_kernelParamsMargin(kernel, *params);

    // 13. to 15. Whole image when it fits the device, else stripes, else the processor.
    const char *label = "komplett";
    int result = MP_SUCCESS;
    const double wholeNeed = double(inputBytes) + double(outputBytes);
    if (int64_t(height) < int64_t(margin) + MP_KERNELSTRIPE_HEIGHT || (kernel.m_iKinds & MP_KIND_WHOLE_IMAGE) != 0 ||
        wholeNeed < kWholeImageShare * MP_UI_GetMaxMemAllocSize(mode)) {
        result = runWholeImage(name, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params, progressStep, progressOffset, progressScale, upload,
                               readBack);
    } else {
        int error = MP_OPENCLERROR; // until a striped device run succeeds
        if (mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU) {
            // Stripes are uploaded from host memory, which must be current.
            syncHostImage(source, inputBytes, upload);
            error = runStriped(mode, margin, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params, progressStep, progressOffset, progressScale);
            if (error == 0) {
                label = "zerlegt";
                releaseDeviceSlots(); // the result is in host memory
            }
        }
        if (error != 0)
            result = runOnProcessor(kernel, name, width, height, source, destination, sourceBytesPerPixel,
                                    destinationBytesPerPixel, params, progressStep, progressOffset, progressScale,
                                    upload);
    }
    m_pRunKernel = nullptr;

    // 16. The timing line.
    if (MP_UI_GetDebugLevel() != 0) {
        std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\r\n", MP_TimerStop(), name, ModeName(MP_UI_GetCalcMode()),
                    label, margin, MP_KERNELSTRIPE_HEIGHT, result);
        std::fflush(stdout);
    }
    return result;
}

int OpenCLManager::runOnProcessor(const SKernelRecord &kernel, const char *kernelName, int width, int height,
                                  uint16_t *source, uint16_t *destination, int sourceBytesPerPixel,
                                  int destinationBytesPerPixel, MP_Params *params, int progressStep,
                                  float progressOffset, float progressScale, bool upload)
{
    // The driver reads host memory: fetch a result left on the device first.
    // Afterwards the image lives in host memory only.
    syncHostImage(source, size_t(width) * size_t(height) * size_t(sourceBytesPerPixel), upload);
    releaseDeviceSlots();

    // 15. The record completed again: a device attempt may have changed the
    // quality's margin and the stripe's y_offset.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_CompleteKernelParams(kernel, width, height, *params);
    return m_pfnProcessorRun(kernelName, width, height, source, destination, sourceBytesPerPixel,
                             destinationBytesPerPixel, params, progressStep, progressOffset, progressScale);
}

const SKernelRecord &OpenCLManager::runKernelRecord(const char *kernelName) const
{
    if (m_pRunKernel != nullptr && std::strcmp(m_pRunKernel->m_pszName, kernelName) == 0)
        return *m_pRunKernel;
    return MP_KernelRecordOrDefault(kernelName);
}

void OpenCLManager::calcKernelWidths(int radius, MP_Params *params)
{
    MP_calcKernelWidths(radius, params);
}

bool OpenCLManager::deviceReady(int mode) const
{
    // clFinish is the last of the 22 entry points: when it is resolved, all are.
    return (mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU) && m_api.clFinish != nullptr &&
           context(mode) != nullptr && commandQueue(mode) != nullptr && program(mode) != nullptr;
}

void OpenCLManager::clearWriteEvents()
{
    if (m_api.clReleaseEvent != nullptr) {
        for (cl_event event : m_writeEvents)
            m_api.clReleaseEvent(event);
    }
    m_writeEvents.clear();
}

void OpenCLManager::clearKernelEvents()
{
    if (m_api.clReleaseEvent != nullptr) {
        for (cl_event event : m_kernelEvents)
            m_api.clReleaseEvent(event);
    }
    m_kernelEvents.clear();
}

void OpenCLManager::releaseDeviceSlots()
{
    for (int slot = 0; slot < 2; ++slot) {
        releaseBuffer(m_pDeviceBuffer[slot]);
        m_iDeviceBufferBytes[slot] = 0;
    }
    m_iDeviceBufferMode = 0;
    m_iDeviceImageBytes = 0;
    m_bDeviceHoldsImage = m_bHostImageStale = false;
}

void OpenCLManager::syncHostImage(uint16_t *source, size_t imageBytes, bool upload)
{
    if (upload || !m_bDeviceHoldsImage || !m_bHostImageStale)
        return;
    // Only the image of this size belongs to the caller's chain; another one
    // cannot be put into this buffer.
    if (m_iDeviceImageBytes != imageBytes || !deviceReady(m_iDeviceBufferMode)) {
        MP_OpenCLLog("OpenCLManager: the image left on the device does not fit this run");
        return;
    }
    m_iLastError = m_api.clEnqueueReadBuffer(commandQueue(m_iDeviceBufferMode), m_pDeviceBuffer[m_iInputSlot],
                                             CL_TRUE, 0, imageBytes, source, 0, nullptr, nullptr);
    if (checkErr(m_iLastError, "clEnqueueReadBuffer"))
        m_bHostImageStale = false;
}

cl_mem OpenCLManager::createDeviceBuffer(int mode, cl_mem_flags flags, size_t bytes, int &error)
{
    cl_mem buffer = m_api.clCreateBuffer(context(mode), flags, bytes, nullptr, &m_iLastError);
    if (checkErr(m_iLastError, "clCreateBuffer"))
        return buffer;
    // An allocation failure of the device becomes "out of memory"; every
    // other failure a general device error.
    error = m_iLastError == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : MP_OPENCLERROR;
    return nullptr;
}

cl_kernel OpenCLManager::createKernel(int mode, const char *name, int &error)
{
    cl_kernel kernel = m_api.clCreateKernel(program(mode), name, &m_iLastError);
    if (checkErr(m_iLastError, "clCreateKernel"))
        return kernel;
    error = MP_OPENCLERROR;
    return nullptr;
}

int OpenCLManager::enqueueUpload(cl_command_queue queue, cl_mem buffer, size_t bytes, const void *host)
{
    cl_event event = nullptr;
    m_iLastError = m_api.clEnqueueWriteBuffer(queue, buffer, CL_FALSE, 0, bytes, host, 0, nullptr, &event);
    if (!checkErr(m_iLastError, "clEnqueueWriteBuffer"))
        return MP_OPENCLERROR;
    m_writeEvents.append(event);
    return 0;
}

int OpenCLManager::setKernelArguments(cl_kernel kernel, int width, int rows, cl_mem input, cl_mem output,
                                      cl_mem parameters)
{
    const cl_int argWidth = width;
    const cl_int argRows = rows;
    cl_int argError = m_api.clSetKernelArg(kernel, 0, sizeof(cl_int), &argWidth);
    argError |= m_api.clSetKernelArg(kernel, 1, sizeof(cl_int), &argRows);
    argError |= m_api.clSetKernelArg(kernel, 2, sizeof(cl_mem), &input);
    argError |= m_api.clSetKernelArg(kernel, 3, sizeof(cl_mem), &output);
    argError |= m_api.clSetKernelArg(kernel, 4, sizeof(cl_mem), &parameters);
    m_iLastError = argError;
    return checkErr(m_iLastError, "clSetKernelArg") ? 0 : MP_OPENCLERROR;
}

int OpenCLManager::enqueueReadBack(cl_command_queue queue, cl_mem buffer, size_t offset, size_t bytes, void *host)
{
    m_iLastError = m_api.clEnqueueReadBuffer(queue, buffer, CL_FALSE, offset, bytes, host,
                                             cl_uint(m_kernelEvents.size()),
                                             m_kernelEvents.empty() ? nullptr : m_kernelEvents.data(), nullptr);
    return checkErr(m_iLastError, "clEnqueueReadBuffer") ? 0 : MP_OPENCLERROR;
}

int OpenCLManager::flushAndFinish(cl_command_queue queue)
{
    int result = 0;
    m_iLastError = m_api.clFlush(queue);
    if (!checkErr(m_iLastError, "clFlush"))
        result = MP_OPENCLERROR;
    m_iLastError = m_api.clFinish(queue);
    if (!checkErr(m_iLastError, "clFinish"))
        result = MP_OPENCLERROR;
    return result;
}

void OpenCLManager::releaseKernel(cl_kernel kernel)
{
    if (kernel == nullptr)
        return;
    m_iLastError = m_api.clReleaseKernel(kernel);
    checkErr(m_iLastError, "clReleaseKernel");
}

void OpenCLManager::releaseBuffer(cl_mem &buffer)
{
    if (buffer != nullptr && m_api.clReleaseMemObject != nullptr) {
        m_iLastError = m_api.clReleaseMemObject(buffer);
        checkErr(m_iLastError, "clReleaseMemObject");
    }
    buffer = nullptr;
}
