#include "engine/view/MP_AdaptiveLuminance.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MP_AdaptiveLuminance_test
{
using namespace testsupport;

namespace
{

struct Weights
{
    float r, g, b;
};

class AdaptiveLuminance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_iThreads = MP_UI_GetThreadCount();
        MP_UI_GetLuminanceWeights(&m_saved.r, &m_saved.g, &m_saved.b);
        // Something no test expects, so a call that sets nothing shows.
        MP_UI_SetLuminanceWeights(0.2f, 0.7f, 0.1f);
    }
    void TearDown() override
    {
        MP_UI_SetThreadCount(m_iThreads);
        MP_UI_SetLuminanceWeights(m_saved.r, m_saved.g, m_saved.b);
    }
    static Weights current()
    {
        Weights w{};
        MP_UI_GetLuminanceWeights(&w.r, &w.g, &w.b);
        return w;
    }

    int m_iThreads = 1;
    Weights m_saved{};
};

// Red weight of a uniform image whose red mean is `ratio` times the equal
// green and blue means. Every pass raises the ratio to the power 1.01, so
// after k passes it is ratio^(1.01^k) and green is 1 / (ratio_k + 2); the
// passes stop once green reaches 0.2, or after 100.
double expectedRedWeight(double ratio)
{
    double ratioK = ratio;
    for (int k = 1; k <= 100; ++k) {
        ratioK = std::pow(ratio, std::pow(1.01, k));
        if (1.0 / (ratioK + 2.0) <= 0.2)
            break;
    }
    return ratioK / (ratioK + 2.0);
}

TEST_F(AdaptiveLuminance, ImagesWithoutUsableWeightsFallBackToEqualThirds)
{
    EXPECT_EQ(MP_CalcAdaptiveLuminanceWeights(nullptr, 64, 64, 1), 0.33333334f);
    EXPECT_EQ(current().r, 0.33333334f);
    EXPECT_EQ(current().g, 0.33333334f);
    EXPECT_EQ(current().b, 0.33333334f);

    // Black and white only: every sample weighs 0, so the shares are all 0.
    const ImageRGB16 checker = MakeCheckerRGB16(64, 64, 4);
    for (int parallel : {1, 0}) {
        SCOPED_TRACE(parallel ? "parallel" : "single thread");
        MP_UI_SetLuminanceWeights(0.2f, 0.7f, 0.1f);
        EXPECT_EQ(MP_CalcAdaptiveLuminanceWeights(checker.data(), 64, 64, parallel), 0.33333334f);
        const Weights w = current();
        EXPECT_EQ(w.r, 0.33333334f);
        EXPECT_EQ(w.g, 0.33333334f);
        EXPECT_EQ(w.b, 0.33333334f);
    }
}

TEST_F(AdaptiveLuminance, GreyImageKeepsEqualWeights)
{
    const ImageRGB16 grey = MakeFlatRGB16(64, 64, 30000, 30000, 30000);
    for (int parallel : {1, 0}) {
        SCOPED_TRACE(parallel ? "parallel" : "single thread");
        MP_UI_SetLuminanceWeights(0.2f, 0.7f, 0.1f);
        EXPECT_NEAR(MP_CalcAdaptiveLuminanceWeights(grey.data(), 64, 64, parallel).value(), 1.0f, 1e-6f);
        const Weights w = current();
        EXPECT_NEAR(w.r, 1.0f / 3.0f, 1e-6f);
        EXPECT_NEAR(w.g, 1.0f / 3.0f, 1e-6f);
        EXPECT_NEAR(w.b, 1.0f / 3.0f, 1e-6f);
    }
}

TEST_F(AdaptiveLuminance, ColourCastIsSharpened)
{
    struct Case
    {
        uint16_t r, gb;
        const char *why;
    } cases[] = {
        {40000, 30000, "mild cast: all 100 passes, green and blue stay above 0.2"},
        {50000, 20000, "strong cast: stops at the pass where green falls to 0.2"},
    };
    for (const Case &c : cases) {
        const ImageRGB16 image = MakeFlatRGB16(64, 64, c.r, c.gb, c.gb);
        const double red = expectedRedWeight((double)c.r / c.gb);
        for (int parallel : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << c.why << (parallel ? ", parallel" : ", single thread"));
            MP_UI_SetThreadCount(3);
            const float t = MP_CalcAdaptiveLuminanceWeights(image.data(), 64, 64, parallel).value();
            EXPECT_GT(t, 0.95f);
            EXPECT_LE(t, 1.0f);
            const Weights w = current();
            // The integer path truncates (w * channel) >> 8, which moves the
            // ratio by about 1e-5 before the passes raise it to ~2.7.
            EXPECT_NEAR(w.r, red, 1e-4);
            EXPECT_NEAR(w.g, (1.0 - red) / 2.0, 1e-4);
            EXPECT_EQ(w.g, w.b);
        }
    }
    EXPECT_GT(expectedRedWeight(5.0 / 2.0), 0.6) << "the strong case must really stop early";
}

TEST_F(AdaptiveLuminance, ParallelPathSkipsRowsNarrowerThanFourPixels)
{
    // The parallel path samples x <= width - 4, the single-thread path x < width.
    const ImageRGB16 red = MakeFlatRGB16(3, 16, 40000, 30000, 30000);
    EXPECT_EQ(MP_CalcAdaptiveLuminanceWeights(red.data(), 3, 16, 1), 0.33333334f);
    MP_CalcAdaptiveLuminanceWeights(red.data(), 3, 16, 0);
    EXPECT_GT(current().r, 0.4f);
}

TEST_F(AdaptiveLuminance, BandCountShrinksForSmallImages)
{
    struct Case
    {
        int threads, width, height, bands;
    } cases[] = {
        {24, 640, 480, 16},   // 307200 pixels
        {64, 1000, 1000, 64}, // 1000000 is not below the 32-band limit
        {40, 300, 400, 8},    // 120000
        {40, 999, 1000, 32},
        {12, 640, 480, 12},
        {8, 10, 10, 8},
    };
    for (const Case &c : cases) {
        MP_UI_SetThreadCount(c.threads);
        EXPECT_EQ(MP_AdaptiveLuminanceBandCount(c.width, c.height), c.bands)
            << c.threads << " threads, " << c.width << " x " << c.height;
    }
}

} // namespace

} // namespace MP_AdaptiveLuminance_test
