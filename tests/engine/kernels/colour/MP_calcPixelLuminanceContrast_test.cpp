// Luminance contrast against a slow reference written from the formulas
// (unblurred plane at "Details" 0, the box blur's plane otherwise), the
// neutral strength, the mask's lower bound, the in-place runs at
// every thread count, the seamless panorama blur and the per-pixel weights.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MP_calcPixelLuminanceContrast_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kCombo = 4;

std::unique_ptr<MP_Params> ContrastRecord(float strength, float details, float brightness, const float (&mask)[6])
{
    auto p = Record(kCombo);
    p->p[0][0] = strength;
    p->p[1][0] = details;
    p->p[2][0] = brightness;
    for (int i = 0; i < 6; ++i) {
        p->p[3][2 * i] = 0.2f * (float)i;
        p->p[3][2 * i + 1] = mask[i];
    }
    return p;
}

// The kernel as the pipeline runs it: in place on `image`.
ImageRGB16 ApplyInPlace(const ImageRGB16 &image, const MP_Params &record)
{
    auto params = std::make_unique<MP_Params>(record);
    ImageRGB16 out = image;
    EXPECT_EQ(MP_calcPixelLuminanceContrast(out.width, out.height, nullptr, out.data(), 6, 6, params.get()), 0);
    return out;
}

// The kernel's result from the formulas; the plane is blurred by the
// engine's box blur (tested on its own), wrapping around in panorama mode.
ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p, bool panorama)
{
    std::vector<float> curve(65536);
    const float *m = p.p[3];
    MP_calcSplineTable(0, 65536, curve.data(), m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5], m[7], m[9],
                       m[11]);
    const float s = p.p[0][0], a = 2.0f * s, k = std::sqrt(s);
    const float v = (1.0f - p.p[2][0]) * 2.0f;
    const float e = v <= 1.0f ? v * 0.9f + 0.1f : v * v * v;
    const int wr = (int)(p.lumr * 16384.0f), wg = (int)(p.lumg * 16384.0f), wb = (int)(p.lumb * 16384.0f);
    std::vector<uint16_t> plane(src.pixels.size() / 3);
    for (size_t i = 0; i < plane.size(); ++i) {
        const uint16_t *px = &src.pixels[3 * i];
        const int lambda = (wr * px[0] + wg * px[1] + wb * px[2]) >> 15;
        plane[i] = (uint16_t)(s > 0.0f ? 32767 - lambda : lambda);
    }
    const int kernel = 2 * (int)((float)std::max(src.width, src.height) * (p.p[1][0] + 0.001f) * 0.125f);
    if (panorama) {
        MP_Params blur{};
        blur.p[0][0] = (float)kernel;
        blur.p[1][0] = 3.0f;
        EXPECT_EQ(MP_BlurGrey16Seemless(src.width, src.height, plane.data(), plane.data(), 2, 2, &blur), 0);
    } else {
        EXPECT_EQ(MP_MT_BlurGrey16(kernel, 3, src.width, src.height, plane.data(), plane.data(), 2, 2), 0);
    }
    ImageRGB16 out(src.width, src.height, 3);
    for (size_t i = 0; i < src.pixels.size(); i += 3) {
        const uint16_t *px = &src.pixels[i];
        const float d = (float)plane[i / 3] / 32767.0f;
        const float c[3] = {Unit(px[0]), Unit(px[1]), Unit(px[2])};
        const float lum = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
        const float x = lum < 0.5f ? 2.0f * lum * d : 1.0f - 2.0f * (1.0f - lum) * (1.0f - d);
        const float q = std::max(0.0f, x / (lum + 0.001f) * a + 1.0f - a);
        const float mask = curve[std::min(65535, (int)(lum * 65535.0f))];
        for (int ch = 0; ch < 3; ++ch) {
            const float c1 = std::clamp(q * c[ch], 0.0f, 1.0f);
            const float curved = std::pow(Unit((uint16_t)(c1 * 65535.0f)), e);
            const float inner = (1.0f - mask) * c[ch] + mask * curved;
            out.pixels[i + ch] = Store((1.0f - (1.0f - inner) * (1.0f - c[ch])) * k + (1.0f - k) * c[ch]);
        }
    }
    return out;
}

const float kRamp[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
const float kFull[6] = {1, 1, 1, 1, 1, 1};
const float kNone[6] = {0, 0, 0, 0, 0, 0};

class LuminanceContrast : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetLuminancePerPixel(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetLuminancePerPixel(0);
    }
};
} // namespace

TEST_F(LuminanceContrast, MatchesTheReference)
{
    const struct
    {
        const char *why;
        ImageRGB16 image;
        float strength, details, brightness;
        const float (&mask)[6];
        bool panorama;
    } cases[] = {
        // "Details" 0 below 8000 pixels: kernel size 0, the plane as it is.
        {"details 0, ramp mask", testsupport::MakeNoiseRGB16(61, 29, 2), 0.6f, 0.0f, 0.5f, kRamp, false},
        {"details 0, full strength, darker curve", testsupport::MakeNoiseRGB16(40, 33, 9), 1.0f, 0.0f, 0.2f, kFull,
         false},
        {"blurred, brighter curve", testsupport::MakeNoiseRGB16(17, 50, 6), 0.3f, 0.5f, 0.9f, kFull, false},
        {"blurred around the seam", testsupport::MakeNoiseRGB16(64, 30, 1), 0.8f, 0.7f, 0.4f, kRamp, true},
    };
    for (const auto &c : cases) {
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const auto params = ContrastRecord(c.strength, c.details, c.brightness, c.mask);
        const ImageRGB16 out = ApplyInPlace(c.image, *params);
        const ImageRGB16 expected = Reference(c.image, *params, c.panorama);
        for (size_t i = 0; i < out.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], expected.pixels[i], 2) << c.why << ", sample " << i;
    }
}

TEST_F(LuminanceContrast, StrengthZeroAndMaskZero)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(45, 31, 3);
    // Strength 0: k = 0, the image back within one unit.
    const ImageRGB16 neutral = ApplyInPlace(src, *ContrastRecord(0.0f, 0.5f, 0.1f, kFull));
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_NEAR(neutral.pixels[i], src.pixels[i], 1) << "sample " << i;
    // Mask 0: inner = c, and the screen never darkens.
    for (float strength : {0.4f, 1.0f}) {
        const ImageRGB16 out = ApplyInPlace(src, *ContrastRecord(strength, 0.5f, 0.0f, kNone));
        for (size_t i = 0; i < src.pixels.size(); ++i)
            ASSERT_GE(out.pixels[i] + 1, src.pixels[i]) << "strength " << strength << ", sample " << i;
    }
}

TEST_F(LuminanceContrast, InPlaceAtEveryThreadCountAndAcrossThePanoramaSeam)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(67, 41, 5);
    auto params = ContrastRecord(0.7f, 0.4f, 0.6f, kRamp);
    params->p[kCombo][1] = 80.0f; // the blended worker too
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        EXPECT_TRUE(testsupport::SameAtThreadCounts(
            [&] { return testsupport::BytesOf(ApplyInPlace(src, *params).pixels); }))
            << "panorama " << panorama;
    }
    // With panorama mode on the blur wraps around: turning the image by some
    // columns turns the result by the same columns.
    const int shift = 23;
    ImageRGB16 turned = src;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 3; ++c)
                turned.at((x + shift) % src.width, y, c) = src.at(x, y, c);
    const ImageRGB16 out = ApplyInPlace(src, *params);
    const ImageRGB16 outTurned = ApplyInPlace(turned, *params);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(outTurned.at((x + shift) % src.width, y, c), out.at(x, y, c)) << x << "," << y;
}

TEST_F(LuminanceContrast, PerPixelWeightsStayInTheirRange)
{
    // The per-pixel luminance option: the weights come from the smoothing and
    // the result stays a blend of the same kind (neutral at strength 0).
    MP_UI_SetLuminancePerPixel(0x2221);
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(39, 27, 11);
    const ImageRGB16 neutral = ApplyInPlace(src, *ContrastRecord(0.0f, 0.3f, 0.5f, kFull));
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_NEAR(neutral.pixels[i], src.pixels[i], 1) << "sample " << i;
    const ImageRGB16 weighted = ApplyInPlace(src, *ContrastRecord(0.9f, 0.3f, 0.5f, kFull));
    MP_UI_SetLuminancePerPixel(0);
    const ImageRGB16 global = ApplyInPlace(src, *ContrastRecord(0.9f, 0.3f, 0.5f, kFull));
    EXPECT_NE(weighted.pixels, global.pixels) << "the option should change the luminance used";
}

} // namespace MP_calcPixelLuminanceContrast_test
