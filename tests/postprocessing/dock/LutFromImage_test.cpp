// The reference-picture look on pictures whose quantiles and hues are known,
// and the rules around it: preview size, title and folder stepping.
#include "postprocessing/dock/LutFromImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace LutFromImage_test
{
namespace
{
// A picture of `pixels` pixels whose first `dark` pixels are `low` in every
// channel and the rest `high`.
std::vector<uint16_t> TwoTone(int pixels, int dark, uint16_t low, uint16_t high)
{
    std::vector<uint16_t> rgb(size_t(3) * pixels, high);
    std::fill(rgb.begin(), rgb.begin() + 3 * dark, low);
    return rgb;
}

std::vector<float> Look(const std::vector<uint16_t> &rgb, int width, int height, int n, int types)
{
    std::vector<float> table(size_t(3) * n * n * n, -1.0f);
    EXPECT_TRUE(LutFromImage(rgb.data(), width, height, n, types, table.data()));
    return table;
}

const float *Entry(const std::vector<float> &table, int n, int r, int g, int b)
{
    return table.data() + 3 * (r + n * g + n * n * b);
}

std::vector<uint32_t> Cumulative(const std::vector<uint16_t> &samples)
{
    std::vector<uint32_t> count(65536, 0);
    for (uint16_t v : samples)
        ++count[v];
    for (int k = 0; k + 1 < 65536; ++k)
        count[k + 1] += count[k];
    return count;
}
} // namespace

// Half black, half white: the levels below the median take the first value
// whose count exceeds the threshold, the median itself the first that
// reaches it, so at a threshold of exactly half the pixels the median is
// still black.
TEST(LutFromImage, QuantilesSwitchFromAboveToReachingAtTheMedian)
{
    const std::vector<uint16_t> halfAndHalf = [] {
        std::vector<uint16_t> v(1000000, 65535);
        std::fill(v.begin(), v.begin() + 500000, 0);
        return v;
    }();
    uint16_t q[17];
    LutQuantiles(Cumulative(halfAndHalf).data(), 1000000, 17, q);
    for (int l = 0; l <= 8; ++l)
        EXPECT_EQ(q[l], 0) << l;
    for (int l = 9; l < 17; ++l)
        EXPECT_EQ(q[l], 65535) << l;

    // One sample more on the bright side: the threshold 500,000 is no longer
    // reached by the black count alone, and the median turns white.
    std::vector<uint16_t> tilted = halfAndHalf;
    tilted[0] = 65535;
    LutQuantiles(Cumulative(tilted).data(), 1000000, 17, q);
    EXPECT_EQ(q[7], 0);
    EXPECT_EQ(q[8], 65535);

    // A ramp of the 17 levels themselves: each grid level finds its own value
    // (an off-by-one in either rule would drift a step).
    std::vector<uint16_t> ramp;
    for (int v = 0; v < 17; ++v)
        ramp.insert(ramp.end(), 1000, uint16_t(v * 4095));
    LutQuantiles(Cumulative(ramp).data(), int64_t(ramp.size()), 17, q);
    for (int l : {0, 4, 8, 12, 16})
        EXPECT_EQ(q[l], l * 4095) << l;
}

TEST(LutFromImage, HalfBlackHalfWhiteBendsWithTheDarkMedian)
{
    // The median (level 8) is black, so gamma = 1.55, and the curve of the
    // upper half starts from 0.4 + position * 0.6.
    const int side = 1000;
    const std::vector<float> t = Look(TwoTone(side * side, side * side / 2, 0, 65535), side, side, 17,
                                      eLutTypeCurves);
    const float gamma = 1.55f;
    struct Case
    {
        int level;
        float quantile;
    } cases[] = {{0, 0.0f}, {4, 0.0f}, {8, 0.0f}, {9, 0.4f * 65535 / 65536}, {16, 0.4f * 65535 / 65536}};
    for (const Case &c : cases)
    {
        const float x = c.quantile + c.level / 16.0f * 0.6f;
        EXPECT_NEAR(Entry(t, 17, c.level, 0, 0)[0], std::pow(x, gamma), 1e-5f) << c.level;
        EXPECT_NEAR(Entry(t, 17, 0, 0, c.level)[2], std::pow(x, gamma), 1e-5f) << c.level;
    }
}

TEST(LutFromImage, MedianLevelFollowsTheGridSize)
{
    // Exactly half the pixels dark: the median levels 8 and 12 of sizes 17
    // and 25 sit at a threshold of exactly half and so stay dark; levels 16
    // of 32 and 32 of 64 lie above half and are bright. (Level 15 of 32, a
    // wrong median, would still be dark.) The exponent follows the median.
    const int side = 100;
    const std::vector<uint16_t> rgb = TwoTone(side * side, side * side / 2, 1000, 60000);
    struct Case
    {
        int n;
        int median;
        uint16_t level;
    } cases[] = {{17, 8, 1000}, {25, 12, 1000}, {32, 16, 60000}, {64, 32, 60000}};
    for (const Case &c : cases)
    {
        const std::vector<float> t = Look(rgb, side, side, c.n, eLutTypeCurves);
        const float gamma = (0.5f - c.level / 65536.0f) * 1.1f + 1.0f;
        const float x = c.level * 0.4f / 65536 + float(c.median) / float(c.n - 1) * 0.6f;
        EXPECT_NEAR(Entry(t, c.n, c.median, 0, 0)[0], std::pow(x, gamma), 1e-5f) << c.n;
        // The top entry: the bright quantile bent by the same exponent.
        const float top = 60000 * 0.4f / 65536 + 0.6f;
        EXPECT_NEAR(Entry(t, c.n, 0, 0, c.n - 1)[2], std::pow(top, gamma), 1e-5f) << c.n;
    }
}

TEST(LutFromImage, TypesOnAUniformGrey)
{
    // A grey of 32768 has gamma 1 and no hue at all: the curve is
    // 0.2 + position * 0.6, and the hue weights are 0, so type 2 and 3 give
    // the luma of the curve.
    const int side = 50;
    const std::vector<uint16_t> grey(size_t(3) * side * side, 32768);
    const float luma = 0.299f * 0.8f + 0.587f * 0.2f + 0.114f * 0.2f; // 0.3794
    struct Case
    {
        int types;
        float first; // entry 0, each channel
        float red;   // entry (16, 0, 0): red, then green and blue
        float other;
        const char *why;
    } cases[] = {
        {eLutTypeCurves, 0.2f, 0.8f, 0.2f, "the curve alone"},
        {eLutTypeHueWeight, 0.2f, luma, luma, "no hue weight: all luma"},
        {eLutTypeContrast, 0.2f, luma, luma, "no contrast weight either"},
        {eLutTypeCurves | eLutTypeHueWeight, 0.2f, (0.8f + luma) / 2, (0.2f + luma) / 2, "the mean of both"},
        {0, 0.0f, 0.0f, 0.0f, "no type: black"},
    };
    for (const Case &c : cases)
    {
        const std::vector<float> t = Look(grey, side, side, 17, c.types);
        EXPECT_NEAR(Entry(t, 17, 0, 0, 0)[1], c.first, 1e-5f) << c.why;
        EXPECT_NEAR(Entry(t, 17, 16, 0, 0)[0], c.red, 1e-4f) << c.why;
        EXPECT_NEAR(Entry(t, 17, 16, 0, 0)[1], c.other, 1e-4f) << c.why;
        EXPECT_NEAR(Entry(t, 17, 16, 0, 0)[2], c.other, 1e-4f) << c.why;
    }
}

TEST(LutFromImage, HueWeightsKeepTheColoursThePictureHolds)
{
    // A picture of saturated red fills hue bin 0 with 30 (every pixel counts
    // 1, scaled by 30); the smoothing spreads it over 60 bins either side
    // with the quadratic fall-off. Red entries so lean to their curve, green
    // (bin 119, out of reach) falls to its luma; type 3 also keeps cyan,
    // whose opposite bin 359 is red's neighbour.
    const int side = 40;
    std::vector<uint16_t> red(size_t(3) * side * side, 0);
    for (size_t i = 0; i < red.size(); i += 3)
        red[i] = 52000;
    double falloffSum = 0.0;
    for (int m = -60; m <= 60; ++m)
        falloffSum += std::pow((60.0 - std::abs(m)) / 60.0, 2.0);
    auto weight = [&](int distance) { return float(30.0 * std::pow((60.0 - distance) / 60.0, 2.0) / falloffSum); };

    const int n = 17;
    const std::vector<float> curves = Look(red, side, side, n, eLutTypeCurves);
    const std::vector<float> hue = Look(red, side, side, n, eLutTypeHueWeight);
    const std::vector<float> contrast = Look(red, side, side, n, eLutTypeContrast);
    auto mixed = [&](int r, int g, int b, int k, float w) {
        const float *c = Entry(curves, n, r, g, b);
        const float luma = 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
        return w * c[k] + (1.0f - w) * luma;
    };
    const float q = std::pow(weight(0), 0.25f);
    EXPECT_NEAR(Entry(hue, n, 16, 2, 2)[0], mixed(16, 2, 2, 0, q), 1e-5f);
    EXPECT_NEAR(Entry(hue, n, 16, 2, 2)[1], mixed(16, 2, 2, 1, q), 1e-5f);
    EXPECT_NEAR(Entry(hue, n, 2, 16, 2)[1], mixed(2, 16, 2, 1, 0.0f), 1e-5f);
    const float v = std::sqrt(weight(1));
    EXPECT_NEAR(Entry(contrast, n, 2, 16, 16)[1], mixed(2, 16, 16, 1, v), 1e-5f);
    EXPECT_NEAR(Entry(contrast, n, 2, 16, 2)[1], mixed(2, 16, 2, 1, 0.0f), 1e-5f);
}

TEST(LutFromImage, RefusesWhatItCannotAnalyse)
{
    std::vector<float> table(3 * 64 * 64 * 64, -1.0f);
    const std::vector<uint16_t> rgb(3 * 4, 100);
    EXPECT_FALSE(LutFromImage(nullptr, 2, 2, 17, 1, table.data()));
    EXPECT_FALSE(LutFromImage(rgb.data(), 0, 2, 17, 1, table.data()));
    EXPECT_FALSE(LutFromImage(rgb.data(), 2, 2, 65, 1, table.data()));
    EXPECT_FALSE(LutFromImage(rgb.data(), 2, 2, 1, 1, table.data()));
    EXPECT_EQ(table[0], -1.0f);
}

TEST(LutFromImage, PreviewKeepsProportionsJustBelowTheTargetHeight)
{
    struct Case
    {
        int width, height, screen;
        int expectedWidth, expectedHeight;
        const char *why;
    } cases[] = {
        {4000, 1000, 1920, 599, 149, "shrunk to just under 150"},
        {4000, 1000, 2560, 759, 189, "just under 190"},
        {4000, 1000, 3840, 979, 244, "just under 245"},
        {100, 50, 1920, 299, 149, "grown past 150, then back just under it"},
        {1, 100000, 1920, 1, 149, "a side never drops below 1"},
    };
    for (const Case &c : cases)
    {
        const SLutPreviewSize size = LutPreviewSize(c.width, c.height, c.screen);
        EXPECT_EQ(size.width, c.expectedWidth) << c.why;
        EXPECT_EQ(size.height, c.expectedHeight) << c.why;
    }
}

TEST(LutFromImage, TitleIsTheFileNameWithoutItsLastExtension)
{
    struct Case
    {
        const char *path;
        const char *title;
    } cases[] = {
        {"a\\b\\holiday.final.jpg", "holiday.final"},
        {"/pictures/sunset.tif", "sunset"},
        {"/pictures/no_extension", "no_extension"},
        {"/pictures/.jpg", ""}, // the caller's default title
        {"plain.png", "plain"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LutTitleFromPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.title)) << c.path;
}

TEST(LutFromImage, SteppingWrapsAroundTheFolder)
{
    const QStringList four = {"a.jpg", "b.PNG", "c.jpg", "d.jpg"};
    const QStringList withoutB = {"a.jpg", "c.jpg", "d.jpg"};
    struct Case
    {
        const QStringList &names;
        const char *current;
        int step;
        int expected;
        const char *why;
    } cases[] = {
        {four, "b.PNG", 1, 2, "next"},
        {four, "b.PNG", -1, 0, "previous"},
        {four, "b.PNG", 0, 1, "the same picture again"},
        {four, "d.jpg", 1, 0, "past the end: the first"},
        {four, "a.jpg", -1, 3, "before the start: the last"},
        {withoutB, "b.PNG", 1, 1, "gone: counted from 0, next is the second"},
        {withoutB, "b.PNG", -1, 2, "gone: previous is the last"},
        {QStringList{"only.jpg"}, "only.jpg", 1, 0, "a single picture steps onto itself"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LutSteppedIndex(c.names, QString::fromLatin1(c.current), c.step), c.expected) << c.why;
    EXPECT_EQ(LutSteppedIndex(QStringList(), "a.jpg", 1), -1);
}

} // namespace LutFromImage_test
