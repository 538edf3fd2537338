// OpenCL manager: life cycle, loading the run time, the check helpers and the
// measurement of a device kind's allocation limit. init() is in OpenCLInit.cpp.
#include "engine/pipeline/OpenCLManager.h"

#include "engine/pipeline/MP_KernelDispatch.h"
#include "engine/pipeline/OpenCLDeviceKind.h"
#include "engine/pipeline/OpenCLLog.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Timer.h"

#include <QLibrary>

#include <cstring>

OpenCLManager *g_OpenCLManager = nullptr;

const char *const OpenCLManager::kDefaultLibraryFileName = "libOpenCL.so.1";

namespace
{

// A device keeps this many bytes of one allocation in reserve for the
// run time's own use; the rest is what a kernel run may allocate.
constexpr cl_ulong kAllocationReserve = 131072;

// Text answers of clGetDeviceInfo are read into buffers of this size.
constexpr size_t kOpenCLManagerInfoTextSize = 512;

// The stopwatch of the kernel timings: the performance counter in ms.
double PerformanceCounterMs()
{
    return MP_TimerElapsedMs(0.0);
}

} // namespace

OpenCLManager::OpenCLManager()
    : m_pLibrary(std::make_unique<QLibrary>())
    , m_bProcessorServesGraphics(MP_OpenCLProcessorServesGraphicsFromEnv())
    , m_pfnProcessorRun(&MP_calcPixelDispatch)
    , m_pfnClock(&PerformanceCounterMs)
{
    m_kernelEvents.reserve(1024);
}

OpenCLManager::~OpenCLManager()
{
    // Events and buffers before the contexts they belong to.
    clearWriteEvents();
    clearKernelEvents();
    releaseHandles();
    // The loader object goes, the library stays mapped: unloading an OpenCL
    // run time while its worker threads may still exist is not safe.
    m_pLibrary.reset();
    m_strOpenCLVersion.clear();
    m_writeEvents.clear();
    m_kernelEvents.clear();
}

void OpenCLManager::releaseHandles()
{
    // Each handle only when it is set; the call's result becomes the last
    // error and is checked under the name given.
    auto release = [this](auto &handle, auto releaseFunction, const char *name) {
        if (handle == nullptr || releaseFunction == nullptr)
            return;
        m_iLastError = releaseFunction(handle);
        checkErr(m_iLastError, name);
        handle = nullptr;
    };
    // Device image buffers first: they belong to a context.
    release(m_pDeviceBuffer[0], m_api.clReleaseMemObject, "clReleaseMemObject");
    release(m_pDeviceBuffer[1], m_api.clReleaseMemObject, "clReleaseMemObject");
    m_iDeviceBufferBytes[0] = m_iDeviceBufferBytes[1] = 0;
    m_bDeviceHoldsImage = m_bHostImageStale = false;
    release(m_pCpuProgram, m_api.clReleaseProgram, "clReleaseProgram");
    release(m_pCpuQueue, m_api.clReleaseCommandQueue, "clReleaseCommandQueue");
    release(m_pCpuContext, m_api.clReleaseContext, "clReleaseContext");
    release(m_pGpuProgram, m_api.clReleaseProgram, "clReleaseProgram");
    release(m_pGpuQueue, m_api.clReleaseCommandQueue, "clReleaseCommandQueue");
    release(m_pGpuContext, m_api.clReleaseContext, "clReleaseContext2");
}

OpenCLManager *OpenCLManager::instance()
{
    if (g_OpenCLManager == nullptr)
        g_OpenCLManager = new OpenCLManager();
    return g_OpenCLManager;
}

void OpenCLManager::destroyInstance()
{
    delete g_OpenCLManager;
    g_OpenCLManager = nullptr;
}

bool OpenCLManager::checkErr(cl_int err, const char *name)
{
    if (err == CL_SUCCESS)
        return true;
    MP_OpenCLLog("ERROR checkErr: %s (%d)", name, static_cast<int>(err));
    return false;
}

bool OpenCLManager::checkBuildErr(cl_int err, const char *name, cl_device_id device, cl_program program)
{
    if (err == CL_SUCCESS)
        return true;
    MP_OpenCLLog("ERROR checkBuildErr: %s (%d)", name, static_cast<int>(err));
    size_t logSize = 0;
    if (m_api.clGetProgramBuildInfo != nullptr)
        m_api.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &logSize);
    // One byte more, zero-filled: the log is then terminated even when the
    // run time leaves out the terminating zero.
    std::vector<char> log(logSize + 1, '\0');
    if (logSize > 0)
        m_api.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, logSize, log.data(), nullptr);
    MP_OpenCLLogBlock(log.data());
    return false;
}

bool OpenCLManager::checkFuncPtr(const void *pointer, const char *name)
{
    MP_OpenCLLog("%scheckFuncPtr: %s %p", pointer != nullptr ? "SUCCESS " : "ERROR ", name, pointer);
    return pointer != nullptr;
}

bool OpenCLManager::loadLibrary()
{
    return loadLibrary(QString::fromLatin1(kDefaultLibraryFileName));
}

bool OpenCLManager::loadLibrary(const QString &fileName)
{
    // 1. Load the run time. The texts keep the historic library name.
    m_pLibrary->setFileName(fileName);
    if (!m_pLibrary->load()) {
        MP_OpenCLLog("OpenCL.dll could not be loaded");
        return false;
    }
    MP_OpenCLLog("OpenCL.dll loaded");

    // 3. Resolve the entry points in table order; the first missing one ends
    // the loading and the later ones stay unresolved.
    struct Entry
    {
        const char *name;
        void **slot;
    };
    const Entry entries[] = {
        {"clGetPlatformIDs", reinterpret_cast<void **>(&m_api.clGetPlatformIDs)},
        {"clGetPlatformInfo", reinterpret_cast<void **>(&m_api.clGetPlatformInfo)},
        {"clGetDeviceIDs", reinterpret_cast<void **>(&m_api.clGetDeviceIDs)},
        {"clGetDeviceInfo", reinterpret_cast<void **>(&m_api.clGetDeviceInfo)},
        {"clCreateContext", reinterpret_cast<void **>(&m_api.clCreateContext)},
        {"clReleaseContext", reinterpret_cast<void **>(&m_api.clReleaseContext)},
        {"clCreateProgramWithSource", reinterpret_cast<void **>(&m_api.clCreateProgramWithSource)},
        {"clBuildProgram", reinterpret_cast<void **>(&m_api.clBuildProgram)},
        {"clGetProgramBuildInfo", reinterpret_cast<void **>(&m_api.clGetProgramBuildInfo)},
        {"clReleaseProgram", reinterpret_cast<void **>(&m_api.clReleaseProgram)},
        {"clCreateCommandQueue", reinterpret_cast<void **>(&m_api.clCreateCommandQueue)},
        {"clReleaseCommandQueue", reinterpret_cast<void **>(&m_api.clReleaseCommandQueue)},
        {"clEnqueueWriteBuffer", reinterpret_cast<void **>(&m_api.clEnqueueWriteBuffer)},
        {"clEnqueueReadBuffer", reinterpret_cast<void **>(&m_api.clEnqueueReadBuffer)},
        {"clCreateBuffer", reinterpret_cast<void **>(&m_api.clCreateBuffer)},
        {"clReleaseMemObject", reinterpret_cast<void **>(&m_api.clReleaseMemObject)},
        {"clCreateKernel", reinterpret_cast<void **>(&m_api.clCreateKernel)},
        {"clSetKernelArg", reinterpret_cast<void **>(&m_api.clSetKernelArg)},
        {"clEnqueueNDRangeKernel", reinterpret_cast<void **>(&m_api.clEnqueueNDRangeKernel)},
        {"clReleaseKernel", reinterpret_cast<void **>(&m_api.clReleaseKernel)},
        {"clFlush", reinterpret_cast<void **>(&m_api.clFlush)},
        {"clFinish", reinterpret_cast<void **>(&m_api.clFinish)},
    };
    static_assert(sizeof(entries) / sizeof(entries[0]) == 22);
    for (const Entry &entry : entries) {
        QFunctionPointer function = m_pLibrary->resolve(entry.name);
        std::memcpy(entry.slot, &function, sizeof(function));
        if (!checkFuncPtr(reinterpret_cast<const void *>(function), entry.name))
            return false;
    }
    // Optional: without it, events are only dropped from the lists.
    QFunctionPointer releaseEvent = m_pLibrary->resolve("clReleaseEvent");
    std::memcpy(reinterpret_cast<void *>(&m_api.clReleaseEvent), &releaseEvent, sizeof(releaseEvent));
    return true;
}

void OpenCLManager::setProcessorRun(MP_ProcessorRunFunction run)
{
    m_pfnProcessorRun = run != nullptr ? run : &MP_calcPixelDispatch;
}

void OpenCLManager::setClock(MP_MillisecondClock clock)
{
    m_pfnClock = clock != nullptr ? clock : &PerformanceCounterMs;
}

double OpenCLManager::clockMs() const
{
    return m_pfnClock();
}

int OpenCLManager::setMaxMemAllocSize(int mode)
{
    // 1. Forget the old limit; without the run time nothing can be measured.
    MP_OpenCLLog("%s", kOpenCLLogSeparator);
    MP_OpenCLLog("OpenCLManager::setMaxMemAllocSize");
    MP_UI_SetMaxMemAllocSize(mode, 0.0);
    if (m_api.clGetDeviceInfo == nullptr)
        return -1; // library not loaded: nothing can be measured

    // 2. The device type of the mode.
    const cl_device_type deviceType = MP_OpenCLDeviceTypeForMode(mode, m_bProcessorServesGraphics);
    MP_OpenCLLog("Device Type: %d", static_cast<int>(deviceType));

    // 3. and 4. Platforms: at most 2 are fetched, only the first is used.
    cl_uint numPlatforms = 0;
    MP_OpenCLLog("call clGetPlatformIDs(0, NULL, &num_platforms)");
    m_iLastError = m_api.clGetPlatformIDs(0, nullptr, &numPlatforms);
    MP_OpenCLLog("%d - num_platforms:%u", static_cast<int>(m_iLastError), numPlatforms);
    if (!checkErr(m_iLastError, "clGetPlatformIDs"))
        return -1;
    cl_platform_id platforms[2] = {nullptr, nullptr};
    MP_OpenCLLog("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    m_iLastError = m_api.clGetPlatformIDs(2, platforms, &numPlatforms);
    MP_OpenCLLog("%d", static_cast<int>(m_iLastError));
    if (!checkErr(m_iLastError, "clGetPlatformIDs"))
        return -1;

    // 5. Devices of the kind on the first platform.
    cl_device_id devices[2] = {nullptr, nullptr};
    cl_uint numDevices = 0;
    MP_OpenCLLog("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    m_iLastError = m_api.clGetDeviceIDs(platforms[0], deviceType, 2, devices, &numDevices);
    MP_OpenCLLog("%d", static_cast<int>(m_iLastError));
    if (m_iLastError != CL_SUCCESS)
        return -1;

    // 6. and 7. A device that is not available or cannot compile is not used.
    cl_bool available = CL_FALSE;
    MP_OpenCLLog("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)");
    m_iLastError = m_api.clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
    MP_OpenCLLog("%d", static_cast<int>(m_iLastError));
    if (!checkErr(m_iLastError, "clGetDeviceInfo:CL_DEVICE_AVAILABLE"))
        return -1;
    cl_bool compilerAvailable = CL_FALSE;
    MP_OpenCLLog("call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
                 "&compileravailable, NULL)");
    m_iLastError = m_api.clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compilerAvailable),
                                         &compilerAvailable, nullptr);
    MP_OpenCLLog("%d", static_cast<int>(m_iLastError));
    if (!checkErr(m_iLastError, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE "))
        return -1;

    // 8. A device without a compiler cannot build the program: limit 0.
    if (!available || !compilerAvailable)
        return 0;

    // 9. The largest single allocation the device allows.
    cl_ulong maxMemAllocSize = kAllocationReserve;
    MP_OpenCLLog("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
                 "&max_mem_alloc_size, NULL)");
    m_iLastError = m_api.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxMemAllocSize),
                                         &maxMemAllocSize, nullptr);
    MP_OpenCLLog("%d", static_cast<int>(m_iLastError));
    if (!checkErr(m_iLastError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        return -1;

    // 10. The device version, which step 11 checks.
    char deviceVersion[kOpenCLManagerInfoTextSize] = {};
    size_t deviceVersionSize = 0;
    MP_OpenCLLog("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
                 "&device_version_size_ret)");
    m_iLastError = m_api.clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(deviceVersion), deviceVersion,
                                         &deviceVersionSize);
    deviceVersion[sizeof(deviceVersion) - 1] = '\0'; // a run time need not terminate a full buffer
    MP_OpenCLLog("%d", static_cast<int>(m_iLastError));
    if (!checkErr(m_iLastError, "clGetDeviceInfo:CL_DEVICE_VERSION"))
        return -1;

    // 11. OpenCL 1.0 devices are not used.
    if (std::strncmp(deviceVersion, "OpenCL 1.0", 10) == 0) {
        MP_UI_SetMaxMemAllocSize(mode, 0.0);
        return -1;
    }

    // 12. A device smaller than the reserve leaves nothing to use (the
    // unsigned difference would otherwise wrap to an enormous limit).
    const cl_ulong usable = maxMemAllocSize > kAllocationReserve ? maxMemAllocSize - kAllocationReserve : 0;
    MP_UI_SetMaxMemAllocSize(mode, static_cast<double>(usable));
    return 0;
}
