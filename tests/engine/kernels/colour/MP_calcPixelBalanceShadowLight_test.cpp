// The shadow and light balance kernels: the sampling grid, the measured bins
// and colours, and the stretch both kernels derive from them, on images
// whose result is known in advance and against a reference of the ranges.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/kernels/colour/BalanceMeasure.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MP_calcPixelBalanceShadowLight_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Record for the mono kernel, which takes one shadow and one light slider for all channels and its
// opacity from row 2. A slider of 0.5 stands for 100 %, so the tests double it to get the
// strength.
std::unique_ptr<MP_Params> Mono(float shadow, float light)
{
    auto p = Record(2);
    p->p[0][0] = shadow;
    p->p[1][0] = light;
    return p;
}
// Record for the RGB kernel: rows 0, 2 and 4 hold the shadow sliders of red, green and blue, rows
// 1, 3 and 5 their light sliders, and the opacity moves to row 6.
std::unique_ptr<MP_Params> PerChannel(float shadow, float light)
{
    auto p = Record(6);
    for (int c = 0; c < 3; ++c) {
        p->p[2 * c][0] = shadow;
        p->p[2 * c + 1][0] = light;
    }
    return p;
}
} // namespace

TEST(BalanceShadowLight, SamplingStep)
{
    // 500 against 501 pins the edge where the step grows from 1 to 2, and the 1 x 9000 strip shows
    // that a long side alone does not raise it. 4000 x 3000 expects 4, where one step per started
    // 500 pixels of the shorter side would give 6.
    const int cases[][3] = {{500, 800, 1}, {501, 800, 2}, {1000, 1000, 2}, {1500, 2000, 3}, {4000, 3000, 4}, {1, 9000, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(MP_BalanceSampleStep(c[0], c[1]), c[2]) << c[0] << " x " << c[1];
}

TEST(BalanceShadowLight, UniformGreyIsOneBinBelowItsLevelAndAllHighlight)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 grey = testsupport::MakeFlatRGB16(64, 48, 32768, 32768, 32768);
    const SBalanceMeasure m = MP_MeasureShadowLight(grey.data(), 64, 48, 1.0f, 1.0f);
    // Both bins end one below the grey, so each sample with its mean of 32768 lies above the white
    // bin and counts as light. None lies at or below the black bin, which leaves the shadow colour
    // at 0.
    EXPECT_EQ(m.blackBin, 32767);
    EXPECT_EQ(m.whiteBin, 32767);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(m.shadow[c], 0.0f) << "no shadow sample";
        EXPECT_FLOAT_EQ(m.light[c], Unit(32768));
    }
    // The RGB kernel at 100 %: lo = 0, hi = the grey, so the grey becomes white.
    EXPECT_TRUE(Apply(MP_calcPixelBalanceRGBShadowLight, grey, *PerChannel(0.5f, 0.5f)).pixels ==
                ImageRGB16(64, 48, 3, 65535).pixels);
    // The mono kernel bends the highlight to g^g: 0.5 / 0.5^0.5.
    const ImageRGB16 mono = Apply(MP_calcPixelBalanceShadowLight, grey, *Mono(0.5f, 0.5f));
    // The square root of 0.5 is 0.7071, and 0.7071 * 65535 is about 46340.
    EXPECT_NEAR(mono.at(10, 10, 0), 46340, 1);
    EXPECT_EQ(mono.at(10, 10, 0), mono.at(63, 47, 2));
}

TEST(BalanceShadowLight, AmountsZeroLeaveThePictureButForTheFloatProduct)
{
    testsupport::EnsureEngineStarted();
    ImageRGB16 all(256, 256, 3);
    for (int i = 0; i < 65536; ++i)
        for (int c = 0; c < 3; ++c)
            all.pixels[3 * (size_t)i + c] = (uint16_t)(c == 1 ? 65535 - i : i);
    for (auto driver : {MP_calcPixelBalanceShadowLight, MP_calcPixelBalanceRGBShadowLight}) {
        // The two kernels read different record layouts, so the driver decides which builder is
        // used.
        const bool mono = driver == MP_calcPixelBalanceShadowLight;
        const ImageRGB16 out = Apply(driver, all, mono ? *Mono(0.0f, 0.0f) : *PerChannel(0.0f, 0.0f));
        int lower = 0;
        // Steps of three look at red alone, which runs through each 16-bit value once, so the
        // count below is per value and not per sample.
        for (size_t i = 0; i < all.pixels.size(); i += 3) {
            // The uint16_t operands are promoted to int, so a value that came out higher gives a
            // negative difference and fails the second check instead of wrapping round.
            ASSERT_LE(all.pixels[i] - out.pixels[i], 1);
            ASSERT_GE(all.pixels[i] - out.pixels[i], 0);
            lower += all.pixels[i] - out.pixels[i];
        }
        EXPECT_EQ(lower, 512) << (mono ? "mono" : "RGB") << ": one lower at 512 of the 65536 values";
    }
}

TEST(BalanceShadowLight, StretchesBetweenTheMeasuredColours)
{
    testsupport::EnsureEngineStarted();
    // Bluish darks in the first rows, warm brights in the last, mid tones between.
    ImageRGB16 image(40, 50, 3);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 40; ++x) {
            const uint16_t v = (uint16_t)(8000 + y * 1000 + x * 20);
            // The extremes vary by column: a sample counts towards a mean
            // colour only when its exact mean lies at or beyond the bin.
            const int d = x * 40;
            // The dark rows stay below 7600 in every channel and the bright rows above 55000,
            // while the mid tones run from 10000 to 55780. By luminance the three groups do not
            // overlap.
            image.at(x, y, 0) = (uint16_t)(y < 2 ? 2000 + d : (y > 47 ? 63000 + d / 2 : v));
            image.at(x, y, 1) = (uint16_t)(y < 2 ? 2500 + d : (y > 47 ? 61000 + d / 2 : v));
            image.at(x, y, 2) = (uint16_t)(y < 2 ? 6000 + d : (y > 47 ? 55000 + d / 2 : v));
        }
    struct Case
    {
        const char *why;
        bool mono;
        float shadow, light, opacity;
    };
    const Case cases[] = {
        {"mono at the defaults", true, 0.5f, 0.5f, 100.0f},
        {"mono at 200 % shadows, 40 % lights", true, 1.0f, 0.2f, 100.0f},
        {"RGB at the defaults", false, 0.5f, 0.5f, 100.0f},
        {"RGB blended at 60 %", false, 0.7f, 0.5f, 60.0f},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        auto record = k.mono ? Mono(k.shadow, k.light) : PerChannel(k.shadow, k.light);
        record->p[k.mono ? 2 : 6][1] = k.opacity;
        // The reference takes its colours from the kernels' own measuring function, so the
        // comparison below tests the stretch and not the measurement. Only the next two checks
        // look at the measured colours themselves.
        const SBalanceMeasure m = MP_MeasureShadowLight(image.data(), 40, 50, 2.0f * k.shadow, 2.0f * k.light);
        EXPECT_LT(m.shadow[0], m.shadow[2]) << "the darkest samples are bluish";
        EXPECT_GT(m.light[0], m.light[2]) << "the brightest are warm";
        float lo[3], hi[3];
        // The strength stops at 1, so a slider above 0.5 can change the result only through the
        // measurement, which gets the doubled value uncapped. Shadow 1.0 gives s = 1, light 0.2
        // gives l = 0.4.
        const float s = std::fmin(1.0f, 2.0f * k.shadow), l = std::fmin(1.0f, 2.0f * k.light);
        for (int c = 0; c < 3; ++c) {
            if (k.mono) {
                // One exponent serves all three channels: d comes from the brightest shadow
                // channel, p from the darkest light channel. The clamp keeps both exponents above
                // 0. With a shadow of 0.1 and d = 0.1, lo is 1 - 0.9^0.9 = 0.0905 at full
                // strength.
                const float d = std::clamp(std::fmax(m.shadow[0], std::fmax(m.shadow[1], m.shadow[2])), 0.001f, 0.999f);
                const float p = std::clamp(std::fmin(m.light[0], std::fmin(m.light[1], m.light[2])), 0.001f, 0.999f);
                lo[c] = s * (1.0f - std::pow(1.0f - m.shadow[c], 1.0f - d));
                hi[c] = l * std::pow(m.light[c], p) + (1.0f - l);
            } else {
                lo[c] = s * m.shadow[c];
                hi[c] = l * m.light[c] + (1.0f - l);
            }
        }
        const ImageRGB16 out = Apply(k.mono ? MP_calcPixelBalanceShadowLight : MP_calcPixelBalanceRGBShadowLight, image,
                                     *record);
        const float opacity = k.opacity * 0.01f;
        for (size_t i = 0; i < image.pixels.size(); ++i) {
            const int c = (int)(i % 3);
            const float base = Unit(image.pixels[i]);
            const float effect = (base - lo[c]) / (hi[c] - lo[c]);
            // The effect enters the blend unclamped and Store limits only the sum, so a value
            // stretched below 0 or above 1 still pulls the blended result further. 100 * 0.01f
            // rounds to exactly 1.0f and takes the plain branch.
            const float expected = opacity < 1.0f ? (1.0f - opacity) * base + opacity * effect : effect;
            ASSERT_NEAR(out.pixels[i], Store(expected), 1) << "value " << i;
        }
    }
}

} // namespace MP_calcPixelBalanceShadowLight_test
