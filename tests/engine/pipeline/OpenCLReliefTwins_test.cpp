// The device kernels of the foil and the warp against their processor
// drivers, both through OpenCLManager::runKernel: plain, blended (layer
// method, opacity, a geometry set), the foil also in panorama mode and in
// stripes, whose margins must hold the relief's rows.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/engine/pipeline/OperatorTwinSuite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace OpenCLReliefTwins_test
{
namespace
{
using testsupport::ImageRGB16;

class OpenCLReliefTwins : public OperatorTwinSuite
{
};

// Noise over a ramp with diagonal ridges: slopes both ways, every
// luminance, distinct side edges.
ImageRGB16 Ridges(int width, int height)
{
    ImageRGB16 img = testsupport::MakeNoiseRGB16(width, height, 31);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int ridge = (x + 2 * y) % 13 < 5 ? 25000 : 0;
                img.at(x, y, c) = (uint16_t)std::min(65535, img.at(x, y, c) / 6 + 600 * x + ridge + 700 * c);
            }
    return img;
}

std::unique_ptr<MP_Params> BaseRecord()
{
    auto p = testsupport::KernelTestRecord();
    p->kernel_exponent = 2.0f;
    return p;
}

// Foil: kernel size 5, transparency 0.6, light at the top right.
std::unique_ptr<MP_Params> FoilRecord(int layerMethod, float opacity, bool geometry)
{
    auto p = BaseRecord();
    p->p[0][0] = 0.11f;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.75f;
    p->p[2][1] = 0.25f;
    p->p[3][0] = (float)layerMethod;
    p->p[3][1] = opacity;
    if (geometry) {
        const float set[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.4f, 0.45f};
        std::memcpy(p->p[MP_RELIEF_GEOMETRY_ROW], set, sizeof set);
    }
    return p;
}

// Warp: length 0.3, glow 0.8, centre off the middle, a rising mask.
std::unique_ptr<MP_Params> WarpRecord(int layerMethod, float opacity, bool geometry)
{
    auto p = BaseRecord();
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.8f;
    p->p[2][0] = 0.4f;
    p->p[2][1] = 0.6f;
    const float mask[12] = {0.0f, 0.1f, 0.2f, 0.5f, 0.4f, 0.9f, 0.6f, 0.7f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(p->p[MP_WARP_MASK_ROW], mask, sizeof mask);
    p->p[4][0] = (float)layerMethod;
    p->p[4][1] = opacity;
    if (geometry) {
        const float set[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.4f, 0.45f};
        std::memcpy(p->p[MP_WARP_GEOMETRY_ROW], set, sizeof set);
    }
    return p;
}
} // namespace

TEST_F(OpenCLReliefTwins, DeviceKernelsAgreeWithTheProcessor)
{
    using Record = std::unique_ptr<MP_Params> (*)(int, float, bool);
    const struct
    {
        const char *kernel;
        Record record;
    } kernels[] = {{"MP_calcPixelPlastics", FoilRecord}, {"MP_calcPixelWarp", WarpRecord}};
    const struct
    {
        const char *why;
        int layerMethod;
        float opacity;
        bool geometry;
        bool panorama;
    } cases[] = {
        {"plain", 0, 100.0f, false, false},
        {"blended: layer method 9, opacity 70 %, a geometry set", 9, 70.0f, true, false},
        {"panorama (the foil wraps its columns)", 0, 100.0f, false, true},
    };
    const ImageRGB16 source = Ridges(64, 48);
    for (const auto &k : kernels) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(k.kernel) + ": " + c.why);
            MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
            const auto record = k.record(c.layerMethod, c.opacity, c.geometry);
            std::string processorPath, devicePath;
            const ImageRGB16 processor = Run(k.kernel, *record, source, false, processorPath);
            const ImageRGB16 device = Run(k.kernel, *record, source, true, devicePath);
            EXPECT_EQ(processorPath, "CPU/komplett");
            EXPECT_EQ(devicePath, "OCL_GPU/komplett");
            EXPECT_TRUE(testsupport::ImagesNear(processor, device, Tolerance()));
            EXPECT_FALSE(testsupport::ImagesNear(source, processor, Tolerance())) << "the operator should show";
        }
    }
}

TEST_F(OpenCLReliefTwins, FoilStripesReadTheirReliefFromImageRows)
{
    // 64 x 1100 in stripes of 500 rows: the relief of a stripe's first and
    // last rows reaches into the margin rows beyond it.
    const ImageRGB16 source = Ridges(64, 1100);
    const auto record = FoilRecord(0, 100.0f, false);
    std::string processorPath, devicePath;
    const ImageRGB16 processor = Run("MP_calcPixelPlastics", *record, source, false, processorPath);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 600000.0);
    const ImageRGB16 device = Run("MP_calcPixelPlastics", *record, source, true, devicePath);
    EXPECT_EQ(devicePath, "OCL_GPU/zerlegt");
    EXPECT_TRUE(testsupport::ImagesNear(processor, device, Tolerance()));
}

} // namespace OpenCLReliefTwins_test
