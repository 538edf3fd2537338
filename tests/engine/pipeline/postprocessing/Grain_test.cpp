// The grain stage: K passes per grain kind whose opacities average them,
// their seeds and progress, the analog shapes and the grain spaces.
#include "StageFixture.h"

#include <string>
#include <vector>

namespace Grain_test
{
namespace
{

using Strings = std::vector<std::string>;

class Grain : public StageTest
{
protected:
    // The six fractional settings all differ, so a value that lands in the wrong parameter row
    // fails a comparison.
    Grain()
    {
        SGrainSettings &g = settings.grain;
        g.iForm = 6;
        g.fIso = 0.6f;
        g.fSize = 0.3f;
        g.fAnalogRandom = 0.25f;
        g.fFractalIso = 0.9f;
        g.fIterations = 0.4f;
        g.fFractalRandom = 0.75f;
    }
    void Run(bool preview = false)
    {
        // Some tests run the stage several times, and their checks count and index only the calls
        // of the latest run.
        runner.calls.clear();
        record.ProcessGrain(settings, runner, kWidth, kHeight, preview, image.data(), kWidth, kHeight);
    }
};

TEST_F(Grain, BestQualityRunsThreeAveragedPassesPerKind)
{
    // Index 2 gives three passes per kind and index 0 gives one.
    settings.grain.iQualityIndex = 2;
    settings.grain.iSpace = 1;
    settings.grain.bAnalog = settings.grain.bFractal = true;
    Run();
    // All analog passes come before the fractal ones. The assertion stops the test on a mismatch,
    // since the loop below indexes six calls.
    ASSERT_EQ(runner.Kernels(), (Strings{"MP_calcPixelAnalogHSVGrain", "MP_calcPixelAnalogHSVGrain",
                                         "MP_calcPixelAnalogHSVGrain", "MP_calcPixelFractalHSVGrain",
                                         "MP_calcPixelFractalHSVGrain", "MP_calcPixelFractalHSVGrain"}));
    ExpectInPlaceWithHeader(1.0f);
    // Pass j is blended in at 100 / (j + 1) percent. The second pass makes the mix half and half,
    // and the third adds one third to the remaining two thirds, so each pass ends up with an equal
    // share.
    const float opacity[3] = {100.0f, 50.0f, 100.0f / 3.0f};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const testsupport::SKernelCall &analog = runner.calls[static_cast<size_t>(j)];
        const testsupport::SKernelCall &fractal = runner.calls[static_cast<size_t>(j + 3)];
        for (const testsupport::SKernelCall *call : {&analog, &fractal}) {
            EXPECT_EQ(call->progressStep, 5);
            // The passes divide the range 0.25 to 0.5 of step 5 into thirds, starting at 0.25,
            // 0.333 and 0.417. The fractal passes go through the same range again instead of
            // continuing after the analog ones.
            EXPECT_FLOAT_EQ(call->progressOffset, 0.25f + 0.25f * static_cast<float>(j) / 3.0f);
            EXPECT_FLOAT_EQ(call->progressScale, 0.25f / 3.0f);
        }
        EXPECT_FLOAT_EQ(analog.params.p[0][0], 6.0f / 17.0f + 0.000001f);
        // The ISO value arrives divided by three: 0.6 becomes 0.2 here, and the fractal 0.9
        // becomes 0.3.
        EXPECT_FLOAT_EQ(analog.params.p[1][0], 0.2f);
        EXPECT_FLOAT_EQ(analog.params.p[2][0], 0.3f);
        // The seed moves by 17 per analog pass (0.25, 17.25, 34.25) and by 13 per fractal pass
        // (0.75, 13.75, 26.75). With equal seeds the passes would repeat one pattern and averaging
        // them would gain nothing.
        EXPECT_FLOAT_EQ(analog.params.p[3][0], 17.0f * static_cast<float>(j) + 0.25f);
        ExpectCurve(analog.params.p[4], {1, 1, 1, 1, 1, 1});
        EXPECT_EQ(analog.params.p[5][2] + analog.params.p[5][3] + analog.params.p[5][4], 3.0f);
        ExpectLayer(analog.params.p[6], opacity[j]);

        EXPECT_FLOAT_EQ(fractal.params.p[0][0], 0.3f);
        EXPECT_FLOAT_EQ(fractal.params.p[1][0], 13.0f * static_cast<float>(j) + 0.75f);
        EXPECT_FLOAT_EQ(fractal.params.p[2][0], 0.4f);
        ExpectCurve(fractal.params.p[3], {1, 1, 1, 1, 1, 1});
        ExpectLayer(fractal.params.p[4], opacity[j]);
    }
}

TEST_F(Grain, ShapesAndSpacesPickCurveAndKernel)
{
    settings.grain.bAnalog = true;
    struct Case
    {
        int shape;
        int space;
        const char *kernel;
        std::vector<float> curve;
    };
    // Shape 1 rises, shape 2 is its mirror image and shape 3 dips in the middle.
    const Case cases[] = {
        {1, 0, "MP_calcPixelAnalogGrain", {0.0f, 0.05f, 0.15f, 0.4f, 0.85f, 1.0f}},
        {2, 2, "MP_calcPixelAnalogHSLGrain", {1.0f, 0.85f, 0.4f, 0.15f, 0.05f, 0.0f}},
        {3, 7, "MP_calcPixelAnalogGrain", {1.0f, 0.7f, 0.1f, 0.1f, 0.7f, 1.0f}}, // unknown space: RGB
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shape);
        settings.grain.iShape = c.shape;
        settings.grain.iSpace = c.space;
        Run();
        ASSERT_EQ(runner.Kernels(), Strings{c.kernel}); // quality index 0: one pass
        // The row stores the curve as pairs, so the six compared values sit at the odd positions
        // 1, 3, 5 up to 11.
        const float *row = runner.calls[0].params.p[4];
        for (int i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(row[2 * i + 1], c.curve[static_cast<size_t>(i)]) << i;
        EXPECT_FLOAT_EQ(runner.calls[0].progressScale, 0.25f);
    }
}

TEST_F(Grain, NothingInPreviewsOrWithoutAButton)
{
    Run();
    EXPECT_TRUE(runner.calls.empty());
    // Both kinds are now switched on, so only the preview flag can keep the stage from running.
    settings.grain.bAnalog = settings.grain.bFractal = true;
    Run(true);
    EXPECT_TRUE(runner.calls.empty());
}

TEST_F(Grain, QualityOutsideTheCombosRangeIsClamped)
{
    settings.grain.bFractal = true;
    // Index -3 is clamped to 0 and gives one pass, 7 is clamped to 2 and gives three. Only the
    // fractal kind is on, so the number of calls equals the number of passes.
    for (const auto &[index, passes] : {std::pair{-3, 1u}, std::pair{7, 3u}}) {
        settings.grain.iQualityIndex = index;
        Run();
        EXPECT_EQ(runner.calls.size(), passes) << index;
    }
}

} // namespace

} // namespace Grain_test
