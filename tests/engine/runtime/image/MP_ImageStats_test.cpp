#include "engine/runtime/image/MP_Flip.h"
#include "engine/runtime/image/MP_ImageStats.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/TestImages.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace MP_ImageStats_test
{
using namespace testsupport;

namespace
{
// Pins the luminance weights (and thread count) a test relies on and puts
// the previous ones back.
class ImageStats : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_GetLuminanceWeights(&m_fR, &m_fG, &m_fB);
        m_iThreads = MP_UI_GetThreadCount();
        MP_UI_SetLuminanceWeights(0.2125f, 0.7154f, 0.0721f);
    }
    void TearDown() override
    {
        MP_UI_SetLuminanceWeights(m_fR, m_fG, m_fB);
        MP_UI_SetThreadCount(m_iThreads);
    }

private:
    float m_fR = 0, m_fG = 0, m_fB = 0;
    int m_iThreads = 1;
};

ImageRGB16 mirroredX(const ImageRGB16 &in)
{
    ImageRGB16 out = in;
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = in.at(in.width - 1 - x, y, c);
    return out;
}

ImageRGB16 mirroredY(const ImageRGB16 &in)
{
    ImageRGB16 out = in;
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = in.at(x, in.height - 1 - y, c);
    return out;
}
} // namespace

TEST(Flip, OddAndTinySizesMirrorExactly)
{
    const int sizes[][2] = {{1, 1}, {3, 2}, {5, 7}, {2, 3}, {64, 129}};
    for (const auto &s : sizes) {
        const ImageRGB16 original = MakeNoiseRGB16(s[0], s[1], 7u + s[0]);
        ImageRGB16 h = original, v = original;
        MP_MT_FlipHorizontal(h.data(), h.width, h.height);
        MP_MT_FlipVertical(v.data(), v.width, v.height);
        EXPECT_TRUE(ImagesNear(mirroredX(original), h, 0)) << s[0] << " x " << s[1];
        EXPECT_TRUE(ImagesNear(mirroredY(original), v, 0)) << s[0] << " x " << s[1];
    }
    // Whatever the band count, the result is the same.
    const ImageRGB16 big = MakeNoiseRGB16(37, 101, 3);
    EXPECT_TRUE(SameAtThreadCounts([&] {
        ImageRGB16 img = big;
        MP_MT_FlipVertical(img.data(), img.width, img.height);
        MP_MT_FlipHorizontal(img.data(), img.width, img.height);
        return BytesOf(img.pixels);
    }));
}

TEST_F(ImageStats, WhiteImageHasMeanLuminanceOne)
{
    const ImageRGB16 white = MakeFlatRGB16(40, 30, 65535, 65535, 65535);
    // The quick mean uses 8-bit integer weights (54 + 183 + 18 = 255 of 256)
    // and so stays a little below 1.
    EXPECT_NEAR(MP_UI_GetAverageLuminance(40, 30, white.data()), 1.0f, 0.01f);
    EXPECT_NEAR(MP_GetAverageLuminanceFull(40, 30, white.data()), 1.0f, 1e-5f);
    EXPECT_NEAR(MP_MT_GetAverageLuminance(40, 30, white.data()), 1.0f, 1e-5f);
    float lo = 0, hi = 0;
    MP_GetMinMaxLuminance(40, 30, white.data(), &lo, &hi);
    EXPECT_NEAR(lo, 1.0f, 2e-4f);
    EXPECT_EQ(lo, hi);
    MP_MT_GetMinMaxLuminance(40, 30, white.data(), &lo, &hi);
    EXPECT_NEAR(hi, 1.0f, 2e-4f);
    EXPECT_EQ(lo, hi);
}

TEST_F(ImageStats, MeanLuminanceOfAKnownGradient)
{
    // Grey rows symmetric around 20000: every variant must find 20000 / 65535.
    const ImageRGB16 img = MakeGradientRGB16(64, 48, 20000, 30000);
    const float expected = 20000.0f / 65535.0f;
    EXPECT_NEAR(MP_GetAverageLuminanceFull(64, 48, img.data()), expected, 1e-5f);
    for (int threads : {1, 3, 8, 64}) {
        MP_UI_SetThreadCount(threads);
        EXPECT_NEAR(MP_MT_GetAverageLuminance(64, 48, img.data()), expected, 1e-5f) << threads << " threads";
    }
    // The quick mean, exactly: (255 * 20000) >> 8 = 19921 per sample, / 2^16.
    const ImageRGB16 flat = MakeFlatRGB16(64, 48, 20000, 20000, 20000);
    EXPECT_FLOAT_EQ(MP_UI_GetAverageLuminance(64, 48, flat.data()), 19921.0f / 65536.0f);
    // Rows of 30 000 pixels and more accumulate in float.
    const ImageRGB16 wide = MakeFlatRGB16(30000, 2, 1000, 1000, 1000);
    EXPECT_NEAR(MP_GetAverageLuminanceFull(30000, 2, wide.data()), 1000.0f / 65535.0f, 1e-5f);
    EXPECT_NEAR(MP_MT_GetAverageLuminance(30000, 2, wide.data()), 1000.0f / 65535.0f, 1e-5f);
}

TEST_F(ImageStats, DegenerateImagesGiveNeutralResults)
{
    const ImageRGB16 white = MakeFlatRGB16(3, 3, 65535, 65535, 65535);
    // Fewer than 4 pixels on a side: the quick mean's divisor (h/4)(w/4) is 0.
    EXPECT_EQ(MP_UI_GetAverageLuminance(3, 3, white.data()), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(3, 40, white.data()), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(40, 30, nullptr), 0.0f);
    EXPECT_EQ(MP_GetAverageLuminanceFull(40, 30, nullptr), 0.0f);
    EXPECT_EQ(MP_MT_GetAverageLuminance(0, 30, white.data()), 0.0f);
    {
        const ImageRGB16 big = MakeFlatRGB16(40, 30, 65535, 65535, 65535);
        testalloc::FailNothrowArrays failing; // no per-band slots: 0
        EXPECT_EQ(MP_MT_GetAverageLuminance(40, 30, big.data()), 0.0f);
    }
    float lo = -1, hi = -1;
    MP_GetMinMaxLuminance(40, 30, nullptr, &lo, &hi);
    EXPECT_EQ(lo, 2147483647.0f / 1073725440.0f);
    EXPECT_EQ(hi, 0.0f);
    MP_MT_GetMinMaxLuminance(40, 30, nullptr, nullptr, nullptr); // null outputs are skipped
}

TEST_F(ImageStats, BandedMinMaxOnAFlatWideImageMatchesOneBand)
{
    struct Case { int threads; float pixels; int bands; };
    const Case cases[] = {
        {8, 124999, 1}, {8, 125000, 2}, {8, 499999, 4}, {8, 500000, 8}, {2, 999999, 2},
        {16, 999999, 8}, {16, 1000000, 16}, {100, 5e7f, 64}, {0, 5e7f, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MP_MinMaxLuminanceBandCount(c.threads, c.pixels), c.bands) << c.threads << " / " << c.pixels;

    // 100 000 x 5 at 8 threads: 8 bands for 5 rows, so 3 bands stay empty and
    // must not contribute their untouched start values.
    ImageRGB16 img = MakeNoiseRGB16(100000, 5, 11);
    img.at(777, 4, 1) = 65535; // somewhere in the last row
    img.at(777, 4, 0) = 65535;
    img.at(777, 4, 2) = 65535;
    float lo1, hi1;
    MP_GetMinMaxLuminance(100000, 5, img.data(), &lo1, &hi1);
    for (int threads : {8, 3, 64}) {
        MP_UI_SetThreadCount(threads);
        float lo = -1, hi = -1;
        MP_MT_GetMinMaxLuminance(100000, 5, img.data(), &lo, &hi);
        EXPECT_EQ(lo, lo1) << threads;
        EXPECT_EQ(hi, hi1) << threads;
    }
    EXPECT_LT(lo1, 0.01f);
    EXPECT_GT(hi1, 0.99f);
}

TEST_F(ImageStats, ChannelMinMaxSpansEverySingleChannel)
{
    // Saturated colours: the luminance range lies well inside the channels'.
    ImageRGB16 img = MakeFlatRGB16(600, 500, 40000, 0, 3000);
    img.at(599, 499, 2) = 61000; // in the last band's last row
    img.at(0, 0, 1) = 500;
    for (int threads : {1, 8}) {
        MP_UI_SetThreadCount(threads);
        float lo = -1, hi = -1;
        MP_MT_GetMinMaxChannel(600, 500, img.data(), &lo, &hi);
        EXPECT_EQ(lo, 0.0f) << threads;
        EXPECT_FLOAT_EQ(hi, 61000.0f / 65535.0f) << threads;
    }
    float lo = -1, hi = -1;
    MP_MT_GetMinMaxChannel(600, 500, nullptr, &lo, &hi);
    EXPECT_EQ(lo, 2147483647.0f / 1073725440.0f);
    EXPECT_EQ(hi, 0.0f);
}

TEST(BorderColor, TenPixelBorderOfALargePicture)
{
    // 1000 x 500: 10 rows at top and bottom, 10 columns at both sides. Rows
    // 0..9 and 490..499 are colour A, the rest B. Row samples: 2 * 10 * 250,
    // all A. Column samples: 2 * 10 * 125, of which rows 0, 4, 8, 492, 496
    // are A. Red = (5100 * 200 + 2400 * 50) / 7500 = 152.
    const uint32_t A = 0xFFC80A14u; // red 200, green 10, blue 20
    const uint32_t B = 0xFF32FA00u; // red 50, green 250, blue 0
    ImageARGB32 pic = MakeFlatARGB32(1000, 500, B);
    for (int y = 0; y < 500; ++y)
        if (y < 10 || y >= 490)
            for (int x = 0; x < 1000; ++x)
                pic.at(x, y) = A;
    unsigned char r = 0, g = 0, b = 0;
    MP_GetBorderColor(1000, 500, pic.data(), &r, &g, &b);
    EXPECT_EQ(r, 152);
    EXPECT_EQ(g, (5100 * 10 + 2400 * 250) / 7500);
    EXPECT_EQ(b, (5100 * 20) / 7500);

    // Under 25 pixels on both sides nothing is sampled: outputs unchanged.
    r = g = b = 7;
    MP_GetBorderColor(24, 20, pic.data(), &r, &g, &b);
    EXPECT_EQ(r, 7);
    MP_GetBorderColor(1000, 500, nullptr, &r, &g, &b);
    EXPECT_EQ(g, 7);
}

TEST(ColorTemperature, FactorsAtKnownTemperatures)
{
    float r, g, b;
    MP_ColorTemperatureToRGB(6500.0f, &r, &g, &b);
    EXPECT_EQ(r, 1.0f); // R = 255.06, limited to 255
    EXPECT_EQ(b, 1.0f);
    const double gv = std::log(6500.0f) * 100.04 - 623.6;
    EXPECT_FLOAT_EQ(g, (float)((gv / 255.0) * (gv / 255.0)));
    MP_ColorTemperatureToRGB(2000.0f, &r, &g, &b);
    EXPECT_EQ(r, 1.0f);
    EXPECT_LT(b, g);
    // A temperature of 0 or below must not produce NaN.
    for (float t : {0.0f, -5.0f}) {
        MP_ColorTemperatureToRGB(t, &r, &g, &b);
        EXPECT_EQ(r, 0.0f) << t;
        EXPECT_EQ(g, 0.0f) << t;
        EXPECT_EQ(b, 0.0f) << t;
    }
}

TEST(WhiteValue, PictureMeanAndItsSquare)
{
    const ImageRGB16 img = MakeFlatRGB16(21, 9, 65535, 32768, 0);
    float r = -1, g = -1, b = -1;
    MP_GetWhiteValueFromPicture(21, 9, img.data(), &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(g, 32768.0f / 65535.0f);
    EXPECT_EQ(b, 0.0f);
    MP_GetWhiteValue(-1.0f, 21, 9, img.data(), &r, &g, &b);
    EXPECT_FLOAT_EQ(g, (32768.0f / 65535.0f) * (32768.0f / 65535.0f));
    MP_GetWhiteValue(6500.0f, 21, 9, img.data(), &r, &g, &b);
    EXPECT_EQ(r, 1.0f);
    // Nothing sampled (width <= 4): zeros.
    MP_GetWhiteValueFromPicture(4, 9, img.data(), &r, &g, &b);
    EXPECT_EQ(r, 0.0f);
}

TEST(FitToMegapixels, ShrinksToTheBudgetAndSetsThePreviewScale)
{
    const float savedScale = MP_UI_GetPreviewScale();
    float w = 0, h = 0, s = 0;
    MP_FitToMegapixels(6000, 4000, 12, &w, &h, &s);
    EXPECT_NEAR(s, 0.7071f, 1e-3f);
    EXPECT_LE(w * h, 12000000.0f);
    EXPECT_EQ(w, std::trunc(w));
    EXPECT_EQ(h, std::trunc(h));
    EXPECT_GT(w, 4200.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScale(), s);

    MP_FitToMegapixels(640, 480, 12, &w, &h, &s);
    EXPECT_EQ(w, 640.0f);
    EXPECT_EQ(h, 480.0f);
    EXPECT_EQ(s, 1.0f);
    MP_FitToMegapixels(0, 480, -1, &w, &h); // an empty size stays, no division by 0
    EXPECT_EQ(w, 0.0f);
    MP_UI_SetPreviewScale(savedScale);
}

} // namespace MP_ImageStats_test
