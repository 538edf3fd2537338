// Light and shadow against a slow reference of the per-pixel steps, the
// defaults' lift of black, the shadow clip and the one-pass form's buffers.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace MP_calcPixelLightShadow_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
// Besides choosing the record, this is the row after the four sliders (0 to 3), and element 1 of
// that row holds the opacity in percent.
constexpr int kCombo = 4;

std::unique_ptr<MP_Params> LightShadowRecord(float highClip, float shadowClip, float high, float shadow)
{
    auto p = Record(kCombo);
    p->p[0][0] = highClip;
    p->p[1][0] = shadowClip;
    p->p[2][0] = high;
    p->p[3][0] = shadow;
    return p;
}

// The plain worker from the formulas, powers computed per value.
ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p)
{
    // With sliders in 0 to 1, hc lies in 0.5 to 1 and sc in 0 to 0.5, so a pixel scaled down by
    // the first clip can never also be blackened by the second.
    const float hc = p.p[0][0] * 0.5f + 0.5f, sc = p.p[1][0] * 0.5f;
    // A slider at 0.5 gives 0.5 * 1.9 + 0.05 = 1, a straight line. Slider 1 gives 0.05, a strong
    // lift, and slider 0 gives 1.95, which darkens.
    const float eh = (1.0f - p.p[2][0]) * 1.9f + 0.05f, es = (1.0f - p.p[3][0]) * 1.9f + 0.05f;
    auto high = [&](int i) { return std::clamp(std::pow((float)i * (1.0f / 65535.0f), eh * eh), 0.0f, 1.0f) * 65535.0f; };
    // The 0.001 offset keeps the base above zero, so black is lifted too: with es = 1 it becomes
    // 65.535. The 0.999 factor keeps white at 1.
    auto low = [&](int i) {
        return std::clamp(std::pow((float)i * (1.0f / 65535.0f) * 0.999f + 0.001f, es), 0.0f, 1.0f) * 65535.0f;
    };
    ImageRGB16 out(src.width, src.height, 3);
    for (size_t i = 0; i < src.pixels.size(); i += 3) {
        float c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = (float)src.pixels[i + k];
        const float L = p.lumr * Unit(src.pixels[i]) + p.lumg * Unit(src.pixels[i + 1]) + p.lumb * Unit(src.pixels[i + 2]);
        // One factor for all three channels keeps their ratios. L is not recomputed, so the
        // weights below still use the luminance from before the clip.
        if (L > hc)
            for (float &v : c)
                v *= hc / L;
        if (sc > L)
            c[0] = c[1] = c[2] = 0.0f;
        for (int k = 0; k < 3; ++k) {
            // The highlight curve gains weight with L squared, and the shadow curve then works on
            // this result with a weight falling from 0.5 at black to 0 at white. Both curves are
            // read at truncated whole values.
            const float c1 = L * L * high((int)c[k]) + (1.0f - L * L) * c[k];
            const float s = (1.0f - L) * 0.5f;
            out.pixels[i + k] = (uint16_t)(s * low((int)c1) + (1.0f - s) * c1);
        }
    }
    return out;
}
} // namespace

TEST(LightShadow, MatchesTheReference)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(57, 31, 8);
    const struct
    {
        float highClip, shadowClip, high, shadow;
    } cases[] = {{1.0f, 0.0f, 0.5f, 0.5f}, {0.4f, 0.2f, 0.8f, 0.3f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.7f, 0.6f, 0.1f, 0.9f}};
    for (const auto &c : cases) {
        const auto p = LightShadowRecord(c.highClip, c.shadowClip, c.high, c.shadow);
        // The tolerance is zero, so the reference has to keep single precision, the order of the
        // steps and each truncation.
        EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *p), Apply(MP_calcPixelLightShadow, src, *p), 0.0))
            << c.highClip << " " << c.shadowClip << " " << c.high << " " << c.shadow;
    }
}

TEST(LightShadow, DefaultsLiftBlackAndKeepWhite)
{
    testsupport::EnsureEngineStarted();
    const auto p = LightShadowRecord(1.0f, 0.0f, 0.5f, 0.5f);
    // For black L = 0 and s = 0.5, so 0.5 * 65.535 = 32.77 is stored as 32, in 4 * 3 * 3 = 36
    // samples.
    EXPECT_EQ(Apply(MP_calcPixelLightShadow, testsupport::MakeFlatRGB16(4, 3, 0, 0, 0), *p).pixels,
              std::vector<uint16_t>(36, 32));
    const ImageRGB16 white = Apply(MP_calcPixelLightShadow, testsupport::MakeFlatRGB16(4, 3, 65535, 65535, 65535), *p);
    for (uint16_t v : white.pixels)
        EXPECT_GE(v, 65534);
}

TEST(LightShadow, ShadowClipAtHalfBlackensEveryDarkerPixel)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(45, 27, 6);
    // Shadow clip 1 gives sc = 0.5, and the neutral shadow slider gives es = 1, which makes the
    // lifted value easy to state below.
    const auto p = LightShadowRecord(1.0f, 1.0f, 0.5f, 0.5f);
    const ImageRGB16 out = Apply(MP_calcPixelLightShadow, src, *p);
    int dark = 0;
    for (size_t i = 0; i < src.pixels.size(); i += 3) {
        const float L = p->lumr * Unit(src.pixels[i]) + p->lumg * Unit(src.pixels[i + 1]) + p->lumb * Unit(src.pixels[i + 2]);
        if (L < 0.5f) {
            ++dark;
            // Black, then the shadow curve's lift of black.
            ASSERT_EQ(out.pixels[i], (uint16_t)((1.0f - L) * 0.5f * (0.001f * 65535.0f))) << i;
        }
    }
    // Guards against noise with too few dark pixels, where the loop would check almost nothing.
    EXPECT_GT(dark, 100);
}

TEST(LightShadow, HalfOpacityStaysWithinAUnitOfTheMean)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(36, 20, 1);
    auto p = LightShadowRecord(0.4f, 0.2f, 0.8f, 0.3f);
    // The reference ignores opacity, so this is the full-strength result to be averaged with the
    // source.
    const ImageRGB16 full = Reference(src, *p);
    p->p[kCombo][1] = 50.0f;
    const ImageRGB16 half = Apply(MP_calcPixelLightShadow, src, *p);
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], 0.5 * src.pixels[i] + 0.5 * full.pixels[i], 1.5) << i;
}

TEST(LightShadowIter, OnePassAgreesAndMissingBuffersDoNothing)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(29, 41, 3);
    const auto p = LightShadowRecord(1.0f, 0.0f, 0.8f, 0.2f);
    const ImageRGB16 expected = Apply(MP_calcPixelLightShadow, src, *p);
    ImageRGB16 spare(29, 41, 3), weights(29, 41, 3);

    ImageRGB16 image = src;
    auto q = std::make_unique<MP_Params>(*p);
    // Source and destination are the same buffer, so this also checks that working in place gives
    // the result of the plain call.
    EXPECT_EQ(MP_calcPixelLightShadowIter(29, 41, image.data(), image.data(), 6, 6, q.get(), spare.data(), weights.data()), 0);
    EXPECT_EQ(image.pixels, expected.pixels);

    // Each buffer is withheld once while the other is valid. The call still returns 0, so only the
    // unchanged image shows that nothing was done.
    for (const bool spareMissing : {true, false}) {
        ImageRGB16 untouched = src;
        EXPECT_EQ(MP_calcPixelLightShadowIter(29, 41, untouched.data(), untouched.data(), 6, 6, q.get(),
                                              spareMissing ? nullptr : spare.data(),
                                              spareMissing ? weights.data() : nullptr),
                  0);
        EXPECT_EQ(untouched.pixels, src.pixels) << spareMissing;
    }
}

} // namespace MP_calcPixelLightShadow_test
