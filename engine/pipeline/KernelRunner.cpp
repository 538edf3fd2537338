// The program's kernel runner over the process-wide OpenCL manager.
#include "engine/pipeline/IKernelRunner.h"

#include "engine/pipeline/OpenCLManager.h"

// Hands one kernel run to the process-wide OpenCLManager and returns its result unchanged, using
// no state of the runner itself.
int COpenCLKernelRunner::RunKernel(const char *kernelName, int width, int height, uint16_t *source,
                                   uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                                   MP_Params *params, int progressStep, float progressOffset, float progressScale,
                                   bool upload, bool readBack)
{
    // Width and height, the two buffers, the pixel sizes, the progress floats and the two flags
    // are neighbours of equal type, so a swapped pair would still compile.
    return OpenCLManager::instance()->runKernel(kernelName, width, height, source, destination,
                                                sourceBytesPerPixel, destinationBytesPerPixel, params, progressStep,
                                                progressOffset, progressScale, upload, readBack);
}
