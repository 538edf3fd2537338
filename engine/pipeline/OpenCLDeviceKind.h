// Which OpenCL device type serves a calculation mode. Shared by the manager
// and by the small OpenCLCheck program, so both look for the same kind.
#pragma once

#include <CL/cl.h>

#include <cstdlib>

// Set to a non-empty value other than "0", this environment variable lets a
// processor-type OpenCL device serve the graphics mode. Machines without a
// graphics device (CI, PoCL) need it to exercise the device path; without it
// the graphics mode asks for graphics devices only. Read once when the OpenCL
// manager is created (and by OpenCLCheck at its start).
inline constexpr char kOpenCLProcessorServesGraphicsEnv[] = "VORNEL_OPENCL_PROCESSOR_AS_GRAPHICS";

// Reads the environment switch above.
inline bool MP_OpenCLProcessorServesGraphicsFromEnv()
{
    const char *value = std::getenv(kOpenCLProcessorServesGraphicsEnv);
    return value != nullptr && value[0] != '\0' && !(value[0] == '0' && value[1] == '\0');
}

// Device type asked for in a calculation mode: 2 (processor) for mode 2,
// 4 (graphics) for mode 3; with the switch, mode 3 asks for either kind.
inline cl_device_type MP_OpenCLDeviceTypeForMode(int mode, bool processorServesGraphics)
{
    if (mode == 2)
        return CL_DEVICE_TYPE_CPU;
    return processorServesGraphics ? (CL_DEVICE_TYPE_GPU | CL_DEVICE_TYPE_CPU) : CL_DEVICE_TYPE_GPU;
}
