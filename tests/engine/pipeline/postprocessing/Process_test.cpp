// CPostProcessing::Process: which stages a full-size and a preview run reach,
// the intensity blend, the engine settings a run changes for its length, the
// mask blend of the operator loop, the kernel choice of the loop (tone-mapping
// repeats, split and iterative denoise, unprocessed-image kernels) and the
// transfer flags of chained kernels.
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/pipeline/MP_KernelDispatch.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "tests/support/RecordingKernelRunner.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Process_test
{
namespace
{

using Strings = std::vector<std::string>;

// Every kernel call and every call into the mask engine, in order.
Strings g_events;

// The three fakes return 0 and touch no pixels, so a stage served by the mask engine shows up only
// as an entry in g_events. The number after the slash is the argument the engine passed, which
// lets a test check the effect bits or the stencil count as well as the order.
int FakeSPEffects(SSePa_CalcParams *, int effects)
{
    g_events.push_back("SelectivePainter/" + std::to_string(effects));
    return 0;
}
int FakeCMEffects(SColorModuleCalcParams *)
{
    g_events.push_back("ColorModule");
    return 0;
}
int FakeStencils(int count, const float *, const float *, const float *, const float *, const float *, int, int,
                 uint16_t *, const uint16_t *)
{
    g_events.push_back("Stencils/" + std::to_string(count));
    return 0;
}

// Records like RecordingKernelRunner and acts like a tiny engine: the
// "brightening" kernels add 1000 to every channel, a mask kernel paints the
// left half of the mask white and the right half black, the mask removal
// frees the mask. It notes the panorama and forced modes each kernel saw.
class EffectRunner : public testsupport::RecordingKernelRunner
{
public:
    // Records first, acts second. The base call fills calls, then the name and the modes in force
    // are noted before any pixel changes. The base call's return value is dropped and the result
    // member is returned. The upload and readBack flags are only recorded; the effects always work
    // directly on host memory.
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                  float progressOffset, float progressScale, bool upload, bool readBack) override
    {
        testsupport::RecordingKernelRunner::RunKernel(kernelName, width, height, source, destination,
                                                      sourceBytesPerPixel, destinationBytesPerPixel, params,
                                                      progressStep, progressOffset, progressScale, upload, readBack);
        g_events.push_back(kernelName);
        panorama.push_back(MP_UI_GetPanoramaMode());
        forceMode.push_back(MP_UI_GetCalcForceMode());
        const std::string name(kernelName);
        const size_t values = size_t(width) * size_t(height) * 3;
        if (name == kBrighten) {
            // The sum is computed as int, so 65000 + 1000 becomes 66000 and is cut to 65535.
            // Stored straight into a uint16_t it would wrap to a dark value.
            for (size_t i = 0; i < values; ++i)
                destination[i] = static_cast<uint16_t>(std::min(65535, destination[i] + 1000));
        } else if (name == kMask) {
            // The mask is written into the engine's own buffer. This runner does not allocate it,
            // so the buffer must already exist and hold width * height values when a mask kernel
            // is called.
            uint16_t *mask = MP_UI_GetOptimizerMaskBuffer();
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    mask[size_t(y) * width + x] = x < width / 2 ? 65535 : 0;
        } else if (name == "MP_calcPixelOriginalBlend" && source) {
            // The values are copied because a test looks at them after the run, when the source
            // pointer may no longer be valid. The null check matters for runs in which the work
            // memory gate refuses the copy.
            unprocessedSeen.assign(source, source + values);
        } else if (name == "MP_calcPixelMaskRemove") {
            MP_UI_FreeOptimizerBuffers(1);
        }
        return result;
    }

    static constexpr const char *kBrighten = "MP_calcPixelColorClouds";
    static constexpr const char *kMask = "MP_calcPixelMaskLuminance";
    std::vector<int> panorama;
    std::vector<int> forceMode;
    std::vector<uint16_t> unprocessedSeen;
};

// Puts each given value into column 0 of its own row, so {0.4, 0.5} sets row 0 to 0.4 and row 1 to
// 0.5. The other columns keep what SPPParameter starts with. There is no bounds check: rows must
// be at least the number of values.
SPPOperator MakeOperator(const char *kernel, std::initializer_list<float> firstValues = {0.5f, 0.5f, 0.5f},
                         int rows = 8)
{
    SPPOperator op;
    op.strKernel = QString::fromLatin1(kernel);
    op.strName = QStringLiteral("op");
    op.vecParameters.resize(rows);
    int k = 0;
    for (float v : firstValues)
        op.vecParameters[k++].pfValues[0] = v;
    return op;
}

class Process : public ::testing::Test
{
protected:
    // The fakes go in before any run, and a full-size ramp is loaded so that a test can call Run
    // at once. Tests that need a preview or another size call Load again.
    Process()
    {
        g_events.clear();
        MP_SetMaskEngineEntries({FakeSPEffects, FakeCMEffects, FakeStencils});
        Load(kWidth, kHeight, false);
    }
    // The mask entries, the memory gate, the modes and the image slots are global to the process
    // and outlive the fixture. Any test that changes another global, such as the abort flag, has
    // to put it back itself.
    ~Process() override
    {
        MP_SetMaskEngineEntries({});
        MP_SetWorkMemoryGate(nullptr);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetLuminancePerPixel(0);
        FreePostProcessingImages();
    }

    void Load(int width, int height, bool preview)
    {
        // The member stays as the untouched reference: tests compare the slot after a run with
        // image plus the expected change. A failing assertion here only leaves Load, not the test
        // that called it.
        image = testsupport::MakeRampRGB16(width, height);
        ASSERT_TRUE(SetPostProcessingImage(image.data(), QSize(width, height), QSize(), preview));
    }
    const uint16_t *Slot(bool preview = false) const { return PostProcessingImageSlot(preview).pixels; }
    // Clears the events and the recorded calls, but not panorama, forceMode, unprocessedSeen,
    // progress.messages or result. A test that runs twice and reads one of those must reset it
    // between the runs. Process is given 40 x 30 here even when Load was called with another size.
    void Run(bool preview = false)
    {
        g_events.clear();
        runner.calls.clear();
        record.Process(settings, runner, kWidth, kHeight, preview, result);
    }

    // Every stage after the operators switched on, with a kernel of its own
    // or a fake engine entry to show that it ran.
    void EveryStageOn()
    {
        settings.optimizer.bDeNoise = true;
        settings.optimizer.bSharpen = true;
        const SFilmTypeRow neutral = {0.0f, 0.5f, 0.5f, 0.0f, 0.5f, 0.36f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                   0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
        // The two rows differ only in their second value, 0.5 against 0.7. With iFilmType 1 and
        // full intensity the run picks the second row, which gives the film type stage something
        // to do.
        SFilmTypeRow brighter = neutral;
        brighter[1] = 0.7f;
        settings.filmTypes = {neutral, brighter};
        settings.dock.iFilmType = 1;
        settings.dock.fFilmIntensity = 1.0f;
        settings.virtualDetail.iCategoryMask = 1;
        settings.grain.bAnalog = true;
        settings.engine.iSelectivePainterActive = 1;
        settings.engine.iStencilActive = 1;
        settings.engine.iColorModuleActive = 1;
        auto stencils = std::make_shared<MP_StencilList>();
        stencils->count = 2;
        settings.mainWindow.stencils = stencils;
        // A table that maps every colour to mid-grey shows that the LUT ran.
        settings.lut.bActive = true;
        // Two nodes along each of three axes with three floats per node make 24 values, all 0.5.
        // Whatever colour goes in, 0.5 * 65535 = 32767.5 comes out, hence the expected 32767 with
        // a tolerance of 2.
        settings.lut.iSize = 2;
        settings.lut.data = std::make_shared<const std::vector<float>>(2 * 2 * 2 * 3, 0.5f);
        settings.dock.bFocusPeaking = true;
        settings.dock.fFocusPeakingValue = 0.5f;
    }

    static constexpr int kWidth = 40;
    static constexpr int kHeight = 30;
    testsupport::ImageRGB16 image;
    CPostProcessing record;
    SPostProcessingSettings settings;
    SPostProcessingResult result;
    EffectRunner runner;
    testsupport::RecordingProgressSink progress;
};

TEST_F(Process, EmptyStackRunsEveryFixedStageInOrder)
{
    EveryStageOn();
    record.m_bRecalc = true;
    Run();
    // The operator stack is empty, so even the kernel that EffectRunner uses for brightening is
    // called here by a fixed stage. The LUT and focus peaking leave no entry in this list; their
    // work is checked through the pixels below.
    EXPECT_EQ(g_events, (Strings{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds", "MP_calcPixelBasicTools",
                                 "MP_calcPixelMaskHDLumSharpen", "MP_calcPixelAddMicroStructure",
                                 "MP_calcPixelAnalogGrain", "SelectivePainter/31", "Stencils/2", "ColorModule"}));
    // The LUT made the picture flat mid-grey; focus peaking leaves flat areas grey.
    const uint16_t *out = Slot();
    for (int i = 0; i < kWidth * kHeight * 3; ++i)
        ASSERT_NEAR(out[i], 32767, 2) << i;
    // One share for no operator: the post-processing step ends at 1, never NaN.
    bool ended = false;
    // With no operators a share computed as a division by the operator count would be 0 / 0. The
    // loop therefore checks each message for NaN and also looks for the closing message of step 5.
    for (const testsupport::SProgressRecord &m : progress.messages) {
        EXPECT_FALSE(std::isnan(m.progress)) << m.step;
        ended = ended || (m.step == 5 && m.progress == 1.0f);
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(result.requests.bMarkProjectChanged);
    EXPECT_TRUE(result.requests.bUpdateFocusPeakingGraph);
    // This has to be a fatal assertion, because the next line dereferences the optional. Zero is
    // an accepted time, since a run on 1200 pixels can take less than a millisecond.
    ASSERT_TRUE(result.requests.calcTimeMs.has_value());
    EXPECT_GE(*result.requests.calcTimeMs, 0);
    EXPECT_FALSE(record.m_bRecalc);
    EXPECT_EQ(MP_UI_GetProcessing(), 0);
    EXPECT_EQ(record.m_iFilmType, 1); // the dock's film type wins
}

TEST_F(Process, PreviewRunsFilmTypeOperatorsAndStencilsOnly)
{
    EveryStageOn();
    Load(kWidth, kHeight, true);
    SPPOperator denoise = MakeOperator("MP_calcPixelDeNoiseLumHD");
    record.m_vecOperators = {denoise};
    record.m_bRecalc = true;
    Run(true);
    EXPECT_EQ(g_events, (Strings{"MP_calcPixelBasicTools", "MP_calcPixelDeNoiseLumHD", "Stencils/2"}));
    // Index 1 is the operator, as index 0 is the film type kernel. A full-size run calls this
    // denoise kernel twice with split strength; the preview makes a single call with the
    // operator's own 0.5, and step -1 keeps it from reporting progress.
    const testsupport::SKernelCall &plain = runner.calls[1];
    EXPECT_EQ(plain.progressStep, -1);
    EXPECT_EQ(plain.progressScale, 0.0f);
    EXPECT_EQ(plain.params.p[0][0], 0.5f); // the full-strength pass alone
    EXPECT_TRUE(progress.messages.empty());
    EXPECT_FALSE(result.requests.bMarkProjectChanged || result.requests.bUpdateFocusPeakingGraph);
    // A preview leaves the recalculation mark set, so the full-size picture still counts as out of
    // date afterwards. Only the full-size run in the previous test clears it.
    EXPECT_TRUE(record.m_bRecalc);
}

// A preset tile's picture gets the tone, clarity and colour steps the result
// gets (they reset the black and white points after the operators), quietly:
// no progress, no measurement for the dock, and no sharpening.
TEST_F(Process, PreviewRunsTheToneOptimizersLikeTheResultWithoutSharpening)
{
    settings.optimizer.bGamma = true;
    settings.optimizer.bContrast = true;
    settings.optimizer.bColor = true;
    settings.optimizer.bSharpen = true;
    Run();
    Strings expected;
    // The expected list is taken from the full-size run itself, minus the sharpening kernel, so
    // the test keeps its meaning if the tone stages change their kernels. The two assertions after
    // the loop guard against an empty comparison: sharpening must have been present, and at least
    // four other calls must remain.
    for (const std::string &event : g_events)
        if (event != "MP_calcPixelMaskHDLumSharpen")
            expected.push_back(event);
    ASSERT_LT(expected.size(), g_events.size()) << "the full-size run sharpens";
    ASSERT_GE(expected.size(), 4u) << "black and white point, gamma, clarity, colour";

    Load(kWidth, kHeight, true);
    // Run does not clear the progress messages or the result, and the full-size run has just
    // filled them. Without these resets the checks for silence below would see the first run's
    // data.
    progress.messages.clear();
    result = SPostProcessingResult();
    Run(true);
    EXPECT_EQ(g_events, expected);
    for (const testsupport::SKernelCall &call : runner.calls)
        EXPECT_EQ(call.progressStep, -1) << call.kernel;
    EXPECT_TRUE(progress.messages.empty());
    EXPECT_FALSE(result.optimizer.gamma || result.optimizer.contrast || result.optimizer.color);
}

TEST_F(Process, StencilCountNeverReachesPastTheArrays)
{
    settings.engine.iStencilActive = 1;
    auto stencils = std::make_shared<MP_StencilList>();
    // The fake receives 500 where the list claims 100000, so the count is limited before the
    // arrays are handed to the mask engine. The fake reads only the count and never follows the
    // pointers.
    stencils->count = 100000;
    settings.mainWindow.stencils = stencils;
    Run();
    EXPECT_EQ(g_events, Strings{"Stencils/500"});
}

TEST_F(Process, SCADisplayShowsTheLuminanceWeightsInPreviewsToo)
{
    Load(kWidth, kHeight, true);
    settings.dock.bShowSCA = true;
    settings.luminance = {false, 0.25f, 0.5f, 0.25f};
    Run(true);
    // Worked out: 0.25 * 65555 = 16388.75 and 0.5 * 65555 = 32777.5, both cut down rather than
    // rounded. The result depends on the weights alone, so each pixel of the ramp ends up with the
    // same three values.
    const uint16_t expected[3] = {16388, 32777, 16388}; // trunc(w * 65555)
    for (int i = 0; i < kWidth * kHeight; ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(Slot(true)[3 * i + c], expected[c]) << i;
}

TEST_F(Process, IntensityBlendsAroundTheImageBeforeTheOperators)
{
    // Static storage is needed because the gate is set from a lambda without captures, which can
    // still reach a static local. The gate grants each request and counts it, which shows whether
    // the run made a copy of the image.
    static int s_requests = 0;
    MP_SetWorkMemoryGate([] { ++s_requests; return true; });
    record.m_vecOperators = {MakeOperator(EffectRunner::kBrighten)};
    struct Case
    {
        float intensity;
        int copies;
        int added; // to a mid value, before clamping
        const char *why;
    };
    // The opacity is twice the intensity, so 0.5 is neutral. At 1.0 a channel of 30000 is
    // brightened to 31000 and the change of 1000 is doubled, giving 32000. A channel of 65000
    // gains only 535 in the kernel, and doubling that gives 66070, which is cut to 65535.
    const Case cases[] = {
        {0.5005f, 0, 1000, "within the neutral band: no copy, the plain result"},
        {0.0f, 1, 0, "opacity 0: the image as it was before the loop"},
        {1.0f, 1, 2000, "opacity 2: twice the change, clamped"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        Load(kWidth, kHeight, false);
        settings.dock.fIntensity = c.intensity;
        // Reset after Load, so that only requests made during the run are counted.
        s_requests = 0;
        Run();
        EXPECT_EQ(s_requests, c.copies);
        for (int i = 0; i < kWidth * kHeight * 3; ++i) {
            const int expected = std::min(65535, image.pixels[i] + c.added);
            ASSERT_NEAR(Slot()[i], expected, 1) << i;
        }
    }
}

TEST_F(Process, SmallImagesRunWithoutPanoramaAndGetItBack)
{
    record.m_vecOperators = {MakeOperator(EffectRunner::kBrighten)};
    struct Case
    {
        int width, height, seen;
    };
    // The cases bracket the limit: 499 x 600 still loses panorama mode although it has more pixels
    // than 500 x 500, which keeps it. Since Run passes 40 x 30 in each case, the decision has to
    // follow the size of the loaded image.
    for (const Case &c : {Case{400, 300, 0}, Case{499, 600, 0}, Case{500, 500, 1}}) {
        SCOPED_TRACE(c.width);
        Load(c.width, c.height, false);
        MP_UI_SetPanoramaMode(1);
        // Run leaves this list alone, so without the clear the second case would find two entries
        // and fail the size check.
        runner.panorama.clear();
        Run();
        ASSERT_EQ(runner.panorama.size(), 1u);
        EXPECT_EQ(runner.panorama[0], c.seen);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    }
}

TEST_F(Process, MaskLimitsTheEffectsUntilItIsRemoved)
{
    record.m_vecOperators = {MakeOperator(EffectRunner::kBrighten), MakeOperator(EffectRunner::kMask),
                             MakeOperator(EffectRunner::kBrighten),
                             MakeOperator(EffectRunner::kBrighten), MakeOperator("MP_calcPixelMaskRemove"),
                             MakeOperator(EffectRunner::kBrighten)};
    Run();
    // The forced mode is 0 for the first operator and 1 from the mask kernel on. It stays 1 for
    // the last operator even though the mask has been removed by then, and is 0 again only after
    // the run.
    EXPECT_EQ(runner.forceMode, (std::vector<int>{0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c) {
                // Four brightening operators run. The left half is white in the mask and gets all
                // four, 4000 in total. The right half gets only the one before the mask and the
                // one after its removal, 2000. The tolerance of 2 absorbs rounding in the blend.
                const int added = x < kWidth / 2 ? 4000 : 2000;
                ASSERT_NEAR(Slot()[(size_t(y) * kWidth + x) * 3 + c], std::min(65535, image.at(x, y, c) + added), 2)
                    << x << "," << y;
            }
}

// Runs the kernels themselves.
class DispatchingRunner : public testsupport::RecordingKernelRunner
{
public:
    // Hands the call to the engine's dispatcher without going through the base class, so nothing
    // is recorded in calls or g_events. Tests with this runner can judge only the picture, and
    // must call Process directly because Run uses the recording runner.
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                  float progressOffset, float progressScale, bool, bool) override
    {
        return MP_calcPixelDispatch(kernelName, width, height, source, destination, sourceBytesPerPixel,
                                    destinationBytesPerPixel, params, progressStep, progressOffset, progressScale);
    }
};

// A luminance mask, then the same inverted and shown: what both select is
// the mid-grey, and the picture shows that mask.
TEST_F(Process, TwoLuminanceMasksNarrowToTheMidtones)
{
    testsupport::ImageRGB16 grey(kWidth, kHeight, 3, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                grey.at(x, y, c) = (uint16_t)(x * 65535 / (kWidth - 1));
    // Replaces the ramp from the constructor with a grey one that rises from 0 at the left edge to
    // 65535 at the right, the same in each row. Mid-grey therefore lies at about x = 20, where the
    // brightest column is expected.
    ASSERT_TRUE(SetPostProcessingImage(grey.data(), QSize(kWidth, kHeight), QSize(), false));
    record.m_vecOperators = {MakeOperator("MP_calcPixelMaskLuminance", {0.5f, 0.0f, 0.5f, 0.0f, 0.0f}),
                             MakeOperator("MP_calcPixelMaskLuminance", {0.5f, 0.0f, 0.5f, 1.0f, 1.0f})};
    DispatchingRunner real;
    record.Process(settings, real, kWidth, kHeight, false, result);
    const uint16_t *shown = Slot();
    int brightest = 0;
    // The strict comparison keeps the leftmost of several equally bright columns, so a peak spread
    // over two columns may be found one off the centre. The check below allows for that.
    for (int x = 1; x < kWidth; ++x)
        if (shown[x * 3] > shown[brightest * 3])
            brightest = x;
    EXPECT_NEAR(brightest, kWidth / 2, 1);
    EXPECT_GT(shown[brightest * 3], 60000);
    EXPECT_LT(shown[0], 2000) << "the darkest";
    EXPECT_LT(shown[(kWidth - 1) * 3], 2000) << "the brightest";
    // Compares green in the last row with red in the first row at the same x. All rows of the
    // input are equal, so one check covers both the channels and the rows.
    EXPECT_EQ(shown[(size_t(kHeight - 1) * kWidth + 5) * 3 + 1], shown[5 * 3]) << "every channel shows the mask";
}

TEST_F(Process, PrecalcSmoothingTakesTheFirstHalfOfTheOperatorsShare)
{
    // The brightening kernel keeps its geometry sets in row 4, its layer row in 3.
    SPPOperator op = MakeOperator(EffectRunner::kBrighten, {0.3f, 0.6f, 0.2f});
    op.iprecalcSmooth = 1;
    op.bReadBWPoint = true;
    op.vecParameters[3].pfValues[1] = 40.0f;
    op.vecParameters[4].pfValues[0] = 1.0f;
    op.vecParameters[4].pfValues[5] = 0.25f;
    record.m_vecOperators = {op, MakeOperator(EffectRunner::kBrighten)};
    settings.engine.iDetailMode = 3;
    settings.engine.fKernelExponent = 1.25f;
    settings.luminance = {false, 0.2f, 0.7f, 0.1f};
    Run();
    // These values must hold for the smoothing call too, not just for the two operators, because
    // all three records are filled from the same settings.
    for (const testsupport::SKernelCall &call : runner.calls) {
        SCOPED_TRACE(call.kernel);
        EXPECT_EQ(call.params.loopstep, 3);
        EXPECT_EQ(call.params.kernel_exponent, 1.25f);
        EXPECT_NEAR(call.params.lumr, 0.2f, 1e-6f); // the options' weights, published by the run
        EXPECT_NEAR(call.params.lumg, 0.7f, 1e-6f);
        EXPECT_EQ(call.params.previewscalingfactor, 1.0f);
    }
    ASSERT_EQ(runner.Kernels(),
              (Strings{"MP_calcPixelLocalContrast", EffectRunner::kBrighten, EffectRunner::kBrighten}));
    const testsupport::SKernelCall &smooth = runner.calls[0];
    EXPECT_EQ(smooth.params.p[0][0], 0.05f);
    EXPECT_EQ(smooth.params.p[1][0], 0.0f);
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(smooth.params.p[2][i], curve[i], 1e-6f) << i;
    EXPECT_EQ(smooth.params.p[3][0], 0.0f);
    EXPECT_EQ(smooth.params.p[3][1], 40.0f); // the operator's opacity
    EXPECT_EQ(smooth.params.p[4][5], 0.25f); // the operator's geometry
    EXPECT_GT(smooth.params.lummax, smooth.params.lummin); // read before the smoothing
    // Two operators get half of the progress each. The first splits its half between smoothing and
    // its own kernel, 0.25 and 0.25, and the second keeps its 0.5 whole. Each offset is the sum of
    // the shares before it.
    const float shares[3][2] = {{0.0f, 0.25f}, {0.25f, 0.25f}, {0.5f, 0.5f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(runner.calls[i].progressOffset, shares[i][0], 1e-6f) << i;
        EXPECT_NEAR(runner.calls[i].progressScale, shares[i][1], 1e-6f) << i;
    }
    EXPECT_EQ(runner.calls[1].params.p[1][0], 0.6f); // the operator's own rows again
}

TEST_F(Process, ToneMappingRepeatsThenSharpensAndDenoises)
{
    // Set to a non-zero value so that the last check of the test can tell whether the run left the
    // setting as it found it.
    MP_UI_SetLuminancePerPixel(3);
    settings.engine.iTonemappingMultipleMode = 2;
    settings.engine.iTM3d = 3;
    SPPOperator tm = MakeOperator("MP_calcPixelTMmeandiff", {0.4f, 0.5f, 0.3f, 0.2f, 0.6f});
    tm.vecParameters[7].pfValues[3] = 0.75f; // the carried row
    record.m_vecOperators = {tm};
    Run();
    const std::string k = "MP_calcPixelTMmeandiff", s = "MP_calcPixelSubSharpen", d = "MP_calcPixelSubDeNoiseAverage";
    // Three tone-mapping calls come first, then three pairs of sharpen and denoise, then a closing
    // sharpen: ten calls from a single operator.
    ASSERT_EQ(runner.Kernels(), (Strings{k, k, k, s, d, s, d, s, d, s}));
    const float u = 1.0f / 27.0f;
    const auto &calls = runner.calls;
    // The first call does not get the operator's 0.5 as it stands: 0.5 to the power 2.71 is about
    // 0.153, half of that is 0.076, and adding 0.25 gives about 0.326.
    EXPECT_NEAR(calls[0].params.p[1][0], 0.5f * std::pow(0.5f, 2.71f) + 0.25f, 1e-6f);
    // Progress is counted in 27ths. The first call takes 18 of them, the repeats start at 18 and
    // 19, and the closing sharpen starts at 27, which is the end of the operator's share.
    EXPECT_NEAR(calls[0].progressScale, 18.0f * u, 1e-6f);
    EXPECT_NEAR(calls[1].progressOffset, 18.0f * u, 1e-6f);
    EXPECT_NEAR(calls[2].progressOffset, 19.0f * u, 1e-6f);
    EXPECT_EQ(calls[1].params.p[0][0], 0.0f);
    EXPECT_EQ(calls[1].params.p[7][3], 0.75f);
    EXPECT_NEAR(calls[3].params.p[0][0], 0.6f, 1e-6f); // the larger radius row
    // The value from row 7 of the operator arrives in row 2 here, because the sharpening kernel
    // expects it at a different place. In the repeats above it stays in row 7.
    EXPECT_EQ(calls[3].params.p[2][3], 0.75f);
    EXPECT_NEAR(calls[9].progressOffset, 27.0f * u, 1e-6f);
    EXPECT_EQ(MP_UI_GetLuminancePerPixel(), 3);
}

TEST_F(Process, HighDefinitionDenoisePasses)
{
    SPPOperator hd = MakeOperator("MP_calcPixelDeNoiseLumHD", {0.6f, 0.8f, 0.3f, 5.0f});
    record.m_vecOperators = {hd};
    Run();
    ASSERT_EQ(runner.calls.size(), 2u);
    // The first pass ignores the operator's layer value 5 and the second uses it. The second pass
    // also runs weaker, with a third of 0.6 and half of 0.8, and the first accounts for three
    // quarters of the progress.
    EXPECT_EQ(runner.calls[0].params.p[3][0], 0.0f); // normal layer for the first pass
    EXPECT_NEAR(runner.calls[0].progressScale, 0.75f, 1e-6f);
    EXPECT_NEAR(runner.calls[1].params.p[0][0], 0.6f * 0.33333f, 1e-6f);
    EXPECT_NEAR(runner.calls[1].params.p[1][0], 0.4f, 1e-6f);
    EXPECT_EQ(runner.calls[1].params.p[3][0], 5.0f);
    // Between the two passes the image stays where the kernel left it: the first does not read it
    // back and the second does not upload it again.
    EXPECT_FALSE(runner.calls[0].readBack || runner.calls[1].upload);

    struct Case
    {
        float radius, passesSlider;
        size_t runs;
    };
    // A second pass needs both a noticeable radius and a slider above zero. A radius of 0.001
    // gives one run even with the slider at 1, while 0.5 with a slider of only 0.01 already gives
    // two.
    for (const Case &c : {Case{0.001f, 1.0f, 1}, Case{0.5f, 0.0f, 1}, Case{0.5f, 0.01f, 2}}) {
        SCOPED_TRACE(c.radius);
        record.m_vecOperators = {MakeOperator("MP_calcPixelDeNoiseLumIterHD", {c.radius, 0.8f, c.passesSlider})};
        Run();
        ASSERT_EQ(runner.calls.size(), c.runs);
        if (c.runs == 2) {
            EXPECT_NEAR(runner.calls[1].params.p[1][0], 0.4f, 1e-6f);
        }
    }
}

TEST_F(Process, UnprocessedImageKernelsReadTheImageAsItCameIn)
{
    record.m_vecOperators = {MakeOperator(EffectRunner::kBrighten), MakeOperator("MP_calcPixelOriginalBlend")};
    Run();
    ASSERT_EQ(runner.calls.size(), 2u);
    const testsupport::SKernelCall &blend = runner.calls[1];
    // The kernel writes into the image slot but reads from a separate buffer. If both were the
    // slot, it would blend the brightened picture with itself.
    EXPECT_EQ(blend.destination, Slot());
    ASSERT_NE(blend.source, nullptr);
    ASSERT_NE(blend.source, Slot());
    EXPECT_EQ(runner.unprocessedSeen, image.pixels); // not the brightened image

    // Without work memory for the copy the kernel gets no source at all.
    MP_SetWorkMemoryGate([] { return false; });
    // The first run brightened the slot, so the picture is loaded afresh. Both kernels are still
    // called when the copy is refused; only the source pointer is missing, and EffectRunner then
    // skips its own copy.
    Load(kWidth, kHeight, false);
    Run();
    EXPECT_EQ(runner.calls[1].source, nullptr);
}

TEST_F(Process, TransferFlagsKeepTheImageOnTheDeviceBetweenDeviceKernels)
{
    const char *device = "MP_calcPixelColorClouds";   // may run on a device
    const char *processor = "MP_calcPixelOilpaint";   // processor only
    const char *neutralDevice = "MP_calcPixelImageSmooth"; // all zero: no effect
    struct Flags
    {
        const char *kernel;
        bool upload, readBack;
    };
    struct Case
    {
        const char *what;
        std::vector<SPPOperator> stack;
        std::vector<Flags> runs;
    };
    SPPOperator precalc = MakeOperator(device);
    precalc.iprecalcSmooth = 1;
    SPPOperator bw = MakeOperator(device);
    bw.bCalcBW = true;
    // The rule behind the tables: a device kernel uploads only when the host holds the newest
    // image, and reads back only when the next working step needs it there or the stack ends. A
    // neutral operator is still called, with both flags off, and does not break the chain.
    const Case cases[] = {
        {"two device kernels",
         {MakeOperator(device), MakeOperator(device)},
         {{device, true, false}, {device, false, true}}},
        {"device then processor",
         {MakeOperator(device), MakeOperator(processor)},
         {{device, true, true}, {processor, false, true}}},
        {"a neutral operator between device kernels is passed over",
         {MakeOperator(device), MakeOperator(neutralDevice, {0, 0, 0, 0}), MakeOperator(device)},
         {{device, true, false}, {neutralDevice, false, false}, {device, false, true}}},
        {"precalc smoothing runs on the processor",
         {precalc, MakeOperator(device)},
         {{"MP_calcPixelLocalContrast", true, false}, {device, true, false}, {device, false, true}}},
        {"black/white follow-up runs on the processor",
         {bw, MakeOperator(device)},
         {{device, true, true}, {"MP_calcPixelbwpoint", false, false}, {device, true, true}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        record.m_vecOperators = QVector<SPPOperator>(c.stack.begin(), c.stack.end());
        // The picture is not reloaded between cases, so it grows brighter from one to the next.
        // That does not matter here, as only the kernel names and the flags are compared.
        Run();
        ASSERT_EQ(runner.calls.size(), c.runs.size());
        for (size_t i = 0; i < c.runs.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(runner.calls[i].kernel, c.runs[i].kernel);
            EXPECT_EQ(runner.calls[i].upload, c.runs[i].upload);
            EXPECT_EQ(runner.calls[i].readBack, c.runs[i].readBack);
        }
    }
}

TEST_F(Process, OperatorsWithMoreRowsThanARecordNeverRun)
{
    // Only a hand-made stack gets here (the preset reader refuses such
    // operators); the kernel record holds 11 rows and nothing is written past them.
    SPPOperator big = MakeOperator(EffectRunner::kBrighten, {0.5f}, 16);
    // Every value is set to 0.5 so that the operator is not neutral. It then has to be turned away
    // for its 16 rows and not because it would change nothing.
    for (SPPParameter &parameter : big.vecParameters)
        std::fill(std::begin(parameter.pfValues), std::end(parameter.pfValues), 0.5f);
    record.m_vecOperators = {big, MakeOperator("MP_calcPixelOilpaint")};
    Run();
    ASSERT_EQ(runner.Kernels(), Strings{"MP_calcPixelOilpaint"});
    EXPECT_NEAR(runner.calls[0].progressScale, 1.0f, 1e-6f); // the refused one takes no share
    EXPECT_FALSE(CPostProcessing::OperatorHasEffect(big));
}

} // namespace

// Escape during a run: the engine's abort flag is raised inside the first
// operator. The second operator and every later stage are skipped, the image
// keeps the first operator's work, the stack stays marked as changed, and
// the run reports itself aborted with the processing flag back off.
TEST_F(Process, AbortFlagStopsAfterTheFinishedStep)
{
    class CAbortingRunner : public EffectRunner
    {
    public:
        int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                      float progressOffset, float progressScale, bool upload, bool readBack) override
        {
            // The kernel finishes its work before the flag goes up, so the abort takes effect
            // after a complete step and the picture is never left half processed.
            const int code = EffectRunner::RunKernel(kernelName, width, height, source, destination,
                                                     sourceBytesPerPixel, destinationBytesPerPixel, params,
                                                     progressStep, progressOffset, progressScale, upload, readBack);
            MP_UI_SetAbort(1);
            return code;
        }
    } aborting;
    // Stencils are switched on only to give the run a later stage to skip; without them the event
    // list would not show that the stages after the operators were left out.
    settings.engine.iStencilActive = 1;
    auto stencils = std::make_shared<MP_StencilList>();
    stencils->count = 2;
    settings.mainWindow.stencils = stencils;
    record.m_vecOperators = {MakeOperator(EffectRunner::kBrighten), MakeOperator(EffectRunner::kBrighten)};
    record.m_bRecalc = true;
    const std::vector<uint16_t> before(Slot(), Slot() + kWidth * kHeight * 3);
    g_events.clear();
    record.Process(settings, aborting, kWidth, kHeight, false, result);
    // The fixture's destructor does not lower the flag, so it is done here, both for the second
    // run below and for the tests that follow.
    MP_UI_SetAbort(0);

    EXPECT_EQ(g_events, Strings{EffectRunner::kBrighten});
    EXPECT_TRUE(result.requests.bAborted);
    EXPECT_TRUE(record.m_bRecalc);
    EXPECT_EQ(MP_UI_GetProcessing(), 0);
    const uint16_t *out = Slot();
    // Exactly one step of 1000 is expected. A second operator would have added 2000, and a
    // rollback would have added nothing.
    for (int i = 0; i < kWidth * kHeight * 3; ++i)
        ASSERT_EQ(out[i], std::min(65535, before[i] + 1000)) << i;

    // A run that is not aborted reports nothing of the kind.
    SPostProcessingResult again;
    // A fresh result, an empty stack and the ordinary runner make this a normal run. It also
    // clears the recalculation mark that the aborted run had to leave set.
    record.m_vecOperators.clear();
    record.Process(settings, runner, kWidth, kHeight, false, again);
    EXPECT_FALSE(again.requests.bAborted);
    EXPECT_FALSE(record.m_bRecalc);
}

} // namespace Process_test
