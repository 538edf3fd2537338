// Base of the test suites that compare an operator's device kernel with its
// processor driver: both run through OpenCLManager::runKernel, on the
// system's OpenCL run time (PoCL's processor device where there is no
// graphics device) and forced onto the processor. The manager is opened once
// per suite; without a usable run time every test skips.
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <string>

class OperatorTwinSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs `kernel` out of place over `source` with a copy of `record`, on
    // the device or forced onto the processor. `path` gets the timing line's
    // mode and path ("CPU/komplett", "OCL_GPU/komplett", "OCL_GPU/zerlegt").
    static testsupport::ImageRGB16 Run(const char *kernel, const MP_Params &record,
                                       const testsupport::ImageRGB16 &source, bool device, std::string &path);
    // The shared device tolerance in 16-bit steps.
    static int Tolerance();
    // The device's allocation limit; a test that lowers it (to force
    // stripes) has it restored after the test.
    static double DeviceLimit();

private:
    static bool s_ready;
    static std::string s_why;
    static double s_limit;
};
