// The device kernels of the edge-preserving smoothing, the channel smoothing,
// the chromatic aberration correction and the colour space conversion, run
// through OpenCLManager::runKernel on the system's OpenCL run time (PoCL's
// processor device where there is no graphics device), against their
// processor drivers run through the same manager: plain, layer method 3 at
// 50 %, a geometry set and panorama mode on an image of edges and noise; and
// striped on the device against the whole image on the device. The
// processor version is the reference; the allowed difference is the shared
// device tolerance (the conversion, integer on both sides, must be exact).
#include "engine/kernels/smoothing/SmoothingKernels.h"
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
#include <string>

namespace OpenCLSmoothingTwins_test
{
namespace
{
using testsupport::ImageRGB16;

// The device tolerance in 16-bit steps.
const int kTolerance = (int)std::floor(testsupport::kDeviceTwinTolerance * 65535.0f);

struct SKernelRows
{
    const char *name;
    int layerRow;    // -1: none
    int geometryRow; // -1: none
    int tolerance;
    void (*fill)(MP_Params &); // the kernel's own rows
};

void ImageSmoothRows(MP_Params &p)
{
    p.p[0][0] = 0.05f; // k0 25: loop step 2, k 24
    p.p[1][0] = 0.4f;
    const float curve[12] = {0.0f, 0.3f, 0.2f, 0.6f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 0.7f};
    std::copy(curve, curve + 12, p.p[MP_IMAGE_SMOOTH_CURVE_ROW]);
}

void ChannelSmoothRows(MP_Params &p)
{
    p.p[0][0] = 0.03f;
    p.p[1][0] = 0.3f;
    p.p[2][0] = 0.7f;
    p.p[3][0] = 1.0f;
}

void AberrationRows(MP_Params &p)
{
    p.p[0][0] = 0.4f; // r 12
    p.p[1][0] = 0.6f;
}

void ConversionRows(MP_Params &p)
{
    const float first[9] = {0.7977f, 0.1352f, 0.0313f, 0.2880f, 0.7119f, 0.0001f, 0.0f, 0.0f, 0.8249f};
    const float second[9] = {3.1339f, -1.6169f, -0.4906f, -0.9788f, 1.9161f, 0.0335f, 0.0719f, -0.2290f, 1.4052f};
    std::copy(first, first + 9, p.p[3]);
    std::copy(second, second + 9, p.p[4]);
}

const SKernelRows kKernels[] = {
    {"MP_calcPixelImageSmooth", MP_IMAGE_SMOOTH_LAYER_ROW, MP_IMAGE_SMOOTH_GEOMETRY_ROW, kTolerance, ImageSmoothRows},
    {"MP_calcPixelChannelSmooth", MP_CHANNEL_SMOOTH_LAYER_ROW, MP_CHANNEL_SMOOTH_GEOMETRY_ROW, kTolerance,
     ChannelSmoothRows},
    {"MP_calcPixelChromaticAberration", MP_CHROMATIC_ABERRATION_LAYER_ROW, MP_CHROMATIC_ABERRATION_GEOMETRY_ROW,
     kTolerance, AberrationRows},
    {"MP_calcPixelColorSpaceConversion", -1, -1, 0, ConversionRows},
};

struct SVariant
{
    const char *why;
    int layerMethod;
    float opacity;
    bool geometry;
    bool panorama;
};

std::unique_ptr<MP_Params> Record(const SKernelRows &kernel, const SVariant &v)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 2.0f;
    kernel.fill(*p);
    if (kernel.layerRow >= 0) {
        p->p[kernel.layerRow][0] = (float)v.layerMethod;
        p->p[kernel.layerRow][1] = v.opacity;
    }
    if (kernel.geometryRow >= 0 && v.geometry) {
        const float set[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.4f, 0.45f};
        std::copy(set, set + 8, p->p[kernel.geometryRow]);
    }
    return p;
}

// Grey blocks with hard edges, a one-pixel red seam, seeded colour noise.
ImageRGB16 EdgesAndNoise(int width, int height)
{
    ImageRGB16 img = testsupport::MakeNoiseRGB16(width, height, 23);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                int v = 20000 + img.at(x, y, c) % 3000;
                if ((x / 16 + y / 12) % 2)
                    v += 25000 + 2000 * c;
                if (x == width / 3 && c == 0)
                    v = 60000;
                img.at(x, y, c) = (uint16_t)v;
            }
    return img;
}

class OpenCLSmoothingTwins : public OpenCLManagerSuite
{
protected:
    static std::string Run(const char *kernel, const MP_Params &record, const ImageRGB16 &source,
                           ImageRGB16 &destination)
    {
        return OpenCLManagerSuite::Run(kernel, record, source.data(), destination.data(), source.width,
                                       source.height);
    }
};
} // namespace

TEST_F(OpenCLSmoothingTwins, DeviceKernelsAgreeWithTheirDrivers)
{
    const SVariant variants[] = {
        {"plain", 0, 100.0f, false, false},
        {"layer method 3 at 50 %", 3, 50.0f, false, false},
        {"a geometry set", 0, 100.0f, true, false},
        {"panorama: wrapped columns, top rows from row 0", 0, 100.0f, false, true},
    };
    const ImageRGB16 source = EdgesAndNoise(64, 48);
    for (const SKernelRows &kernel : kKernels) {
        for (const SVariant &v : variants) {
            if (kernel.layerRow < 0 && (v.layerMethod != 0 || v.geometry))
                continue;
            SCOPED_TRACE(std::string(kernel.name) + ": " + v.why);
            MP_UI_SetPanoramaMode(v.panorama ? 1 : 0);
            const auto record = Record(kernel, v);
            ImageRGB16 processor(64, 48, 3), device(64, 48, 3);
            MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
            EXPECT_EQ(Run(kernel.name, *record, source, processor), "CPU/komplett");
            MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
            EXPECT_EQ(Run(kernel.name, *record, source, device), "OCL_GPU/komplett");
            EXPECT_TRUE(testsupport::ImagesNear(processor, device, kernel.tolerance));
            size_t changed = 0;
            for (size_t i = 0; i < source.pixels.size(); ++i)
                changed += processor.pixels[i] != source.pixels[i];
            EXPECT_GT(changed, source.pixels.size() / 20) << "the kernel should change the image";
        }
    }
}

TEST_F(OpenCLSmoothingTwins, StripedDeviceRunEqualsTheWholeImage)
{
    // 64 x 1200: three stripes of 500, 500 and 200 rows. A limit of 600 000
    // bytes holds one stripe with its margins but not 90 % of the image.
    constexpr int width = 64, height = 1200;
    const ImageRGB16 source = EdgesAndNoise(width, height);
    for (const SKernelRows &kernel : kKernels) {
        SCOPED_TRACE(kernel.name);
        const auto record = Record(kernel, {"layered", 3, 50.0f, kernel.geometryRow >= 0, false});
        ImageRGB16 whole(width, height, 3), striped(width, height, 3);
        EXPECT_EQ(Run(kernel.name, *record, source, whole), "OCL_GPU/komplett");
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 6e5);
        EXPECT_EQ(Run(kernel.name, *record, source, striped), "OCL_GPU/zerlegt");
        EXPECT_TRUE(testsupport::ImagesNear(whole, striped, 0));
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, s_limit);
    }
}

} // namespace OpenCLSmoothingTwins_test
