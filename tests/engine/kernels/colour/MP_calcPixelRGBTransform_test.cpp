// RGB transform: the points and exponents its sliders give, the transform
// of every 16-bit value per channel, the composite when blending is needed,
// and the progress reported even when its work image cannot be had.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MP_calcPixelRGBTransform_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kCombo = 9;

// Black 0, gamma 0.5, white 1 on every channel: the defaults.
std::unique_ptr<MP_Params> Defaults()
{
    auto p = Record(kCombo);
    for (int c = 0; c < 3; ++c) {
        p->p[3 * c + 1][0] = 0.5f;
        p->p[3 * c + 2][0] = 1.0f;
    }
    return p;
}

// Every 16-bit value once on each channel (blue runs backwards).
ImageRGB16 AllValues()
{
    ImageRGB16 image(256, 256, 3);
    for (int i = 0; i < 65536; ++i) {
        image.pixels[3 * (size_t)i] = (uint16_t)i;
        image.pixels[3 * (size_t)i + 1] = (uint16_t)i;
        image.pixels[3 * (size_t)i + 2] = (uint16_t)(65535 - i);
    }
    return image;
}

// The transform of one value from the description.
uint16_t Transformed(uint16_t v, float black, float white, float gamma)
{
    const float c = Unit(v);
    float b = (c - 0.975f * black) / (white - 0.975f * black);
    b = b < 0.0f ? 0.0f : (b > 1.0f ? 1.0f : b);
    return Store(std::pow(b, gamma));
}
} // namespace

TEST(RGBTransform, PointsAndExponentsOfTheSliders)
{
    struct Case
    {
        const char *why;
        float black, gamma, white;
        float B, W, exponent;
    };
    const Case cases[] = {
        {"defaults", 0.0f, 0.5f, 1.0f, 0.0f, 1.0f, 1.0f},
        {"white 0 keeps a white point of 0.001", 0.0f, 0.5f, 0.0f, 0.0f, 0.001f, 1.0f},
        {"gamma 0 darkens", 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.99f},
        {"gamma 1 brightens", 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.01f},
        {"gamma 0.25: 1 + 0.99 * 0.5^1.5", 0.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.0f + 0.99f * std::pow(0.5f, 1.5f)},
        {"black above white: W - 0.001", 0.8f, 0.5f, 0.3f, 0.3f * 0.999f + 0.001f - 0.001f, 0.3f * 0.999f + 0.001f,
         1.0f},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        auto p = Defaults();
        p->p[3][0] = k.black; // green
        p->p[4][0] = k.gamma;
        p->p[5][0] = k.white;
        float B, W, exponent;
        MP_RGBTransformPoints(*p, 1, &B, &W, &exponent);
        EXPECT_NEAR(B, k.B, 1e-6f);
        EXPECT_NEAR(W, k.W, 1e-6f);
        EXPECT_NEAR(exponent, k.exponent, 1e-6f);
    }
}

TEST(RGBTransform, TransformsEveryValueOfEachChannel)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = AllValues();

    // Defaults: every value maps to itself but for the float round trip.
    const ImageRGB16 identity = Apply(MP_calcPixelRGBTransform, source, *Defaults());
    int lower = 0;
    for (size_t i = 0; i < source.pixels.size(); i += 3) {
        ASSERT_LE(source.pixels[i] - identity.pixels[i], 1);
        ASSERT_GE(source.pixels[i] - identity.pixels[i], 0);
        lower += source.pixels[i] - identity.pixels[i];
    }
    EXPECT_EQ(lower, 512) << "one lower at 512 of the 65536 values";

    // White 0 on red: 65 becomes 64999, from 66 on full scale.
    auto white0 = Defaults();
    white0->p[2][0] = 0.0f;
    const ImageRGB16 bright = Apply(MP_calcPixelRGBTransform, source, *white0);
    EXPECT_EQ(bright.pixels[3 * 0], 0);
    EXPECT_EQ(bright.pixels[3 * 65], 64999);
    for (int v = 66; v < 65536; ++v)
        ASSERT_EQ(bright.pixels[3 * (size_t)v], 65535) << v;
    EXPECT_TRUE(bright.pixels[3 * 40000 + 1] == identity.pixels[3 * 40000 + 1]) << "green keeps its defaults";

    // Each channel its own points: red black above white, green gamma 0,
    // blue gamma 1 with a white point of 0.6.
    auto mixed = Defaults();
    mixed->p[0][0] = 0.5f;
    mixed->p[2][0] = 0.2f;
    mixed->p[4][0] = 0.0f;
    mixed->p[7][0] = 1.0f;
    mixed->p[8][0] = 0.6f;
    const ImageRGB16 out = Apply(MP_calcPixelRGBTransform, source, *mixed);
    float points[3][3];
    for (int c = 0; c < 3; ++c)
        MP_RGBTransformPoints(*mixed, c, &points[c][0], &points[c][1], &points[c][2]);
    EXPECT_FLOAT_EQ(points[0][0], points[0][1] - 0.001f);
    for (size_t i = 0; i < source.pixels.size(); ++i) {
        const float *p = points[i % 3];
        ASSERT_EQ(out.pixels[i], Transformed(source.pixels[i], p[0], p[1], p[2])) << "value " << i;
    }
    // Red: values up to 0.975 B become 0.
    const int zeroUpTo = (int)(0.975f * points[0][0] * 65535.0f);
    for (int v = 0; v < zeroUpTo; ++v)
        ASSERT_EQ(out.pixels[3 * (size_t)v], 0) << v;
}

TEST(RGBTransform, BlendsTheTransformOverTheSource)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(33, 21, 31u);
    auto record = Defaults();
    record->p[1][0] = 0.2f; // red darker
    record->p[6][0] = 0.3f; // blue black point
    const ImageRGB16 full = Apply(MP_calcPixelRGBTransform, source, *record);
    record->p[kCombo][1] = 60.0f;
    const ImageRGB16 mixed = Apply(MP_calcPixelRGBTransform, source, *record);
    const float opacity = 60.0f * 0.01f;
    for (size_t i = 0; i < source.pixels.size(); ++i)
        ASSERT_EQ(mixed.pixels[i], Store((1.0f - opacity) * Unit(source.pixels[i]) + opacity * Unit(full.pixels[i])))
            << "value " << i;
}

TEST(RGBTransform, ReportsItsWholeShareEvenWithoutItsWorkImage)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(9, 7, 32u);
    auto record = Defaults();
    record->p[kCombo][1] = 50.0f; // blending needs the work image
    ImageRGB16 destination(9, 7, 3, 0xA5A5);
    testsupport::ProgressRecorder progress;
    MP_SetProgressMapping(4, 0.3f, 0.25f);
    MP_SetWorkMemoryGate([] { return false; });
    ImageRGB16 in = source;
    const int code = MP_calcPixelRGBTransform(9, 7, in.data(), destination.data(), 6, 6, record.get());
    MP_SetWorkMemoryGate(nullptr);
    MP_SetProgressMapping(-1, 0.0f, 0.0f);
    EXPECT_EQ(code, MP_OUTOFMEMORY);
    EXPECT_TRUE(destination.pixels == ImageRGB16(9, 7, 3, 0xA5A5).pixels) << "a failed run leaves the destination";
    ASSERT_FALSE(progress.progressValues().empty());
    EXPECT_FLOAT_EQ(progress.progressValues().back(), 0.3f + 0.25f);
}

} // namespace MP_calcPixelRGBTransform_test
