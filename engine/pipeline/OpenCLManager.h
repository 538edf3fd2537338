// The single connection between the engine and an OpenCL run time: loads the
// run time by name at run time (the program never links it), resolves the 22
// entry points the system uses, measures the usable allocation of a device
// kind and creates per kind one context, one command queue and the program
// built from ":/kernels/MP_calc.cl". Kernel runs (runKernel, on a device or
// through the processor-side dispatcher) and the kernel timings work with the
// handles it holds.
#pragma once

#include <CL/cl.h>

#include <QString>
#include <QVarLengthArray>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QLibrary;
struct MP_Params;
struct SKernelRecord;

// The processor-side run of a kernel, with the arguments of
// MP_calcPixelDispatch (which it is, unless a test puts its own twin in).
using MP_ProcessorRunFunction = int (*)(const char *kernelName, int width, int height, uint16_t *source,
                                        uint16_t *destination, int sourceBytesPerPixel,
                                        int destinationBytesPerPixel, MP_Params *params, int progressStep,
                                        float progressOffset, float progressScale);
// Milliseconds since an arbitrary start: the stopwatch of the kernel timings.
using MP_MillisecondClock = double (*)();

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
    // Not among the 22: resolved when the run time has it (every real one
    // does), so that the events of finished runs can be given back.
    decltype(&::clReleaseEvent) clReleaseEvent = nullptr;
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

    // --- Kernel runs (OpenCLRunKernel.cpp and its neighbours) ---------------
    // Longest kernel name in bytes: names are copied into 256-byte buffers.
    static constexpr int kMaxKernelNameLength = 255;

    // Runs kernel `kernelName` on the image: on the OpenCL device of the mode
    // it chooses, whole or in stripes of 500 rows, or on the processor
    // (MP_calcPixelDispatch), to which every failed device run falls back.
    // Completes the record's header fields. `upload`: the host image is newer
    // than the device copy; `readBack`: the result must reach host memory
    // (clear it only when the next run of the chain passes `upload` clear).
    // Returns 0 after a device run, the driver's code after a processor run,
    // 0 when nothing ran (no effect: the destination then receives the
    // source), MP_ZEROPOINTER for a null argument.
    int runKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                  float progressOffset, float progressScale, bool upload, bool readBack);
    // The whole-image run of runKernel (same arguments and result).
    int runWholeImage(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                      float progressOffset, float progressScale, bool upload, bool readBack);
    // Launches rows [firstRow, firstRow + rowCount) of a buffer `width` pixels
    // wide in launches of at most `launchBudget` work items; 0 or -6.
    int enqueueKernel(cl_kernel kernel, int firstRow, int width, int rowCount, int launchBudget,
                      cl_command_queue queue, int progressStep, float progressOffset, float progressScale);
    // lx and lx_max for `radius`, as MP_calcKernelWidths.
    void calcKernelWidths(int radius, MP_Params *params);

    // True while the device buffers hold the image of a chain (a run with
    // readBack clear), which the next run with upload clear reads.
    bool deviceHoldsImage() const { return m_bDeviceHoldsImage; }

    // --- Kernel timings (OpenCLKernelTimings.cpp) ---------------------------
    // Measures the copy overhead and seven kernels and sets force-CPU flags 1..8.
    void compareKernelSpeeds();
    // Runs the kernel forced onto the processor, then with a device allowed;
    // 1 when the processor wins (see the threshold in the .cpp), else 0.
    int compareKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, bool upload,
                      bool readBack, double copyTimeMs);
    // Sets the pixels per kernel pack (the unit of the launch budget) to 8192.
    static void calculatePixelPerKernelPack();

    // --- Test seams ---------------------------------------------------------
    // Text put behind the program text by init() (tests add kernels of their
    // own; the built program has few device kernels).
    void setProgramAppendix(const QString &text) { m_strProgramAppendix = text; }
    const QString &programAppendix() const { return m_strProgramAppendix; }
    // Replaces the processor-side run; null restores MP_calcPixelDispatch.
    void setProcessorRun(MP_ProcessorRunFunction run);
    // Replaces the stopwatch of the kernel timings; null restores the
    // performance counter.
    void setClock(MP_MillisecondClock clock);

    OpenCLManager(const OpenCLManager &) = delete;
    OpenCLManager &operator=(const OpenCLManager &) = delete;

private:
    OpenCLManager();
    ~OpenCLManager();

    void releaseHandles();

    // Kernel-run helpers.
    int runStriped(int mode, int margin, int width, int height, uint16_t *source, uint16_t *destination,
                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                   float progressOffset, float progressScale);
    // Step 15: the record completed for the processor and the dispatcher's run.
    int runOnProcessor(const SKernelRecord &kernel, const char *kernelName, int width, int height, uint16_t *source,
                       uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                       MP_Params *params, int progressStep, float progressOffset, float progressScale, bool upload);
    // The kernel row of the run in progress when `kernelName` is its name,
    // else the row looked up by name.
    const SKernelRecord &runKernelRecord(const char *kernelName) const;
    // Whether the device of `mode` can be used at all (run time loaded,
    // context, queue and program present).
    bool deviceReady(int mode) const;
    // Empties the write-event and kernel-event lists, giving the events back.
    void clearWriteEvents();
    void clearKernelEvents();
    // Releases both slot buffers; the device then holds no image.
    void releaseDeviceSlots();
    // When the device holds the chain's image of `imageBytes` bytes that the
    // host has not got yet and the caller did not upload a newer one, reads
    // it into `source` first, so that a processor run or a stripe upload
    // never reads a stale host image.
    void syncHostImage(uint16_t *source, size_t imageBytes, bool upload);
    double clockMs() const;

    // Device steps shared by the whole-image and the striped run. Each writes
    // its checkErr line on failure. Creation failures set `error` (to
    // MP_OUTOFMEMORY for an allocation failure, else -6) and return null; the
    // others return 0 or -6.
    cl_mem createDeviceBuffer(int mode, cl_mem_flags flags, size_t bytes, int &error);
    cl_kernel createKernel(int mode, const char *name, int &error);
    // Non-blocking upload; its event joins the write-event list.
    int enqueueUpload(cl_command_queue queue, cl_mem buffer, size_t bytes, const void *host);
    // The five arguments every kernel of the program takes.
    int setKernelArguments(cl_kernel kernel, int width, int rows, cl_mem input, cl_mem output, cl_mem parameters);
    // Non-blocking read-back that waits on the kernel events.
    int enqueueReadBack(cl_command_queue queue, cl_mem buffer, size_t offset, size_t bytes, void *host);
    int flushAndFinish(cl_command_queue queue);
    void releaseKernel(cl_kernel kernel);
    // Releases the buffer when it is set and clears the handle.
    void releaseBuffer(cl_mem &buffer);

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
    // Size of each slot buffer (a smaller image reuses it, a larger one gets
    // a new one), the mode whose context owns them, and the chain state: the
    // input slot holds the result of a run with readBack clear (of
    // m_iDeviceImageBytes bytes), which the host may not have yet.
    size_t m_iDeviceBufferBytes[2] = {0, 0};
    int m_iDeviceBufferMode = 0;
    size_t m_iDeviceImageBytes = 0;
    bool m_bDeviceHoldsImage = false;
    bool m_bHostImageStale = false;
    // Kernel name copies of the current run and of its whole-image run.
    char m_szKernelName[kMaxKernelNameLength + 1] = {};
    char m_szWholeImageKernelName[kMaxKernelNameLength + 1] = {};
    // Row of the kernel that runKernel is running, null between runs.
    const SKernelRecord *m_pRunKernel = nullptr;
    // Upload events of one run (kernels wait on them) and kernel events (the
    // read-back waits on them).
    QVarLengthArray<cl_event, 256> m_writeEvents;
    std::vector<cl_event> m_kernelEvents;
    // The striped run's read-back target: the device writes it from its own
    // threads while the queue runs, so it is never a block the engine's band
    // jobs share. Held only for the run.
    std::unique_ptr<unsigned char[]> m_pReadBackHost;
    QString m_strOpenCLVersion;
    std::unique_ptr<QLibrary> m_pLibrary;
    SOpenCLEntryPoints m_api;
    bool m_bProcessorServesGraphics = false;
    QString m_strProgramAppendix;
    MP_ProcessorRunFunction m_pfnProcessorRun = nullptr;
    MP_MillisecondClock m_pfnClock = nullptr;
};

// The process-wide manager; null until OpenCLManager::instance first runs.
extern OpenCLManager *g_OpenCLManager;
