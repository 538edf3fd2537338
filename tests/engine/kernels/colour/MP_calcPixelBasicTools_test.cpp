// Brightness, contrast and gamma against a slow reference written from the
// per-pixel formula, the neutral sliders and the gamma exponent's ends.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MP_calcPixelBasicTools_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kCombo = 4;

std::unique_ptr<MP_Params> ToolsRecord(float brightness, float contrast, float gamma, const float (&mask)[6])
{
    auto p = Record(kCombo);
    p->p[0][0] = brightness;
    p->p[1][0] = contrast;
    p->p[2][0] = gamma;
    for (int i = 0; i < 6; ++i) {
        p->p[3][2 * i] = 0.2f * (float)i;
        p->p[3][2 * i + 1] = mask[i];
    }
    return p;
}

// The kernel's result for every pixel, written from the formula: the mask
// from the record's curve, the gamma curve with powf per value.
ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p)
{
    std::vector<float> curve(65536);
    const float *m = p.p[3];
    MP_calcSplineTable(0, 65536, curve.data(), m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5], m[7], m[9],
                       m[11]);
    const float b = (p.p[0][0] - 0.5f) * 2.0f, c = p.p[1][0] * 2.0f;
    const float gamma = MP_BasicToolsGamma(p.p[2][0]);
    ImageRGB16 out(src.width, src.height, 3);
    for (size_t i = 0; i < src.pixels.size(); i += 3) {
        float rgb[3];
        for (int k = 0; k < 3; ++k)
            rgb[k] = Unit(src.pixels[i + k]);
        const float lum = p.lumr * rgb[0] + p.lumg * rgb[1] + p.lumb * rgb[2];
        const float mask = curve[std::min(65535, (int)(lum * 65535.0f))];
        for (int k = 0; k < 3; ++k) {
            const float x = rgb[k];
            const float v = std::clamp(((mask * b + x - 0.5f) * c + 0.5f) * mask + (1.0f - mask) * x, 0.0f, 1.0f);
            const float curved = std::pow((float)(int)(v * 65535.0f) * (1.0f / 65535.0f), gamma);
            out.pixels[i + k] = (uint16_t)((mask * curved + (1.0f - mask) * x) * 65535.0f);
        }
    }
    return out;
}

const float kRamp[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
const float kFull[6] = {1, 1, 1, 1, 1, 1};
const float kNone[6] = {0, 0, 0, 0, 0, 0};
} // namespace

TEST(BasicTools, MatchesTheReference)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(61, 29, 5);
    const struct
    {
        const char *name;
        float brightness, contrast, gamma;
        const float (&mask)[6];
    } cases[] = {
        {"all three, ramp mask", 0.7f, 0.3f, 0.8f, kRamp},
        {"darker, more contrast, full mask", 0.2f, 0.9f, 0.1f, kFull},
        {"contrast 0", 0.5f, 0.0f, 0.5f, kFull},
        {"gamma slider 1", 0.5f, 0.5f, 1.0f, kFull},
    };
    for (const auto &c : cases) {
        const auto p = ToolsRecord(c.brightness, c.contrast, c.gamma, c.mask);
        EXPECT_TRUE(testsupport::ImagesNear(Reference(src, *p), Apply(MP_calcPixelBasicTools, src, *p), 0.0))
            << c.name;
    }
}

TEST(BasicTools, NeutralSlidersOrAnEmptyMaskKeepTheImage)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(40, 21, 9);
    // Neutral sliders truncate twice, before the gamma table and at the
    // store, so a masked value can come out two units lower, never more.
    for (const auto *mask : {&kRamp, &kFull})
        EXPECT_TRUE(testsupport::ImagesNear(src, Apply(MP_calcPixelBasicTools, src, *ToolsRecord(0.5f, 0.5f, 0.5f, *mask)),
                                            2.0));
    // An empty mask gives each value back but for the conversion v / 65535 * 65535.
    for (const float slider : {0.5f, 0.1f})
        EXPECT_TRUE(testsupport::ImagesNear(src, Apply(MP_calcPixelBasicTools, src, *ToolsRecord(0.9f, slider, 0.2f, kNone)),
                                            1.0));
}

TEST(BasicTools, GammaExponentEnds)
{
    EXPECT_FLOAT_EQ(MP_BasicToolsGamma(0.0f), 3.980025f);
    EXPECT_EQ(MP_BasicToolsGamma(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(MP_BasicToolsGamma(1.0f), 0.005f);
}

TEST(BasicTools, HalfOpacityBlendsWithTheSourceAndInPlaceAgrees)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(33, 18, 2);
    auto p = ToolsRecord(0.7f, 0.3f, 0.8f, kRamp);
    const ImageRGB16 full = Reference(src, *p);
    p->p[kCombo][1] = 50.0f;
    const ImageRGB16 half = Apply(MP_calcPixelBasicTools, src, *p);
    // The blended worker keeps the effect in floats: within one unit of the
    // mean of the source and the truncated full effect.
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], 0.5 * src.pixels[i] + 0.5 * full.pixels[i], 1.5) << i;

    ImageRGB16 image = src;
    auto q = std::make_unique<MP_Params>(*p);
    ASSERT_EQ(MP_calcPixelBasicTools(33, 18, image.data(), image.data(), 6, 6, q.get()), 0);
    EXPECT_EQ(image.pixels, half.pixels);
}

} // namespace MP_calcPixelBasicTools_test
