// OpenCLManager::runWholeImage: one device launch set over the whole image.
// The image stays in two persistent slot buffers between runs whose caller
// clears readBack and then upload, so a chain of device kernels moves the
// image to the device once and back once.
#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_KernelInfo.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/pipeline/MP_KernelLaunchSize.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/pipeline/OpenCLStripePlan.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"

#include <cstring>
#include <utility>

int OpenCLManager::runWholeImage(const char *kernelName, int width, int height, uint16_t *source,
                                 uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                                 MP_Params *params, int progressStep, float progressOffset, float progressScale,
                                 bool upload, bool readBack)
{
    if (kernelName == nullptr || source == nullptr || destination == nullptr || params == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || sourceBytesPerPixel <= 0 || destinationBytesPerPixel <= 0)
        return MP_SUCCESS;
    // 1. Keep the kernel name; names too long for the device run nothing.
    const size_t nameLength = strnlen(kernelName, kMaxKernelNameLength + 1);
    if (nameLength > size_t(kMaxKernelNameLength))
        return MP_SUCCESS;
    std::memcpy(m_szWholeImageKernelName, kernelName, nameLength + 1);
    const char *name = m_szWholeImageKernelName;

    // 2. and 3. Sizes and the calculation mode for this image.
    const size_t pixels = size_t(width) * size_t(height);
    const size_t inputBytes = pixels * size_t(sourceBytesPerPixel);
    const size_t outputBytes = pixels * size_t(destinationBytesPerPixel);
    const SKernelRecord &kernel = runKernelRecord(name);
    const int mode = MP_chooseCalcMode(MP_kernelRecordIsProcessorOnly(kernel), int64_t(pixels),
                                       double(inputBytes) + double(outputBytes));
    params->unit_kernel_multiplier = MP_UI_GetQuality();

    int error = 0;
    if (mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU) {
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
            error = MP_OPENCLERROR;

        cl_command_queue queue = commandQueue(mode);
        cl_mem parameterBuffer = nullptr;
        cl_kernel kernel = nullptr;
        if (error == 0) {
            // 4b. A slot buffer is reused while it is large enough.
            const size_t slotNeed[2] = {m_iInputSlot == 0 ? inputBytes : outputBytes,
                                        m_iInputSlot == 0 ? outputBytes : inputBytes};
            for (int slot = 0; slot < 2 && error == 0; ++slot) {
                if (m_pDeviceBuffer[slot] != nullptr && m_iDeviceBufferBytes[slot] < slotNeed[slot]) {
                    releaseBuffer(m_pDeviceBuffer[slot]);
                    m_iDeviceBufferBytes[slot] = 0;
                }
                if (m_pDeviceBuffer[slot] == nullptr) {
                    m_pDeviceBuffer[slot] = createDeviceBuffer(mode, CL_MEM_READ_WRITE, slotNeed[slot], error);
                    if (m_pDeviceBuffer[slot] != nullptr)
                        m_iDeviceBufferBytes[slot] = slotNeed[slot];
                }
            }
            m_iDeviceBufferMode = mode;

            // 4c. The parameter buffer.
            if (error == 0)
                parameterBuffer = createDeviceBuffer(mode, CL_MEM_READ_ONLY, sizeof(MP_Params), error);
        }

        // 4d. Upload, launch and read back.
        if (error == 0) {
            clearWriteEvents();
            clearKernelEvents();
            if (!useDeviceCopy && enqueueUpload(queue, m_pDeviceBuffer[m_iInputSlot], inputBytes, source) != 0)
                error = MP_OPENCLERROR;
            if (enqueueUpload(queue, parameterBuffer, sizeof(MP_Params), params) != 0)
                error = MP_OPENCLERROR;
            kernel = createKernel(mode, name, error);
            if (error == 0)
                error = setKernelArguments(kernel, width, height, m_pDeviceBuffer[m_iInputSlot],
                                           m_pDeviceBuffer[m_iOutputSlot], parameterBuffer);
            if (error == 0 && enqueueKernel(kernel, 0, width, height, MP_calcKernelLaunchSize(name, params), queue,
                                            progressStep, progressOffset, progressScale) != 0)
                error = MP_OPENCLERROR;
            if (error == 0 && readBack)
                error = enqueueReadBack(queue, m_pDeviceBuffer[m_iOutputSlot], 0, outputBytes, destination);
            if (flushAndFinish(queue) != 0)
                error = MP_OPENCLERROR;
            releaseKernel(kernel);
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

        // 4f. The parameter buffer is made per run.
        releaseBuffer(parameterBuffer);
    }

    // 5. The processor takes over when the device is not used or failed.
    if (mode == MP_CALCMODE_CPU || error != 0)
        return runOnProcessor(kernel, name, width, height, source, destination, sourceBytesPerPixel,
                              destinationBytesPerPixel, params, progressStep, progressOffset, progressScale, upload);
    return MP_SUCCESS;
}
