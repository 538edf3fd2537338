// Coloured light and shadow: the slider exponents, a slow reference written
// from the per-pixel steps (fixed-point luminance, table choice, rescale to
// the channel sum, mix by k) for the plain and the blended worker, and the
// pixels whose result is known in advance.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MP_calcPixelColorLightShadow_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Parameter row whose element 1 holds the opacity in percent. Rows 0 and 1 hold the light and the
// shadow slider in element 0.
constexpr int kCombo = 2;

std::unique_ptr<MP_Params> Sliders(float light, float shadow)
{
    auto p = Record(kCombo);
    p->p[0][0] = light;
    p->p[1][0] = shadow;
    return p;
}

// Dividing by ln(2) to the same exponent pins the top end: v = 65535 gives 1 for every exponent. v
// = 0 gives 0 as long as the exponent is above 0, which holds even at slider 0 (0.025).
float Curve(uint16_t v, float exponent)
{
    return std::pow(std::log(1.0f + v * (1.0f / 65535.0f)), exponent) / std::pow(std::log(2.0f), exponent);
}

// The effect of one pixel from the description, before clamping.
void Effect(const MP_Params &p, const uint16_t *in, float *out)
{
    // The weights are cut to 14-bit fixed point (16384 = 1 << 14) and the shift takes that scale
    // out again. Both steps drop fractions, so l can land slightly below the exact luminance,
    // which matters at the 32767 threshold below.
    const long l = ((long)(p.lumr * 16384.0f) * in[0] + (long)(p.lumg * 16384.0f) * in[1] +
                    (long)(p.lumb * 16384.0f) * in[2]) >> 14;
    const bool light = l >= 32767;
    // k is the distance from mid-grey: 1 at l = 0 and at l = 65535, about 0.5 at l = 49151. At l =
    // 32767 it is a hair below 0 (about -0.000015), so either branch gives nearly the same colour
    // there.
    const float k = light ? (l * (1.0f / 65535.0f) - 0.5f) * 2.0f : (0.5f - l * (1.0f / 65535.0f)) * 2.0f;
    const float exponent = MP_ColorLightShadowExponent(light ? p.p[0][0] : p.p[1][0]);
    float t[3], c[3], sum = 0.0f, tsum = 0.0f;
    for (int ch = 0; ch < 3; ++ch) {
        t[ch] = Curve(in[ch], exponent);
        c[ch] = Unit(in[ch]);
        sum += c[ch];
        tsum += t[ch];
    }
    // Scales the curved colour back to the channel sum of the input, so the curve shifts the
    // balance between channels and not their total. Only black has tsum = 0, and the 1 avoids
    // dividing 0 by 0.
    const float factor = tsum > 0.0f ? sum / tsum : 1.0f;
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = (1.0f - k) * c[ch] + t[ch] * factor * k;
}
} // namespace

TEST(ColorLightShadow, SliderExponents)
{
    // At 0.25 the written-out formula gives 0.64375. At 0.5 it would give 1.2625, so the expected
    // 1.3 shows that the middle position no longer follows it.
    const float cases[][2] = {{0.0f, 0.025f}, {0.5f, 1.3f}, {1.0f, 6.25f}, {0.25f, (0.25f * 0.99f + 0.01f) * 2.5f}};
    for (const auto &c : cases)
        EXPECT_NEAR(MP_ColorLightShadowExponent(c[0]), c[1], 1e-5f) << "slider " << c[0];
}

TEST(ColorLightShadow, FollowsItsStepsInPlainAndBlendedWorkers)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(37, 19, 41u);
    struct Case
    {
        const char *why;
        float light, shadow, opacity;
    };
    const Case cases[] = {
        {"defaults: exponent 1.3 on both sides", 0.5f, 0.5f, 100.0f},
        {"strong lights, colourless shadows", 1.0f, 0.0f, 100.0f},
        {"blended at 70 %", 0.8f, 0.3f, 70.0f},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        auto record = Sliders(k.light, k.shadow);
        record->p[kCombo][1] = k.opacity;
        const float opacity = k.opacity * 0.01f;
        const ImageRGB16 out = Apply(MP_calcPixelColorLightShadow, source, *record);
        for (size_t i = 0; i < source.pixels.size() / 3; ++i) {
            float e[3];
            Effect(*record, &source.pixels[3 * i], e);
            for (int c = 0; c < 3; ++c) {
                const float base = Unit(source.pixels[3 * i + c]);
                // The effect enters the mix unclamped: a channel the rescale lifted above 1 counts
                // in full, and only the mixed value goes to Store.
                const float expected = opacity < 1.0f ? (1.0f - opacity) * base + opacity * e[c] : e[c];
                ASSERT_NEAR(out.pixels[3 * i + c], Store(expected), 1) << "pixel " << i << " channel " << c;
            }
        }
    }
}

TEST(ColorLightShadow, KnownPixels)
{
    testsupport::EnsureEngineStarted();
    ImageRGB16 source(4, 1, 3);
    // White and black are fixed points of the curve, so the rescale factor is 1 for both. The last
    // pixel has a channel sum of 85000, checked further down.
    const uint16_t pixels[4][3] = {{65535, 65535, 65535}, {0, 0, 0}, {32767, 32767, 32767}, {60000, 20000, 5000}};
    for (int x = 0; x < 4; ++x)
        for (int c = 0; c < 3; ++c)
            source.at(x, 0, c) = pixels[x][c];
    const ImageRGB16 out = Apply(MP_calcPixelColorLightShadow, source, *Sliders(0.5f, 0.5f));
    for (int c = 0; c < 3; ++c) {
        EXPECT_GE(out.at(0, 0, c), 65534) << "white stays white";
        EXPECT_EQ(out.at(1, 0, c), 0) << "black stays black";
        EXPECT_NEAR(out.at(2, 0, c), 32767, 2) << "mid-grey has k close to 0";
    }
    // A saturated colour keeps its channel sum (both mixed colours have it).
    float e[3];
    auto record = Sliders(0.5f, 0.5f);
    Effect(*record, pixels[3], e);
    EXPECT_NEAR(e[0] + e[1] + e[2], Unit(60000) + Unit(20000) + Unit(5000), 1e-5f);
    // Each channel is rounded on its own, so three channels may drift by up to 3 steps together.
    // The sum holds only because no channel of this pixel is pushed past 1.
    const int sum = out.at(3, 0, 0) + out.at(3, 0, 1) + out.at(3, 0, 2);
    EXPECT_NEAR(sum, 85000, 3);
    EXPECT_NE(out.at(3, 0, 0), 60000) << "the channels move apart or together";
}

} // namespace MP_calcPixelColorLightShadow_test
