// Exposure value: the curve and the stretch of a darkened image against a
// slow reference (a power per value, the range from a scan of all pixels),
// the neutral setting, the clipping at +10 EV, the stretch of a flat image
// and the blended path.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/runtime/core/MP_Math.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MP_calcPixelExposureValue_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kCombo = 2;

std::unique_ptr<MP_Params> Sliders(float exposure, float adjust)
{
    auto p = Record(kCombo);
    p->p[0][0] = exposure;
    p->p[1][0] = adjust;
    return p;
}

struct SCurve
{
    float v, m, k;
};
SCurve CurveOf(float exposure, float adjust)
{
    const float e0 = (exposure - 0.5f) * 2.0f, e1 = (adjust - 0.5f) * 2.0f;
    SCurve s;
    s.v = (e1 * 0.1f + e0) / 1.1f;
    s.m = s.v < 0.0f ? 1.0f / (std::fabs(s.v) * 3.75f + 1.0f) : std::fabs(s.v) * 5.5f + 1.0f;
    s.k = 1.0f / (MP_Sign(s.v) * 0.5f * s.v * s.v + 1.0f);
    return s;
}

// The effect of every value of `source` (unclamped floats), from the formulas.
std::vector<float> Reference(const ImageRGB16 &source, float exposure, float adjust)
{
    const SCurve s = CurveOf(exposure, adjust);
    std::vector<float> x(source.pixels.size());
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = std::pow((float)source.pixels[i] * (1.0f / 65535.0f) * s.m, s.k);
    float mix = 0.0f, low = 0.0f, high = 1.0f;
    if (s.v < 0.0f) {
        mix = std::fabs(s.v) * 0.1f;
        float smallest = x[0] + x[1] + x[2], largest = smallest;
        for (size_t i = 0; i < x.size(); i += 3) {
            smallest = std::min(smallest, x[i] + x[i + 1] + x[i + 2]);
            largest = std::max(largest, x[i] + x[i + 1] + x[i + 2]);
        }
        low = std::max(0.0f, smallest / 3.0f);
        high = std::min(1.0f, largest / 3.0f);
        if (low >= high)
            high = low + 0.001f;
    }
    const float factor = mix / (high - low);
    for (float &value : x)
        value = (value - low) * factor + value * (1.0f - mix);
    return x;
}
} // namespace

TEST(ExposureValue, MatchesTheReferenceCurveAndStretch)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(41, 29, 12);
    struct Case
    {
        const char *why;
        float exposure, adjust;
    };
    const Case cases[] = {
        {"neutral", 0.5f, 0.5f},
        {"+10 EV: values above 1 clip", 1.0f, 0.5f},
        {"-10 EV: darkened, then stretched by 9.1 %", 0.0f, 0.5f},
        {"fine adjustment alone, +100 %", 0.5f, 1.0f},
        {"both sliders against each other, a slight darkening", 0.45f, 0.9f},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        const ImageRGB16 out = Apply(MP_calcPixelExposureValue, source, *Sliders(k.exposure, k.adjust));
        const std::vector<float> expected = Reference(source, k.exposure, k.adjust);
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(out.pixels[i], Store(expected[i])) << "value " << i << " (source " << source.pixels[i] << ")";
    }
}

TEST(ExposureValue, NeutralClippingAndFlatStretch)
{
    testsupport::EnsureEngineStarted();
    ImageRGB16 all(256, 256, 3);
    for (int i = 0; i < 65536; ++i)
        all.pixels[3 * (size_t)i] = all.pixels[3 * (size_t)i + 1] = all.pixels[3 * (size_t)i + 2] = (uint16_t)i;

    // Both at 0.5: the identity in floats; the round trip i / 65535 * 65535
    // gives 512 values one lower (257 becomes 256).
    const ImageRGB16 neutral = Apply(MP_calcPixelExposureValue, all, *Sliders(0.5f, 0.5f));
    int lower = 0;
    for (int i = 0; i < 65536; ++i) {
        const int d = all.pixels[3 * (size_t)i] - neutral.pixels[3 * (size_t)i];
        ASSERT_TRUE(d == 0 || d == 1) << "value " << i;
        lower += d;
    }
    EXPECT_EQ(lower, 512);
    EXPECT_EQ(neutral.pixels[3 * 257], 256);

    // +10 EV: m = 6, k = 1 / 1.413; everything from a sixth of full scale on clips.
    const SCurve s = CurveOf(1.0f, 0.5f);
    EXPECT_NEAR(s.m, 6.0f, 1e-5f);
    EXPECT_NEAR(s.k, 0.7076f, 1e-4f);
    const ImageRGB16 bright = Apply(MP_calcPixelExposureValue, all, *Sliders(1.0f, 0.5f));
    EXPECT_EQ(bright.pixels[3 * 10922], 65532);
    for (int i = 10923; i < 65536; ++i)
        ASSERT_EQ(bright.pixels[3 * (size_t)i], 65535) << "value " << i;

    // -10 EV on a flat grey: low = high before the correction, so the
    // stretch term is 0 and the darkened grey is scaled by 1 - mix.
    const ImageRGB16 grey = testsupport::MakeFlatRGB16(9, 7, 30000, 30000, 30000);
    const SCurve dark = CurveOf(0.0f, 0.5f);
    const float mix = std::fabs(dark.v) * 0.1f;
    EXPECT_NEAR(mix, 0.0909f, 1e-4f);
    const float darkened = std::pow(30000.0f / 65535.0f * dark.m, dark.k);
    const int expected = (int)(darkened * (1.0f - mix) * 65535.0f);
    for (uint16_t value : Apply(MP_calcPixelExposureValue, grey, *Sliders(0.0f, 0.5f)).pixels)
        ASSERT_NEAR(value, expected, 1);
}

TEST(ExposureValue, HalfOpacityMixesTheUnclampedEffectWithTheSource)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(23, 11, 5);
    auto p = Sliders(0.8f, 0.5f);
    p->p[kCombo][1] = 50.0f;
    const ImageRGB16 out = Apply(MP_calcPixelExposureValue, source, *p);
    const std::vector<float> effect = Reference(source, 0.8f, 0.5f);
    for (size_t i = 0; i < effect.size(); ++i) {
        // Values above 1 enter the mix unclamped: (0.5 b + 0.5 e) may still be below 1.
        const float expected = 0.5f * Unit(source.pixels[i]) + 0.5f * effect[i];
        ASSERT_NEAR(out.pixels[i], Store(expected), 1) << "value " << i;
    }
}

// A record read from a file may hold positions beyond the sliders' travel:
// they act as the ends, where -1.5 would otherwise reach the exponent's pole.
TEST(ExposureValue, PositionsBeyondTheTravelActAsItsEnds)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(19, 7, 2);
    EXPECT_EQ(Apply(MP_calcPixelExposureValue, source, *Sliders(-3.0f, -3.0f)).pixels,
              Apply(MP_calcPixelExposureValue, source, *Sliders(0.0f, 0.0f)).pixels);
    EXPECT_EQ(Apply(MP_calcPixelExposureValue, source, *Sliders(4.0f, 2.0f)).pixels,
              Apply(MP_calcPixelExposureValue, source, *Sliders(1.0f, 1.0f)).pixels);
}

} // namespace MP_calcPixelExposureValue_test
