// A programmable stand-in for an OpenCL run time. The shared library exports
// the 22 entry points the OpenCL manager resolves; a test loads it by path,
// fetches the state through FakeOpenCL_State and sets the answers. It drives
// the failure paths a real run time never shows on demand.
#pragma once

#include <CL/cl.h>

#include <string>
#include <vector>

struct SFakeOpenCL
{
    // --- Answers ---
    cl_uint platformCount = 1;
    cl_int platformIDsResult = CL_SUCCESS;
    cl_device_type deviceType = CL_DEVICE_TYPE_GPU; // kind of the one device offered
    cl_int deviceIDsResult = CL_SUCCESS;            // when not 0, returned instead
    cl_bool available = CL_TRUE;
    cl_bool compilerAvailable = CL_TRUE;
    cl_ulong maxMemAllocSize = 1073741824ull;
    std::string deviceVersion = "OpenCL 1.2 Fake";
    std::string openclCVersion = "OpenCL C 1.2 Fake";
    std::string deviceName = "Fake device";
    cl_device_info failingDeviceInfo = 0; // this query answers failingDeviceInfoResult
    cl_int failingDeviceInfoResult = CL_INVALID_VALUE;
    cl_int contextResult = CL_SUCCESS;
    bool rejectQueueProperties = false; // properties other than 0 -> CL_INVALID_QUEUE_PROPERTIES
    cl_int programResult = CL_SUCCESS;
    cl_int buildResult = CL_SUCCESS;
    std::string buildLog;

    // --- Records ---
    std::vector<std::string> calls;                        // entry point names in call order
    std::vector<cl_device_type> deviceTypesAsked;          // clGetDeviceIDs
    std::vector<cl_command_queue_properties> queueProperties; // clCreateCommandQueue
    std::string source;       // the one source string, as passed
    size_t sourceLength = 0;  // its length argument
    std::string buildOptions; // clBuildProgram
};

// Exported with C linkage; resolve it by name from the loaded library.
using FakeOpenCLStateFunction = SFakeOpenCL *(*)();
