// Time of day: the fixed-point pixel against a reference written from the
// formulas (hour tables, base, shifted and brightness curves, masking
// weight), the two ends of the slider, the zero mask that still applies the
// base curve, and the blended path at opacity 0.
#include "engine/kernels/light/LightKernels.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace Daytime_test
{
namespace
{
using testsupport::ImageRGB16;

// Builds a parameter record with the hour in p[0][0], the mask curve as x/y pairs in p[1] and the
// opacity in percent in p[2][1]. The array reference accepts exactly six mask heights, one for
// each knot.
std::unique_ptr<MP_Params> record(float hour, const float (&maskY)[6])
{
    auto p = std::make_unique<MP_Params>();
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = hour;
    // The outer knots lie just outside 0..1, so luminance 0 and luminance 1 both fall inside the
    // spline's range and not on its ends.
    const float xs[6] = {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f};
    for (int i = 0; i < 6; ++i) {
        p->p[1][2 * i] = xs[i];
        p->p[1][2 * i + 1] = maskY[i];
    }
    p->p[2][1] = 100.0f;
    return p;
}

// Calls the driver on a private copy of the record, so the caller can hand the same record to
// reference() afterwards. The output starts as 0xA5A5, which makes a pixel the driver skipped
// stand out in a comparison.
ImageRGB16 run(const MP_Params &rec, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(rec);
    ImageRGB16 out(source.width, source.height, 3, 0xA5A5);
    EXPECT_EQ(MP_calcPixelDaytime(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6,
                                  6, params.get()),
              MP_SUCCESS);
    return out;
}

// The look from the formulas, pixel by pixel.
ImageRGB16 reference(const MP_Params &p, const ImageRGB16 &source)
{
    static const float T[25] = {0.25f, 0.25f, 0.26f, 0.28f, 0.32f, 0.38f, 0.43f, 0.42f, 0.41f, 0.38f, 0.36f, 0.3538f,
                                0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f, 0.35f, 0.31f, 0.28f, 0.26f, 0.25f, 0.25f,
                                0.25f};
    static const float L[25] = {0.0f, 0.08f, 0.15f, 0.3f, 0.55f, 0.7f, 0.8f, 0.86f, 0.92f, 0.95f, 0.98f, 1.01f, 1.0f,
                                0.98f, 0.95f, 0.91f, 0.86f, 0.8f, 0.7f, 0.55f, 0.3f, 0.15f, 0.08f, 0.0f, 0.0f};
    // The factor 0.9999 keeps the index inside the tables: slider 1 gives H = 23.9976, so i = 23
    // and i + 1 = 24 is the last of the 25 entries.
    const float H = p.p[0][0] * 24.0f * 0.9999f;
    const int i = (int)H;
    const float f = H - (float)i;
    const float Lh = f * L[i + 1] + (1.0f - f) * L[i];
    // The exponent falls as the hour gets lighter: Lh = 0 gives 1.995, Lh = 1 gives 1.0. Squaring
    // touches only the darkening side, so midnight ends at about 3.98, while slider 0.47 (Lh about
    // 1.007) stays at about 0.993 and brightens.
    float g = (1.0f - 0.5f * Lh) * 1.99f + 0.005f;
    if (g >= 1.0f)
        g *= g;
    float fr, fg, fb;
    MP_ColorTemperatureToRGB((f * T[i + 1] + (1.0f - f) * T[i]) * 15500.0f + 1000.0f, &fr, &fg, &fb);
    // From here on 16384 stands for 1.0. The casts truncate, and since FollowsTheFormulas compares
    // with tolerance 0, rounding instead or reordering the float sums can break the match.
    const int A[3] = {(int)(fr * 16384.0f), (int)(fg * 16384.0f), (int)(fb * 16384.0f)};
    const int mean = (int)((fg + fr + fb) / 3.0f * 16384.0f);
    const float m = MP_UI_GetAverageLuminance((float)source.width, (float)source.height, source.data());
    // The base exponent depends on the whole image: average 0.5 gives 1 and changes nothing, 0.2
    // gives 0.49 and lifts, 0.8 gives 1.51 and darkens.
    const float k = (m - 0.5f) * 1.7f + 1.0f;
    const int W[3] = {(int)(p.lumr * 16384.0f), (int)(p.lumg * 16384.0f), (int)(p.lumb * 16384.0f)};
    const float *s = p.p[1];
    ImageRGB16 out = source;
    for (size_t px = 0; px < source.pixels.size() / 3; ++px) {
        long long C[3];
        for (int c = 0; c < 3; ++c)
            C[c] = (int)(std::pow((float)source.pixels[px * 3 + c] / 65535.0f, k) * 65535.0f);
        const long long Y = (W[0] * C[0] + W[1] * C[1] + W[2] * C[2]) >> 14;
        const long long w = (int)(MP_cubicSpline((float)Y / 65535.0f, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3],
                                                 s[5], s[7], s[9], s[11], 1) *
                                  32767.0f);
        for (int c = 0; c < 3; ++c) {
            // A channel whose colour factor equals the mean keeps its value. One above the mean is
            // lowered: A = 16384 with mean = 12288 gives 12288 / 16384, a factor of 0.75. The
            // result can leave the 16-bit range, hence the clamp before the power.
            long long S = ((long long)(mean - A[c] + 16384) * C[c]) >> 14;
            S = S < 0 ? 0 : (S > 65535 ? 65535 : S);
            const long long B = (int)(std::pow((float)S / 65535.0f, g) * 65535.0f);
            // The weights add up to 32767 but the shift divides by 32768, so even w = 0 does not
            // return C exactly: 65535 becomes 65533. The zero-mask test expects this same loss.
            out.pixels[px * 3 + c] = (uint16_t)((B * w + (32767 - w) * C[c]) >> 15);
        }
    }
    return out;
}

class Daytime : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

constexpr float kFull[6] = {1, 1, 1, 1, 1, 1};
constexpr float kZero[6] = {0, 0, 0, 0, 0, 0};
constexpr float kRising[6] = {0.0f, 0.1f, 0.4f, 0.7f, 0.9f, 1.0f};
} // namespace

TEST_F(Daytime, FollowsTheFormulas)
{
    struct Case
    {
        const char *why;
        float hour;
        const float (&mask)[6];
    };
    const Case cases[] = {
        {"default hour, full mask", 0.65f, kFull},
        {"early morning between table hours, rising mask", 0.2f, kRising},
        {"noon, brightening exponent below 1", 0.47f, kRising},
        {"night, zero mask: the base curve alone", 0.0f, kZero},
    };
    for (const ImageRGB16 &source : {testsupport::MakeNoiseRGB16(37, 23, 5), testsupport::MakeRampRGB16(64, 8)})
        for (const Case &c : cases) {
            SCOPED_TRACE(c.why);
            auto p = record(c.hour, c.mask);
            EXPECT_TRUE(testsupport::ImagesNear(reference(*p, source), run(*p, source), 0));
        }
}

TEST_F(Daytime, BothEndsOfTheSliderAreMidnight)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(32, 20, 9);
    // Slider 1 stops at H = 23.9976, not at 24, yet matches slider 0 because entries 23 and 24 of
    // both tables hold the same values as entry 0.
    EXPECT_EQ(run(*record(1.0f, kRising), source).pixels, run(*record(0.0f, kRising), source).pixels);
}

TEST_F(Daytime, ZeroMaskStillAppliesTheBaseCurve)
{
    // A dark image: the base exponent k is below 1 and lifts every value.
    const ImageRGB16 source = testsupport::MakeGradientRGB16(16, 16, 8000, 6000);
    const ImageRGB16 out = run(*record(0.5f, kZero), source);
    const float k = (MP_UI_GetAverageLuminance(16.0f, 16.0f, source.data()) - 0.5f) * 1.7f + 1.0f;
    // Guards the premise of the test: with an average of 0.5 or more the base curve would not lift
    // the image.
    ASSERT_LT(k, 1.0f);
    for (size_t i = 0; i < source.pixels.size(); ++i) {
        const int C = (int)(std::pow((float)source.pixels[i] / 65535.0f, k) * 65535.0f);
        ASSERT_EQ(out.pixels[i], (32767 * C) >> 15) << i;
    }
    EXPECT_NE(out.pixels, source.pixels);
}

TEST_F(Daytime, BlendedAtOpacityZeroKeepsTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(24, 18, 3);
    auto p = record(0.3f, kFull);
    p->p[2][1] = 0.0f;
    EXPECT_TRUE(testsupport::ImagesNear(source, run(*p, source), 1));
}

} // namespace Daytime_test
