// Runs small test kernels on the system's OpenCL run time (PoCL on machines
// without a graphics device) through the OpenCL manager: the graphics kind is
// initialised with the processor device allowed to serve it, and test
// kernels are built behind the program text of ":/kernels/MP_calc.cl", so
// they call the device routines exactly as the kernels do.
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ThreadChecker.h"

#include <CL/cl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The system's run time is not built with the thread checker: under it, its
// worker threads' hand-overs are invisible and its runs far too slow, so the
// device tests skip there (the checker still sees every processor run).
#ifdef MP_THREAD_CHECKER
constexpr const char *kDeviceSkippedWhy = "device tests do not run under the thread checker";
#else
constexpr const char *kDeviceSkippedWhy = nullptr;
#endif

// The OpenCL manager itself on that run time, for tests that run kernels
// through OpenCLManager::runKernel: a fresh manager for the graphics kind,
// served by the processor device, with `appendix` (may be null) behind the
// program text. `ready` is false with the reason in `why` when the machine has
// no usable run time; a program that does not build is also reported as a
// test failure. `limit` is the device's allocation limit, for restoring it
// after a test lowered it.
struct SManagerDevice
{
    bool ready = false;
    std::string why;
    double limit = 0.0;
};
SManagerDevice OpenManagerOnTestDevice(const char *appendix);

class COpenCLTestDevice
{
public:
    // Initialises the manager for the graphics kind; null (with the reason)
    // when the machine has no usable OpenCL run time.
    static std::unique_ptr<COpenCLTestDevice> Open(std::string &why);
    ~COpenCLTestDevice();

    // Builds the program text with its switch lines and `testKernels` behind it.
    bool Build(const std::string &testKernels, std::string &log);

    // Every test kernel has the signature
    //   kernel(__global const float *in, __global float *out,
    //          STRUCTTYPE struct Params *params,
    //          __global const ushort *image, int imageWidth, int imageHeight)
    // and runs over `items` work items in one dimension.
    struct Launch
    {
        const char *kernel = nullptr;
        size_t items = 0;
        std::vector<float> in;
        size_t outCount = 0;
        const MP_Params *params = nullptr; // a zeroed record when null
        std::vector<uint16_t> image;       // RGB16, may be empty
        int imageWidth = 0;
        int imageHeight = 0;
    };
    bool Run(const Launch &launch, std::vector<float> &out, std::string &error);

    // Runs an operator kernel of the program (the signature of every
    // MP_calcPixel kernel: sizes, RGB16 source, RGB16 destination, record)
    // over the whole `image` of width x height pixels into `out`.
    bool RunImage(const char *kernelName, int width, int height, const std::vector<uint16_t> &image,
                  const MP_Params &params, std::vector<uint16_t> &out, std::string &error);

private:
    COpenCLTestDevice() = default;

    cl_device_id m_device = nullptr;
    cl_program m_program = nullptr;
};

// Base of a test suite that runs kernels on the device: the device is opened
// and `kernels` built once per suite; without a run time every test skips.
// A suite calls OpenForSuite from its SetUpTestSuite and CloseForSuite from
// its TearDownTestSuite.
class OpenCLDeviceSuite : public ::testing::Test
{
protected:
    static void OpenForSuite(const char *kernels);
    static void CloseForSuite();
    void SetUp() override;
    // Runs a launch and fails the test (returning false) when it does not run.
    static bool Run(const COpenCLTestDevice::Launch &launch, std::vector<float> &out);
    // RunImage of the suite's device, failing the test when it does not run.
    static bool RunImage(const char *kernelName, int width, int height, const std::vector<uint16_t> &image,
                         const MP_Params &params, std::vector<uint16_t> &out);

    static std::unique_ptr<COpenCLTestDevice> s_device;
    static std::string s_why;
};

// Base of a suite that runs operator kernels through OpenCLManager::runKernel
// on the test device against their processor drivers: the engine started and
// the manager opened once per suite (every test skips without a device);
// each test starts from the engine's default settings at full quality, with
// the processor's allocation limit at 1 GiB and the device's restored.
class OpenCLManagerSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs `kernel` out of place on a copy of `record` (width x height RGB16
    // pixels); returns the timing line's mode and path ("CPU/komplett",
    // "OCL_GPU/zerlegt", ...). A run that fails fails the test.
    static std::string Run(const char *kernel, const MP_Params &record, const uint16_t *source,
                           uint16_t *destination, int width, int height);

    static bool s_ready;
    static std::string s_why;
    static double s_limit; // the device's allocation limit
};
