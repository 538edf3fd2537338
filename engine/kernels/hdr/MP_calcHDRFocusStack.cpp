// Focus-stack sharpness at one scale: the windowed mean of a local contrast
// measure (mce, mse, var or rgb) per pixel, gained by (2 p[2][0])^3 and
// lowered by the threshold of p[3][0]; p[0][0] sets the window radius.
#include "engine/kernels/hdr/FocusStackFrame.h"
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/hdr/MergeWeightFrame.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>

int MP_calcHDRFocusStack(int mode, int width, int height, const uint16_t *source, uint16_t *destination,
                         MP_Params *params)
{
    MP_setupFocusStack(mode, width, height, source, destination, *params);
    // The single-scale maps ask for 16 bytes per pixel: the plane, then the
    // band rows (more only for images a few rows high).
    const size_t planeBytes = MP_FOCUS_STACK_PLANE_BYTES * (size_t)width * (size_t)height;
    MP_WorkBlock block;
    if (!block.acquire(std::max(2 * planeBytes, planeBytes + MP_focusStackRowBytes(width))))
        return MP_OUTOFMEMORY;
    char *scratch = block.as<char>();
    MP_runFocusStackLevel(width, height, source, destination, scratch,
                          reinterpret_cast<float *>(scratch + planeBytes));
    return MP_SUCCESS;
}

int MP_calcPixelHDRfocusstackmce(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                 MP_Params *params)
{
    return MP_calcHDRFocusStack(0, width, height, source, destination, params);
}
int MP_calcPixelHDRfocusstackmse(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                 MP_Params *params)
{
    return MP_calcHDRFocusStack(1, width, height, source, destination, params);
}
int MP_calcPixelHDRfocusstackvar(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                 MP_Params *params)
{
    return MP_calcHDRFocusStack(2, width, height, source, destination, params);
}
int MP_calcPixelHDRfocusstackrgb(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                                 MP_Params *params)
{
    return MP_calcHDRFocusStack(3, width, height, source, destination, params);
}
