// The pipeline's colour-module stage with the engine that start-up
// registers: a full-size run turns the selected reds green, a preview run or
// a switched-off module leaves the picture as it was.
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/pipeline/MP_EngineStart.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "tests/support/RecordingKernelRunner.h"

#include <gtest/gtest.h>

#include <vector>

namespace ColorModuleStage_test
{
namespace
{
// The even width splits each row into three red and three grey pixels.
constexpr int kWidth = 6;
constexpr int kHeight = 4;

// Left half pure red, right half mid-grey.
std::vector<uint16_t> redAndGrey()
{
    // Three interleaved 16-bit channels per pixel, 6 * 4 * 3 = 72 values in all.
    std::vector<uint16_t> image(kWidth * kHeight * 3);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const bool red = i % kWidth < kWidth / 2;
        image[3 * i] = red ? 65535 : 30000;
        image[3 * i + 1] = red ? 0 : 30000;
        image[3 * i + 2] = red ? 0 : 30000;
    }
    return image;
}

class ColorModuleStage : public ::testing::Test
{
protected:
    ColorModuleStage()
    {
        // The hooks have to be in place before Process is called, because the colour module's
        // engine comes from them. The destructor empties the mask engine entries again, and each
        // test builds a new fixture, so registration is repeated per test.
        MP_RegisterEngineStartHooks();
        // One layer: reds (window 0.9..0.1, saturation 0.5..1) to hue 1/3.
        SColorModuleCalcParams &cm = settings.mainWindow.colorModule;
        cm.iActive[0] = 1;
        // The minimum lies above the maximum, so the hue window wraps through 0: it covers 0.9 to
        // 1 and 0 to 0.1, and pure red at hue 0 falls inside.
        cm.fSrcHueMin[0] = 0.9f;
        cm.fSrcHueMax[0] = 0.1f;
        // Grey has saturation 0 and stays below this limit, which keeps the right half of the
        // picture out of the selection.
        cm.fSrcSatMin[0] = 0.5f;
        cm.fSrcSatMax[0] = 1.0f;
        cm.fDstHue[0] = 1.0f / 3.0f;
        cm.fDstSat[0] = 0.75f;
        cm.fDstSatContrast[0] = 0.5f;
        cm.fDstValContrast[0] = 0.5f;
    }
    ~ColorModuleStage() override
    {
        MP_SetMaskEngineEntries({});
        FreePostProcessingImages();
    }

    // Loads a new test picture into the slot for the given mode, processes it and returns a copy
    // of the slot's pixels. The result is read from the slot because the local picture is only the
    // input.
    std::vector<uint16_t> Run(bool preview)
    {
        const std::vector<uint16_t> image = redAndGrey();
        EXPECT_TRUE(SetPostProcessingImage(image.data(), QSize(kWidth, kHeight), QSize(), preview));
        // Raised before each Process call, as one test runs the same record twice.
        record.m_bRecalc = true;
        record.Process(settings, runner, kWidth, kHeight, preview, result);
        const uint16_t *out = PostProcessingImageSlot(preview).pixels;
        return std::vector<uint16_t>(out, out + kWidth * kHeight * 3);
    }

    CPostProcessing record;
    SPostProcessingSettings settings;
    SPostProcessingResult result;
    // The recording runner leaves the picture alone, so a changed pixel comes from the colour
    // module and not from a kernel call.
    testsupport::RecordingKernelRunner runner;
};
} // namespace

TEST_F(ColorModuleStage, FullSizeRunTurnsTheSelectedRedsGreen)
{
    settings.engine.iColorModuleActive = 1;
    const std::vector<uint16_t> out = Run(false);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const bool red = i % kWidth < kWidth / 2;
        // The comparison is exact: full red becomes full green, and grey keeps its 30000 in every
        // channel.
        const std::vector<uint16_t> expected = red ? std::vector<uint16_t>{0, 65535, 0}
                                                   : std::vector<uint16_t>{30000, 30000, 30000};
        EXPECT_EQ(std::vector<uint16_t>(out.begin() + 3 * i, out.begin() + 3 * i + 3), expected) << "pixel " << i;
    }
}

TEST_F(ColorModuleStage, PreviewOrSwitchedOffLeavesThePicture)
{
    struct Case { const char *why; int active; bool preview; };
    // Each case fails just one condition: the first is a full-size run with the module off, the
    // second a preview with it on.
    const Case cases[] = {{"module off", 0, false}, {"preview run", 1, true}};
    for (const Case &c : cases) {
        settings.engine.iColorModuleActive = c.active;
        EXPECT_EQ(Run(c.preview), redAndGrey()) << c.why;
    }
}

} // namespace ColorModuleStage_test
