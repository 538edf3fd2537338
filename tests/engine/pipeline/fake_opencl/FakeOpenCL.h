// A programmable stand-in for an OpenCL run time. The shared library exports
// the 22 entry points the OpenCL manager resolves; a test loads it by path,
// fetches the state through FakeOpenCL_State and sets the answers. It drives
// the failure paths a real run time never shows on demand.
#pragma once

#include <CL/cl.h>

#include <cstdint>
#include <string>
#include <vector>

// One clCreateBuffer call; every buffer gets a handle of its own.
struct SFakeBuffer
{
    cl_mem handle = nullptr;
    cl_mem_flags flags = 0;
    size_t size = 0;
};

// One clEnqueueWriteBuffer or clEnqueueReadBuffer call.
struct SFakeTransfer
{
    cl_mem buffer = nullptr;
    size_t offset = 0;
    size_t size = 0;
    const void *host = nullptr;
    cl_uint waitCount = 0;
    bool eventAsked = false;
    std::vector<unsigned char> data; // the bytes of a write of at most 16384 bytes
};

// One clEnqueueNDRangeKernel call (the first two dimensions).
struct SFakeLaunch
{
    cl_uint dimensions = 0;
    size_t offset[2] = {0, 0};
    size_t global[2] = {0, 0};
    size_t local[2] = {0, 0};
    cl_uint waitCount = 0;
};

// One clSetKernelArg call; values up to 8 bytes are kept.
struct SFakeKernelArg
{
    cl_uint index = 0;
    size_t size = 0;
    uint64_t value = 0;
};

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
    size_t maxWorkGroupSize = 1024;
    size_t maxWorkItemSize0 = 1024;            // first dimension; the others answer 1024
    size_t bufferLimit = SIZE_MAX;             // larger buffers fail with CL_MEM_OBJECT_ALLOCATION_FAILURE
    cl_int createKernelResult = CL_SUCCESS;    // e.g. CL_INVALID_KERNEL_NAME
    cl_int writeResult = CL_SUCCESS;
    cl_int readResult = CL_SUCCESS;
    cl_int launchResult = CL_SUCCESS;

    // --- Records ---
    std::vector<std::string> calls;                        // entry point names in call order
    std::vector<cl_device_type> deviceTypesAsked;          // clGetDeviceIDs
    std::vector<cl_command_queue_properties> queueProperties; // clCreateCommandQueue
    std::string source;       // the one source string, as passed
    size_t sourceLength = 0;  // its length argument
    std::string buildOptions; // clBuildProgram
    std::vector<SFakeBuffer> buffers;      // clCreateBuffer, successful ones
    std::vector<cl_mem> releasedBuffers;   // clReleaseMemObject
    std::vector<SFakeTransfer> writes;     // clEnqueueWriteBuffer
    std::vector<SFakeTransfer> reads;      // clEnqueueReadBuffer
    std::vector<SFakeLaunch> launches;     // clEnqueueNDRangeKernel
    std::vector<SFakeKernelArg> kernelArgs; // clSetKernelArg
    std::vector<std::string> kernelsCreated; // clCreateKernel names, also failed ones
    int kernelsReleased = 0;
    int eventsReleased = 0; // clReleaseEvent (resolved when present)
};

// Exported with C linkage; resolve it by name from the loaded library.
using FakeOpenCLStateFunction = SFakeOpenCL *(*)();
