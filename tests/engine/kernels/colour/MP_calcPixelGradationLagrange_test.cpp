// Luminance gradations: the identity spline (index 0 to black), gains above 1
// clipping channel by channel, the band limit and the single progress report
// of the curve tool, the log variant's squared points (also when it fails),
// the ten-point curve's defaults, and weights summing above 1.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/kernels/colour/LuminanceGain.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MP_calcPixelGradationLagrange_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Row 0 holds the curve and row 1 the combo settings, with the opacity in percent in element 1.
constexpr int kCombo = 1;
// The four inner heights equal their x positions 0.2 to 0.8, which asks for a gain of 1.
const float kIdentity[6] = {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f};
// The inner heights lie above the diagonal: 0.45 at x = 0.2 asks for a gain of 2.25, and 0.75 at
// 0.4 for 1.875.
const float kRaised[6] = {-0.01f, 0.45f, 0.75f, 0.92f, 1.0f, 1.01f};

// Stores the curve as x, y pairs in row 0, with x in steps of 0.2. Gain and the log test read the
// same layout.
std::unique_ptr<MP_Params> CurveRecord(const float (&y)[6])
{
    auto p = Record(kCombo);
    for (int i = 0; i < 6; ++i) {
        p->p[0][2 * i] = 0.2f * (float)i;
        p->p[0][2 * i + 1] = y[i];
    }
    return p;
}

// The gain of the curve at table index i, from the engine's spline.
float Gain(const MP_Params &p, int i)
{
    // Index 0 would divide by zero. It counts as gain 0, which is why the darkest pixels turn
    // black even under the identity curve.
    if (i == 0)
        return 0.0f;
    const float *s = p.p[0];
    // The spline is evaluated from 0 up to and including i, so the table needs i + 1 entries.
    std::vector<float> table(i + 1);
    MP_calcSplineTable(0, i + 1, table.data(), s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                       s[11]);
    // The gain is the curve's output divided by its input luminance i / 65535. One such factor
    // multiplies all three channels of a pixel.
    return table[i] / ((float)i * 1.5259022e-05f);
}
} // namespace

TEST(GradationLagrange, IdentitySplineKeepsPixelsButTheDarkest)
{
    testsupport::EnsureEngineStarted();
    ImageRGB16 src = testsupport::MakeNoiseRGB16(33, 21, 4);
    src.at(0, 0, 0) = 0, src.at(0, 0, 1) = 0, src.at(0, 0, 2) = 8; // luminance sum 0.9: index 0
    src.at(1, 0, 0) = 0, src.at(1, 0, 1) = 2, src.at(1, 0, 2) = 0; // 1.17: index 1
    const auto params = CurveRecord(kIdentity);
    // At 99.999 the effect is mixed with the source, whose share of 0.00001 is less than one step
    // even at 65535 (0.66). The same expectations therefore hold for both opacities.
    for (float opacity : {100.0f, 99.999f}) {
        auto p = std::make_unique<MP_Params>(*params);
        p->p[kCombo][1] = opacity;
        const ImageRGB16 out = Apply(MP_calcPixelGradationLagrange, src, *p);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out.at(0, 0, c), 0) << "index 0 becomes black, opacity " << opacity;
        // Starts at sample 3 to leave out the first pixel, which was set up to read index 0 and
        // has been checked as black above.
        for (size_t i = 3; i < src.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], src.pixels[i], 1) << "sample " << i << ", opacity " << opacity;
    }
}

TEST(GradationLagrange, GainsAboveOneClipEachChannel)
{
    testsupport::EnsureEngineStarted();
    const auto params = CurveRecord(kRaised);
    const struct
    {
        uint16_t in[3];
    } cases[] = {{{60000, 20000, 5000}}, {{3000, 30000, 50000}}, {{1000, 1000, 1000}}};
    for (const auto &c : cases) {
        const ImageRGB16 out =
            Apply(MP_calcPixelGradationLagrange, testsupport::MakeFlatRGB16(1, 1, c.in[0], c.in[1], c.in[2]), *params);
        // The luminance is summed in 16-bit units and cut to an integer for the table, so it is
        // the table index without further scaling.
        const float sum = (float)c.in[1] * params->lumg + (float)c.in[0] * params->lumr + (float)c.in[2] * params->lumb;
        const float g = Gain(*params, (int)sum);
        // Without a gain above 1 the channels could not reach the clipping that this test is
        // about.
        ASSERT_GT(g, 1.0f);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.pixels[k], std::min(65535.0f, (float)c.in[k] * g), 1.0f) << "channel " << k;
    }
    // The bright saturated colour's red clipped, the others raised further:
    // its hue moves towards white.
    const ImageRGB16 bright =
        Apply(MP_calcPixelGradationLagrange, testsupport::MakeFlatRGB16(1, 1, 60000, 20000, 5000), *params);
    EXPECT_EQ(bright.pixels[0], 65535);
    // 21845 is the green that would keep its ratio to a red clipped at 65535. A larger green shows
    // that each channel is limited on its own and the others are not held back.
    EXPECT_GT(bright.pixels[1], 20000 * 65535 / 60000);
}

TEST(GradationLagrange, FewBandsOnSmallImagesAndOneProgressReport)
{
    testsupport::EnsureEngineStarted();
    const int saved = MP_UI_GetThreadCount();
    // With 64 threads the image size sets the limit: 100000 pixels allow 2 bands, 200000 allow 4
    // and 400000 allow 8, while a million pixels can use all 64.
    MP_UI_SetThreadCount(64);
    const struct
    {
        int width, height, most;
    } cases[] = {{400, 250, 2}, {500, 400, 4}, {800, 500, 8}, {1000, 1000, 64}};
    for (const auto &c : cases)
        EXPECT_EQ(MP_GradationLagrangeBands(c.width, c.height), c.most) << c.width << " x " << c.height;
    // With 3 threads the smaller of both limits counts: the 100000-pixel image stays at 2 bands,
    // and the 400000-pixel image drops from 8 to 3.
    MP_UI_SetThreadCount(3);
    EXPECT_EQ(MP_GradationLagrangeBands(400, 250), 2);
    EXPECT_EQ(MP_GradationLagrangeBands(800, 500), 3);
    // The thread count is global, so it is put back for the tests that run afterwards.
    MP_UI_SetThreadCount(saved);

    testsupport::ProgressRecorder progress;
    // The mapping starts at 0.25 and spans 0.5, so one report of completion arrives as 0.25 + 0.5
    // = 0.75. It is reset before the assertions, so a failing one does not leave it set.
    MP_SetProgressMapping(0, 0.25f, 0.5f);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(200, 150, 3);
    Apply(MP_calcPixelGradationLagrange, src, *CurveRecord(kRaised));
    MP_SetProgressMapping(-1, 0.0f, 1.0f);
    ASSERT_EQ(progress.progressValues().size(), 1u);
    EXPECT_FLOAT_EQ(progress.progressValues()[0], 0.75f);
}

TEST(GradationLagrange, WeightsAboveOneReadTheLastEntry)
{
    testsupport::EnsureEngineStarted();
    // Weights summing to 1.01: white's sum lies past the table; limited, it
    // reads the last entry (gain 1 for a curve through (1, 1)) instead of a
    // dark pixel's gain.
    auto params = CurveRecord(kRaised);
    // White sums to about 66190 here, some 650 entries beyond the end of the table.
    params->lumr = 0.3f, params->lumg = 0.6f, params->lumb = 0.11f;
    const ImageRGB16 out =
        Apply(MP_calcPixelGradationLagrange, testsupport::MakeFlatRGB16(2, 1, 65535, 65535, 65535), *params);
    for (uint16_t v : out.pixels)
        EXPECT_GE(v, 65534);
}

TEST(GradationLagrange, PerPixelWeightsChooseTheGain)
{
    testsupport::EnsureEngineStarted();
    // This setting is global. It stays on for both the kernel run and the smoothing below, and is
    // switched off before the last run, which needs the record's own weights.
    MP_UI_SetLuminancePerPixel(0x2221);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(21, 14, 8);
    const auto params = CurveRecord(kRaised);
    const ImageRGB16 out = Apply(MP_calcPixelGradationLagrange, src, *params);
    // The weights as the smoothing gives them, read at 1/32767 per unit.
    std::vector<uint16_t> weights(src.pixels.size());
    ASSERT_EQ(MP_calcPreSmoothing(0.25f, src.data(), weights.data(), src.width, src.height, 6, 6), 0);
    MP_UI_SetLuminancePerPixel(0);
    std::vector<float> table(65536);
    const float *s = params->p[0];
    MP_calcSplineTable(0, 65536, table.data(), s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                       s[11]);
    const float unit = 3.0518509e-05f;
    for (size_t i = 0; i < src.pixels.size(); i += 3) {
        const uint16_t *w = &weights[i], *c = &src.pixels[i];
        // The three weights vary from pixel to pixel and may sum to slightly more than 1, so the
        // index is limited to the last entry.
        const int index = std::min(65535, (int)(w[0] * unit * c[0] + w[1] * unit * c[1] + w[2] * unit * c[2]));
        const float gain = index == 0 ? 0.0f : table[index] / ((float)index * 1.5259022e-05f);
        for (int k = 0; k < 3; ++k)
            ASSERT_NEAR(out.pixels[i + k], std::min(65535.0f, c[k] * gain), 1.0f) << "pixel " << i / 3;
    }
    // The same record and image with the setting off. Equal results would mean that the per-pixel
    // weights had no influence on the gain.
    EXPECT_NE(out.pixels, Apply(MP_calcPixelGradationLagrange, src, *params).pixels)
        << "the record's weights give other gains";
}

TEST(LogGradationLagrange, SquaresThePointsOfEveryCallEvenAFailedOne)
{
    testsupport::EnsureEngineStarted();
    auto params = CurveRecord(kRaised);
    auto record = std::make_unique<MP_Params>(*params);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(17, 9, 2);
    ImageRGB16 out(src.width, src.height, 3);
    ImageRGB16 in = src;
    // The kernel writes the squared points back into the record it is given, so the record keeps
    // the change after the call. Both the return code and this record are looked at here.
    ASSERT_EQ(MP_calcPixelLogGradationLagrange(src.width, src.height, in.data(), out.data(), 6, 6, record.get()), 0);
    // The same as the plain curve tool with the squared points.
    auto squared = std::make_unique<MP_Params>(*params);
    for (int i = 0; i < 12; ++i) {
        // Both coordinates are squared: the point (0.2, 0.45) moves to (0.04, 0.2025). The first
        // height of -0.01 loses its sign and becomes 0.0001.
        squared->p[0][i] = params->p[0][i] * params->p[0][i];
        EXPECT_FLOAT_EQ(record->p[0][i], squared->p[0][i]) << i;
    }
    const ImageRGB16 expected = Apply(MP_calcPixelGradationLagrange, src, *squared);
    EXPECT_EQ(out.pixels, expected.pixels);

    // A second call with the same record squares the points again, so 0.45 has become about 0.041.
    // A caller that reuses a record gets a different curve each time.
    ASSERT_EQ(MP_calcPixelLogGradationLagrange(src.width, src.height, in.data(), out.data(), 6, 6, record.get()), 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(record->p[0][i], squared->p[0][i] * squared->p[0][i]) << "twice, " << i;

    // Without its table: -1, the destination untouched, the points squared.
    MP_UI_FreeScratchBuffer();
    ImageRGB16 untouched(src.width, src.height, 3, 0xA5A5);
    const float before = record->p[0][3];
    {
        // The block limits the failure to this one call, so the checks after it can allocate
        // normally.
        const testalloc::FailNothrowArrays fail(0);
        EXPECT_EQ(MP_calcPixelLogGradationLagrange(src.width, src.height, in.data(), untouched.data(), 6, 6,
                                                   record.get()),
                  -1);
    }
    EXPECT_EQ(untouched.pixels, ImageRGB16(src.width, src.height, 3, 0xA5A5).pixels);
    // Element 3 is the height of the second point. Its change despite the result of -1 shows that
    // the squaring comes before the failure is returned.
    EXPECT_FLOAT_EQ(record->p[0][3], before * before);
}

TEST(AdjustLuminance, DefaultsGiveTheCurveThroughTheDefaultValues)
{
    testsupport::EnsureEngineStarted();
    const float defaults[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
    // Eight slider rows come first, so the combo row is row 8.
    auto params = Record(8);
    for (int k = 0; k < 8; ++k)
        params->p[k][0] = defaults[k];
    // Grey pixels at k / 9: gain curve(x) / x, so the grey becomes about default k.
    ImageRGB16 src(8, 1, 3);
    for (int k = 0; k < 8; ++k)
        for (int c = 0; c < 3; ++c)
            src.at(k, 0, c) = (uint16_t)std::lround((k + 1) / 9.0 * 65535.0);
    const ImageRGB16 out = Apply(MP_calcPixelAdjustLuminance, src, *params);
    for (int k = 0; k < 8; ++k)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out.at(k, 0, c), defaults[k] * 65535.0f, 12.0f) << "k " << k + 1;
    // Raising one slider brightens around its point only.
    params->p[3][0] = 0.6f;
    const ImageRGB16 raised = Apply(MP_calcPixelAdjustLuminance, src, *params);
    // The fourth slider goes from 0.445 to 0.6, which lifts its grey from about 29160 to about
    // 39320. The limit of 5000 is half of that rise.
    EXPECT_GT(raised.at(3, 0, 0), out.at(3, 0, 0) + 5000);
    // A spline point also moves the curve a little further away, so the last grey may shift by up
    // to 300 instead of staying equal.
    EXPECT_NEAR(raised.at(7, 0, 0), out.at(7, 0, 0), 300);
}

} // namespace MP_calcPixelGradationLagrange_test
