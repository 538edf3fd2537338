// Iterative denoise: its iteration count, its pre-pass (strength 0 gives the
// variance denoise back), one iteration against the min-max kernel on the
// pre-pass, the progress split and a failed pre-pass.
#include "tests/engine/kernels/denoise/DenoiseWindowTest.h"

#include "engine/runtime/core/MP_Progress.h"
#include "tests/support/NothrowAllocations.h"

#include <QString>

#include <limits>

namespace MP_calcPixelDeNoiseIterative_test
{
using namespace denoisewindow;

namespace
{
constexpr const char *kIterative = "MP_calcPixelDeNoiseIterative";
constexpr const char *kVariance = "MP_calcPixelDeNoiseVariance";

// Radius row 0, iterations row 1, smoothness row 2, curve row 3 flat at 1,
// layer method 0 at 100 %.
std::unique_ptr<MP_Params> IterativeRecord(float radius, float iterations, float smoothness)
{
    // Record fills rows 0 and 1 from its two arguments; the rows after them are set here to this
    // kernel's own layout.
    auto p = Record(radius, iterations);
    std::fill(std::begin(p->p[2]), std::end(p->p[2]), 0.0f);
    p->p[2][0] = smoothness;
    // The curve is six x, y pairs from x 0 to 1 in steps of 0.2, flat at 1 so the mask weakens no
    // tone.
    for (int i = 0; i < 6; ++i) {
        p->p[3][2 * i] = 0.2f * (float)i;
        p->p[3][2 * i + 1] = 1.0f;
    }
    p->p[4][1] = 100.0f;
    return p;
}

// Keeps just the progress values, in the order they arrive, so a test can check both their range
// and their sequence.
struct ProgressRecorder : IProgressSink
{
    std::vector<float> values;
    void sendMessage(int, const QString &, int, float progress) override { values.push_back(progress); }
};
} // namespace

class IterativeTest : public DenoiseWindowTest
{
};

TEST(IterativeCount, FollowsTheSlider)
{
    // Within 0..1 the expected counts fit 1 plus the whole part of 9 times the slider: 0.334 gives
    // 3.006 and so 4, 0.5 gives 4.5 and so 5. Values outside are held to 1 or 10, and NaN must
    // give 1.
    const struct
    {
        float slider;
        int count;
    } cases[] = {{0.0f, 1}, {0.334f, 4}, {0.5f, 5}, {1.0f, 10}, {-1.0f, 1}, {3.0f, 10},
                 {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const auto &c : cases)
        EXPECT_EQ(MP_DenoiseIterativeCount(c.slider), c.count) << c.slider;
}

TEST_F(IterativeTest, StrengthZeroGivesThePrePassAndOneStepIsTheMinMaxStep)
{
    const ImageRGB16 src = NoisyGrey(27, 19, 7, 2500);
    // Smoothness 0: every step has strength 0 and keeps image A.
    const ImageRGB16 prePass = RunKernel(kVariance, *Record(0.1f, 0.0f), src);
    EXPECT_TRUE(testsupport::ImagesNear(prePass, RunKernel(kIterative, *IterativeRecord(0.1f, 0.5f, 0.0f), src), 1));

    // One step at smoothness 0.5 is the min-max denoise of the pre-pass at
    // n = 0.5^4, whose strength n^0.25 * 0.99 is the step's 0.5 * 0.99.
    const ImageRGB16 a = RunKernel(kVariance, *Record(0.1f, 0.5f), src);
    // The min-max layout sits elsewhere than the iterative one: n in row 0, curve in row 1, layer
    // opacity in row 2. Row 3 is zeroed so nothing of Record's stays there.
    auto minMax = Record(0.0f, 0.0f);
    minMax->p[0][0] = 0.0625f;
    for (int i = 0; i < 6; ++i) {
        minMax->p[1][2 * i] = 0.2f * (float)i;
        minMax->p[1][2 * i + 1] = 1.0f;
    }
    minMax->p[2][1] = 100.0f;
    std::fill(std::begin(minMax->p[3]), std::end(minMax->p[3]), 0.0f);
    const ImageRGB16 expected = RunKernel("MP_calcPixelDeNoiseMinMax", *minMax, a);
    // Iterations 0 still runs one step, which is what makes a single min-max run comparable.
    const ImageRGB16 out = RunKernel(kIterative, *IterativeRecord(0.1f, 0.0f, 0.5f), src);
    // Without this check the match below would also pass if both runs merely returned the
    // pre-pass.
    EXPECT_FALSE(testsupport::ImagesNear(a, out, 1)) << "the step changes the image";
    EXPECT_TRUE(testsupport::ImagesNear(expected, out, 1));
}

TEST_F(IterativeTest, PrePassReportsIntoTheFirstHalfAndTheStepsIntoTheSecond)
{
    ProgressRecorder recorder;
    MP_SetProgressSink(&recorder);
    const ImageRGB16 src = NoisyGrey(16, 300, 2, 500); // several row passes
    // Slider 0.334 asks for four steps, the count the checks below rely on.
    auto params = Completed(kIterative, *IterativeRecord(0.05f, 0.334f, 0.5f), src.width, src.height);
    ImageRGB16 out(src.width, src.height, 3);
    // Offset 0.2 and scale 0.4 span 0.2 to 0.6, so the pre-pass owns 0.2 to 0.4 and each of the
    // four steps 0.4 * 0.5 / 4 = 0.05.
    MP_SetProgressMapping(0, 0.2f, 0.4f);
    ASSERT_EQ(MP_calcPixelDeNoiseIterative(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6,
                                           6, params.get()),
              0);
    MP_SetProgressSink(nullptr);
    // The kernel narrows the mapping for its pre-pass and must hand back the caller's values.
    EXPECT_FLOAT_EQ(MP_ProgressOffset, 0.2f);
    EXPECT_FLOAT_EQ(MP_ProgressScale, 0.4f);
    // Four step reports and at least one from the pre-pass; this also keeps the unsigned
    // subtraction and the index prePass - 1 below in range.
    ASSERT_GE(recorder.values.size(), 5u);
    const size_t prePass = recorder.values.size() - 4;
    for (size_t i = 0; i < prePass; ++i) {
        EXPECT_GE(recorder.values[i], 0.2f);
        EXPECT_LE(recorder.values[i], 0.4f + 1e-6f);
    }
    EXPECT_NEAR(recorder.values[prePass - 1], 0.4f, 1e-6f) << "the pre-pass ends at the half";
    // Steps report on completion: the first at 0.45, the last at 0.6, the end of the mapped span.
    for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(recorder.values[prePass + j], 0.4f + 0.05f * (float)(j + 1), 1e-6f) << "step " << j;
}

TEST_F(IterativeTest, AFailedPrePassFailsTheCallAndRestoresTheProgressMapping)
{
    const ImageRGB16 src = NoisyGrey(12, 9, 4, 500);
    auto params = Completed(kIterative, *IterativeRecord(0.05f, 0.334f, 0.5f), src.width, src.height);
    // A non-zero fill tells an untouched destination from a cleared one.
    ImageRGB16 out = testsupport::MakeFlatRGB16(12, 9, 1, 2, 3);
    const ImageRGB16 before = out;
    // Values other than 0 and 1 show a real restore, not a reset to the full range.
    MP_SetProgressMapping(-1, 0.1f, 0.6f);
    {
        // The work memory of the steps is granted, the pre-pass's plane not.
        const testalloc::FailNothrowArrays fail(1);
        EXPECT_EQ(MP_calcPixelDeNoiseIterative(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(),
                                               6, 6, params.get()),
                  MP_OUTOFMEMORY);
    }
    EXPECT_TRUE(out.pixels == before.pixels);
    // The failure path must restore the mapping too, or later progress would be scaled into the
    // pre-pass's half.
    EXPECT_FLOAT_EQ(MP_ProgressOffset, 0.1f);
    EXPECT_FLOAT_EQ(MP_ProgressScale, 0.6f);
}

} // namespace MP_calcPixelDeNoiseIterative_test
