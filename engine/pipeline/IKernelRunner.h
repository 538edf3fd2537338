// The one call through which code above the engine (post-processing, the
// exposure model) runs a kernel by name. The program's runner hands every
// call to OpenCLManager::runKernel; tests hand in a runner that records the
// calls, so a stage can be checked before the kernels it drives exist.
#pragma once

#include <cstdint>

struct MP_Params;

class IKernelRunner
{
public:
    virtual ~IKernelRunner() = default;
    // Same arguments and engine return code as OpenCLManager::runKernel. A
    // negative progress step runs the kernel without progress messages.
    virtual int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params,
                          int progressStep, float progressOffset, float progressScale, bool upload,
                          bool readBack) = 0;
};

// The program's runner: the process-wide OpenCL manager (device or processor).
class COpenCLKernelRunner : public IKernelRunner
{
public:
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                  float progressOffset, float progressScale, bool upload, bool readBack) override;
};
