// The processor-side kernel drivers by name, as the preset tests run a
// stack through the pipeline, keeping each call's kernel and code.
#pragma once

#include "engine/pipeline/IKernelRunner.h"
#include "engine/pipeline/MP_KernelDispatch.h"

#include <string>
#include <utility>
#include <vector>

namespace presetstest
{
class CDispatchRunner : public IKernelRunner
{
public:
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                  float progressOffset, float progressScale, bool, bool) override
    {
        const int code = MP_calcPixelDispatch(kernelName, width, height, source, destination, sourceBytesPerPixel,
                                              destinationBytesPerPixel, params, progressStep, progressOffset,
                                              progressScale);
        calls.push_back({kernelName, code});
        return code;
    }
    std::vector<std::pair<std::string, int>> calls;
};
} // namespace presetstest
