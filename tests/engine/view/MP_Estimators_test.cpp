#include "engine/view/MP_Estimators.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace MP_Estimators_test
{
using namespace testsupport;

namespace
{

// Band boundaries decide where a band's sampling starts, so exact values are
// pinned at one thread.
class Estimators : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_iThreads = MP_UI_GetThreadCount();
        m_iDebug = MP_UI_GetDebugLevel();
        m_iRealtime = MP_UI_GetRealtimePreview();
        MP_UI_SetThreadCount(1);
        MP_UI_SetDebugLevel(0);
        MP_UI_SetRealtimePreview(0);
    }
    void TearDown() override
    {
        MP_UI_SetThreadCount(m_iThreads);
        MP_UI_SetDebugLevel(m_iDebug);
        MP_UI_SetRealtimePreview(m_iRealtime);
    }

    int m_iThreads = 1;
    int m_iDebug = 0;
    int m_iRealtime = 0;
};

// The normalisation the Laplacian estimators share: sqrt(pi/2) * sum of
// |mask| as channel means in 0..1 / divisor.
float immerkaer(float sum, int divisor)
{
    return sqrtf(1.5707964f) * (sum * 0.33333f * (1.0f / 65535.0f)) / (float)divisor;
}

// A black image with one grey pixel of channel sum 3000 at (x, y).
ImageRGB16 impulse(int width, int height, int x, int y)
{
    ImageRGB16 image = MakeFlatRGB16(width, height, 0, 0, 0);
    for (int c = 0; c < 3; ++c)
        image.at(x, y, c) = 1000;
    return image;
}

TEST_F(Estimators, FlatImageHasNoNoiseDetailOrContrast)
{
    const ImageRGB16 flat = MakeFlatRGB16(64, 48, 30000, 30000, 30000);
    for (int threads : {1, 3, 8}) {
        MP_UI_SetThreadCount(threads);
        EXPECT_EQ(MP_EstimateDeNoise(64, 48, flat.data(), 2), 0.0f);
        EXPECT_EQ(MP_EstimateSharpen(64, 48, 3, flat.data()), 0.0f);
        EXPECT_EQ(MP_EstimateSharpenImageCompare(64, 48, 1, flat.data(), 7), 0.0f);
        EXPECT_EQ(MP_EstimateContrast(64, 48, flat.data(), 0.001f), 0.0f);
    }
}

TEST_F(Estimators, BrightnessOfAFlatImageIsItsGreyLevel)
{
    // 24 rows x 32 columns sampled, divided by (48 * (64 div 2)) div 2 = 768:
    // grey level / 65535, times 0.99999 from the channel mean 0.33333.
    const ImageRGB16 flat = MakeFlatRGB16(64, 48, 30000, 30000, 30000);
    EXPECT_FLOAT_EQ(MP_EstimateGamma(64, 48, flat.data()).value(), 30000.0f * 0.99999f / 65535.0f);
    const ImageRGB16 black = MakeFlatRGB16(64, 48, 0, 0, 0);
    EXPECT_EQ(MP_EstimateGamma(64, 48, black.data()), 0.0f);
}

TEST_F(Estimators, LaplacianEstimatorsOnAnImpulse)
{
    // Channel sum 3000 at one pixel of a black 10 x 10 image. Step 1: the
    // centre weighs 4 (noise) or 8 (sharpen), each of the 8 neighbours sees
    // the pixel with weight 2 / 1 (noise) or 1 (sharpen): |sum| = 48000 both,
    // over (10 - 2 - 2)^2 * 6 = 216.
    const ImageRGB16 centred = impulse(10, 10, 3, 3);
    EXPECT_FLOAT_EQ(MP_EstimateDeNoise(10, 10, centred.data(), 1).value(), 10.0f * immerkaer(48000.0f, 216));
    EXPECT_FLOAT_EQ(MP_EstimateSharpen(10, 10, 1, centred.data()).value(), sqrtf(1.5707964f) * (48000.0f * 0.33333f / 65535.0f) / 216.0f);

    // Step 2 samples odd rows and columns only, divisor ((10 - 2) div 2 - 2)^2 * 6 = 24.
    // At (3, 3) only the centre sample sees it (4 * 3000); at (4, 4) only the
    // four diagonal samples do (1 * 3000 each).
    EXPECT_FLOAT_EQ(MP_EstimateDeNoise(10, 10, centred.data(), 2).value(), 10.0f * immerkaer(12000.0f, 24));
    const ImageRGB16 even = impulse(10, 10, 4, 4);
    EXPECT_FLOAT_EQ(MP_EstimateDeNoise(10, 10, even.data(), 2).value(), 10.0f * immerkaer(12000.0f, 24));
    EXPECT_FLOAT_EQ(MP_EstimateDeNoise(10, 10, even.data(), 0).value(), MP_EstimateDeNoise(10, 10, even.data(), 1).value())
        << "a step below 1 counts as 1";
}

TEST_F(Estimators, ColourDeviationPerSample)
{
    // A 3 x 3 image holds one sample (0, 0) and divides by 9 div 9 = 1, so
    // the result is that sample's contribution times 0.33333.
    struct Case
    {
        uint16_t r, g, b;
        float contribution;
        float tolerance;
        const char *why;
    } cases[] = {
        {65535, 0, 0, 4.0f, 1e-4f, "pure red: (43691 + 21844 + 21844) / 21844.78"},
        {0, 0, 0, 0.0f, 0.0f, "black"},
        {1, 1, 1, 3.0f, 5e-3f, "3 x 0.33333 truncates to 0: 3 / 1.00099"},
        {30000, 30000, 30000, 1.0e-4f, 1e-6f, "3v x 0.33333 truncates to v - 1"},
    };
    for (const Case &c : cases) {
        const ImageRGB16 image = MakeFlatRGB16(3, 3, c.r, c.g, c.b);
        EXPECT_NEAR(MP_EstimateColor(3, 3, image.data()).value() / 0.33333f, c.contribution, c.tolerance) << c.why;
    }
    // Every third pixel of every third row of a red 9 x 9 image: about 4 / 3.
    const ImageRGB16 red = MakeFlatRGB16(9, 9, 65535, 0, 0);
    EXPECT_NEAR(MP_EstimateColor(9, 9, red.data()).value(), 1.3333f, 1e-4f);
}

TEST_F(Estimators, NeighbourhoodComparisonTakesOneRootPerOffset)
{
    // 5 x 5, N = 3: samples at rows and columns 1..3 (C = 9). An impulse of
    // channel sum 3000 at the centre differs from the centre sample and from
    // the sample opposite it for each of the 8 offsets: sqrt(2) * u per offset.
    const ImageRGB16 image = impulse(5, 5, 2, 2);
    const double u = 3000.0 / 65535.0 * 0.333333;
    const double expected = 8.0 * std::sqrt(2.0) * u / 9.0 / 9.0 * 10000.0;
    EXPECT_NEAR(MP_EstimateSharpenImageCompare(5, 5, 1, image.data(), 3).value(), expected, expected * 1e-5);
    EXPECT_EQ(MP_EstimateSharpenImageCompare(5, 5, 1, image.data(), 1), 0.0f) << "N = 1 compares only with itself";

    const ImageRGB16 noise = MakeNoiseRGB16(40, 30, 11u);
    EXPECT_GT(MP_EstimateSharpenImageCompare(40, 30, 2, noise.data(), 7), 0.0f);
}

TEST_F(Estimators, ContrastWithinTheBudgetMeasuresTheImageAsItIs)
{
    // 20 x 20 = 0.0004 MP fits a budget of 1 MP, so the copy keeps the size:
    // the impulse gives |sum| 48000 over (20 - 4)^2 * 6.
    const ImageRGB16 image = impulse(20, 20, 9, 9);
    const float expected = 48000.0f * 0.33333f * (1.0f / 65535.0f) * sqrtf(1.5707964f) / (16.0f * 16.0f * 6.0f);
    EXPECT_FLOAT_EQ(MP_EstimateContrast(20, 20, image.data(), 1.0f).value(), expected);
    // A budget below the size reduces it first; the value stays positive.
    const ImageRGB16 noise = MakeNoiseRGB16(100, 100, 5u);
    EXPECT_GT(MP_EstimateContrast(100, 100, noise.data(), 0.005f), 0.0f);
}

TEST_F(Estimators, TinyOrMissingImagesGiveZero)
{
    // Each of these would divide by zero or less (or never end the
    // contrast reduction loop).
    const ImageRGB16 noise = MakeNoiseRGB16(8, 8, 3u);
    const uint16_t *p = noise.data();
    EXPECT_EQ(MP_EstimateDeNoise(4, 4, p, 1), 0.0f);     // (4 - 2) div 1 - 2 = 0
    EXPECT_EQ(MP_EstimateDeNoise(1, 1, p, 1), 0.0f);     // two negative factors
    EXPECT_EQ(MP_EstimateDeNoise(8, 8, p, 3), 0.0f);     // (6 div 3) - 2 = 0
    EXPECT_EQ(MP_EstimateSharpen(3, 3, 1, p), 0.0f);     // (1 - 2) squared would be positive
    EXPECT_EQ(MP_EstimateColor(2, 4, p), 0.0f);          // 8 div 9 = 0
    EXPECT_EQ(MP_EstimateGamma(1, 8, p), 0.0f);          // 1 div 2 = 0
    EXPECT_EQ(MP_EstimateGamma(3, 1, p), 0.0f);          // (1 * 1) div 2 = 0
    EXPECT_EQ(MP_EstimateSharpenImageCompare(6, 6, 1, p, 7), 0.0f); // no sample inside
    EXPECT_EQ(MP_EstimateSharpenImageCompare(8, 8, 1, p, 0), 0.0f); // N * N = 0
    EXPECT_EQ(MP_EstimateContrast(4, 8, p, 1.0f), 0.0f); // W - 4 = 0
    EXPECT_EQ(MP_EstimateContrast(8, 8, p, 0.0f), 0.0f); // no budget
    EXPECT_EQ(MP_EstimateContrast(8, 8, p, -1.0f), 0.0f);
    EXPECT_EQ(MP_EstimateDeNoise(8, 8, nullptr, 1), 0.0f);
    EXPECT_EQ(MP_EstimateColor(0, 8, p), 0.0f);
}

TEST_F(Estimators, DiagnosticLineIsSilentDuringRealtimePreview)
{
    const ImageRGB16 impulseImage = impulse(10, 10, 3, 3);
    MP_UI_SetDebugLevel(1);
    ::testing::internal::CaptureStdout();
    const float noise = MP_EstimateDeNoise(10, 10, impulseImage.data(), 1).value();
    std::string line = ::testing::internal::GetCapturedStdout();
    char value[64];
    std::snprintf(value, sizeof value, " ms Estimate DeNoise - %f\r\n", noise / 10.0f);
    ASSERT_GE(line.size(), 11u + std::string(value).size());
    EXPECT_EQ(line.substr(11), value) << "the printed estimate has no factor 10";

    ::testing::internal::CaptureStdout();
    MP_EstimateSharpenImageCompare(10, 10, 1, impulseImage.data(), 3);
    line = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(line.find(" ms Estimate Sharpen ImageCompare (NxN:3) - "), std::string::npos) << line;

    MP_UI_SetRealtimePreview(1);
    ::testing::internal::CaptureStdout();
    MP_EstimateGamma(10, 10, impulseImage.data());
    MP_EstimateContrast(10, 10, impulseImage.data(), 1.0f);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    MP_UI_SetRealtimePreview(0);
    MP_UI_SetDebugLevel(0);
    ::testing::internal::CaptureStdout();
    MP_EstimateColor(10, 10, impulseImage.data());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

} // namespace

} // namespace MP_Estimators_test
