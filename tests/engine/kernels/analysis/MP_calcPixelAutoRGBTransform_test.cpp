// The automatic RGB transform: its controls, the bisection step, the result
// against a slow reference built from sorted channel values and runs of the
// RGB transform, the channel medians it steers to, and the progress mapping it
// leaves behind.
#include "tests/engine/kernels/analysis/AnalysisRecords.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "engine/runtime/core/MP_Progress.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace MP_calcPixelAutoRGBTransform_test
{
using namespace analysistest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kComboRow = 2;

std::unique_ptr<MP_Params> Sliders(float brightness, float iterations)
{
    auto p = Record(kComboRow);
    p->p[0][0] = brightness;
    p->p[1][0] = iterations;
    return p;
}

// The value at the count `goal` (at least the first) of the sorted values.
int ValueAtCount(std::vector<uint16_t> values, int64_t goal)
{
    std::sort(values.begin(), values.end());
    return values[(size_t)std::max<int64_t>(goal, 1) - 1];
}

// Channel c of every step-th pixel of every step-th row.
std::vector<uint16_t> Channel(const ImageRGB16 &image, int c, int step)
{
    std::vector<uint16_t> values;
    for (int y = 0; y < image.height; y += step)
        for (int x = 0; x < image.width; x += step)
            values.push_back(image.at(x, y, c));
    return values;
}

// The operator written from its description: points from the sorted source
// values, then N runs of the RGB transform, each channel's gamma control
// moved by a halving step towards the target median.
ImageRGB16 Reference(const ImageRGB16 &source, float brightness, float iterations)
{
    const int n = 5 + (int)(6.0f * iterations);
    const int target = (int)(brightness * 65536.0f);
    auto record = Record(9);
    for (int c = 0; c < 3; ++c) {
        const std::vector<uint16_t> values = Channel(source, c, 1);
        record->p[3 * c][0] = (float)ValueAtCount(values, (int64_t)(source.width * 0.0025f * source.height)) / 65535.0f;
        record->p[3 * c + 2][0] =
            (float)ValueAtCount(values, (int64_t)(source.width * 0.99999f * source.height)) / 65535.0f;
        record->p[3 * c + 1][0] = 0.5f;
    }
    float step = 0.25f;
    ImageRGB16 result = source;
    for (int run = 0; run < n; ++run) {
        result = Apply(MP_calcPixelRGBTransform, source, *record);
        for (int c = 0; c < 3; ++c) {
            const std::vector<uint16_t> sampled = Channel(result, c, 2);
            const int median = ValueAtCount(sampled, (int64_t)sampled.size() / 2);
            record->p[3 * c + 1][0] += median > target ? -step : step;
        }
        step *= 0.5f;
    }
    return result;
}
} // namespace

TEST(AutoRGBTransform, Controls)
{
    EXPECT_EQ(MP_calcAutoRGBIterations(0.0f), 5);
    EXPECT_EQ(MP_calcAutoRGBIterations(0.5f), 8);
    EXPECT_EQ(MP_calcAutoRGBIterations(1.0f), 11);
    EXPECT_EQ(MP_calcAutoRGBIterations(2.0f), 11) << "a damaged record's count stays within the slider's";
    EXPECT_EQ(MP_calcAutoRGBTargetMedian(0.15f), 9830);
    EXPECT_EQ(MP_calcAutoRGBTargetMedian(0.0f), 0);
}

TEST(AutoRGBTransform, BisectionStep)
{
    const struct
    {
        const char *why;
        int median;
        float gamma, step, gammaAfter;
    } cases[] = {
        {"a median equal to the target counts as not above it", 9830, 0.5f, 0.25f, 0.75f},
        {"below the target: brighter", 9000, 0.5f, 0.25f, 0.75f},
        {"above the target: darker", 9831, 0.5f, 0.25f, 0.25f},
        {"a later, smaller step", 20000, 0.75f, 0.125f, 0.625f},
    };
    for (const auto &c : cases) {
        SAutoRGBGamma channel{c.gamma, c.step};
        MP_stepAutoRGBGamma(channel, c.median, 9830);
        EXPECT_EQ(channel.gamma, c.gammaAfter) << c.why;
        EXPECT_EQ(channel.step, c.step * 0.5f) << c.why;
    }
}

TEST(AutoRGBTransform, MatchesTheReference)
{
    testsupport::EnsureEngineStarted();
    ImageRGB16 cast = testsupport::MakeNoiseRGB16(45, 33, 11);
    for (size_t i = 0; i < cast.pixels.size(); i += 3) {
        cast.pixels[i] = (uint16_t)(cast.pixels[i] * 0.6f + 8000);
        cast.pixels[i + 2] = (uint16_t)(cast.pixels[i + 2] * 0.3f);
    }
    const struct
    {
        const char *why;
        ImageRGB16 image;
        float brightness, iterations;
    } cases[] = {
        {"a colour cast, defaults", cast, 0.15f, 0.5f},
        {"five runs", cast, 0.4f, 0.0f},
        {"eleven runs", testsupport::MakeNoiseRGB16(20, 17, 5), 0.6f, 1.0f},
        {"one value per channel: black and white levels coincide",
         testsupport::MakeFlatRGB16(9, 7, 1000, 30000, 60000), 0.3f, 0.5f},
        {"a single pixel", testsupport::MakeFlatRGB16(1, 1, 20000, 40000, 5000), 0.5f, 0.5f},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Apply(MP_calcPixelAutoRGBTransform, c.image, *Sliders(c.brightness, c.iterations)).pixels,
                  Reference(c.image, c.brightness, c.iterations).pixels)
            << c.why;
}

// Every channel steered to the same median takes out a colour cast.
TEST(AutoRGBTransform, ChannelMediansReachTheTarget)
{
    testsupport::EnsureEngineStarted();
    // Greenish: green lifted, red and blue squeezed towards the dark end.
    ImageRGB16 source = testsupport::MakeNoiseRGB16(64, 48, 21);
    for (size_t i = 0; i < source.pixels.size(); i += 3) {
        source.pixels[i] = (uint16_t)(source.pixels[i] * 0.5f);
        source.pixels[i + 1] = (uint16_t)(source.pixels[i + 1] * 0.6f + 20000);
        source.pixels[i + 2] = (uint16_t)(source.pixels[i + 2] * 0.4f + 3000);
    }
    const ImageRGB16 out = Apply(MP_calcPixelAutoRGBTransform, source, *Sliders(0.4f, 1.0f));
    for (int c = 0; c < 3; ++c) {
        const std::vector<uint16_t> values = Channel(out, c, 1);
        // Within 2 % of full scale: eleven halvings of the gamma step.
        EXPECT_NEAR(ValueAtCount(values, (int64_t)values.size() / 2), 26214, 1311) << "channel " << c;
    }
}

TEST(AutoRGBTransform, LeavesEachRunItsShareOfTheProgress)
{
    testsupport::EnsureEngineStarted();
    const int step = MP_ProgressStep;
    const float offset = MP_ProgressOffset, scale = MP_ProgressScale;
    MP_SetProgressMapping(-1, 0.2f, 0.6f);
    Apply(MP_calcPixelAutoRGBTransform, testsupport::MakeNoiseRGB16(12, 9, 1), *Sliders(0.15f, 0.5f)); // N = 8
    EXPECT_FLOAT_EQ(MP_ProgressScale, 0.6f / 8.0f);
    EXPECT_NEAR(MP_ProgressOffset, 0.2f + 0.6f, 1e-5f);
    MP_SetProgressMapping(step, offset, scale);
}

} // namespace MP_calcPixelAutoRGBTransform_test
