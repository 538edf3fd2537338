// The fake run time's entry points. Handles are addresses of private objects;
// nothing is computed. Built twice: complete, and without clCreateKernel (to
// show that a missing entry point stops the loading).
#include "FakeOpenCL.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace
{

// Holds both directions of the exchange: results a test sets beforehand and the calls and
// arguments recorded for it to inspect. The state outlives individual tests in the same process,
// so values stay until something overwrites them.
SFakeOpenCL g_state;
// Only the addresses of these objects matter. Successful calls hand out the same platform, device,
// context, queue, program or event handle each time, so repeated creations are told apart by the
// records, not by the handle.
int g_platform, g_device, g_context, g_queue, g_program, g_event;
[[maybe_unused]] int g_kernel; // unused in the variant without clCreateKernel
// Appending to a deque does not move its existing elements, so handles given out earlier stay
// valid. Entries are not removed on release, which keeps an address from being reused for a later
// buffer.
std::deque<int> g_buffers;     // one object per created buffer, so handles differ

// The result is an opaque token. It can be compared and passed back, but it must not go to a real
// OpenCL library, which would read it as its own object.
template <class Handle> Handle handleOf(int &object)
{
    return reinterpret_cast<Handle>(&object);
}

void record(const char *name)
{
    g_state.calls.emplace_back(name);
}

// Copies one answer of the size the caller expects.
cl_int answer(const void *value, size_t size, size_t bufferSize, void *buffer, size_t *sizeReturned)
{
    // The size is written before the buffer is checked, so a caller learns the needed size from a
    // pure size query and also from a call with too small a buffer.
    if (sizeReturned != nullptr)
        *sizeReturned = size;
    if (buffer == nullptr)
        return CL_SUCCESS;
    // Nothing is copied when the buffer is too small, so the caller's memory stays untouched.
    if (bufferSize < size)
        return CL_INVALID_VALUE;
    std::memcpy(buffer, value, size);
    return CL_SUCCESS;
}

cl_int answerText(const std::string &text, size_t bufferSize, void *buffer, size_t *sizeReturned)
{
    // The terminating zero counts towards the size, as OpenCL expects for strings: "Fake platform"
    // has 13 characters and reports 14 bytes.
    return answer(text.c_str(), text.size() + 1, bufferSize, buffer, sizeReturned);
}

void setError(cl_int *errcode, cl_int value)
{
    if (errcode != nullptr)
        *errcode = value;
}

} // namespace

// C linkage and default visibility keep the symbol findable by its plain name when the library is
// loaded at run time. The pointer refers to the live state, so changes through it affect the next
// call; the caller must not free it.
extern "C" __attribute__((visibility("default"))) SFakeOpenCL *FakeOpenCL_State()
{
    return &g_state;
}

CL_API_ENTRY cl_int CL_API_CALL clGetPlatformIDs(cl_uint num_entries, cl_platform_id *platforms, cl_uint *num_platforms)
{
    record("clGetPlatformIDs");
    if (g_state.platformIDsResult != CL_SUCCESS)
        return g_state.platformIDsResult;
    // The count is written before the zero check, so a caller without any platform gets both the
    // count 0 and the error code.
    if (num_platforms != nullptr)
        *num_platforms = g_state.platformCount;
    if (g_state.platformCount == 0)
        return -1001; // what the ICD loader answers without any platform
    if (platforms != nullptr && num_entries > 0)
        platforms[0] = handleOf<cl_platform_id>(g_platform);
    return CL_SUCCESS;
}

CL_API_ENTRY cl_int CL_API_CALL clGetPlatformInfo(cl_platform_id, cl_platform_info param_name, size_t size,
                                                  void *value, size_t *size_ret)
{
    record("clGetPlatformInfo");
    return answerText("Fake platform", size, value, size_ret);
}

CL_API_ENTRY cl_int CL_API_CALL clGetDeviceIDs(cl_platform_id, cl_device_type type, cl_uint num_entries,
                                               cl_device_id *devices, cl_uint *num_devices)
{
    record("clGetDeviceIDs");
    // Noted before any failure can return, so the list shows each type asked for, in order,
    // including the unsuccessful attempts.
    g_state.deviceTypesAsked.push_back(type);
    if (g_state.deviceIDsResult != CL_SUCCESS)
        return g_state.deviceIDsResult;
    // Types are bit masks, so a combined request matches if it shares a bit with the configured
    // type. With a GPU device (4), asking for CPU (2) gives 2 & 4 = 0 and no device, while
    // CL_DEVICE_TYPE_ALL matches.
    if ((type & g_state.deviceType) == 0)
        return CL_DEVICE_NOT_FOUND;
    if (num_devices != nullptr)
        *num_devices = 1;
    if (devices != nullptr && num_entries > 0)
        devices[0] = handleOf<cl_device_id>(g_device);
    return CL_SUCCESS;
}

CL_API_ENTRY cl_int CL_API_CALL clGetDeviceInfo(cl_device_id, cl_device_info name, size_t size, void *value,
                                                size_t *size_ret)
{
    record("clGetDeviceInfo");
    // One chosen query can be made to fail while the others still answer; 0 switches this off.
    if (g_state.failingDeviceInfo != 0 && name == g_state.failingDeviceInfo)
        return g_state.failingDeviceInfoResult;
    const cl_uint dimensions = 3;
    // Only the first dimension's limit is configurable; the array has as many entries as the
    // dimension count reported above.
    const size_t itemSizes[3] = {g_state.maxWorkItemSize0, 1024, 1024};
    const size_t groupSize = g_state.maxWorkGroupSize;
    const cl_uint units = 4;
    // The unsigned long long operand matters: 4 shifted by 30 is 4294967296, which does not fit in
    // 32 bits.
    const cl_ulong memory = 4ull << 30;
    switch (name) {
    case CL_DEVICE_AVAILABLE:
        return answer(&g_state.available, sizeof(cl_bool), size, value, size_ret);
    case CL_DEVICE_COMPILER_AVAILABLE:
        return answer(&g_state.compilerAvailable, sizeof(cl_bool), size, value, size_ret);
    case CL_DEVICE_MAX_MEM_ALLOC_SIZE:
        return answer(&g_state.maxMemAllocSize, sizeof(cl_ulong), size, value, size_ret);
    case CL_DEVICE_VERSION:
        return answerText(g_state.deviceVersion, size, value, size_ret);
    case CL_DEVICE_OPENCL_C_VERSION:
        return answerText(g_state.openclCVersion, size, value, size_ret);
    case CL_DEVICE_NAME:
        return answerText(g_state.deviceName, size, value, size_ret);
    case CL_DEVICE_MAX_COMPUTE_UNITS:
        return answer(&units, sizeof(units), size, value, size_ret);
    case CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS:
        return answer(&dimensions, sizeof(dimensions), size, value, size_ret);
    case CL_DEVICE_MAX_WORK_ITEM_SIZES:
        return answer(itemSizes, sizeof(itemSizes), size, value, size_ret);
    case CL_DEVICE_MAX_WORK_GROUP_SIZE:
        return answer(&groupSize, sizeof(groupSize), size, value, size_ret);
    case CL_DEVICE_GLOBAL_MEM_SIZE:
    case CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE:
    case CL_DEVICE_LOCAL_MEM_SIZE:
        return answer(&memory, sizeof(memory), size, value, size_ret);
    default:
        // A query without a case above fails, so code that starts asking for another property
        // needs a case here first.
        return CL_INVALID_VALUE;
    }
}

CL_API_ENTRY cl_context CL_API_CALL clCreateContext(const cl_context_properties *, cl_uint, const cl_device_id *,
                                                    void(CL_CALLBACK *)(const char *, const void *, size_t, void *),
                                                    void *, cl_int *errcode)
{
    record("clCreateContext");
    setError(errcode, g_state.contextResult);
    // The handle and the error code follow the same setting, so a failure always pairs a null
    // handle with its code. The callback is not stored and therefore is not called.
    return g_state.contextResult == CL_SUCCESS ? handleOf<cl_context>(g_context) : nullptr;
}

CL_API_ENTRY cl_int CL_API_CALL clReleaseContext(cl_context)
{
    record("clReleaseContext");
    return CL_SUCCESS;
}

CL_API_ENTRY cl_program CL_API_CALL clCreateProgramWithSource(cl_context, cl_uint count, const char **strings,
                                                              const size_t *lengths, cl_int *errcode)
{
    record("clCreateProgramWithSource");
    // The source is captured even if creation is set to fail. Only the first string is kept.
    if (count >= 1 && strings != nullptr) {
        g_state.sourceLength = lengths != nullptr ? lengths[0] : 0;
        // A given length is taken to include the terminating zero, so one byte is dropped: "abc"
        // passed with length 4 is stored as three characters. Without a length, or with length 0,
        // the string is read up to its terminator.
        g_state.source = lengths != nullptr && lengths[0] > 0 ? std::string(strings[0], lengths[0] - 1)
                                                              : std::string(strings[0]);
    }
    setError(errcode, g_state.programResult);
    return g_state.programResult == CL_SUCCESS ? handleOf<cl_program>(g_program) : nullptr;
}

CL_API_ENTRY cl_int CL_API_CALL clBuildProgram(cl_program, cl_uint, const cl_device_id *, const char *options,
                                               void(CL_CALLBACK *)(cl_program, void *), void *)
{
    record("clBuildProgram");
    // Null options are stored as an empty string, because a std::string cannot be assigned from a
    // null pointer. The build finishes at once with the configured result, and the callback is not
    // called.
    g_state.buildOptions = options != nullptr ? options : "";
    return g_state.buildResult;
}

CL_API_ENTRY cl_int CL_API_CALL clGetProgramBuildInfo(cl_program, cl_device_id, cl_program_build_info name,
                                                      size_t size, void *value, size_t *size_ret)
{
    record("clGetProgramBuildInfo");
    // Of the build queries only the log is answered, normally in two calls: one for the size, one
    // for the text.
    if (name != CL_PROGRAM_BUILD_LOG)
        return CL_INVALID_VALUE;
    return answerText(g_state.buildLog, size, value, size_ret);
}

CL_API_ENTRY cl_int CL_API_CALL clReleaseProgram(cl_program)
{
    record("clReleaseProgram");
    return CL_SUCCESS;
}

CL_API_ENTRY cl_command_queue CL_API_CALL clCreateCommandQueue(cl_context, cl_device_id,
                                                               cl_command_queue_properties properties, cl_int *errcode)
{
    record("clCreateCommandQueue");
    // Recorded before the rejection, so a caller that retries without properties leaves two
    // entries, the refused value followed by 0.
    g_state.queueProperties.push_back(properties);
    if (g_state.rejectQueueProperties && properties != 0) {
        setError(errcode, CL_INVALID_QUEUE_PROPERTIES);
        return nullptr;
    }
    setError(errcode, CL_SUCCESS);
    return handleOf<cl_command_queue>(g_queue);
}

CL_API_ENTRY cl_int CL_API_CALL clReleaseCommandQueue(cl_command_queue)
{
    record("clReleaseCommandQueue");
    return CL_SUCCESS;
}

CL_API_ENTRY cl_int CL_API_CALL clEnqueueWriteBuffer(cl_command_queue, cl_mem buffer, cl_bool, size_t offset,
                                                     size_t size, const void *host, cl_uint waitCount, const cl_event *,
                                                     cl_event *event)
{
    record("clEnqueueWriteBuffer");
    SFakeTransfer transfer{buffer, offset, size, host, waitCount, event != nullptr, {}};
    // Small contents are copied during the call, because the caller may reuse or free the host
    // memory before a test looks at the record. Above 16384 bytes only the pointer and size are
    // kept and the data stays empty.
    if (size <= 16384 && host != nullptr) {
        const auto *bytes = static_cast<const unsigned char *>(host);
        transfer.data.assign(bytes, bytes + size);
    }
    // Failed writes are recorded too. The transfer is moved from here and must not be used
    // afterwards.
    g_state.writes.push_back(std::move(transfer));
    if (g_state.writeResult != CL_SUCCESS)
        return g_state.writeResult;
    // Events are handed out only on success and only when asked for, so a failed call leaves the
    // caller nothing to release.
    if (event != nullptr)
        *event = handleOf<cl_event>(g_event);
    return CL_SUCCESS;
}

CL_API_ENTRY cl_int CL_API_CALL clEnqueueReadBuffer(cl_command_queue, cl_mem buffer, cl_bool, size_t offset,
                                                    size_t size, void *host, cl_uint waitCount, const cl_event *,
                                                    cl_event *event)
{
    record("clEnqueueReadBuffer");
    // The host memory is not written, so the caller keeps whatever it held before; the record's
    // data is left empty for the same reason.
    g_state.reads.push_back({buffer, offset, size, host, waitCount, event != nullptr, {}});
    if (g_state.readResult != CL_SUCCESS)
        return g_state.readResult;
    if (event != nullptr)
        *event = handleOf<cl_event>(g_event);
    return CL_SUCCESS;
}

CL_API_ENTRY cl_mem CL_API_CALL clCreateBuffer(cl_context, cl_mem_flags flags, size_t size, void *, cl_int *errcode)
{
    record("clCreateBuffer");
    // A request of exactly the limit still succeeds. A refused one shows up in the call list but
    // not among the buffers, so that list holds just the successful allocations.
    if (size > g_state.bufferLimit) {
        setError(errcode, CL_MEM_OBJECT_ALLOCATION_FAILURE);
        return nullptr;
    }
    setError(errcode, CL_SUCCESS);
    g_buffers.emplace_back(0);
    cl_mem handle = handleOf<cl_mem>(g_buffers.back());
    // The handle is stored with its flags and size so that later transfers and releases can be
    // matched to this allocation.
    g_state.buffers.push_back({handle, flags, size});
    return handle;
}

CL_API_ENTRY cl_int CL_API_CALL clReleaseMemObject(cl_mem buffer)
{
    record("clReleaseMemObject");
    // Each release is appended without checking it against the created buffers, so a handle
    // released twice appears twice.
    g_state.releasedBuffers.push_back(buffer);
    return CL_SUCCESS;
}

#ifndef FAKE_OPENCL_WITHOUT_CREATEKERNEL
CL_API_ENTRY cl_kernel CL_API_CALL clCreateKernel(cl_program, const char *name, cl_int *errcode)
{
    record("clCreateKernel");
    // The name is kept even if creation fails, which shows which kernel was asked for.
    g_state.kernelsCreated.emplace_back(name != nullptr ? name : "");
    setError(errcode, g_state.createKernelResult);
    return g_state.createKernelResult == CL_SUCCESS ? handleOf<cl_kernel>(g_kernel) : nullptr;
}
#endif

CL_API_ENTRY cl_int CL_API_CALL clSetKernelArg(cl_kernel, cl_uint index, size_t size, const void *value)
{
    record("clSetKernelArg");
    SFakeKernelArg arg{index, size, 0};
    // Copies no more than the field can hold, while the record keeps the full size. A shorter
    // argument fills the first bytes and leaves the rest zero; a null value, as used for local
    // memory, leaves the value at 0.
    if (value != nullptr)
        std::memcpy(&arg.value, value, std::min(size, sizeof(arg.value)));
    g_state.kernelArgs.push_back(arg);
    return CL_SUCCESS;
}

CL_API_ENTRY cl_int CL_API_CALL clEnqueueNDRangeKernel(cl_command_queue, cl_kernel, cl_uint dimensions,
                                                       const size_t *offset, const size_t *global,
                                                       const size_t *local, cl_uint waitCount, const cl_event *,
                                                       cl_event *event)
{
    record("clEnqueueNDRangeKernel");
    SFakeLaunch launch;
    launch.dimensions = dimensions;
    launch.waitCount = waitCount;
    // Ranges are kept for at most two dimensions; with three, the count still says 3 but the third
    // range is dropped. A null array is recorded as zeros, so a local size of 0 can mean that the
    // caller left the choice to the run time.
    for (cl_uint d = 0; d < std::min<cl_uint>(dimensions, 2); ++d) {
        launch.offset[d] = offset != nullptr ? offset[d] : 0;
        launch.global[d] = global != nullptr ? global[d] : 0;
        launch.local[d] = local != nullptr ? local[d] : 0;
    }
    // Recorded before the configured result is returned, so failed launches are counted as well.
    g_state.launches.push_back(launch);
    // Like a lenient run time, an empty range is accepted.
    if (g_state.launchResult != CL_SUCCESS)
        return g_state.launchResult;
    if (event != nullptr)
        *event = handleOf<cl_event>(g_event);
    return CL_SUCCESS;
}

CL_API_ENTRY cl_int CL_API_CALL clReleaseKernel(cl_kernel)
{
    record("clReleaseKernel");
    // A plain count to compare with the kernels created, since all of them share one handle.
    ++g_state.kernelsReleased;
    return CL_SUCCESS;
}

CL_API_ENTRY cl_int CL_API_CALL clReleaseEvent(cl_event)
{
    ++g_state.eventsReleased; // not put in `calls`: the runner's call order stays readable
    return CL_SUCCESS;
}

CL_API_ENTRY cl_int CL_API_CALL clFlush(cl_command_queue)
{
    record("clFlush");
    return CL_SUCCESS;
}

CL_API_ENTRY cl_int CL_API_CALL clFinish(cl_command_queue)
{
    record("clFinish");
    // No work is ever pending, so this returns at once; the recorded name shows where the caller
    // waits in the sequence.
    return CL_SUCCESS;
}
