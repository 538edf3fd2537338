// The load-time pre-processing: which kernels run with which records for the
// RAW development settings, the engine settings restored around them, and
// the preview.
#include "model/Exposure.h"

#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/image/MP_Resize.h"
#include "model/ColourSpaceMatrices.h"
#include "tests/model/ExposureFixtures.h"
#include "tests/support/NothrowAllocations.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ExposurePreProcess_test
{
using namespace exposuretest;
using testsupport::SKernelCall;
using Kernels = std::vector<std::string>;

namespace
{
// Loads one synthetic bitmap per run with chosen RAW settings and checks what reached the kernel
// runner: the kernels in order, their parameter records, and the engine state at the time of each
// call. The tests compute expected values with the engine's own functions or state them as
// numbers. Debug level, calculation mode and panorama mode are global to the engine, so tests set
// them to a value that differs from the one used during the load, which makes the restoring
// visible. The runner keeps adding to its lists, so a test that loads twice must clear them or
// expect the first run to leave none.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

class PreProcess : public ExposureTest
{
protected:
    // A preview luminance of -1 stands for a file without an embedded preview, which switches off
    // the matching to that preview.
    void Run(const SRAWLoadSettings &settings, float previewLuminance = -1.0f)
    {
        Prepare(exposure, kWidth, kHeight, settings, previewLuminance);
    }
    // The record of kernels that follow the user's detail mode and the scale between the image and
    // its preview. The scale is worked out again here from the two sizes.
    void ExpectStandardHeader(const SKernelCall &call) const
    {
        EXPECT_EQ(call.params.loopstep, MP_UI_GetDetailMode()) << call.kernel;
        EXPECT_FLOAT_EQ(call.params.previewscalingfactor,
                        MP_CalcPreviewScaling(kWidth, kHeight, (int)exposure.m_iPreviewWidth,
                                              (int)exposure.m_iPreviewHeight));
        EXPECT_FLOAT_EQ(call.params.kernel_exponent, MP_UI_GetKernelExponent());
    }
    // In contrast to the standard record, pre-pass kernels visit every pixel (loopstep 1) at scale
    // 1, whatever detail mode is set. Of the luminance weights only green is fetched and compared;
    // the other two outputs are passed as null.
    void ExpectPrePassHeader(const SKernelCall &call) const
    {
        EXPECT_EQ(call.params.loopstep, 1) << call.kernel;
        EXPECT_FLOAT_EQ(call.params.previewscalingfactor, 1.0f);
        EXPECT_FLOAT_EQ(call.params.kernel_exponent, MP_UI_GetKernelExponent());
        float g = 0;
        MP_UI_GetLuminanceWeights(nullptr, &g, nullptr);
        EXPECT_FLOAT_EQ(call.params.lumg, g);
    }
    // Source and destination are the same buffer, so such a kernel has to cope with reading what
    // it overwrites. The progress step is -1 for these calls.
    void ExpectInPlaceOnTheFullImage(const SKernelCall &call) const
    {
        EXPECT_EQ(call.source, exposure.m_pImage) << call.kernel;
        EXPECT_EQ(call.destination, exposure.m_pImage);
        EXPECT_EQ(call.width, kWidth);
        EXPECT_EQ(call.height, kHeight);
        EXPECT_EQ(call.progressStep, -1);
    }
    // Resizes the full image as it stands now into a buffer of its own and compares every sample.
    // A preview made before a later change of the image would therefore not match.
    bool PreviewIsResizedImage() const
    {
        const size_t samples = (size_t)exposure.m_iPreviewWidth * exposure.m_iPreviewHeight * 3;
        std::vector<uint16_t> expected(samples);
        MP_MT_Resize((int)exposure.m_iPreviewWidth, (int)exposure.m_iPreviewHeight, (int)exposure.m_iPreviewWidth,
                     kWidth, kHeight, 0, 0, kWidth, kHeight, exposure.m_pImage, expected.data());
        return std::equal(expected.begin(), expected.end(), exposure.m_pPreviewImage);
    }

    CExposure exposure;
};

// Six pairs of position and value: the positions run from 0 to 1 in steps of 0.2 and the value is
// 1 throughout, so the curve treats all positions alike.
const float kFlatCurve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
} // namespace

TEST_F(PreProcess, WithoutCorrectionsOnlyConvertsAndFillsThePreview)
{
    Run(NoCorrections());
    EXPECT_TRUE(runner.calls.empty());
    // Pixel (5, 7) of the bitmap, rows counted from the top.
    const uint16_t *p = exposure.m_pImage + (7 * kWidth + 5) * 3;
    // The bitmap holds 1000 + x, 1000 + y and 1000. FreeImage stores rows bottom up, so a copy
    // without the flip would show row 292 here, that is 1292 in place of 1007.
    EXPECT_EQ(p[0], 1005);
    EXPECT_EQ(p[1], 1007);
    EXPECT_EQ(p[2], 1000);
    // The preview has to be really smaller, or the comparison after it would only prove a copy.
    EXPECT_LT(exposure.m_iPreviewWidth, (unsigned)kWidth);
    EXPECT_TRUE(PreviewIsResizedImage());
    EXPECT_FLOAT_EQ(exposure.m_fAvgLuminance,
                    MP_UI_GetAverageLuminance(kWidth, kHeight, exposure.m_pImage));
    EXPECT_TRUE(progress.m_messages.empty());
}

TEST_F(PreProcess, BrightnessMatchingOnlyForAnEmbeddedPreview)
{
    // A JPEG with the default RAW boxes: no preview luminance, so only the
    // normalisation of a file without one.
    Run(SRAWLoadSettings());
    ASSERT_EQ(runner.Kernels(), Kernels{"MP_calcPixelBalanceShadowLight"});
    const SKernelCall &balance = runner.calls[0];
    ExpectInPlaceOnTheFullImage(balance);
    ExpectStandardHeader(balance);
    EXPECT_FLOAT_EQ(balance.params.p[0][0], 0.25f);
    EXPECT_FLOAT_EQ(balance.params.p[1][0], 0.25f);
    EXPECT_FLOAT_EQ(balance.params.p[2][1], 100.0f);
    // The neutral value: a load without matching leaves the exposure value at 0.5.
    EXPECT_FLOAT_EQ(exposure.m_fExposureValue, 0.5f);
}

TEST_F(PreProcess, DarkerRawIsReExposedTowardsItsPreviewAndKeepsExposureValue)
{
    // The image's own luminance, measured as the matching measures it.
    FIBITMAP *probe = MakeBitmap(kWidth, kHeight, 1000);
    // A second exposure converts the same kind of bitmap without corrections, which gives the
    // luminance the matching will start from. The target can then be set exactly 0.1 above it.
    CExposure measure;
    measure.SetKernelRunner(&runner);
    measure.SetRAWLoadSettings(NoCorrections());
    ASSERT_TRUE(measure.SetSource("p.tif", probe));
    ASSERT_TRUE(measure.Prepare(probe, -1.0f));
    const float average = MP_GetAverageLuminanceFull(kWidth, kHeight, measure.m_pImage);

    // Both values differ from the ones used while matching (0 and the processor), so the checks at
    // the end can tell restored settings from forgotten ones.
    MP_UI_SetDebugLevel(3);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    Run(SRAWLoadSettings(), average + 0.1f);
    ASSERT_EQ(runner.Kernels(), (Kernels{"MP_calcPixelReExposePicture", "MP_calcPixelReExposePicture",
                                         "MP_calcPixelBalanceShadowLight", "MP_calcPixelWeighedBW"}));
    // g = 0.1^0.175 * 0.5 + 0.5
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(runner.calls[i].params.p[0][0], 0.5f);
        // 0.1^0.175 is about 0.668; half of it plus 0.5 gives 0.834. The result is above the
        // neutral 0.5, so the picture is brightened.
        EXPECT_NEAR(runner.calls[i].params.p[1][0], 0.834, 0.001);
    }
    // The preview is re-exposed first and the full image second, with the same two values, so that
    // both stay equally bright.
    EXPECT_EQ(runner.calls[0].destination, exposure.m_pPreviewImage);
    EXPECT_EQ(runner.calls[1].destination, exposure.m_pImage);
    // With an embedded preview the balance starts from 0.4, not from the 0.25 used for a file
    // without one.
    EXPECT_FLOAT_EQ(runner.calls[2].params.p[0][0], 0.4f);
    const SKernelCall &weighed = runner.calls[3];
    ExpectStandardHeader(weighed);
    EXPECT_FLOAT_EQ(weighed.params.p[1][1], 100.0f);
    // The matching changes pixels only. The exposure value shown for the picture must stay
    // neutral.
    EXPECT_FLOAT_EQ(exposure.m_fExposureValue, 0.5f);
    // On the processor and quiet while matching; the caller's settings after.
    for (const SEngineState &state : runner.states) {
        EXPECT_EQ(state.forceMode, MP_CALCMODE_CPU);
        EXPECT_EQ(state.debugLevel, 0);
    }
    EXPECT_EQ(MP_UI_GetDebugLevel(), 3);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    // The level is global to the engine, and the value 3 would carry over into later tests.
    MP_UI_SetDebugLevel(0);
}

TEST(ColourTemperature, MirroredBetween1000And16500Kelvin)
{
    // The mapping is no plain reflection: 17500 - t would leave 8750 K in place, whereas here
    // 6484.7 K stays. The range includes its lower end but not its upper one, hence the jump
    // between 16499 and 16500.
    struct Case { float in; float out; const char *why; };
    const Case cases[] = {
        {1000.0f, 16500.0f, "the lower end becomes the upper one"},
        {6484.7f, 6484.7f, "the pivot stays"},
        {900.0f, 900.0f, "below the range: unchanged"},
        {16500.0f, 16500.0f, "the upper end is outside the range"},
        {16499.0f, 1000.0f, "just below the upper end becomes about 1000 K"},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(MirrorColourTemperature(c.in), c.out, 1.5f) << c.why;
}

TEST_F(PreProcess, WhiteBalanceTakesTheMirroredTemperatureInOneCombinedPass)
{
    SRAWLoadSettings settings = NoCorrections();
    settings.m_pWhiteBalanceGroupBox = true;
    settings.colorTemperature = 1000.0f;
    // Set to 0 so that the 1 seen during the pass and the 0 after it prove both the switch and the
    // restoring.
    MP_UI_SetPanoramaMode(0);
    Run(settings);
    ASSERT_EQ(runner.Kernels(), Kernels{"MP_calcPixelCombinedPrePass"});
    const SKernelCall &pass = runner.calls[0];
    ExpectInPlaceOnTheFullImage(pass);
    ExpectPrePassHeader(pass);
    float r, g, b;
    // The expected white is that of 16500 K, the mirror of the 1000 K in the settings. Asking for
    // 1000 K would give the opposite cast.
    MP_GetWhiteValue(16500.0f, kWidth, kHeight, exposure.m_pImage, &r, &g, &b);
    EXPECT_FLOAT_EQ(pass.params.p[2][0], r);
    EXPECT_FLOAT_EQ(pass.params.p[2][1], g);
    EXPECT_FLOAT_EQ(pass.params.p[2][2], b);
    EXPECT_FLOAT_EQ(pass.params.p[0][0], -1.0f); // no ordinary denoising
    EXPECT_FLOAT_EQ(pass.params.p[1][0], 0.0f);  // dark areas left alone
    // sRGB source matrix and the conversion back, though not asked for.
    EXPECT_FLOAT_EQ(pass.params.p[3][0], 0.4360747f);
    EXPECT_FLOAT_EQ(pass.params.p[4][0], 3.1338561f);
    EXPECT_EQ(runner.states[0].panorama, 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    ASSERT_EQ(progress.m_messages.size(), 1u);
    EXPECT_EQ(progress.m_messages[0].step, 2);
    EXPECT_EQ(progress.m_messages[0].severity, 0);
    EXPECT_EQ(progress.m_messages[0].text, QString("picture.tif: Weißabgleich wird berechnet"));
}

TEST_F(PreProcess, ColourSpaceAloneUsesTheConversionKernel)
{
    SRAWLoadSettings settings = NoCorrections();
    settings.m_pColorspaceGroupBox = true;
    settings.m_pColorspaceComboBox = 0;
    Run(settings);
    // Source and target matrix would cancel out, so the kernel is skipped. As nothing was noted,
    // the second run needs no clearing.
    EXPECT_TRUE(runner.calls.empty()) << "sRGB into sRGB converts nothing";

    settings.m_pColorspaceComboBox = 5; // Wide Gamut RGB
    Run(settings);
    ASSERT_EQ(runner.Kernels(), Kernels{"MP_calcPixelColorSpaceConversion"});
    const float wideGamut[9] = {0.7161046f, 0.1009296f, 0.1471858f, 0.2581874f, 0.7249378f,
                                0.0168748f, 0.0f,       0.0517813f, 0.7734287f};
    // p[3] leads from the chosen space to XYZ and p[4] from XYZ on to sRGB. Both are stored row by
    // row, so a transposed matrix would fail at index 1.
    for (int i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(runner.calls[0].params.p[3][i], wideGamut[i]) << i;
        EXPECT_FLOAT_EQ(runner.calls[0].params.p[4][i], XYZToSRGBMatrix[i]) << i;
    }
    EXPECT_TRUE(PreviewIsResizedImage());
}

TEST_F(PreProcess, DenoisingByQualityAndHotPixels)
{
    SRAWLoadSettings settings = NoCorrections();
    settings.m_pDenoiseGroupBox = true;
    settings.m_pDenoiseDarkCheckBox = false;
    // Chosen for its exact root: sqrt(0.36) = 0.6 is the strength expected in the combined pass.
    settings.m_pDenoiseSlider = 0.36f;

    // Quality 0: ordinary denoising in the combined pass, strength sqrt(s).
    settings.denoiseQuality = 0;
    Run(settings);
    ASSERT_EQ(runner.Kernels(), Kernels{"MP_calcPixelCombinedPrePass"});
    EXPECT_FLOAT_EQ(runner.calls[0].params.p[0][0], 0.6f);

    // Quality 2: luminance denoising before the pre-pass, nothing combined.
    runner.calls.clear();
    runner.states.clear();
    settings.denoiseQuality = 2;
    settings.m_pDenoiseHotPixelCheckBox = true;
    MP_UI_SetPanoramaMode(0);
    Run(settings);
    ASSERT_EQ(runner.Kernels(), (Kernels{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseMedian"}));
    const SKernelCall &lum = runner.calls[0];
    ExpectPrePassHeader(lum);
    // Only the range of the strength is checked for this quality, not its exact value.
    EXPECT_GE(lum.params.p[0][0], 0.0f);
    EXPECT_LE(lum.params.p[0][0], 1.0f);
    EXPECT_FLOAT_EQ(lum.params.p[1][0], 0.445f);
    EXPECT_FLOAT_EQ(lum.params.p[3][1], 100.0f);
    const SKernelCall &median = runner.calls[1];
    EXPECT_FLOAT_EQ(median.params.p[0][0], 1.0f);
    EXPECT_FLOAT_EQ(median.params.p[2][1], 100.0f);
    for (int i = 0; i < 12; ++i) {
        EXPECT_FLOAT_EQ(lum.params.p[2][i], kFlatCurve[i]) << i;
        EXPECT_FLOAT_EQ(median.params.p[1][i], kFlatCurve[i]) << i;
    }
    // Panorama mode is switched on for the median pre-pass only; the luminance denoising before it
    // runs with the caller's 0.
    EXPECT_EQ(runner.states[0].panorama, 0);
    EXPECT_EQ(runner.states[1].panorama, 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
}

TEST_F(PreProcess, AlignmentLeavesThePreviewToTheSeries)
{
    SRAWLoadSettings settings = NoCorrections();
    settings.m_pAlignmentGroupBox = true;
    settings.m_pAlignmentZoomCheckBox = true;
    Run(settings);
    const size_t samples = (size_t)exposure.m_iPreviewWidth * exposure.m_iPreviewHeight * 3;
    // The preview buffer must still be all zero. Filling it now would be wasted work, as the
    // alignment moves the image and the series makes the previews afterwards.
    EXPECT_TRUE(std::all_of(exposure.m_pPreviewImage, exposure.m_pPreviewImage + samples,
                            [](uint16_t v) { return v == 0; }));
    // The group alone, without a check box, aligns nothing.
    settings.m_pAlignmentZoomCheckBox = false;
    Run(settings);
    EXPECT_TRUE(PreviewIsResizedImage());
}

TEST_F(PreProcess, RefusedBitmapsAreReleased)
{
    CExposure sourced;
    FIBITMAP *first = MakeBitmap(64, 48, 0);
    ASSERT_TRUE(sourced.SetSource("a.tif", first));
    // SetSource only takes the name and size from the bitmap and leaves it to the caller, in
    // contrast to PreProcess below.
    FreeImage_Unload(first);

    // A bitmap of another size than the exposure's would overflow its image.
    FIBITMAP *other = MakeBitmap(80, 48, 0);
    EXPECT_FALSE(sourced.PreProcess(other, -1.0f));
    // PreProcess takes the pointer by reference and clears it even when it refuses, so the caller
    // must not unload the bitmap again.
    EXPECT_EQ(other, nullptr);

    FIBITMAP *bitmap = MakeBitmap(64, 48, 0);
    {
        // The argument is the number of array allocations that still succeed; with 0 the first one
        // fails. The inner block ends the failing before the test goes on.
        testalloc::FailNothrowArrays fail(0);
        EXPECT_FALSE(sourced.PreProcess(bitmap, -1.0f));
    }
    EXPECT_EQ(bitmap, nullptr);
}

} // namespace ExposurePreProcess_test
