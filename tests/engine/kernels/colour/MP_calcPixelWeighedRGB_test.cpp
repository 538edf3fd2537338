// Weighted colour channels: the black point each channel's histogram gives
// at its quantile, the stretch from it, the plain copy of the work image or
// its composite over the source, and the two progress reports.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/runtime/core/MP_Progress.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MP_calcPixelWeighedRGB_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kCombo = 3;
constexpr float kDefaultSpread = 0.05f;

// 100 x 100 pixels: red 10000 in the first row (1 % of the pixels, more
// than the default quantile of about 0.29 %) and above it elsewhere; green
// 0 in the first row; blue pixel i = i, every value once.
ImageRGB16 Fixture()
{
    ImageRGB16 image(100, 100, 3);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            image.at(x, y, 0) = (uint16_t)(y == 0 ? 10000 : 10001 + (x * 523 + y * 97) % 50000);
            image.at(x, y, 1) = (uint16_t)(y == 0 ? 0 : (x * 331 + y * 17) % 65536);
            image.at(x, y, 2) = (uint16_t)(y * 100 + x);
        }
    return image;
}

std::unique_ptr<MP_Params> Spreads(float red, float green, float blue)
{
    auto p = Record(kCombo);
    p->p[0][0] = red;
    p->p[1][0] = green;
    p->p[2][0] = blue;
    return p;
}

// trunc(clamp((v / 65535 - g) / (1 - g), 0, 1) * 65535) for the black point g.
uint16_t Stretched(uint16_t v, float g)
{
    return Store(((float)v * (1.0f / 65535.0f) - g) * (1.0f / (1.0f - g)));
}
} // namespace

TEST(WeighedRGB, EachChannelStretchesFromItsOwnQuantile)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = Fixture();
    struct Case
    {
        const char *why;
        float spread[3];
        float black[3];
    };
    const Case cases[] = {
        {"default spread: red's bins below 10000 are empty, bin 10000 exceeds the quantile, so g = 9999; green "
         "has more zeros than the quantile, so g = 0; 28 of 10000 distinct blue values fit in, so g = 27",
         {kDefaultSpread, kDefaultSpread, kDefaultSpread},
         {9999.0f / 65535.0f, 0.0f, 27.0f / 65535.0f}},
        {"blue spread 0.5: quantile 0.0884883, the lowest 884 of 10000 distinct blue values fit in",
         {kDefaultSpread, kDefaultSpread, 0.5f},
         {9999.0f / 65535.0f, 0.0f, 883.0f / 65535.0f}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        const ImageRGB16 out = Apply(MP_calcPixelWeighedRGB, source, *Spreads(k.spread[0], k.spread[1], k.spread[2]));
        for (size_t i = 0; i < source.pixels.size(); ++i)
            ASSERT_EQ(out.pixels[i], Stretched(source.pixels[i], k.black[i % 3])) << "value " << i;
    }
    // The default quantile as the slider gives it.
    EXPECT_NEAR(std::pow(kDefaultSpread, 1.5f) * 0.25f + 0.0001f, 0.0029f, 0.0001f);
}

TEST(WeighedRGB, CopiesOrCompositesTheWorkImageAndReportsHalfAndEnd)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = Fixture();
    const float black[3] = {9999.0f / 65535.0f, 0.0f, 27.0f / 65535.0f};

    testsupport::ProgressRecorder progress;
    MP_SetProgressMapping(3, 0.2f, 0.5f);
    const ImageRGB16 copied = Apply(MP_calcPixelWeighedRGB, source, *Spreads(kDefaultSpread, kDefaultSpread, kDefaultSpread));
    const std::vector<float> reports = progress.progressValues();
    MP_SetProgressMapping(-1, 0.0f, 0.0f);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FLOAT_EQ(reports[0], 0.2f + 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(reports[1], 0.2f + 0.5f);

    // Opacity 50 %: the work image over the source through floats.
    auto half = Spreads(kDefaultSpread, kDefaultSpread, kDefaultSpread);
    half->p[kCombo][1] = 50.0f;
    const ImageRGB16 mixed = Apply(MP_calcPixelWeighedRGB, source, *half);
    const float opacity = 50.0f * 0.01f; // as the combo row is read
    for (size_t i = 0; i < source.pixels.size(); ++i) {
        ASSERT_EQ(copied.pixels[i], Stretched(source.pixels[i], black[i % 3])) << "value " << i;
        const float e = Unit(copied.pixels[i]), s = Unit(source.pixels[i]);
        ASSERT_EQ(mixed.pixels[i], Store((1.0f - opacity) * s + opacity * e)) << "value " << i;
    }
}

} // namespace MP_calcPixelWeighedRGB_test
