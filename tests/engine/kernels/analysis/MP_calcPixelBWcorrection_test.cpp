// The white and black correction: its anchors and curve points, the median it
// places them around, the result as the curve operators it runs (each step
// only when its sliders move), and a refused curve operator reported with the
// destination untouched.
#include "tests/engine/kernels/analysis/AnalysisRecords.h"

#include "engine/kernels/colour/ColourKernels.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace MP_calcPixelBWcorrection_test
{
using namespace analysistest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kComboRow = 8;

std::unique_ptr<MP_Params> Sliders(std::initializer_list<std::pair<int, float>> moved)
{
    auto p = Record(kComboRow);
    for (int row = 0; row < 8; ++row)
        p->p[row][0] = 0.5f;
    for (const auto &m : moved)
        p->p[m.first][0] = m.second;
    return p;
}

// The slider amounts: luminance 0.5 neutral, the right end brighter; colour
// inverted, the right end lowering the curves of the named colour.
float Bright(float slider)
{
    return (2.0f * slider - 1.0f) * 1.1f;
}
float Tint(float slider)
{
    return (1.0f - 2.0f * slider) * 1.1f;
}
// Channel amounts (red, green, blue) of a colour step's cyan, magenta, yellow.
std::vector<float> Channels(float c, float m, float y)
{
    return {(y + m) / 2.0f, (y + c) / 2.0f, (m + c) / 2.0f};
}

// The median offset as the operator should find it, written independently:
// the 14-bit luminance of every 3rd pixel of every 3rd row, sorted, the
// sample at position max(1, n / 2) counted from 1.
float ReferenceMedianOffset(const ImageRGB16 &image)
{
    std::vector<int> bins;
    const int64_t wr = (int)(0.299f * 16383.0f), wg = (int)(0.587f * 16383.0f), wb = (int)(0.114f * 16383.0f);
    for (int y = 0; y < image.height; y += 3)
        for (int x = 0; x < image.width; x += 3)
            bins.push_back((int)((image.at(x, y, 0) * wr + image.at(x, y, 1) * wg + image.at(x, y, 2) * wb) >> 16));
    std::sort(bins.begin(), bins.end());
    const size_t goal = std::max<size_t>(1, bins.size() / 2);
    return ((float)bins[goal - 1] / 16384.0f - 0.5f) * 2.0f;
}

// One curve step as the operator runs it: the colour curves of three channel
// amounts, or one luminance curve, each operator on its own plain record.
ImageRGB16 ColourCurves(const ImageRGB16 &image, bool highlights, float u, const std::vector<float> &amounts)
{
    auto record = Record(3);
    for (int c = 0; c < 3; ++c) {
        const SCurvePoints points =
            MP_calcBWcorrectionCurve(highlights, MP_calcBWcorrectionAnchors(highlights, u), amounts[c]);
        std::memcpy(record->p[c], points.v, sizeof points.v);
    }
    return Apply(MP_calcPixelColorGradation, image, *record);
}

ImageRGB16 LuminanceCurve(const ImageRGB16 &image, bool highlights, float u, float amount)
{
    auto record = Record(1);
    const SCurvePoints points = MP_calcBWcorrectionCurve(highlights, MP_calcBWcorrectionAnchors(highlights, u), amount);
    std::memcpy(record->p[0], points.v, sizeof points.v);
    return Apply(MP_calcPixelGradationLagrange, image, *record);
}
} // namespace

TEST(BWcorrection, AnchorsFollowTheMedian)
{
    const struct
    {
        const char *why;
        int bin;
        float highlights[4], shadows[4];
    } cases[] = {
        {"median in the middle (u 0)", 8192, {0.2f, 0.5f, 0.65f, 0.8f}, {0.2f, 0.35f, 0.5f, 0.8f}},
        {"black image (u -1)", 0, {0.15f, 0.38f, 0.56f, 0.76f}, {0.24f, 0.44f, 0.62f, 0.85f}},
        {"bright median (u 0.5)", 12288, {0.225f, 0.56f, 0.695f, 0.82f}, {0.18f, 0.305f, 0.44f, 0.775f}},
    };
    for (const auto &c : cases) {
        const float u = MP_calcBWcorrectionMedianOffset(c.bin);
        const SCurveAnchors high = MP_calcBWcorrectionAnchors(true, u);
        const SCurveAnchors low = MP_calcBWcorrectionAnchors(false, u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(high.x[k], c.highlights[k], 1e-6f) << c.why << ", highlight anchor " << k;
            EXPECT_NEAR(low.x[k], c.shadows[k], 1e-6f) << c.why << ", shadow anchor " << k;
        }
    }
}

TEST(BWcorrection, CurvePointsRiseMostAtTheirOwnEnd)
{
    const SCurveAnchors anchors = MP_calcBWcorrectionAnchors(true, 0.0f);
    const struct
    {
        bool highlights;
        float amount;
        float rise[4];
    } cases[] = {
        {true, 1.1f, {0.022f, 0.055f, 0.11f, 0.165f}}, // "Weiß" at its right end
        {true, -1.1f, {-0.022f, -0.055f, -0.11f, -0.165f}},
        {false, 1.1f, {0.165f, 0.11f, 0.055f, 0.022f}},
        {true, 0.0f, {0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const auto &c : cases) {
        const SCurvePoints points = MP_calcBWcorrectionCurve(c.highlights, anchors, c.amount);
        EXPECT_EQ(points.v[0], 0.0f);
        EXPECT_EQ(points.v[1], 0.0f);
        EXPECT_EQ(points.v[10], 1.0f);
        EXPECT_EQ(points.v[11], 1.0f);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(points.v[2 + 2 * k], anchors.x[k]);
            EXPECT_NEAR(points.v[3 + 2 * k] - anchors.x[k], c.rise[k], 1e-6f)
                << (c.highlights ? "highlights" : "shadows") << " amount " << c.amount << " point " << k;
        }
    }
}

TEST(BWcorrection, DefaultsCopyTheSource)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(23, 17, 4);
    EXPECT_EQ(Apply(MP_calcPixelBWcorrection, source, *Sliders({})).pixels, source.pixels);
}

// Each step runs exactly when its sliders move, in its place in the order,
// on the source when it is the first.
TEST(BWcorrection, IsTheCurveStepsItsSlidersAsk)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 31, 8);
    const float u = ReferenceMedianOffset(source);
    // Cyan 0.8 in the shadows: channel amounts (0, -0.33, -0.33).
    const std::vector<float> shadowCyan = Channels(Tint(0.8f), 0.0f, 0.0f);
    // Magenta 0.3 and yellow 0.6 in the highlights: (0.11, -0.11, 0.22).
    const std::vector<float> highlightTint = Channels(0.0f, Tint(0.3f), Tint(0.6f));
    const struct
    {
        const char *why;
        std::initializer_list<std::pair<int, float>> moved;
        ImageRGB16 expected;
    } cases[] = {
        {"only \"Weiß\": the highlight curve on the source", {{0, 1.0f}}, LuminanceCurve(source, true, u, Bright(1.0f))},
        {"only a shadow colour: its curves on the source", {{5, 0.8f}}, ColourCurves(source, false, u, shadowCyan)},
        {"all four steps in their order",
         {{0, 0.2f}, {2, 0.3f}, {3, 0.6f}, {4, 0.7f}, {5, 0.8f}},
         LuminanceCurve(ColourCurves(LuminanceCurve(ColourCurves(source, true, u, highlightTint), true, u, Bright(0.2f)),
                                     false, u, shadowCyan),
                        false, u, Bright(0.7f))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Apply(MP_calcPixelBWcorrection, source, *Sliders(c.moved)).pixels, c.expected.pixels) << c.why;
}

// A one-pixel image's median is its own luminance: half of one sample
// rounds down to no sample, which every bin, black included, would reach.
TEST(BWcorrection, SingleSampleIsItsOwnMedian)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 pixel = testsupport::MakeFlatRGB16(1, 1, 50000, 52000, 48000);
    const float u = ReferenceMedianOffset(pixel);
    ASSERT_GT(u, 0.5f);
    EXPECT_EQ(Apply(MP_calcPixelBWcorrection, pixel, *Sliders({{0, 0.0f}})).pixels,
              LuminanceCurve(pixel, true, u, Bright(0.0f)).pixels);
}

// The curve operator's own failure (here its gain tables) is the operator's:
// without its result the work image holds nothing to copy.
TEST(BWcorrection, RefusedCurveOperatorLeavesTheDestinationUntouched)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(19, 13, 2);
    Apply(MP_calcPixelBWcorrection, source, *Sliders({{5, 0.9f}})); // the geometry tables exist from here on
    // The work image, not the colour curves' tables.
    ExpectRefusedAndUntouched(MP_calcPixelBWcorrection, source, *Sliders({{5, 0.9f}}), 1);
}

} // namespace MP_calcPixelBWcorrection_test
