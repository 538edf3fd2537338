// The automatic optimizer: which kernels each switch runs, with which rows,
// how the progress step is shared, the type styles and the measurements
// handed back for the dock.
#include "StageFixture.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/runtime/core/MP_ImageSettings.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace Optimizer_test
{
namespace
{

using Strings = std::vector<std::string>;

class Optimizer : public StageTest
{
protected:
    // Calls the two optimizer stages in sequence, denoise first, on the same picture and with one
    // shared result. Denoise reports as progress step 12, the remaining tools as step 13.
    void RunBoth(bool preview = false)
    {
        record.OptimizerDeNoise(settings, runner, kWidth, kHeight, preview, image.data(), kWidth, kHeight, result);
        record.OptimizerGammaContrastColorSharpen(settings, runner, kWidth, kHeight, preview, image.data(), kWidth,
                                                  kHeight, result);
    }
    // The measurements are optional values: an empty one means that nothing was handed back for
    // that tool, which is different from a measured 0.
    SPostProcessingResult result;
};

TEST_F(Optimizer, WithoutButtonsOnlyReportsBothStepsDone)
{
    RunBoth();
    EXPECT_TRUE(runner.calls.empty());
    // With nothing to run, each stage still sends a single message of 1.0, so its progress step
    // does not stay open.
    ASSERT_EQ(progress.messages.size(), 2u);
    EXPECT_EQ(progress.messages[0].step, 12);
    EXPECT_EQ(progress.messages[0].progress, 1.0f);
    EXPECT_EQ(progress.messages[1].step, 13);
    EXPECT_EQ(progress.messages[1].progress, 1.0f);
    EXPECT_FALSE(result.optimizer.deNoise || result.optimizer.gamma || result.optimizer.sharpen);
}

TEST_F(Optimizer, SharpenAloneCoversTheWholeProgressStep)
{
    settings.optimizer.bSharpen = true;
    settings.optimizer.fOpacity = 0.8f;
    settings.optimizer.fTrendSharpen = -1.0f; // strength clamps to 0 whatever the estimate
    RunBoth();
    ASSERT_EQ(runner.Kernels(), Strings{"MP_calcPixelMaskHDLumSharpen"});
    ExpectInPlaceWithHeader(1.0f);
    const testsupport::SKernelCall &call = runner.calls[0];
    EXPECT_EQ(call.progressStep, 13);
    EXPECT_EQ(call.progressOffset, 0.0f);
    // Sharpening is the only active tool of step 13, so it gets the whole range from 0 to 1.
    EXPECT_FLOAT_EQ(call.progressScale, 1.0f);
    // Row 0 is the strength, held at 0 by the trend. The other rows do not depend on the picture's
    // estimate either, so they can be compared with fixed numbers.
    const float expected[7] = {0.0f, 0.112f, 0.75f, 0.1f, 0.5f, 0.0f, 0.0f};
    for (int row = 0; row < 7; ++row)
        EXPECT_FLOAT_EQ(call.params.p[row][0], expected[row]) << "row " << row;
    // The opacity of 0.8 travels in the curve row, while the layer row stays at 100.
    ExpectCurve(call.params.p[7], {0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f});
    ExpectLayer(call.params.p[8], 100.0f);
    ASSERT_TRUE(result.optimizer.sharpen.has_value());
    // The estimate depends on the test picture, so only its range is checked.
    EXPECT_GE(*result.optimizer.sharpen, 0.0f);
    EXPECT_LE(*result.optimizer.sharpen, 1.0f);
}

TEST_F(Optimizer, SharpenAndDenoiseNeedAFullSizeRunWithoutRealtimePreview)
{
    settings.optimizer.bSharpen = true;
    settings.optimizer.bDeNoise = true;
    // The preview flag alone has to stop both tools here. The second half then uses a full-size
    // run, in which only the realtime setting can stop them.
    RunBoth(true);
    EXPECT_TRUE(runner.calls.empty());

    settings.engine.iRealtimePreview = 1;
    RunBoth(false);
    EXPECT_TRUE(runner.calls.empty());
}

TEST_F(Optimizer, DenoiseRunsLuminanceThenColourNoise)
{
    settings.optimizer.bDeNoise = true;
    settings.optimizer.fOpacity = 0.5f;
    settings.optimizer.fTrendDeNoise = 1.0f; // s = 1
    record.OptimizerDeNoise(settings, runner, kWidth, kHeight, false, image.data(), kWidth, kHeight, result);
    ASSERT_EQ(runner.Kernels(), (Strings{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds"}));
    ExpectInPlaceWithHeader(1.0f);
    // Each pair holds rows 0 and 1 of one kernel: 1.0 and 0.112 for the luminance pass, 0.05 and
    // 1.0 for the colour pass.
    const float first[2] = {1.0f, 0.112f};
    const float second[2] = {0.05f, 1.0f};
    for (int i = 0; i < 2; ++i) {
        const testsupport::SKernelCall &call = runner.calls[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(call.params.p[0][0], i == 0 ? first[0] : second[0]);
        EXPECT_FLOAT_EQ(call.params.p[1][0], i == 0 ? first[1] : second[1]);
        ExpectCurve(call.params.p[2], {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        ExpectLayer(call.params.p[3], 100.0f);
        EXPECT_EQ(call.progressStep, 12);
        // Both passes report over the full range of step 12, so the second starts again at 0 and
        // does not take over a remaining half.
        EXPECT_EQ(call.progressOffset, 0.0f);
        EXPECT_EQ(call.progressScale, 1.0f);
    }
    EXPECT_TRUE(result.optimizer.deNoise.has_value());
}

TEST_F(Optimizer, GalleryModeSkipsOnlyTheDenoise)
{
    // Sharpening also needs a full-size run but is still expected here, so gallery mode must not
    // be treated like a preview.
    settings.engine.iGalleryMode = 1;
    settings.optimizer.bDeNoise = true;
    settings.optimizer.bSharpen = true;
    RunBoth();
    EXPECT_EQ(runner.Kernels(), Strings{"MP_calcPixelMaskHDLumSharpen"});
}

TEST_F(Optimizer, BatchModeMeasuresWithoutReportingToTheDock)
{
    settings.engine.iBatchMode = 1;
    // Aggregate initialisation fills the first five members in declaration order and leaves the
    // rest at their defaults. Reordering the members of the settings struct would change what this
    // line switches on.
    settings.optimizer = {true, true, true, true, true};
    RunBoth();
    EXPECT_FALSE(result.optimizer.deNoise || result.optimizer.gamma || result.optimizer.contrast ||
                 result.optimizer.color || result.optimizer.sharpen);
    // The kernels still run in batch mode; only the measurements are withheld from the result.
    EXPECT_FALSE(runner.calls.empty());
}

// The trend decides the branch: c = 0 gives b = 0.3^1.07 below 0.5, c = 1
// gives b = 0.7^1.07 above.
TEST_F(Optimizer, GammaTrendChoosesBetweenDynamicLuminanceAndBasicTools)
{
    settings.optimizer.bGamma = true;
    settings.optimizer.fOpacity = 0.5f;
    struct Case
    {
        float trend;
        const char *kernel;
        float b;
    };
    // A trend of -1 or 1 pushes c to the end of its range whatever the picture measures, so b is
    // known in advance. The values fit b = (0.3 + 0.4c)^1.07, which crosses 0.5 between the two
    // cases.
    for (const Case &c : {Case{-1.0f, "MP_calcPixelDynamicLuminance", 0.27573f},
                          Case{1.0f, "MP_calcPixelBasicTools", 0.68270f}}) {
        SCOPED_TRACE(c.kernel);
        runner.calls.clear();
        settings.optimizer.fTrendGamma = c.trend;
        record.OptimizerGammaContrastColorSharpen(settings, runner, kWidth, kHeight, false, image.data(), kWidth,
                                                  kHeight, result);
        // The black and white point always comes first here, and the trend selects the second
        // kernel. The assertion also protects the two indexed accesses below.
        ASSERT_EQ(runner.Kernels(), (Strings{"MP_calcPixelautomaticbwpoint", c.kernel}));
        ExpectInPlaceWithHeader(1.0f);
        const MP_Params &bw = runner.calls[0].params;
        // The first kernel reports no progress; the whole of step 13 belongs to the second one.
        EXPECT_EQ(runner.calls[0].progressStep, -1);
        EXPECT_LT(bw.lummin, bw.lummax); // the ramp's channel range
        ExpectLayer(bw.p[0], 50.0f);
        const MP_Params &p = runner.calls[1].params;
        EXPECT_EQ(runner.calls[1].progressStep, 13);
        EXPECT_FLOAT_EQ(runner.calls[1].progressScale, 1.0f);
        if (c.trend < 0) {
            // The distance from the middle is doubled: (0.27573 - 0.5) * 2 + 0.5 is about 0.0515.
            EXPECT_NEAR(p.p[0][0], (c.b - 0.5f) * 2.0f + 0.5f, 1e-4f);
            EXPECT_EQ(p.p[1][0], 0.0f);
            ExpectLayer(p.p[2], 50.0f);
        } else {
            // Rows 0 and 1 are brightness and contrast at their neutral 0.5, so only the gamma
            // value in row 2 changes the picture.
            EXPECT_EQ(p.p[0][0], 0.5f);
            EXPECT_EQ(p.p[1][0], 0.5f);
            EXPECT_NEAR(p.p[2][0], c.b, 1e-4f);
            // Here the opacity of 0.5 scales a curve that falls to 0 at both ends, and the layer
            // stays at 100. The dynamic luminance branch instead puts the opacity into the layer
            // as 50.
            ExpectCurve(p.p[3], {0.0f, 0.4f, 0.5f, 0.5f, 0.4f, 0.0f});
            ExpectLayer(p.p[4], 100.0f);
        }
    }
}

TEST_F(Optimizer, ToneStepKeepsARampBetweenTwoColoursSmooth)
{
    // Red fading into blue: every channel spans its whole range while the
    // luminance hardly changes. The tone step's black and white point must
    // not stretch that narrow luminance range into flat bands.
    constexpr int kRows = 256;
    testsupport::ImageRGB16 ramp(4, kRows, 3);
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < 4; ++x) {
            // Red falls from 61200 to 0 while blue rises from 0 to 65535. Their sum is 61200 +
            // 17y, so with equal weights their part of the luminance only moves from 20400 to
            // 21845.
            ramp.at(x, y, 0) = uint16_t((kRows - 1 - y) * 240);
            ramp.at(x, y, 2) = uint16_t(y * 257);
        }
    float weights[3];
    // The weights are global state, so the current ones are kept here and put back right after the
    // stage has run. That happens before the first ASSERT, which could otherwise return with the
    // equal weights still set.
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    MP_UI_SetLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    settings.optimizer.bGamma = true;
    record.OptimizerGammaContrastColorSharpen(settings, runner, ramp.width, kRows, false, ramp.data(), ramp.width,
                                              kRows, result);
    MP_UI_SetLuminanceWeights(weights[0], weights[1], weights[2]);
    ASSERT_FALSE(runner.calls.empty());
    ASSERT_EQ(runner.calls[0].kernel, "MP_calcPixelautomaticbwpoint");
    // The black and white point the step measured, applied to the ramp.
    MP_Params bw = runner.calls[0].params;
    // The recording runner only noted the call, so the real kernel is run here with the recorded
    // parameters. Source and destination are the same buffer, and a return value of 0 means
    // success.
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(ramp.width, kRows, ramp.data(), ramp.data(), 6, 6, &bw), 0);
    std::set<int> reds, blues;
    // Row 0 serves only as the first reference. Red may not rise and blue may not fall from row to
    // row. Column 1 stands for the whole row because the ramp is the same in every column.
    for (int y = 1; y < kRows; ++y) {
        EXPECT_LE(ramp.at(1, y, 0), ramp.at(1, y - 1, 0)) << "row " << y;
        EXPECT_GE(ramp.at(1, y, 2), ramp.at(1, y - 1, 2)) << "row " << y;
        reds.insert(ramp.at(1, y, 0));
        blues.insert(ramp.at(1, y, 2));
    }
    // Order alone would also hold for a picture of flat bands, so the 255 counted rows must show
    // more than 128 different levels as well.
    EXPECT_GT(reds.size(), size_t(kRows / 2));
    EXPECT_GT(blues.size(), size_t(kRows / 2));
}

// One row per entry of the type combo. Trends are set so that the gamma
// value c, the contrast base and the colour base are all 0.5, which makes
// every exponent visible.
struct StyleCase
{
    int typeIndex;
    // Applied on top of the base gamma value 0.5^1.07.
    float gammaExponent;
    // Whether a light and shadow kernel follows the gamma kernel; the next two values are compared
    // only if it does.
    bool lightShadow;
    float lights; // at c = 0.5
    float shadows;
    struct Contrast
    {
        const char *kernel;
        float radius; // with a radius share of 0.375 (6.75 megapixels)
        float strength;
    };
    // The expected contrast kernels in running order; some styles use two.
    std::vector<Contrast> contrast;
    float color; // vibrance strength from the base 0.5
    int temperature; // 0 none, 10 cool, 11 warm
};

// The contrast strength for the base 0.5 under exponent e; cc(1.4) is about 0.379.
float cc(float e) { return std::pow(0.5f, e); }
// Scales the radius with the picture size: radius(0.8, 0.2) is 0.375 * 0.8 + 0.2 = 0.5.
float radius(float a, float b) { return 0.375f * a + b; }
const char *const kLC = "MP_calcPixelLocalContrast";
const char *const kSD = "MP_calcPixelSoftDetail";

TEST_F(Optimizer, TypeStylesShapeGammaContrastAndColour)
{
    const StyleCase cases[] = {
        {0, 1.0f, false, 0, 0, {{kLC, radius(0.8f, 0.2f), cc(1.4f)}}, 0.5f, 0},
        {1, 1.1f, false, 0, 0, {{kLC, radius(0.8f, 0.2f), cc(1.1f)}}, 0.5f, 10},
        {2, 0.95f, false, 0, 0, {{kLC, radius(0.8f, 0.2f), cc(1.3f)}}, 0.5f, 11},
        {3, 1.0f, false, 0, 0, {{kLC, radius(0.1f, 0.1f), cc(1.0f) * 0.25f}}, std::pow(0.5f, 1.2f), 0},
        {4, 0.75f, true, 0.3f, 0.45f,
         {{kLC, radius(0.6f, 0.15f), cc(1.0f)}, {kSD, 0.5f, cc(0.333f) * 0.25f + 0.5f}}, std::pow(0.5f, 1.1f), 0},
        {5, 1.1f, false, 0, 0, {{kSD, 0.5f, cc(0.333f)}}, std::pow(0.5f, 0.9f), 0},
        {6, 1.0f, true, 0.55f, 0.45f,
         {{kLC, radius(0.8f, 0.2f), cc(1.4f)}, {kSD, 0.5f, cc(0.333f)}}, std::pow(0.5f, 0.83f), 0},
        {7, 0.9f, false, 0, 0, {{kLC, radius(0.6f, 0.2f), cc(1.5f) * 0.4f}}, 0.25f, 0},
        {8, 0.9f, false, 0, 0, {{kLC, radius(0.8f, 0.2f), cc(1.4f)}}, std::pow(0.5f, 0.65f), 0},
        {9, 0.4f, true, 0.625f, 0.5f, {{kLC, radius(0.2f, 0.1f), cc(1.5f) * 0.4f}}, std::pow(0.5f, 2.5f) * 0.5f, 0},
        {10, 2.09f, true, 0.5f, 0.3f, {{kLC, radius(0.8f, 0.2f), cc(1.5f) * 0.4f}}, std::pow(0.5f, 1.5f), 0},
        {11, 1.8f, true, 0.5f, 0.3f, {{kLC, radius(0.8f, 0.2f), cc(1.2f) * 0.4f}}, std::pow(0.5f, 0.75f), 0},
        {12, 1.0f, false, 0, 0, {{kLC, radius(0.8f, 0.2f), cc(1.4f)}}, 0.5f, 0}, // unknown index: natural
    };
    settings.optimizer.bGamma = settings.optimizer.bContrast = settings.optimizer.bColor = true;
    // 32 x 24 preview of a 3000 x 2250 picture: 6.75 megapixels, 0.375 of 18.
    const int fullWidth = 3000;
    const int fullHeight = 2250;
    // Passes the size of the full picture separately from the size of the pixels handed over, so
    // the radius follows the 6.75 megapixels and not the small buffer.
    const auto run = [&] {
        runner.calls.clear();
        record.OptimizerGammaContrastColorSharpen(settings, runner, fullWidth, fullHeight, false, image.data(),
                                                  kWidth, kHeight, result);
    };
    // The recording runner leaves the picture alone, so the measurements of a
    // first run hold for the second.
    run();
    // The measurements are dereferenced just below, so the test has to stop here if one of them is
    // empty.
    ASSERT_TRUE(result.optimizer.gamma && result.optimizer.contrast && result.optimizer.color);
    // The trend is added to the measurement, so this difference brings the sum to exactly 0.5: a
    // measured 0.62, for instance, gets a trend of -0.12. The same is done for contrast and
    // colour.
    settings.optimizer.fTrendGamma = 0.5f - *result.optimizer.gamma;
    settings.optimizer.fTrendContrast = 0.5f - *result.optimizer.contrast;
    settings.optimizer.fTrendColor = 0.5f - *result.optimizer.color;

    for (const StyleCase &c : cases) {
        SCOPED_TRACE(c.typeIndex);
        settings.optimizer.iTypeIndex = c.typeIndex;
        run();
        ExpectInPlaceWithHeader(static_cast<float>(kWidth) / fullWidth);
        // The index walks through the recorded calls in the expected order. Access goes through
        // at(), so a missing call raises an exception and is not read past the end.
        size_t i = 1; // after the black and white point
        const float b = std::pow(std::pow(0.5f, 1.07f), c.gammaExponent);
        const testsupport::SKernelCall &gamma = runner.calls.at(i++);
        // The style exponent alone decides the kernel here. Exponent 0.9 gives 0.5^0.963, about
        // 0.513, and takes the basic tools; 0.95 gives 0.5^1.0165, about 0.494, and takes dynamic
        // luminance.
        if (b >= 0.5f) {
            EXPECT_EQ(gamma.kernel, "MP_calcPixelBasicTools");
            EXPECT_NEAR(gamma.params.p[2][0], b, 2e-4f);
        } else {
            EXPECT_EQ(gamma.kernel, "MP_calcPixelDynamicLuminance");
            EXPECT_NEAR(gamma.params.p[0][0], (b - 0.5f) * 2.0f + 0.5f, 4e-4f);
        }
        if (c.lightShadow) {
            const testsupport::SKernelCall &ls = runner.calls.at(i++);
            EXPECT_EQ(ls.kernel, "MP_calcPixelLightShadow");
            EXPECT_NEAR(ls.params.p[2][0], c.lights, 2e-4f);
            EXPECT_NEAR(ls.params.p[3][0], c.shadows, 2e-4f);
            // Light and shadow belongs to the gamma tool and starts at the same progress offset,
            // not in a range of its own.
            EXPECT_EQ(ls.progressOffset, gamma.progressOffset);
        }
        // Where a style has two contrast kernels, both report over the same range from 0.25 to
        // 0.75; the range is not split between them.
        for (const StyleCase::Contrast &run : c.contrast) {
            const testsupport::SKernelCall &call = runner.calls.at(i++);
            EXPECT_EQ(call.kernel, run.kernel);
            EXPECT_NEAR(call.params.p[0][0], run.radius, 1e-4f);
            EXPECT_NEAR(call.params.p[1][0], run.strength, 2e-4f);
            EXPECT_FLOAT_EQ(call.progressOffset, 0.25f); // u = 0.4: gamma 0.25, contrast 0.5, colour 0.25
            EXPECT_FLOAT_EQ(call.progressScale, 0.5f);
        }
        const testsupport::SKernelCall &vibrance = runner.calls.at(i++);
        EXPECT_EQ(vibrance.kernel, "MP_calcPixelColorVibrance");
        EXPECT_NEAR(vibrance.params.p[0][0], c.color, 2e-4f);
        EXPECT_FLOAT_EQ(vibrance.progressOffset, 0.75f);
        if (c.temperature != 0) {
            const testsupport::SKernelCall &temperature = runner.calls.at(i++);
            EXPECT_EQ(temperature.kernel, "MP_calcPixelColorTemperature");
            // The shift depends on the vibrance strength. With 0.5, the cool style gives 0.35385 -
            // 0.1 = 0.25385 and the warm one 0.35385 + 0.2 = 0.55385.
            const float expected = c.temperature == 10 ? 0.35385185f - 0.2f * c.color : 0.35385185f + 0.4f * c.color;
            EXPECT_NEAR(temperature.params.p[0][0], expected, 2e-4f);
            // Only the cool style's temperature kernel reports progress; the warm one runs with
            // step -1.
            EXPECT_EQ(temperature.progressStep, c.temperature == 10 ? 13 : -1);
        }
        // No call may be left over. This also proves that styles with temperature 0 run no
        // temperature kernel.
        EXPECT_EQ(i, runner.calls.size());
    }
}

} // namespace

} // namespace Optimizer_test
