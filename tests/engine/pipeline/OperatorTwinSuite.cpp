/*
 * Runs one operator kernel through the OpenCL manager on a chosen path and reports which path it
 * took, so a derived test can compare device and processor results. The suite-wide setup probes
 * the device once and keeps readiness, reason and allocation limit in statics; the per-test setup
 * reads them to skip or to set known engine settings. The calculation mode, debug level and
 * captured stdout are global, so Run sets them around its single call and puts them back.
 */
#include "tests/engine/pipeline/OperatorTwinSuite.h"

#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/engine/pipeline/OpenCLTestDevice.h"
#include "tests/support/DeviceTolerance.h"
#include "tests/support/EngineFixture.h"

#include <cstring>
#include <memory>

bool OperatorTwinSuite::s_ready = false;
std::string OperatorTwinSuite::s_why;
double OperatorTwinSuite::s_limit = 0.0;

void OperatorTwinSuite::SetUpTestSuite()
{
    testsupport::EnsureEngineStarted();
    const SManagerDevice device = OpenManagerOnTestDevice(nullptr);
    s_ready = device.ready;
    s_why = device.why;
    s_limit = device.limit;
}

void OperatorTwinSuite::TearDownTestSuite()
{
    OpenCLManager::destroyInstance();
    MP_ResetEngineSettings();
    MP_UI_SetPanoramaMode(0);
    // The statics are shared by all derived suites, so readiness is cleared until the next suite
    // has probed again.
    s_ready = false;
}

void OperatorTwinSuite::SetUp()
{
    if (!s_ready)
        GTEST_SKIP() << s_why;
    // The reset comes first so that the values set below it are the ones that stand.
    MP_ResetEngineSettings();
    MP_UI_SetDebugLevel(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, s_limit);
    MP_UI_SetQuality(1.0f);
}

void OperatorTwinSuite::TearDown()
{
    // GoogleTest calls this after a skipped test too.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, s_limit);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetDebugLevel(0);
}

testsupport::ImageRGB16 OperatorTwinSuite::Run(const char *kernel, const MP_Params &record,
                                               const testsupport::ImageRGB16 &source, bool device, std::string &path)
{
    MP_UI_SetCalcForceMode(device ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    // The manager takes a mutable pointer, so it gets a copy and the caller's record can serve
    // both runs.
    auto params = std::make_unique<MP_Params>(record);
    testsupport::ImageRGB16 out(source.width, source.height, 3);
    // Debug level 1 prints the timing line that names the path taken.
    MP_UI_SetDebugLevel(1);
    ::testing::internal::CaptureStdout();
    const int result = OpenCLManager::instance()->runKernel(kernel, source.width, source.height,
                                                            const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                                                            params.get(), -1, 0.0f, 1.0f, true, true);
    const std::string log = ::testing::internal::GetCapturedStdout();
    MP_UI_SetDebugLevel(0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    // A failed run is reported with its log but does not stop here, so the output is still
    // returned.
    EXPECT_EQ(result, 0) << log;
    const size_t at = log.find(kernel);
    if (at == std::string::npos) {
        path = log;
    } else {
        // Skips the name and one separator, then takes the text up to the next bracket.
        const size_t from = at + std::strlen(kernel) + 1;
        path = log.substr(from, log.find('(', at) - from);
    }
    return out;
}

int OperatorTwinSuite::Tolerance()
{
    return (int)(testsupport::kDeviceTwinTolerance * 65535.0f);
}

double OperatorTwinSuite::DeviceLimit()
{
    return s_limit;
}
