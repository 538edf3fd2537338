// The device kernels of the pencil drawing and the comic style against their
// processor drivers, both through OpenCLManager::runKernel: plain, blended
// (layer method, opacity, a geometry set), in panorama mode, over a black
// area (the comic's posterise factor at luminance 0) and in stripes.
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/engine/pipeline/OperatorTwinSuite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace OpenCLDrawingTwins_test
{
namespace
{
using testsupport::ImageRGB16;

class OpenCLDrawingTwins : public OperatorTwinSuite
{
};

// Noise over a ramp with hard-edged diagonal bands, and a black block.
ImageRGB16 Sketch(int width, int height)
{
    ImageRGB16 img = testsupport::MakeNoiseRGB16(width, height, 17);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const bool black = x >= 4 && x < 14 && y % 400 >= 30 && y % 400 < 40;
                const int band = (x + 2 * y) % 17 < 6 ? 30000 : 0;
                img.at(x, y, c) =
                    black ? 0 : (uint16_t)std::min(65535, img.at(x, y, c) / 8 + 500 * x + band + 900 * c);
            }
    return img;
}

const float kGeometrySet[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.4f, 0.45f};

// Pencil: radius 4 (preview scale 0.18), line width 0.75, hardness 0.3, a
// rising mask.
std::unique_ptr<MP_Params> PencilRecord(int layerMethod, float opacity, bool geometry)
{
    auto p = testsupport::KernelTestRecord();
    p->previewscalingfactor = 0.18f;
    p->p[0][0] = 0.75f;
    p->p[1][0] = 0.3f;
    const float mask[12] = {0.0f, 0.3f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 0.9f, 1.0f, 0.7f};
    std::memcpy(p->p[MP_PENCIL_MASK_ROW], mask, sizeof mask);
    p->p[MP_PENCIL_COMBO_ROW][0] = (float)layerMethod;
    p->p[MP_PENCIL_COMBO_ROW][1] = opacity;
    if (geometry)
        std::memcpy(p->p[MP_PENCIL_GEOMETRY_ROW], kGeometrySet, sizeof kGeometrySet);
    return p;
}

// Comic: radius 5, line width 0.3, solarisation 0.4, steps 0.48, a dark
// blue ink.
std::unique_ptr<MP_Params> ComicRecord(int layerMethod, float opacity, bool geometry)
{
    auto p = testsupport::KernelTestRecord();
    p->p[0][0] = 0.11f;
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.4f;
    p->p[3][0] = 0.48f;
    p->p[MP_COMIC_INK_ROW][2] = 0.1f;
    p->p[MP_COMIC_INK_ROW][3] = 0.05f;
    p->p[MP_COMIC_INK_ROW][4] = 0.3f;
    p->p[MP_COMIC_COMBO_ROW][0] = (float)layerMethod;
    p->p[MP_COMIC_COMBO_ROW][1] = opacity;
    if (geometry)
        std::memcpy(p->p[MP_COMIC_GEOMETRY_ROW], kGeometrySet, sizeof kGeometrySet);
    return p;
}

using Record = std::unique_ptr<MP_Params> (*)(int, float, bool);
const struct
{
    const char *kernel;
    Record record;
} kKernels[] = {{"MP_calcPixelPencilPaint", PencilRecord}, {"MP_calcPixelComicPaint", ComicRecord}};
} // namespace

TEST_F(OpenCLDrawingTwins, DeviceKernelsAgreeWithTheProcessor)
{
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
        {"blended: opacity 60 %", 0, 60.0f, false, false},
        {"panorama", 0, 100.0f, false, true},
    };
    const ImageRGB16 source = Sketch(64, 48);
    for (const auto &k : kKernels) {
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
            // Inside the black block (luminance 0) the normal layer keeps the
            // drawn colour, with no 0 / 0 on the device.
            if (c.layerMethod == 0) {
                EXPECT_GT(device.at(8, 35, 0) + device.at(8, 35, 1) + device.at(8, 35, 2), 0);
            }
        }
    }
}

TEST_F(OpenCLDrawingTwins, StripesReadTheirWindowsFromImageRows)
{
    // 64 x 1100 in stripes of about 500 rows: the windows of a stripe's first
    // and last rows reach into the margin rows beyond it.
    const ImageRGB16 source = Sketch(64, 1100);
    for (const auto &k : kKernels) {
        SCOPED_TRACE(k.kernel);
        const auto record = k.record(0, 100.0f, false);
        std::string processorPath, devicePath;
        const ImageRGB16 processor = Run(k.kernel, *record, source, false, processorPath);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 600000.0);
        const ImageRGB16 device = Run(k.kernel, *record, source, true, devicePath);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, DeviceLimit());
        EXPECT_EQ(devicePath, "OCL_GPU/zerlegt");
        EXPECT_TRUE(testsupport::ImagesNear(processor, device, Tolerance()));
    }
}

} // namespace OpenCLDrawingTwins_test
