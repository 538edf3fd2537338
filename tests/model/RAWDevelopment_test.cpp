// The RAW development of one image: which steps run with which records and
// progress mapping, the luminance-weight refreshes, the brilliance mix, the
// protection mask and the engine state restored afterwards.
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "gui/toolkit/Options.h"
#include "model/ExposureSeries.h"
#include "tests/model/ExposureFixtures.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/RecordingKernelRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace RAWDevelopment_test
{
namespace
{
// Runs CalcRAWDevelopment on a small synthetic image and reads the outcome from recorded kernel
// calls, the destination buffer and the engine's global state. The fixture installs fixed
// luminance weights, builds a batch series and gives it one runner for development steps and
// another for masks. A test fills an SRawModuleData record, calls Develop and then checks which
// kernels were requested, in what order and with what parameters. The development runner can also
// alter the destination or the engine weights after a call, which makes mixing, masking and weight
// refreshes visible. Debug level, panorama mode and weights are engine state shared between tests,
// so tests that change them set them back.
constexpr int kWidth = 24, kHeight = 16;

// Fixed luminance weights: every refresh publishes them.
class FixedWeights : public IOptions
{
public:
    // Options are reached through one installed instance, so constructing this object redirects
    // later option reads to it. The destructor removes the pointer before the object is gone.
    FixedWeights() { IOptions::Install(this); }
    ~FixedWeights() override { IOptions::Install(nullptr); }
    QVariant Value(const QString &key) const override
    {
        // With the automatic choice off, the three fixed values below are the ones a refresh has
        // to publish.
        if (key == QLatin1String("luminance/auto"))
            return false;
        if (key == QLatin1String("luminance/r"))
            return 0.2;
        if (key == QLatin1String("luminance/g"))
            return 0.7;
        if (key == QLatin1String("luminance/b"))
            return 0.1;
        return QVariant();
    }
};

// Records each call with the engine weights in force, then runs `effect`.
class EffectRunner : public exposuretest::CStateRecordingRunner
{
public:
    int RunKernel(const char *name, int width, int height, uint16_t *source, uint16_t *destination, int sb, int db,
                  MP_Params *params, int step, float offset, float scale, bool up, bool back) override
    {
        // The weights are read before the base class records the call and before the effect runs,
        // so the stored value is what the development had set up for this step.
        float r, g, b;
        MP_UI_GetLuminanceWeights(&r, &g, &b);
        weightsAtCall.push_back(r);
        const int result = CStateRecordingRunner::RunKernel(name, width, height, source, destination, sb, db, params,
                                                            step, offset, scale, up, back);
        // The effect stands in for the kernel's work on the pixels. It gets the number of 16-bit
        // values, three per pixel: 24 * 16 * 3 = 1152 for this image.
        if (effect)
            effect(destination, width * height * 3);
        return result;
    }
    std::vector<float> weightsAtCall;
    std::function<void(uint16_t *, int)> effect;
};

class RAWDevelopmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        series = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        series->SetKernelRunner(&runner);
        // Masks get their own runner, so the kernel lists taken from the other one contain
        // development steps alone.
        series->SetMaskKernelRunner(&maskRunner);
        // The series is twice as large as the image passed to Develop, which is where the preview
        // scaling factor of 24 / 48 = 0.5 in the tests comes from.
        series->m_iWidth = 2 * kWidth;
        series->m_iHeight = 2 * kHeight;
        source.resize(size_t(kWidth) * kHeight * 3);
        // The product is reduced before 1000 is added, so values stay between 1000 and 60996 and
        // fit in 16 bits. No pixel is zero, so a copied image differs from the cleared
        // destination.
        for (size_t i = 0; i < source.size(); ++i)
            source[i] = uint16_t(1000 + i * 53 % 60000);
        destination.assign(source.size(), 0);
    }

    void Develop(const SRawModuleData &data, int step = -1, float start = 0, float span = 1, float divisor = 1)
    {
        series->CalcRAWDevelopment(data, kWidth, kHeight, source.data(), destination.data(), step, start, span,
                                   divisor);
    }

    FixedWeights options;
    EffectRunner runner;
    testsupport::RecordingKernelRunner maskRunner;
    // Declared after the options and the runners, so it is destroyed before them and does not
    // outlive the fixture's runners it was given.
    std::unique_ptr<CExposureSeries> series;
    std::vector<uint16_t> source, destination;
};

TEST_F(RAWDevelopmentTest, SettingsAtOrNearTheirNeutralValuesDevelopNothing)
{
    std::vector<SRawModuleData> records(4);
    // White balance counts as neutral when the three channels are equal, whatever their common
    // value. The next records hold values just off neutral, and the last adds the autofit flag and
    // a quality setting, neither of which starts a step without an active setting to act on.
    records[1].fWhiteBalanceR = records[1].fWhiteBalanceG = records[1].fWhiteBalanceB = 0.3f;
    records[2].fWhitePoint = 0.9995f;
    records[3].fColorTemperature = 0.3485f;
    records[3].fGeometry[0] = 0.50005f;
    records[3].iDistortionAutofit = 1;
    records[3].fQuality = 0.7f;
    for (size_t i = 0; i < records.size(); ++i) {
        // The record asks for mode 1 while the engine is set to 0 below. If the record's mode
        // stayed in force after the run, the later check would see 1.
        records[i].iPanoramaMode = 1;
        destination.assign(source.size(), 0);
        MP_UI_SetDebugLevel(2);
        MP_UI_SetPanoramaMode(0);
        testing::internal::CaptureStdout();
        Develop(records[i]);
        const std::string out = testing::internal::GetCapturedStdout();
        // Although no kernel runs, the destination must still receive the whole source image.
        EXPECT_EQ(destination, source) << i;
        EXPECT_TRUE(runner.calls.empty()) << i;
        EXPECT_EQ(MP_UI_GetDebugLevel(), 2);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
        EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix.
        EXPECT_EQ(out.rfind("CalcRAWAdjustOnBuffer: ", 0), 0u) << out;
    }
    MP_UI_SetDebugLevel(0);
}

TEST_F(RAWDevelopmentTest, MissingImagesOnlyResetTheProgress)
{
    // A value other than 0 and 1 shows that the progress is really reset, and not left alone or
    // set to finished.
    MP_SetProgress(0.5f);
    series->CalcRAWDevelopment(SRawModuleData(), kWidth, kHeight, nullptr, destination.data(), -1, 0, 1, 1);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.0f);
    EXPECT_TRUE(std::all_of(destination.begin(), destination.end(), [](uint16_t v) { return v == 0; }));
}

TEST_F(RAWDevelopmentTest, TwoStepsShareTheRecordAndTheProgressByTheirWeights)
{
    SRawModuleData data;
    data.fDenoiseColor = 0.4f;
    data.fColorTemperature = 0.6f;
    data.iPanoramaMode = 1;
    Develop(data, 7, 0.2f, 0.5f, 2.0f);
    ASSERT_EQ(runner.Kernels(),
              (std::vector<std::string>{"MP_calcPixelDeNoiseColor", "MP_calcPixelColorTemperature"}));
    // The sum of the step weights is 365.901. Noise reduction starts at 0.2 and gets 341.2 /
    // 365.901 * 0.5 = 0.4662; the colour temperature starts at 0.6662 and gets 0.0338, so the run
    // ends at about 0.7, which is start plus span. Scales are multiplied by the span and
    // accumulated offsets divided by the divisor; 0.5 and 2 agree here.
    const float A = 0.001f + 341.2f + 24.7f;
    const testsupport::SKernelCall &noise = runner.calls[0], &temperature = runner.calls[1];
    EXPECT_EQ(noise.progressStep, 7);
    EXPECT_FLOAT_EQ(noise.progressOffset, 0.2f);
    EXPECT_NEAR(noise.progressScale, 341.2f / A * 0.5f, 1e-6);
    EXPECT_NEAR(temperature.progressOffset, 0.2f + 341.2f / A / 2.0f, 1e-6);
    EXPECT_NEAR(temperature.progressScale, 24.7f / A * 0.5f, 1e-6);
    for (const testsupport::SKernelCall &call : runner.calls) {
        // Steps work in place on the destination, so the second one continues from the result of
        // the first and the caller's source is not the kernel's input.
        EXPECT_EQ(call.source, destination.data());
        EXPECT_EQ(call.destination, destination.data());
        EXPECT_TRUE(call.upload && call.readBack);
        EXPECT_FLOAT_EQ(call.params.previewscalingfactor, 0.5f);
    }
    EXPECT_FLOAT_EQ(noise.params.p[1][0], 0.4f);
    EXPECT_FLOAT_EQ(noise.params.p[2][5], 1.0f); // flat curve
    EXPECT_FLOAT_EQ(temperature.params.p[0][0], 0.6f);
    EXPECT_FLOAT_EQ(temperature.params.p[2][1], 100.0f);
    // Slots the colour temperature does not name keep what the noise step left.
    EXPECT_FLOAT_EQ(temperature.params.p[2][4], 0.4f);
    // The engine state during the run.
    for (const exposuretest::SEngineState &state : runner.states) {
        // The record's panorama mode and a debug level of 0 hold only while steps run; the neutral
        // test above checks that both return to their earlier values.
        EXPECT_EQ(state.debugLevel, 0);
        EXPECT_EQ(state.panorama, 1);
    }
}

TEST_F(RAWDevelopmentTest, ColourFiltersQualityAndVignetteFillTheirSlots)
{
    SRawModuleData data;
    data.fColorFilter[5] = 0.5f;
    Develop(data);
    ASSERT_EQ(runner.Kernels(), std::vector<std::string>{"MP_calcPixelColorFilter"});
    EXPECT_FLOAT_EQ(runner.calls[0].params.p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(runner.calls[0].params.p[1][0], 0.3f);

    // The runner keeps calls across runs, so the list is emptied to make the indices below start
    // at the second run.
    runner.calls.clear();
    SRawModuleData sharp;
    sharp.fQuality = 0.5f;
    sharp.fSharpen = 0.8f;
    sharp.fDenoiseLuminance = 0.5f;
    sharp.fVignette = 0.25f;
    Develop(sharp, 1);
    ASSERT_EQ(runner.Kernels(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD",
                                                          "MP_calcPixelVignette", "MP_calcPixelHDLumSharpen"}));
    const float u = 1.6f, P = 0.5f;
    // Luminance noise reduction runs as two calls that share one weight as 3/4 and 1/4. The factor
    // 1.6 applies to noise reduction and sharpening but not to the vignette's 68.4. The sum is
    // 2747.441, so sharpening starts at 1661.68 / 2747.441 = 0.6048 and takes the remaining
    // 0.3952.
    const float A = 0.001f + 0.75f * u * 995.8f + 0.25f * u * 995.8f + 68.4f + u * 678.6f;
    EXPECT_NEAR(runner.calls[0].params.p[0][0], std::pow(0.5f, 1.2f) * std::sqrt(P), 1e-6);
    EXPECT_FLOAT_EQ(runner.calls[1].params.p[1][0], 0.501f * 0.5f);
    EXPECT_NEAR(runner.calls[2].params.p[0][0], 0.5f - 0.35f * std::pow(0.5f, 1.5f), 1e-6);
    EXPECT_FLOAT_EQ(runner.calls[2].params.p[4][3], 1.0f);
    EXPECT_NEAR(runner.calls[3].params.p[0][0], std::sqrt(P) * 0.8f, 1e-6);
    EXPECT_NEAR(runner.calls[3].progressOffset, (A - 0.001f - u * 678.6f) / A, 1e-5);
    EXPECT_NEAR(runner.calls[3].progressScale, u * 678.6f / A, 1e-5);
}

TEST_F(RAWDevelopmentTest, WeightsAreRefreshedBeforeTheFirstStepAndBeforeSteps26And60)
{
    // Every kernel disturbs the engine's weights; only a refresh brings the
    // options' weights back.
    runner.effect = [](uint16_t *, int) { MP_UI_SetLuminanceWeights(1.0f, 0.0f, 0.0f); };
    // The engine starts with the wrong weights, so the first expected value of 0.2 can only come
    // from a refresh ahead of step 25.
    MP_UI_SetLuminanceWeights(1.0f, 0.0f, 0.0f);
    SRawModuleData data;
    data.fWhitePoint = 0.9f;     // step 25
    data.fLocalContrast1 = 0.4f; // step 26
    data.fLocalContrast2 = 0.1f; // step 27
    data.fTiltGamma[3] = 0.7f;   // step 59
    data.fSharpen = 0.2f;        // step 60
    Develop(data);
    ASSERT_EQ(runner.Kernels(),
              (std::vector<std::string>{"MP_calcPixelmanualbwpoint", "MP_calcPixelLocalContrast",
                                        "MP_calcPixelLocalContrast", "MP_calcPixelTiltGamma",
                                        "MP_calcPixelHDLumSharpen"}));
    // Red weights seen by steps 25, 26, 27, 59 and 60. Each kernel leaves 1.0 behind, so 0.2 marks
    // a refresh just before the step, while 1.0 at steps 27 and 59 shows that they run with
    // whatever the preceding step left.
    const std::vector<float> expected = {0.2f, 0.2f, 1.0f, 1.0f, 0.2f};
    ASSERT_EQ(runner.weightsAtCall.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(runner.weightsAtCall[i], expected[i], 1e-6) << i;
    // The local contrast curve of the first set and its strength.
    const MP_Params &lc = runner.calls[1].params;
    // The first set's setting of 0.4 reaches the kernel as 0.3, while the second set's 0.1 arrives
    // unchanged.
    EXPECT_NEAR(lc.p[1][0], 0.3f, 1e-6);
    EXPECT_FLOAT_EQ(runner.calls[2].params.p[1][0], 0.1f);
    EXPECT_FLOAT_EQ(runner.calls[3].params.p[2][0], 0.0f); // the right-hand gradient line
    EXPECT_FLOAT_EQ(runner.calls[3].params.p[2][3], 0.75f);
    MP_UI_SetLuminanceWeights(0.299f, 0.587f, 0.114f);
}

TEST_F(RAWDevelopmentTest, BrillianceIsMixedWithTheImageBeforeTheStep)
{
    runner.effect = [](uint16_t *image, int count) { std::fill_n(image, count, uint16_t(0)); };
    SRawModuleData data;
    data.fBrilliance = 0.25f; // k = 8192: half of the copy stays
    // Measured after the refresh before the first step, with the options' weights.
    MP_UI_SetLuminanceWeights(0.2f, 0.7f, 0.1f);
    const float brightness = MP_UI_GetAverageLuminance(float(kWidth), float(kHeight), source.data());
    // The engine gets different weights after the measurement. A development that measured the
    // brightness without refreshing first would use these and miss the expected parameter.
    MP_UI_SetLuminanceWeights(0.299f, 0.587f, 0.114f);
    Develop(data);
    ASSERT_EQ(runner.Kernels(), std::vector<std::string>{"MP_calcPixelWeighedBW"});
    EXPECT_NEAR(runner.calls[0].params.p[0][0], std::pow(brightness, 1.5f) * 0.25f, 1e-6);
    // The step blackens the image, so what remains is the copy's half alone. Integer division
    // matches the rounding down: 1053 becomes 526.
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_EQ(destination[i], source[i] / 2) << i;
}

TEST_F(RAWDevelopmentTest, BrillianceStaysUnmixedWithoutMemoryForTheCopy)
{
    // Source values start at 1000, so mixing in half of a copy would lift the pixels far above 9.
    runner.effect = [](uint16_t *image, int count) { std::fill_n(image, count, uint16_t(9)); };
    SRawModuleData data;
    data.fBrilliance = 0.25f;
    {
        // Through the test program's gate, which stays installed for the
        // tests that run after this one.
        testalloc::FailNothrowArrays fail(0);
        // A failed allocation drops only the mix. The kernel still runs and its output is kept as
        // it is.
        Develop(data);
    }
    EXPECT_EQ(runner.Kernels(), std::vector<std::string>{"MP_calcPixelWeighedBW"});
    EXPECT_TRUE(std::all_of(destination.begin(), destination.end(), [](uint16_t v) { return v == 9; }));
}

TEST_F(RAWDevelopmentTest, TheMaskKeepsProtectedPixelsOrIsShownInsteadOfDeveloping)
{
    // A mask kernel that protects everything (mask 0) and a development that
    // paints the image white: the result is the undeveloped image.
    maskRunner.result = MP_SUCCESS;
    struct CZeroMask : testsupport::RecordingKernelRunner
    {
        int RunKernel(const char *name, int width, int height, uint16_t *source, uint16_t *destination, int sb,
                      int db, MP_Params *params, int step, float offset, float scale, bool up, bool back) override
        {
            // The mask goes into the engine's own buffer, one value per pixel, so that buffer must
            // already be allocated when the mask kernel is called.
            std::fill_n(MP_UI_GetOptimizerMaskBuffer(), width * height, uint16_t(0));
            return RecordingKernelRunner::RunKernel(name, width, height, source, destination, sb, db, params, step,
                                                    offset, scale, up, back);
        }
    } zeroMask;
    series->SetMaskKernelRunner(&zeroMask);
    runner.effect = [](uint16_t *image, int count) { std::fill_n(image, count, uint16_t(65535)); };
    SRawModuleData data;
    data.iMaskKind = 2;
    data.fMaskSoftness = 0.3f;
    data.fPastel = 0.5f;
    Develop(data);
    EXPECT_EQ(runner.Kernels(), std::vector<std::string>{"MP_calcPixelPastell"});
    EXPECT_EQ(destination, source);
    EXPECT_EQ(MP_UI_GetOptimizerMaskBuffer(), nullptr); // freed at the end

    // Shown: the mask is painted (show slot 1) and nothing is developed.
    runner.calls.clear();
    zeroMask.calls.clear();
    data.iMaskShow = 1;
    // The pastel setting is still active in this run, so an empty development list shows that
    // displaying the mask suppresses the steps.
    Develop(data);
    EXPECT_TRUE(runner.calls.empty());
    ASSERT_EQ(zeroMask.Kernels(), std::vector<std::string>{"MP_calcPixelMaskProtectSkin"});
    EXPECT_FLOAT_EQ(zeroMask.calls[0].params.p[3][0], 1.0f);
    EXPECT_FLOAT_EQ(zeroMask.calls[0].params.p[1][0], 0.3f);
    // The mask kernel writes to the caller's image here, so the picture returned is the mask
    // display.
    EXPECT_EQ(zeroMask.calls[0].destination, destination.data());
}

} // namespace

} // namespace RAWDevelopment_test
