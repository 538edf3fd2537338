// Vignette and centre light: the neutral intensity, the untouched centre for
// every intensity and tint, the far zone of a strong lightening (falloff
// underflowing to 0), the circle and frame metrics, and the centre light's
// exponents against a reference written from the formulas.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace MP_calcPixelVignette_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kVignetteCombo = 5;
constexpr int kCenterCombo = 4;

std::unique_ptr<MP_Params> VignetteRecord(float intensity, float sharpness, float aspect, float r, float g, float b)
{
    auto p = Record(kVignetteCombo);
    p->p[0][0] = intensity;
    p->p[1][0] = sharpness;
    p->p[2][0] = aspect;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    p->p[4][2] = r;
    p->p[4][3] = g;
    p->p[4][4] = b;
    return p;
}

std::unique_ptr<MP_Params> CenterRecord(float centre, float border, float aspect, float x, float y)
{
    auto p = Record(kCenterCombo);
    p->p[0][0] = centre;
    p->p[1][0] = border;
    p->p[2][0] = aspect;
    p->p[3][0] = x;
    p->p[3][1] = y;
    return p;
}

// The centre light's exponent at pixel (x, y), from the formulas in double.
double RefCenterExponent(const MP_Params &p, int width, int height, int x, int y)
{
    const double a = p.p[2][0], m = std::min(width, height);
    const double dx = ((double)x / width - p.p[3][0]) * (width / m * (1 - a) + a);
    const double dy = ((double)y / height - p.p[3][1]) * (height / m * (1 - a) + a);
    const double d = std::sqrt(dx * dx + dy * dy);
    const double ec = p.p[0][0] * 2.0 - 1.0, eb = (1.0 - p.p[1][0]) * 2.0 - 1.0;
    if (d < 0.5)
        return 1.0 - std::min(1.0, 1.0 - 2.0 * d) * ec;
    return std::pow(std::clamp(2.0 * d - 1.0, 0.0, 1.0) * eb + 1.0, 3.0);
}
} // namespace

TEST(Vignette, NeutralIntensityKeepsTheImageAndLiftsZeros)
{
    testsupport::EnsureEngineStarted();
    ImageRGB16 src = testsupport::MakeNoiseRGB16(30, 20, 4);
    src.at(3, 4, 0) = 0;
    src.at(29, 19, 2) = 0;
    const ImageRGB16 out = Apply(MP_calcPixelVignette, src, *VignetteRecord(0.5f, 0.6f, 0.3f, 0.9f, 0.2f, 0.1f));
    for (size_t i = 0; i < src.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], std::max<uint16_t>(src.pixels[i], 1)) << "sample " << i;
}

TEST(Vignette, CentrePixelUnchangedForEveryIntensityAndTint)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeFlatRGB16(40, 30, 50000, 21000, 7000);
    const float tints[][3] = {{1.0f, 1.0f, 1.0f}, {0.3f, 0.3f, 0.3f}, {1.0f, 0.5f, 0.0f}};
    for (float intensity : {0.0f, 0.2f, 0.8f, 1.0f}) {
        for (const auto &tint : tints) {
            for (float opacity : {100.0f, 99.99f}) {
                auto params = VignetteRecord(intensity, 0.3f, 0.5f, tint[0], tint[1], tint[2]);
                params->p[kVignetteCombo][1] = opacity;
                const ImageRGB16 out = Apply(MP_calcPixelVignette, src, *params);
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(out.at(20, 15, c), src.at(20, 15, c), 1)
                        << "intensity " << intensity << ", tint " << tint[1] << ", opacity " << opacity;
                // Away from the centre the vignette shows.
                EXPECT_NE(out.at(0, 0, 0), src.at(0, 0, 0)) << "intensity " << intensity;
            }
        }
    }
}

TEST(Vignette, StrongestLighteningStaysFiniteWhereTheFalloffUnderflows)
{
    testsupport::EnsureEngineStarted();
    // Intensity +100 %, sharpness 1: V = (0.05 / D)^108 is 0 in single
    // precision near the corners, so 1 / V would be infinite there.
    const ImageRGB16 src = testsupport::MakeFlatRGB16(64, 48, 0, 1000, 30000);
    for (float opacity : {100.0f, 99.99f, 50.0f}) {
        const float tints[][3] = {{1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.5f}};
        for (const auto &tint : tints) {
            auto params = VignetteRecord(1.0f, 1.0f, 0.5f, tint[0], tint[1], tint[2]);
            params->p[kVignetteCombo][1] = opacity;
            const ImageRGB16 out = Apply(MP_calcPixelVignette, src, *params);
            const std::string where = "opacity " + std::to_string(opacity) + ", tint " + std::to_string(tint[0]);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out.at(32, 24, c), src.at(32, 24, c), 1) << where << ", centre";
            // A 0 channel stays 0 (never 0 times infinity, NaN), except in the
            // plain worker's grey path, which raises it to 1 before the factor.
            // A coloured tint of red 0 leaves red at (1 - t) * c, below 0.
            const bool raised = opacity == 100.0f && tint[0] == 1.0f;
            EXPECT_EQ(out.at(0, 0, 0), raised ? 65535 : 0) << where;
            // The others lighten beyond white, before and after the opacity.
            for (int c = 1; c < 3; ++c)
                EXPECT_EQ(out.at(0, 0, c), 65535) << where << ", channel " << c;
        }
    }
    // A tint without red: the red term is 0 * t * (1 / V). Kept finite it is
    // 0 and red becomes (1 - t) c, which half opacity lifts back above 0.
    const ImageRGB16 red = testsupport::MakeFlatRGB16(64, 48, 30000, 1000, 30000);
    auto params = VignetteRecord(1.0f, 1.0f, 0.5f, 0.0f, 1.0f, 0.5f);
    params->p[kVignetteCombo][1] = 50.0f;
    const float t = std::sqrt(3.9f);
    EXPECT_NEAR(Apply(MP_calcPixelVignette, red, *params).at(0, 0, 0), (0.5f + 0.5f * (1.0f - t)) * 30000.0f, 2.0f);
}

TEST(Vignette, CircleAndFrameMetrics)
{
    testsupport::EnsureEngineStarted();
    // A 2:1 image: with aspect 0 the falloff is circular in pixels, with 1 an
    // ellipse reaching the same value at the middle of each edge.
    const ImageRGB16 src = testsupport::MakeFlatRGB16(80, 40, 40000, 40000, 40000);
    const ImageRGB16 circle = Apply(MP_calcPixelVignette, src, *VignetteRecord(0.4f, 0.2f, 0.0f, 1, 1, 1));
    EXPECT_NEAR(circle.at(20, 20, 0), circle.at(40, 0, 0), 2) << "20 pixels left and 20 pixels up";
    EXPECT_LT(circle.at(0, 20, 0), circle.at(40, 0, 0)) << "the left edge lies farther out";
    const ImageRGB16 frame = Apply(MP_calcPixelVignette, src, *VignetteRecord(0.4f, 0.2f, 1.0f, 1, 1, 1));
    EXPECT_NEAR(frame.at(0, 20, 0), frame.at(40, 0, 0), 2) << "middle of the left and of the top edge";
    EXPECT_LT(frame.at(0, 20, 0), 40000);
}

TEST(CenterLight, ExponentsFromCentreToBorder)
{
    testsupport::EnsureEngineStarted();
    const uint16_t v = 20000;
    const ImageRGB16 src = testsupport::MakeFlatRGB16(50, 50, v, v, v);
    const float x = Unit(v);
    // Defaults, centre at the top left: exponent 0.8 there, 1.728 from D = 1
    // (the far corner lies at D = 1.41).
    const ImageRGB16 defaults = Apply(MP_calcPixelCenterLight, src, *CenterRecord(0.6f, 0.4f, 0.5f, 0.0f, 0.0f));
    EXPECT_NEAR(defaults.at(0, 0, 0), std::pow(x, 0.8f) * 65535.0f, 1.0f);
    EXPECT_NEAR(defaults.at(49, 49, 1), std::pow(x, 1.728f) * 65535.0f, 1.0f);
    // "Mitte" +100 %: exponent 0 at the centre, white whatever the value.
    const ImageRGB16 black = testsupport::MakeFlatRGB16(50, 50, 0, 0, 0);
    const ImageRGB16 lit = Apply(MP_calcPixelCenterLight, black, *CenterRecord(1.0f, 0.5f, 0.5f, 0.5f, 0.5f));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(lit.at(25, 25, c), 65535);
    EXPECT_EQ(lit.at(0, 0, 0), 0) << "the border keeps its exponent";
}

TEST(CenterLight, MatchesTheReference)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(57, 31, 13);
    const struct
    {
        float centre, border, aspect, x, y, opacity;
    } cases[] = {{0.9f, 0.1f, 0.3f, 0.4f, 0.6f, 100.0f}, {0.2f, 0.95f, 1.0f, 0.5f, 0.5f, 100.0f},
                 {0.7f, 0.3f, 0.0f, 0.2f, 0.1f, 60.0f}};
    for (const auto &c : cases) {
        auto params = CenterRecord(c.centre, c.border, c.aspect, c.x, c.y);
        params->p[kCenterCombo][1] = c.opacity;
        const ImageRGB16 out = Apply(MP_calcPixelCenterLight, src, *params);
        const double o = c.opacity / 100.0;
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x) {
                const double e = RefCenterExponent(*params, src.width, src.height, x, y);
                for (int ch = 0; ch < 3; ++ch) {
                    const double in = src.at(x, y, ch) / 65535.0;
                    const double expected = (std::pow(in, e) * o + in * (1.0 - o)) * 65535.0;
                    ASSERT_NEAR(out.at(x, y, ch), expected, 2.0) << x << "," << y << " channel " << ch;
                }
            }
    }
}

} // namespace MP_calcPixelVignette_test
