// The device kernels of colour clouds and banding on the system's OpenCL run
// time (PoCL where there is no graphics device) against their processor
// drivers, both run through OpenCLManager::runKernel: plain, blended (layer
// method, opacity, a geometry set), panorama and striped. The processor
// version is the reference; the allowed difference is the shared device
// tolerance on the 0..1 scale.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "tests/engine/pipeline/OperatorTwinSuite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace OpenCLDenoiseTwins_test
{
namespace
{
using testsupport::ImageRGB16;

// Runs the same record and image through a kernel's processor driver and its device version and
// compares the two results within a shared tolerance. Blotches makes the image, Record the
// parameters, and each test then changes the record and the global settings, such as panorama mode
// or the allocation limit, before it calls Run. Run also reports the path that was taken, and the
// tests check it because two matching images alone would not prove that the device did the work.
class OpenCLDenoiseTwins : public OperatorTwinSuite
{
};

// Grey with colour blotches, a bright square and noise.
ImageRGB16 Blotches(int width, int height)
{
    ImageRGB16 img = testsupport::MakeNoiseRGB16(width, height, 17);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                // The red channel alone gets blotches of 0, 400 or 800, in cells 9 columns wide
                // and 7 rows high, which gives the colour variation. The largest value is 24000 +
                // 1499 + 800 + 20000 = 46299, so the cast to 16 bits below cannot wrap.
                int v = 24000 + img.at(x, y, c) % 1500 + (c == 0 ? (x / 9 + y / 7) % 3 * 400 : 0);
                // The bright area covers rows 101 to 199 of each 200, right of the middle. It
                // appears in the 1100-row image, while an image of 48 rows ends before the first
                // such row.
                if (x > width / 2 && y % 200 > 100)
                    v += 20000;
                img.at(x, y, c) = (uint16_t)v;
            }
    return img;
}

std::unique_ptr<MP_Params> Record(float radius, float strength)
{
    // Builds the base record of all tests here: everything zero, then the fields set below. Row 0
    // holds the radius and row 1 the strength; callers overwrite the layer method and opacity in
    // row 3 where a case needs it.
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    // Six pairs, whose first values rise from 0 to 1 in steps of 0.2. The second values are not
    // constant, so a device kernel that read the curve differently would give a different image.
    const float curve[12] = {0.0f, 0.3f, 0.2f, 0.6f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 0.8f};
    std::memcpy(p->p[MP_DENOISE_WINDOW_CURVE_ROW], curve, sizeof curve);
    // Opacity is in percent. The cleared record would leave it at 0, so full opacity has to be set
    // for the plain cases; the layer method stays 0.
    p->p[3][1] = 100.0f;
    return p;
}
} // namespace

TEST_F(OpenCLDenoiseTwins, DeviceKernelsAgreeWithTheProcessor)
{
    struct Case
    {
        const char *why;
        float radius;
        int layerMethod;
        float opacity;
        bool geometry;
        bool panorama;
    } cases[] = {
        {"plain, k 10 at every pixel", 0.02f, 0, 100.0f, false, false},
        {"plain, k 24 on a step of 2", 0.05f, 0, 100.0f, false, false},
        {"blended: layer method 9, opacity 70 %, a geometry set", 0.05f, 9, 70.0f, true, false},
        {"panorama: wrapped columns, top rows from row 0", 0.05f, 0, 100.0f, false, true},
        {"panorama and blended", 0.02f, 2, 100.0f, false, true},
    };
    // One source serves both kernels and all cases, so a difference between cases comes from the
    // record or the panorama setting, not from the image.
    const ImageRGB16 source = Blotches(64, 48);
    for (const char *kernel : {"MP_calcPixelColorClouds", "MP_calcPixelDeNoiseBanding"}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(kernel) + ": " + c.why);
            // Panorama mode is a global setting and not part of the record. It is written in each
            // case, also as 0, because the last case of the first kernel leaves it on and the
            // second kernel starts with a plain case.
            MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
            auto record = Record(c.radius, 0.7f);
            record->p[3][0] = (float)c.layerMethod;
            record->p[3][1] = c.opacity;
            // Without this the geometry row stays as Record left it, so the other cases run
            // without a set.
            if (c.geometry) {
                const float set[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.4f, 0.45f};
                std::memcpy(record->p[MP_DENOISE_WINDOW_GEOMETRY_ROW], set, sizeof set);
            }
            std::string processorPath, devicePath;
            const ImageRGB16 processor = Run(kernel, *record, source, false, processorPath);
            const ImageRGB16 device = Run(kernel, *record, source, true, devicePath);
            EXPECT_EQ(processorPath, "CPU/komplett");
            // A device run can fall back to the processor, and the comparison below would then
            // compare the processor with itself and pass. The path rules that out.
            EXPECT_EQ(devicePath, "OCL_GPU/komplett");
            EXPECT_TRUE(testsupport::ImagesNear(processor, device, Tolerance()));
        }
    }
}

TEST_F(OpenCLDenoiseTwins, StripesReadTheirWindowsFromImageRows)
{
    // 64 x 1100 in stripes of 500 rows: each stripe's windows reach into the
    // margin rows above and below it.
    const ImageRGB16 source = Blotches(64, 1100);
    const auto record = Record(0.05f, 0.7f);
    std::string processorPath, devicePath;
    const ImageRGB16 processor = Run("MP_calcPixelColorClouds", *record, source, false, processorPath);
    // Lowered after the processor run and before the device run, so that the image no longer fits
    // in one piece on the device. The path ending in "zerlegt" confirms that the split took place;
    // with "komplett" the margin rows would not have been tested.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 600000.0);
    const ImageRGB16 device = Run("MP_calcPixelColorClouds", *record, source, true, devicePath);
    EXPECT_EQ(devicePath, "OCL_GPU/zerlegt");
    EXPECT_TRUE(testsupport::ImagesNear(processor, device, Tolerance()));
}

TEST_F(OpenCLDenoiseTwins, SkySmoothDeviceKernelAgreesWithTheProcessor)
{
    struct Case
    {
        const char *why;
        int layerMethod;
        float opacity;
        bool panorama;
    } cases[] = {
        {"plain, k 24 on a step of 2", 0, 100.0f, false},
        {"blended: layer method 9, opacity 70 %", 9, 70.0f, false},
        {"panorama: wrapped columns, top rows from row 0", 0, 100.0f, true},
    };
    const ImageRGB16 source = Blotches(64, 48);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // Written in every case for the same reason as in the test above: the setting outlives a
        // single run.
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto record = Record(0.05f, 0.6f);
        // A grey-blue target between the blotches' colours, so the response
        // takes values between 0 and 1.
        std::memset(record->p[2], 0, sizeof record->p[2]);
        // The three target channels stand at indices 2 to 4 of the row. The row was cleared in
        // full first, so nothing that Record may have put there remains beside them.
        record->p[2][2] = 0.45f;
        record->p[2][3] = 0.5f;
        record->p[2][4] = 0.55f;
        record->p[3][0] = (float)c.layerMethod;
        record->p[3][1] = c.opacity;
        std::string processorPath, devicePath;
        const ImageRGB16 processor = Run("MP_calcPixelSkySmooth", *record, source, false, processorPath);
        const ImageRGB16 device = Run("MP_calcPixelSkySmooth", *record, source, true, devicePath);
        // Guards against a silent fallback to the processor, which would make the image comparison
        // below meaningless.
        EXPECT_EQ(devicePath, "OCL_GPU/komplett");
        EXPECT_TRUE(testsupport::ImagesNear(processor, device, Tolerance()));
    }
}

} // namespace OpenCLDenoiseTwins_test
