// The OpenCL program on a real run time (PoCL where no graphics device
// exists): it builds with its switch lines, and its parameter record has the
// host's layout byte for byte.
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "tests/engine/pipeline/OpenCLTestDevice.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace OpenCLDevice_test
{
namespace
{

const char *const kLayoutKernel = R"CL(
__kernel void test_layout(__global const float *in, __global float *out, STRUCTTYPE struct Params *params,
                          __global const ushort *image, int imageWidth, int imageHeight)
{
    __global const char *base = (__global const char *)params;
    out[0] = (float)sizeof(struct Params);
    out[1] = (float)((__global const char *)&params->p[0][0] - base);
    out[2] = (float)((__global const char *)&params->p[10][255] - base);
    out[3] = (float)((__global const char *)&params->lx_max - base);
    out[4] = (float)((__global const char *)&params->geometry_subam - base);
    out[5] = (float)((__global const char *)&params->xp[0] - base);
    out[6] = (float)((__global const char *)&params->lx[0] - base);
    out[7] = (float)((__global const char *)&params->depthmap[0] - base);
    out[8] = params->p[10][255];
    out[9] = (float)params->lx_max;
    out[10] = (float)params->y_offset;
}
)CL";

} // namespace

class OpenCLDeviceTest : public OpenCLDeviceSuite
{
protected:
    static void SetUpTestSuite() { OpenForSuite(kLayoutKernel); }
    static void TearDownTestSuite() { CloseForSuite(); }
};

TEST_F(OpenCLDeviceTest, ParameterRecordHasTheHostLayout)
{
    MP_Params params{};
    params.p[10][255] = 0.625f;
    params.lx_max = 321;
    params.y_offset = 480;
    COpenCLTestDevice::Launch launch;
    launch.kernel = "test_layout";
    launch.items = 1;
    launch.outCount = 11;
    launch.params = &params;
    std::vector<float> out;
    ASSERT_TRUE(Run(launch, out));
    EXPECT_EQ(out[0], static_cast<float>(sizeof(MP_Params)));
    EXPECT_EQ(out[1], static_cast<float>(offsetof(MP_Params, p)));
    EXPECT_EQ(out[2], static_cast<float>(offsetof(MP_Params, p) + (10 * MP_MAX_PARAMETERSETS + 255) * sizeof(float)));
    EXPECT_EQ(out[3], static_cast<float>(offsetof(MP_Params, lx_max)));
    EXPECT_EQ(out[4], static_cast<float>(offsetof(MP_Params, geometry_subam)));
    EXPECT_EQ(out[5], static_cast<float>(offsetof(MP_Params, xp)));
    EXPECT_EQ(out[6], static_cast<float>(offsetof(MP_Params, lx)));
    EXPECT_EQ(out[7], static_cast<float>(offsetof(MP_Params, depthmap)));
    EXPECT_EQ(out[8], 0.625f);
    EXPECT_EQ(out[9], 321.0f);
    EXPECT_EQ(out[10], 480.0f);
}

TEST_F(OpenCLDeviceTest, KernelsOutsideTheBuildCannotBeCreated)
{
    // The manager's own program (built by init with the switch lines): a
    // disabled kernel and one that stands only in comments are absent, so a
    // device run of them falls back to the processor.
    OpenCLManager *manager = OpenCLManager::instance();
    ASSERT_NE(manager->program(MP_CALCMODE_OPENCL_GPU), nullptr);
    EXPECT_FALSE(manager->GetOpenCLVersion().isEmpty());
    for (const char *name : {"MP_calcPixelSharpen", "MP_calcPixelHDRaverage", "MP_calcPixelTMsigmoid"}) {
        cl_int err = CL_SUCCESS;
        cl_kernel kernel = manager->entryPoints().clCreateKernel(manager->program(MP_CALCMODE_OPENCL_GPU), name, &err);
        EXPECT_NE(err, CL_SUCCESS) << name;
        if (kernel != nullptr)
            manager->entryPoints().clReleaseKernel(kernel);
    }
}

} // namespace OpenCLDevice_test
