// The single connection between the engine and an OpenCL run time: loads the
// run time by name at run time (the program never links it), resolves the 22
// entry points the system uses, measures the usable allocation of a device
// kind and creates per kind one context, one command queue and the program
// built from ":/kernels/MP_calc.cl". Kernel runs and the kernel timings work
// with the handles it holds.
#pragma once

#include <CL/cl.h>

#include <QString>
#include <QVarLengthArray>

#include <memory>
#include <vector>

class QLibrary;

// The run-time entry points, in the order in which they are resolved.
struct SOpenCLEntryPoints
{
    decltype(&::clGetPlatformIDs) clGetPlatformIDs = nullptr;
    decltype(&::clGetPlatformInfo) clGetPlatformInfo = nullptr;
    decltype(&::clGetDeviceIDs) clGetDeviceIDs = nullptr;
    decltype(&::clGetDeviceInfo) clGetDeviceInfo = nullptr;
    decltype(&::clCreateContext) clCreateContext = nullptr;
    decltype(&::clReleaseContext) clReleaseContext = nullptr;
    decltype(&::clCreateProgramWithSource) clCreateProgramWithSource = nullptr;
    decltype(&::clBuildProgram) clBuildProgram = nullptr;
    decltype(&::clGetProgramBuildInfo) clGetProgramBuildInfo = nullptr;
    decltype(&::clReleaseProgram) clReleaseProgram = nullptr;
    decltype(&::clCreateCommandQueue) clCreateCommandQueue = nullptr;
    decltype(&::clReleaseCommandQueue) clReleaseCommandQueue = nullptr;
    decltype(&::clEnqueueWriteBuffer) clEnqueueWriteBuffer = nullptr;
    decltype(&::clEnqueueReadBuffer) clEnqueueReadBuffer = nullptr;
    decltype(&::clCreateBuffer) clCreateBuffer = nullptr;
    decltype(&::clReleaseMemObject) clReleaseMemObject = nullptr;
    decltype(&::clCreateKernel) clCreateKernel = nullptr;
    decltype(&::clSetKernelArg) clSetKernelArg = nullptr;
    decltype(&::clEnqueueNDRangeKernel) clEnqueueNDRangeKernel = nullptr;
    decltype(&::clReleaseKernel) clReleaseKernel = nullptr;
    decltype(&::clFlush) clFlush = nullptr;
    decltype(&::clFinish) clFinish = nullptr;
};

class OpenCLManager
{
public:
    // The run time's file name on this platform: the versioned name, because
    // the unversioned link only exists where the development package is.
    static const char *const kDefaultLibraryFileName;

    // The single manager, created on the first call (no OpenCL call yet).
    static OpenCLManager *instance();
    // Destroys the manager if one exists; harmless when there is none.
    static void destroyInstance();

    // Loads the run time and resolves the 22 entry points; false when the
    // library or any entry point is missing. The overload loads another file
    // (a test double, or an explicit path).
    bool loadLibrary();
    bool loadLibrary(const QString &fileName);

    // Mode 2 or 3: measures and stores (MP_UI_SetMaxMemAllocSize) the usable
    // size of one allocation on the first device of the kind. 0 or -1.
    int setMaxMemAllocSize(int mode);
    // Mode 2 or 3: context, command queue and program of the kind. 0 or -1.
    int init(int mode);

    QString GetOpenCLVersion() const { return m_strOpenCLVersion; }

    // Writes "ERROR checkErr: <name> (<code>)" for a non-zero code.
    static bool checkErr(cl_int err, const char *name);
    // Like checkErr, then writes the program's build log on that device.
    bool checkBuildErr(cl_int err, const char *name, cl_device_id device, cl_program program);
    // Writes "SUCCESS checkFuncPtr: ..." or "ERROR checkFuncPtr: ...".
    static bool checkFuncPtr(const void *pointer, const char *name);

    // Whether a processor-type device may serve the graphics mode (see
    // OpenCLDeviceKind.h). Read from the environment when the manager is
    // created; tests set it directly.
    bool processorServesGraphics() const { return m_bProcessorServesGraphics; }
    void setProcessorServesGraphics(bool enabled) { m_bProcessorServesGraphics = enabled; }

    const SOpenCLEntryPoints &entryPoints() const { return m_api; }
    cl_int lastError() const { return m_iLastError; }
    cl_context context(int mode) const { return mode == 2 ? m_pCpuContext : m_pGpuContext; }
    cl_command_queue commandQueue(int mode) const { return mode == 2 ? m_pCpuQueue : m_pGpuQueue; }
    cl_program program(int mode) const { return mode == 2 ? m_pCpuProgram : m_pGpuProgram; }

    OpenCLManager(const OpenCLManager &) = delete;
    OpenCLManager &operator=(const OpenCLManager &) = delete;

private:
    OpenCLManager();
    ~OpenCLManager();

    void releaseHandles();

    cl_int m_iLastError = 0;
    cl_context m_pCpuContext = nullptr;
    cl_command_queue m_pCpuQueue = nullptr;
    cl_program m_pCpuProgram = nullptr;
    cl_context m_pGpuContext = nullptr;
    cl_command_queue m_pGpuQueue = nullptr;
    cl_program m_pGpuProgram = nullptr;
    // Image buffers kept on the device between whole-image runs, and which of
    // them is input and output of the next run.
    cl_mem m_pDeviceBuffer[2] = {nullptr, nullptr};
    int m_iInputSlot = 0;
    int m_iOutputSlot = 1;
    // Upload events of one run (kernels wait on them) and kernel events (the
    // read-back waits on them).
    QVarLengthArray<cl_event, 256> m_writeEvents;
    std::vector<cl_event> m_kernelEvents;
    QString m_strOpenCLVersion;
    std::unique_ptr<QLibrary> m_pLibrary;
    SOpenCLEntryPoints m_api;
    bool m_bProcessorServesGraphics = false;
};

// The process-wide manager; null until OpenCLManager::instance first runs.
extern OpenCLManager *g_OpenCLManager;
