// Protection masks by kind: the optimizer buffers, the kernels each kind
// runs with their parameter records, the show flag and the later mix.
#include "engine/pipeline/KernelRegistry.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "model/ExposureSeries.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingKernelRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProtectionMask_test
{
namespace
{
constexpr int kWidth = 40, kHeight = 30;

class ProtectionMaskTest : public ::testing::Test
{
protected:
    // The optimizer buffers belong to the engine and not to the series, so they are freed before
    // and after each test. Otherwise a mask from an earlier test could make the null checks fail.
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        MP_UI_FreeOptimizerBuffers(0);
        series = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        series->SetMaskKernelRunner(&runner);
        image.resize(size_t(kWidth) * kHeight * 3);
        // The 3600 samples climb in steps of 37 and wrap once the range is used up: sample 1771 is
        // 65527 and sample 1772 is 65564 - 65536 = 28. Neighbouring samples thus differ, and a
        // shifted or partial copy shows.
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = uint16_t(i * 37 % 65536);
    }
    void TearDown() override { MP_UI_FreeOptimizerBuffers(0); }

    // A series of 80 x 60 pixels: the image is its half-size preview.
    void Mask(int kind, int show = 0, float softening = 0.25f)
    {
        series->CalcMaskByKind(image.data(), kWidth, kHeight, 2 * kWidth, 2 * kHeight, show, kind, softening);
    }

    // Declared before the series, which is handed a pointer to it. Members are destroyed in
    // reverse order, so the runner outlives the series.
    testsupport::RecordingKernelRunner runner;
    std::unique_ptr<CExposureSeries> series;
    std::vector<uint16_t> image;
};

TEST_F(ProtectionMaskTest, KindsBelowOneTouchNothing)
{
    // The show flag is set as well, to prove that it alone neither allocates buffers nor starts a
    // kernel.
    for (int kind : {0, -3}) {
        Mask(kind, 1);
        EXPECT_EQ(MP_UI_GetOptimizerMaskBuffer(), nullptr) << kind;
        EXPECT_EQ(MP_UI_GetOptimizerImageBuffer(), nullptr) << kind;
    }
    EXPECT_TRUE(runner.calls.empty());
}

TEST_F(ProtectionMaskTest, AKindWithoutEntryLeavesAFullMaskSoTheMixKeepsTheProcessedImage)
{
    // 115 is the first number above the kinds 1..114 of the table. The buffers are still
    // allocated, the mask is filled with 65535 and the image copied, so a later mix finds valid
    // data even though no kernel ran.
    Mask(115);
    EXPECT_TRUE(runner.calls.empty());
    ASSERT_NE(MP_UI_GetOptimizerMaskBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetOptimizerBufferWidth() * MP_UI_GetOptimizerBufferHeight(), kWidth * kHeight);
    const uint16_t *mask = MP_UI_GetOptimizerMaskBuffer();
    for (int i = 0; i < kWidth * kHeight; ++i)
        ASSERT_EQ(mask[i], 65535) << i;
    const std::vector<uint16_t> copy(MP_UI_GetOptimizerImageBuffer(), MP_UI_GetOptimizerImageBuffer() + image.size());
    EXPECT_EQ(copy, image);

    std::vector<uint16_t> processed(image.size(), 12345);
    const std::vector<uint16_t> before = processed;
    // The blend writes its result into the processed buffer. With 12345 there and at most 65535 in
    // the copy, a sample moves by no more than 53190 / 16384, about 3.2, which the tolerance of 4
    // covers.
    MP_MT_BlendByMask16(kWidth, kHeight, MP_UI_GetOptimizerImageBuffer(), processed.data(), mask);
    // f = 65535 >> 2 = 16383 of 16384: the unprocessed copy keeps a share of
    // 1/16384, at most 4 steps.
    for (size_t i = 0; i < processed.size(); ++i)
        ASSERT_NEAR(processed[i], before[i], 4) << i;
}

TEST_F(ProtectionMaskTest, ASingleKindRunsItsKernelOnTheImageWithTheHeaderAndShowFlag)
{
    // Weights unlike those set at the end of the test, so that p.lumr can only hold 0.5 if the
    // kernel's record is filled from the current setting.
    MP_UI_SetLuminanceWeights(0.5f, 0.3f, 0.2f);
    Mask(2, 1, 0.4f);
    ASSERT_EQ(runner.Kernels(), std::vector<std::string>{"MP_calcPixelMaskProtectSkin"});
    const testsupport::SKernelCall &call = runner.calls[0];
    // Source and destination are both the caller's image: the kernel works in place. The 6 bytes
    // per pixel are three 16-bit channels.
    EXPECT_EQ(call.source, image.data());
    EXPECT_EQ(call.destination, image.data());
    EXPECT_EQ(call.sourceBytesPerPixel, 6);
    EXPECT_EQ(call.destinationBytesPerPixel, 6);
    EXPECT_FALSE(call.upload); // called directly, not through the OpenCL manager
    const MP_Params &p = call.params;
    // The preview is 40 pixels wide and the full picture 80, which gives 0.5.
    EXPECT_FLOAT_EQ(p.previewscalingfactor, 0.5f);
    EXPECT_FLOAT_EQ(p.lumr, 0.5f);
    EXPECT_EQ(p.loopstep, MP_UI_GetDetailMode());
    EXPECT_FLOAT_EQ(p.kernel_exponent, MP_UI_GetKernelExponent());
    // For this kernel p[0][0] holds the strength of the kind, p[1][0] the softening passed in, and
    // p[3][0] the show flag.
    EXPECT_FLOAT_EQ(p.p[0][0], 0.68f);
    EXPECT_FLOAT_EQ(p.p[1][0], 0.4f);
    EXPECT_FLOAT_EQ(p.p[2][0], 0.0f);
    EXPECT_FLOAT_EQ(p.p[3][0], 1.0f);
    EXPECT_FLOAT_EQ(p.p[4][1], 100.0f);
    // The weights are an engine-wide setting that the fixture does not reset, so they must not
    // stay at the test's values.
    MP_UI_SetLuminanceWeights(0.299f, 0.587f, 0.114f);
}

TEST_F(ProtectionMaskTest, ACombinedKindHidesItsFirstMaskAndShowsTheSecond)
{
    Mask(47, 1, 0.2f);
    // The order matters: the detail mask runs first and the skin mask second. Each call keeps its
    // own record, so the first pass can still be examined after the second has run.
    ASSERT_EQ(runner.Kernels(), (std::vector<std::string>{"MP_calcPixelMaskDetail", "MP_calcPixelMaskProtectSkin"}));
    const MP_Params &first = runner.calls[0].params;
    EXPECT_FLOAT_EQ(first.p[0][0], 0.97f);
    EXPECT_FLOAT_EQ(first.p[1][0], 0.2f);
    EXPECT_FLOAT_EQ(first.p[2][0], 0.5f);
    EXPECT_FLOAT_EQ(first.p[4][0], 0.0f); // the smooth pattern's show slot
    EXPECT_FLOAT_EQ(first.p[5][1], 100.0f);
    const MP_Params &second = runner.calls[1].params;
    EXPECT_FLOAT_EQ(second.p[0][0], 0.3f);
    // The show flag sits in p[3][0] for the skin kernel but in p[4][0] for the detail kernel. Only
    // the second pass carries the 1 here, although the caller asked once for the whole kind.
    EXPECT_FLOAT_EQ(second.p[3][0], 1.0f);
    EXPECT_FLOAT_EQ(second.p[4][0], 0.0f);
    // "p[5][*] = 0" clears what the first pass left in that row.
    EXPECT_FLOAT_EQ(second.p[5][1], 0.0f);
}

TEST_F(ProtectionMaskTest, PatternsPlaceTheirLevelsEdgesAndCurves)
{
    // The runner collects calls over several masks, so the four single kinds below end up as calls
    // 0 to 3 in this order.
    Mask(104, 1); // smooth-ext, level 0.5
    Mask(110);    // exp-centre, level 0.875
    Mask(39);     // bottom edge
    Mask(14, 1, 0.6f); // midtones curve, softening in p[0][0]
    ASSERT_EQ(runner.calls.size(), 4u);
    // Compared with the plain detail kernel, the show flag stays in p[4][0], but the level takes
    // p[5][0] and the 100 moves on from p[5][1] to p[6][1].
    const MP_Params &ext = runner.calls[0].params;
    EXPECT_FLOAT_EQ(ext.p[4][0], 1.0f);
    EXPECT_FLOAT_EQ(ext.p[5][0], 0.5f);
    EXPECT_FLOAT_EQ(ext.p[6][1], 100.0f);
    const MP_Params &exp = runner.calls[1].params;
    EXPECT_FLOAT_EQ(exp.p[5][0], 0.875f);
    EXPECT_FLOAT_EQ(exp.p[4][1], 0.5f);
    const MP_Params &edge = runner.calls[2].params;
    const float bottom[4] = {0.2f, 1.0f, 0.8f, 1.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(edge.p[3][i], bottom[i]);
    const MP_Params &tonal = runner.calls[3].params;
    // Tonal kinds swap the usual places: p[0][0] holds the softening of 0.6, and their strength
    // lies in the curve in row 4.
    EXPECT_FLOAT_EQ(tonal.p[0][0], 0.6f);
    EXPECT_FLOAT_EQ(tonal.p[1][0], 0.5f);
    EXPECT_FLOAT_EQ(tonal.p[3][0], 1.0f);
    // Six curve points are stored as x, y pairs with x at 0, 0.2 and so on to 1. Point 1 thus
    // fills p[4][2] = 0.2 and p[4][3] = 0.5, and the mask is lowest, 0.1, at the two middle
    // points.
    const float midtones[6] = {1.0f, 0.5f, 0.1f, 0.1f, 0.5f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(tonal.p[4][2 * i], 0.2f * float(i));
        EXPECT_FLOAT_EQ(tonal.p[4][2 * i + 1], midtones[i]);
    }
    EXPECT_FLOAT_EQ(tonal.p[5][1], 100.0f);
}

// Every kind 1..114: the kernels in order and the second pass's p[0][0] (or
// its curve's second y value for the tonal kinds, whose p[0][0] holds B).
struct SKindCase
{
    // Entries not given are zero, and the loop stops at the first zero. This works because kind 0
    // is not a valid kind.
    int kinds[5];
    const char *first; // null: a single kind
    // Runs parallel to kinds: entry i is the p[0][0] expected in the first pass of kinds[i]. It
    // stays empty for single kinds.
    float firstStrength[5];
    const char *second;
    float value[5];
    bool tonal;
};

TEST_F(ProtectionMaskTest, EveryKindRunsTheKernelsAndStrengthsOfItsTable)
{
    const char *skin = "ProtectSkin", *sky = "Sky", *grass = "Grass", *det = "Detail", *vig = "Vignette",
               *grad = "Gradation", *gr = "Gradient", *sat = "Saturation";
    // A single kind names its kernel in the second column, so the last recorded call is the one to
    // check in either case. For kind 48, entry 1 of its row, the detail pass must have 0.9 and the
    // skin pass after it 0.68.
    const SKindCase cases[] = {
        {{1, 2, 3}, nullptr, {}, skin, {0.3f, 0.68f, 0.95f}, false},
        {{20}, nullptr, {}, skin, {0.5f}, false},
        {{4, 5, 6}, nullptr, {}, sky, {0.5f, 0.8f, 1.0f}, false},
        {{21}, nullptr, {}, sky, {0.75f}, false},
        {{17, 18, 19}, nullptr, {}, grass, {0.7f, 0.85f, 1.0f}, false},
        {{22}, nullptr, {}, grass, {0.7f}, false},
        {{103, 104, 105}, nullptr, {}, "DetailExt", {1.0f, 1.0f, 1.0f}, false},
        {{101, 7, 8, 9, 102}, nullptr, {}, det, {1.0f, 0.97f, 0.9f, 0.75f, 0.4f}, false},
        {{10, 11, 12}, nullptr, {}, det, {0.1f, 0.5f, 0.8f}, false},
        {{23, 24, 25}, nullptr, {}, sat, {0.4f, 0.75f, 0.95f}, false},
        {{26, 27, 28}, nullptr, {}, sat, {0.95f, 0.6f, 0.25f}, false},
        {{13, 14, 15, 16}, nullptr, {}, grad, {0.3f, 0.5f, 1.0f, 0.4f}, true},
        {{29, 30, 31}, nullptr, {}, vig, {0.43f, 0.55f, 0.78f}, false},
        {{32, 33, 34}, nullptr, {}, vig, {0.7f, 0.5f, 0.35f}, false},
        {{109, 110, 111}, nullptr, {}, "ExpVignetteExt", {0.35f, 0.55f, 0.75f}, false},
        {{112, 113, 114}, nullptr, {}, "ExpVignette", {0.7f, 0.5f, 0.35f}, false},
        {{35, 36, 37}, nullptr, {}, gr, {0.3f, 0.65f, 1.0f}, false},
        {{38, 39, 40}, nullptr, {}, gr, {0.3f, 0.65f, 1.0f}, false},
        {{41, 42, 43}, nullptr, {}, gr, {0.3f, 0.65f, 1.0f}, false},
        {{44, 45, 46}, nullptr, {}, gr, {0.3f, 0.65f, 1.0f}, false},
        {{47, 48, 49}, det, {0.97f, 0.9f, 0.75f}, skin, {0.3f, 0.68f, 0.95f}, false},
        {{50, 51, 52}, det, {0.97f, 0.9f, 0.75f}, grass, {0.7f, 0.85f, 1.0f}, false},
        {{53, 54, 55}, det, {0.97f, 0.9f, 0.75f}, vig, {0.43f, 0.55f, 0.78f}, false},
        {{56, 57, 58}, det, {0.97f, 0.9f, 0.75f}, vig, {0.7f, 0.5f, 0.35f}, false},
        {{59, 60, 61}, det, {0.97f, 0.9f, 0.75f}, sky, {0.5f, 0.8f, 1.0f}, false},
        {{62, 63, 64}, det, {0.97f, 0.9f, 0.75f}, grad, {0.35f, 0.3f, 0.25f}, true},
        {{65, 66, 67}, det, {0.97f, 0.9f, 0.75f}, grad, {1.0f, 1.0f, 1.0f}, true},
        {{106, 107, 108}, det, {1.0f, 0.9f, 0.75f}, det, {0.1f, 0.5f, 0.8f}, false},
        {{68, 69, 70}, skin, {0.3f, 0.68f, 0.95f}, sky, {0.5f, 0.8f, 1.0f}, false},
        {{71, 72, 73}, skin, {0.3f, 0.68f, 0.95f}, grass, {0.7f, 0.85f, 1.0f}, false},
        {{74, 75, 76}, skin, {0.3f, 0.68f, 0.95f}, vig, {0.43f, 0.55f, 0.78f}, false},
        {{77, 78, 79}, skin, {0.3f, 0.68f, 0.95f}, vig, {0.7f, 0.5f, 0.35f}, false},
        {{80, 81, 82}, skin, {0.3f, 0.68f, 0.95f}, grad, {0.35f, 0.3f, 0.25f}, true},
        {{83, 84, 85}, skin, {0.3f, 0.68f, 0.95f}, grad, {1.0f, 1.0f, 1.0f}, true},
        {{86, 87, 88}, sky, {0.5f, 0.8f, 1.0f}, grass, {0.7f, 0.85f, 1.0f}, false},
        {{89, 90, 91}, sky, {0.5f, 0.8f, 1.0f}, grad, {0.35f, 0.3f, 0.25f}, true},
        {{92, 93, 94}, sky, {0.5f, 0.8f, 1.0f}, grad, {1.0f, 1.0f, 1.0f}, true},
        {{95, 96, 97}, sky, {0.5f, 0.8f, 1.0f}, det, {0.1f, 0.5f, 0.8f}, false},
        {{98, 99, 100}, sky, {0.5f, 0.8f, 1.0f}, gr, {0.3f, 0.65f, 1.0f}, false},
    };
    // 115 entries, so that a kind can serve as the index directly; entry 0 stays unused.
    std::vector<bool> seen(115, false);
    const std::string prefix = "MP_calcPixelMask";
    for (const SKindCase &c : cases)
        for (int i = 0; i < 5 && c.kinds[i] != 0; ++i) {
            const int kind = c.kinds[i];
            seen[size_t(kind)] = true;
            // Without this the calls of earlier kinds would remain in the list, and both the
            // comparison of kernel names and the look at the last call would mix kinds.
            runner.calls.clear();
            // The softening of 0.125 equals no strength in the table, so a record with the two
            // values swapped cannot pass.
            Mask(kind, 1, 0.125f);
            std::vector<std::string> expected;
            if (c.first)
                expected.push_back(prefix + c.first);
            expected.push_back(prefix + c.second);
            ASSERT_EQ(runner.Kernels(), expected) << "kind " << kind;
            if (c.first) {
                EXPECT_FLOAT_EQ(runner.calls[0].params.p[0][0], c.firstStrength[i]) << "kind " << kind;
            }
            const MP_Params &last = runner.calls.back().params;
            if (c.tonal) {
                EXPECT_FLOAT_EQ(last.p[0][0], 0.125f) << "kind " << kind;
                // p[4][3] is the y value of the curve's second point, at x = 0.2. For kind 14 that
                // is 0.5, the same value the midtones curve has there.
                EXPECT_FLOAT_EQ(last.p[4][3], c.value[i]) << "kind " << kind;
            } else {
                EXPECT_FLOAT_EQ(last.p[0][0], c.value[i]) << "kind " << kind;
            }
        }
    // Guards the table itself: a kind dropped from the rows above would otherwise go untested
    // without notice.
    for (int kind = 1; kind <= 114; ++kind)
        EXPECT_TRUE(seen[size_t(kind)]) << "kind " << kind << " has no case";
}

TEST_F(ProtectionMaskTest, MaskKernelsNotBuiltYetLeaveImageAndFullMask)
{
    // The test only applies while the kernel has no driver. Once there is one, kernels would
    // really run and change the buffers, so the test skips itself.
    const SKernelRecord *skin = MP_FindKernel("MP_calcPixelMaskProtectSkin");
    if (skin && skin->m_pfnDriver)
        GTEST_SKIP() << "the mask engine's drivers are built";
    // A null runner takes the recording one away, so the kinds go through the entries of the
    // kernel list.
    series->SetMaskKernelRunner(nullptr); // the kernel-list entries
    const std::vector<uint16_t> before = image;
    // One single kind, one of the extended pattern and one with two passes. For each of them the
    // image must stay as it was and the mask remain at 65535, checked at its first and last pixel,
    // so that a later mix keeps the processed image.
    for (int kind : {2, 104, 47}) {
        Mask(kind, 1);
        EXPECT_EQ(image, before) << kind;
        const uint16_t *mask = MP_UI_GetOptimizerMaskBuffer();
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask[0], 65535);
        EXPECT_EQ(mask[kWidth * kHeight - 1], 65535);
    }
}

} // namespace

} // namespace ProtectionMask_test
