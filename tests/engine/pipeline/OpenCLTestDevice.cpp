/*
 * Opens the OpenCL manager on a device, compiles test kernels and runs them with inputs and
 * results held in vectors. COpenCLTestDevice owns its own program object and borrows the entry
 * points, context and command queue from the manager; OpenManagerOnTestDevice leaves the manager
 * itself ready for runKernel. Both destroy the single manager instance and create it anew, so only
 * one of them can be in use at a time. The suite classes keep the outcome in static members, from
 * which each test either runs or skips. A missing device leads to skips, a program that does not
 * build to a failure.
 */
#include "tests/engine/pipeline/OpenCLTestDevice.h"

#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/pipeline/OpenCLProgramSource.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/support/EngineFixture.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

namespace
{

// Program, buffers and queue are all taken from this one mode, because OpenCL objects can only be
// used together within the same context.
constexpr int kMode = MP_CALCMODE_OPENCL_GPU;

// Asked of the manager on every call: opening a device replaces the manager instance, so a
// reference kept from an earlier one could go stale.
const SOpenCLEntryPoints &api()
{
    return OpenCLManager::instance()->entryPoints();
}

// A device buffer released when it goes out of scope.
struct Buffer
{
    // Stays null when creation fails, and the destructor then has nothing to release. Each handle
    // has one owner: a copied Buffer would release it a second time.
    cl_mem handle = nullptr;
    Buffer(cl_mem_flags flags, size_t bytes, const void *data, cl_int &err)
    {
        // A zero-sized buffer is not allowed: every buffer holds at least 4 bytes.
        static const float kDummy = 0.0f;
        // CL_MEM_COPY_HOST_PTR demands a non-null pointer, and data() of an empty vector may be
        // null, so an empty input copies the dummy instead.
        const void *source = bytes > 0 ? data : &kDummy;
        // The contents are copied during the call, so the source need not outlive it. The cast
        // only satisfies the C signature; with this flag the host memory is just read.
        handle = api().clCreateBuffer(OpenCLManager::instance()->context(kMode), flags | CL_MEM_COPY_HOST_PTR,
                                      bytes > 0 ? bytes : sizeof(float), const_cast<void *>(source), &err);
    }
    ~Buffer()
    {
        if (handle != nullptr)
            api().clReleaseMemObject(handle);
    }
};

} // namespace

// Runs load, measure and init as a chain in which each step needs the one before; a step that was
// not reached counts as -1. The manager stays alive for the caller, who destroys it when the suite
// ends.
SManagerDevice OpenManagerOnTestDevice(const char *appendix)
{
    SManagerDevice result;
    if (kDeviceSkippedWhy != nullptr) {
        result.why = kDeviceSkippedWhy;
        return result;
    }
    MP_ResetEngineSettings();
    OpenCLManager::destroyInstance();
    OpenCLManager *manager = OpenCLManager::instance();
    manager->setProcessorServesGraphics(true);
    // Has to precede init, which builds the program.
    if (appendix != nullptr)
        manager->setProgramAppendix(QString::fromLatin1(appendix));
    ::testing::internal::CaptureStdout();
    const bool loaded = manager->loadLibrary();
    const int measured = loaded ? manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) : -1;
    const int initialised = measured == 0 ? manager->init(MP_CALCMODE_OPENCL_GPU) : -1;
    // Fetched on every path, because GoogleTest allows only one stdout capture at a time and an
    // open one would break the next test that captures.
    const std::string log = ::testing::internal::GetCapturedStdout();
    result.limit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    // Tested before the build result: initialised is also -1 when loading or measuring failed, and
    // a machine without a device must not be reported as a broken program.
    if (!loaded || measured != 0 || result.limit <= 0.0) {
        result.why = "no usable OpenCL device on this machine";
    } else if (initialised != 0) {
        ADD_FAILURE() << "the program does not build:\n" << log;
        result.why = "the program does not build";
    } else {
        result.ready = true;
    }
    return result;
}

// Goes through the same chain as OpenManagerOnTestDevice, then looks up a device id for Build.
// Null is returned with the reason in why; why is left untouched on success.
std::unique_ptr<COpenCLTestDevice> COpenCLTestDevice::Open(std::string &why)
{
    if (kDeviceSkippedWhy != nullptr) {
        why = kDeviceSkippedWhy;
        return nullptr;
    }
    OpenCLManager::destroyInstance();
    OpenCLManager *manager = OpenCLManager::instance();
    manager->setProcessorServesGraphics(true);
    ::testing::internal::CaptureStdout();
    const bool loaded = manager->loadLibrary();
    const int measured = loaded ? manager->setMaxMemAllocSize(kMode) : -1;
    const int initialised = measured == 0 ? manager->init(kMode) : -1;
    const std::string log = ::testing::internal::GetCapturedStdout();
    if (!loaded) {
        why = "no OpenCL run time on this machine";
        return nullptr;
    }
    if (measured != 0 || MP_UI_GetMaxMemAllocSize(kMode) <= 0.0) {
        why = "no usable OpenCL device on this machine";
        return nullptr;
    }
    // Reached only when loading and measuring succeeded, so a nonzero value here really comes from
    // init.
    if (initialised != 0) {
        // The run time works but the program did not build: a real failure.
        ADD_FAILURE() << "the OpenCL program does not build:\n" << log;
        why = "the program does not build";
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. From here on the destructor
    // takes care of the manager.
    std::unique_ptr<COpenCLTestDevice> device(new COpenCLTestDevice());
    cl_platform_id platform = nullptr;
    cl_uint count = 0;
    api().clGetPlatformIDs(1, &platform, &count);
    // Build compiles for this device and reads the build log back for it.
    api().clGetDeviceIDs(platform, CL_DEVICE_TYPE_GPU | CL_DEVICE_TYPE_CPU, 1, &device->m_device, &count);
    return device;
}

// The program goes first, since releasing it needs the entry points of the manager that is
// destroyed afterwards.
COpenCLTestDevice::~COpenCLTestDevice()
{
    if (m_program != nullptr)
        api().clReleaseProgram(m_program);
    OpenCLManager::destroyInstance();
}

// Compiles a second program, separate from the manager's own, in the manager's context. The log is
// filled on success as well, so only the return value tells whether the build worked.
bool COpenCLTestDevice::Build(const std::string &testKernels, std::string &log)
{
    QFile resource(QString::fromLatin1(kOpenCLProgramResource));
    if (!resource.open(QIODevice::ReadOnly)) {
        log = "resource missing";
        return false;
    }
    // Joined before the source is prepared, so the test kernels come under the same switch lines
    // as the program text.
    const QString text = QString::fromUtf8(resource.readAll()) + QString::fromStdString(testKernels);
    const QByteArray source = MP_BuildOpenCLProgramSource(text);
    const char *strings[] = {source.constData()};
    const size_t lengths[] = {static_cast<size_t>(source.size())};
    cl_int err = CL_SUCCESS;
    m_program = api().clCreateProgramWithSource(OpenCLManager::instance()->context(kMode), 1, strings, lengths, &err);
    if (err != CL_SUCCESS) {
        log = "clCreateProgramWithSource " + std::to_string(err);
        return false;
    }
    // The option lets the compiler merge a multiplication and an addition with different rounding,
    // one reason why float results are compared with a tolerance.
    err = api().clBuildProgram(m_program, 1, &m_device, "-cl-mad-enable", nullptr, nullptr);
    size_t size = 0;
    api().clGetProgramBuildInfo(m_program, m_device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size);
    // The first query only yields the size. The extra byte guarantees a terminating zero, and
    // assigning through c_str() drops the padding: a reported size of 120 gives a 121-byte buffer
    // and a log that ends at its first zero.
    std::string buildLog(size + 1, '\0');
    api().clGetProgramBuildInfo(m_program, m_device, CL_PROGRAM_BUILD_LOG, size, buildLog.data(), nullptr);
    log = buildLog.c_str();
    return err == CL_SUCCESS;
}

// Creates the kernel and its buffers, sets the six arguments by position, runs and reads back.
// After the kernel exists, errors fall through the err checks instead of returning, so that it is
// released on every path.
bool COpenCLTestDevice::Run(const Launch &launch, std::vector<float> &out, std::string &error)
{
    cl_int err = CL_SUCCESS;
    cl_kernel kernel = api().clCreateKernel(m_program, launch.kernel, &err);
    if (err != CL_SUCCESS) {
        error = std::string("clCreateKernel ") + launch.kernel + " " + std::to_string(err);
        return false;
    }
    MP_Params zero{};
    const MP_Params *params = launch.params != nullptr ? launch.params : &zero;
    cl_int errors[4] = {};
    Buffer in(CL_MEM_READ_ONLY, launch.in.size() * sizeof(float), launch.in.data(), errors[0]);
    // Sized and zeroed before the buffer is made, because the buffer starts as a copy of it: an
    // element no work item writes comes back as 0.
    out.assign(launch.outCount, 0.0f);
    Buffer result(CL_MEM_WRITE_ONLY, out.size() * sizeof(float), out.data(), errors[1]);
    Buffer record(CL_MEM_READ_ONLY, sizeof(MP_Params), params, errors[2]);
    Buffer image(CL_MEM_READ_ONLY, launch.image.size() * sizeof(uint16_t), launch.image.data(), errors[3]);
    // Keeps the first failure, so the reported code names the original cause.
    for (cl_int e : errors)
        err = err != CL_SUCCESS ? err : e;
    const cl_int width = launch.imageWidth;
    const cl_int height = launch.imageHeight;
    if (err == CL_SUCCESS) {
        api().clSetKernelArg(kernel, 0, sizeof(cl_mem), &in.handle);
        api().clSetKernelArg(kernel, 1, sizeof(cl_mem), &result.handle);
        api().clSetKernelArg(kernel, 2, sizeof(cl_mem), &record.handle);
        api().clSetKernelArg(kernel, 3, sizeof(cl_mem), &image.handle);
        api().clSetKernelArg(kernel, 4, sizeof(cl_int), &width);
        err = api().clSetKernelArg(kernel, 5, sizeof(cl_int), &height);
    }
    cl_command_queue queue = OpenCLManager::instance()->commandQueue(kMode);
    if (err == CL_SUCCESS) {
        const size_t global = launch.items;
        // No local size is given, so the run time chooses the work-group size; test kernels must
        // not depend on it.
        err = api().clEnqueueNDRangeKernel(queue, kernel, 1, nullptr, &global, nullptr, 0, nullptr, nullptr);
    }
    if (err == CL_SUCCESS)
        err = api().clFinish(queue);
    // The blocking read means out is complete on return. With outCount 0 the buffer holds only the
    // 4-byte dummy and there is nothing to fetch.
    if (err == CL_SUCCESS && !out.empty())
        err = api().clEnqueueReadBuffer(queue, result.handle, CL_TRUE, 0, out.size() * sizeof(float), out.data(), 0,
                                        nullptr, nullptr);
    api().clReleaseKernel(kernel);
    if (err != CL_SUCCESS)
        error = std::string("kernel run ") + launch.kernel + " " + std::to_string(err);
    return err == CL_SUCCESS;
}

// Differs from Run in the argument order, which starts with the sizes, and in the two-dimensional
// range with one work item per pixel.
bool COpenCLTestDevice::RunImage(const char *kernelName, int width, int height, const std::vector<uint16_t> &image,
                                 const MP_Params &params, std::vector<uint16_t> &out, std::string &error)
{
    cl_int err = CL_SUCCESS;
    cl_kernel kernel = api().clCreateKernel(m_program, kernelName, &err);
    if (err != CL_SUCCESS) {
        error = std::string("clCreateKernel ") + kernelName + " " + std::to_string(err);
        return false;
    }
    // Taken from the vector and not from width and height, so the caller must supply 3 * width *
    // height values. out must be a different vector, as it is zeroed before the source is copied.
    const size_t bytes = image.size() * sizeof(uint16_t);
    out.assign(image.size(), 0);
    cl_int errors[3] = {};
    Buffer source(CL_MEM_READ_ONLY, bytes, image.data(), errors[0]);
    Buffer destination(CL_MEM_WRITE_ONLY, bytes, out.data(), errors[1]);
    Buffer record(CL_MEM_READ_ONLY, sizeof(MP_Params), &params, errors[2]);
    for (cl_int e : errors)
        err = err != CL_SUCCESS ? err : e;
    const cl_uint sizeX = (cl_uint)width, sizeY = (cl_uint)height;
    if (err == CL_SUCCESS) {
        api().clSetKernelArg(kernel, 0, sizeof(cl_uint), &sizeX);
        api().clSetKernelArg(kernel, 1, sizeof(cl_uint), &sizeY);
        api().clSetKernelArg(kernel, 2, sizeof(cl_mem), &source.handle);
        api().clSetKernelArg(kernel, 3, sizeof(cl_mem), &destination.handle);
        err = api().clSetKernelArg(kernel, 4, sizeof(cl_mem), &record.handle);
    }
    cl_command_queue queue = OpenCLManager::instance()->commandQueue(kMode);
    if (err == CL_SUCCESS) {
        const size_t global[2] = {(size_t)width, (size_t)height};
        err = api().clEnqueueNDRangeKernel(queue, kernel, 2, nullptr, global, nullptr, 0, nullptr, nullptr);
    }
    if (err == CL_SUCCESS)
        err = api().clFinish(queue);
    if (err == CL_SUCCESS && bytes > 0)
        err = api().clEnqueueReadBuffer(queue, destination.handle, CL_TRUE, 0, bytes, out.data(), 0, nullptr,
                                        nullptr);
    api().clReleaseKernel(kernel);
    if (err != CL_SUCCESS)
        error = std::string("kernel run ") + kernelName + " " + std::to_string(err);
    return err == CL_SUCCESS;
}

std::unique_ptr<COpenCLTestDevice> OpenCLDeviceSuite::s_device;
std::string OpenCLDeviceSuite::s_why;

// s_why serves both as the reason for a skip and as the build log. If the build fails, the failure
// is recorded once and the device dropped, so that the tests skip.
void OpenCLDeviceSuite::OpenForSuite(const char *kernels)
{
    s_device = COpenCLTestDevice::Open(s_why);
    if (s_device && !s_device->Build(kernels, s_why)) {
        ADD_FAILURE() << "test program does not build:\n" << s_why;
        s_device.reset();
    }
}

// Must run before another suite opens a device: the destructor destroys whichever manager is
// current, so a late release would take away the new suite's.
void OpenCLDeviceSuite::CloseForSuite()
{
    s_device.reset();
}

void OpenCLDeviceSuite::SetUp()
{
    // Skipping here keeps the test body from running, which is why Run and RunImage use s_device
    // without a check.
    if (!s_device)
        GTEST_SKIP() << s_why;
}

bool OpenCLDeviceSuite::Run(const COpenCLTestDevice::Launch &launch, std::vector<float> &out)
{
    std::string error;
    const bool ran = s_device->Run(launch, out, error);
    // EXPECT, because the ASSERT macros need a function returning void. Callers wrap the call in
    // ASSERT_TRUE to stop the test.
    EXPECT_TRUE(ran) << error;
    return ran;
}

bool OpenCLDeviceSuite::RunImage(const char *kernelName, int width, int height, const std::vector<uint16_t> &image,
                                 const MP_Params &params, std::vector<uint16_t> &out)
{
    std::string error;
    const bool ran = s_device->RunImage(kernelName, width, height, image, params, out, error);
    EXPECT_TRUE(ran) << error;
    return ran;
}

bool OpenCLManagerSuite::s_ready = false;
std::string OpenCLManagerSuite::s_why;
double OpenCLManagerSuite::s_limit = 0.0;

void OpenCLManagerSuite::SetUpTestSuite()
{
    testsupport::EnsureEngineStarted(); // the engine's tables, which the drivers read
    const SManagerDevice device = OpenManagerOnTestDevice(nullptr);
    s_ready = device.ready;
    s_why = device.why;
    s_limit = device.limit;
}

void OpenCLManagerSuite::TearDownTestSuite()
{
    OpenCLManager::destroyInstance();
    MP_ResetEngineSettings();
    MP_UI_SetPanoramaMode(0);
    s_ready = false;
}

void OpenCLManagerSuite::SetUp()
{
    if (!s_ready)
        GTEST_SKIP() << s_why;
    // Comes first, so that the values set below are not undone by the reset.
    MP_ResetEngineSettings();
    // A test that measured the kernel speeds earlier in this program may have
    // sent kernels to the processor; here every kernel starts on the device.
    std::fill(std::begin(MP_KernelForceCPU), std::end(MP_KernelForceCPU), 0);
    MP_UI_SetDebugLevel(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, s_limit);
    MP_UI_SetQuality(1.0f);
}

void OpenCLManagerSuite::TearDown()
{
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, s_limit);
    MP_UI_SetPanoramaMode(0);
}

// Raises the debug level so that the manager prints its timing line, captures it and cuts out the
// text after the kernel name.
std::string OpenCLManagerSuite::Run(const char *kernel, const MP_Params &record, const uint16_t *source,
                                    uint16_t *destination, int width, int height)
{
    // runKernel gets a mutable pointer, so it works on a copy and the caller's record stays as it
    // was.
    auto params = std::make_unique<MP_Params>(record);
    MP_UI_SetDebugLevel(1);
    ::testing::internal::CaptureStdout();
    const int result = OpenCLManager::instance()->runKernel(kernel, width, height, const_cast<uint16_t *>(source),
                                                            destination, 6, 6, params.get(), -1, 0.0f, 1.0f, true,
                                                            true);
    const std::string out = ::testing::internal::GetCapturedStdout();
    MP_UI_SetDebugLevel(0);
    EXPECT_EQ(result, 0) << out;
    const size_t at = out.find(kernel);
    if (at == std::string::npos)
        return out;
    // Skips the name and one separator, then stops at the next bracket. For "name CPU/komplett("
    // the name starts at 0, from is 5, the bracket is at 17, and the 12 characters "CPU/komplett"
    // are returned.
    const size_t from = at + std::strlen(kernel) + 1;
    return out.substr(from, out.find('(', at) - from);
}
