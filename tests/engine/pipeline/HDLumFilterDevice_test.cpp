// The device kernels of the HD luminance denoise and sharpen, run through
// OpenCLManager::runKernel on the system's OpenCL run time (PoCL's processor
// device where there is no graphics device), against their processor drivers
// run through the same manager: with the defaults, and with a layer method,
// an opacity and a geometry set; and striped on the device against the
// whole image on the device.
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/engine/pipeline/OpenCLTestDevice.h"
#include "tests/support/DeviceTolerance.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace HDLumFilterDevice_test
{
namespace
{
using testsupport::ImageRGB16;

const char *const kKernels[] = {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDLumSharpen"};

// Both kernels read the same rows: 0 strength, 1 quality, 2 mask curve,
// 3 layer method and opacity, 4 geometry sets.
std::unique_ptr<MP_Params> Record(bool layered)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = layered ? 0.45f : 0.3f;
    p->p[1][0] = layered ? 0.112f : 0.223f;
    for (int i = 0; i < 6; ++i) {
        p->p[2][2 * i] = 0.2f * (float)i;
        p->p[2][2 * i + 1] = layered ? 0.2f * (float)i : 1.0f; // straight or flat
    }
    p->p[3][0] = layered ? 9.0f : 0.0f; // screen
    p->p[3][1] = layered ? 70.0f : 100.0f;
    if (layered) {
        const float set[8] = {1.0f, 0.35f, 0.4f, 0.5f, 0.5f, 1.0f, 0.35f, 0.5f};
        std::copy(set, set + 8, p->p[4]);
    }
    return p;
}

// A colour ramp with seeded noise, strong enough that the weights fall
// between 0 and 1.
ImageRGB16 NoisyRamp(int width, int height, uint32_t seed)
{
    ImageRGB16 img(width, height, 3);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-6000, 6000);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)std::clamp(
                    10000 + 40000 * x / (width - 1) + 5000 * (y % 64) / 63 + 3000 * c + noise(random), 0, 65535);
    return img;
}

class HDLumFilterDevice : public OpenCLManagerSuite
{
protected:
    // Runs `kernel` out of place on a fresh record; returns the timing
    // line's mode and path ("CPU/komplett", "OCL_GPU/zerlegt", ...).
    static std::string Run(const char *kernel, bool layered, ImageRGB16 &source, ImageRGB16 &destination)
    {
        return OpenCLManagerSuite::Run(kernel, *Record(layered), source.data(), destination.data(), source.width,
                                       source.height);
    }
};

TEST_F(HDLumFilterDevice, DeviceKernelsAgreeWithTheirDrivers)
{
    // The shared tolerance on the 0..1 scale, in 16-bit units.
    const int tolerance = (int)std::floor(testsupport::kDeviceTwinTolerance * 65535.0f);
    for (const char *kernel : kKernels) {
        for (const bool layered : {false, true}) {
            SCOPED_TRACE(std::string(kernel) + (layered ? ", layer, opacity and geometry" : ", defaults"));
            ImageRGB16 source = NoisyRamp(48, 32, 21);
            ImageRGB16 processor(48, 32, 3), device(48, 32, 3);
            MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
            EXPECT_EQ(Run(kernel, layered, source, processor), "CPU/komplett");
            MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
            EXPECT_EQ(Run(kernel, layered, source, device), "OCL_GPU/komplett");
            EXPECT_TRUE(testsupport::SamplesNear(processor.data(), device.data(), 48, 32, 3, tolerance));
            size_t changed = 0;
            for (size_t i = 0; i < source.pixels.size(); ++i)
                changed += std::abs(processor.pixels[i] - source.pixels[i]) > tolerance;
            EXPECT_GT(changed, source.pixels.size() / 4) << "the filter should change most of the image";
        }
    }
}

TEST_F(HDLumFilterDevice, StripedDeviceRunEqualsTheWholeImage)
{
    // 64 x 1100: three stripes of 500, 500 and 100 rows. A limit of 600 000
    // bytes holds one stripe with its margins (12 * 64 * 660 = 506 880) but
    // not 90 % of the whole image (760 320).
    constexpr int width = 64, height = 1100;
    for (const char *kernel : kKernels) {
        SCOPED_TRACE(kernel);
        ImageRGB16 source = NoisyRamp(width, height, 5);
        ImageRGB16 whole(width, height, 3), striped(width, height, 3);
        EXPECT_EQ(Run(kernel, true, source, whole), "OCL_GPU/komplett");
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 6e5);
        EXPECT_EQ(Run(kernel, true, source, striped), "OCL_GPU/zerlegt");
        EXPECT_TRUE(testsupport::SamplesNear(whole.data(), striped.data(), width, height, 3, 0));
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, s_limit);
    }
}
} // namespace

} // namespace HDLumFilterDevice_test
