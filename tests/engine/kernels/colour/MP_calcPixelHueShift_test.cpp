// Hue sector kernels: the quantised passage through the squared channels,
// sector weights at the centres and edges, the turn of a full-weight pixel,
// the exposure of greys (whose saturation of the squares is not limited) and
// a whole image against a reference written from the formulas.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/kernels/colour/Hexcone.h"
#include "engine/runtime/core/MP_Simd.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace MP_calcPixelHueShift_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kCombo = 6;

std::unique_ptr<MP_Params> SectorRecord(const float (&sliders)[6])
{
    auto p = Record(kCombo);
    for (int k = 0; k < 6; ++k)
        p->p[k][0] = sliders[k];
    return p;
}

ImageRGB16 Pixel(uint16_t r, uint16_t g, uint16_t b)
{
    return testsupport::MakeFlatRGB16(1, 1, r, g, b);
}

const float kNeutral[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};

// A pixel (r, g, 0) whose squares have the hue `hue` (0 < hue < 60) exactly
// in the kernels' single-precision arithmetic.
bool PixelGivingHue(float hue, uint16_t *r, uint16_t *g)
{
    const double ratio = std::sqrt(hue / 60.0);
    for (int red = 65535; red > 30000; --red) {
        const float x = Unit((uint16_t)red);
        const int guess = (int)std::lround(red * ratio);
        for (int green = guess - 2; green <= guess + 2; ++green) {
            const float y = Unit((uint16_t)green);
            if (MP_HexconeFromRGB(x * x, y * y, 0.0f).h == hue) {
                *r = (uint16_t)red;
                *g = (uint16_t)green;
                return true;
            }
        }
    }
    return false;
}

// The exposure factor of one pixel from the formulas, in double.
double RefExposure(const MP_Params &p, const uint16_t *in)
{
    const double c[3] = {in[0] / 65535.0, in[1] / 65535.0, in[2] / 65535.0};
    const double lum = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
    const double sq[3] = {c[0] * c[0], c[1] * c[1], c[2] * c[2]};
    const double mx = std::max({sq[0], sq[1], sq[2]}), mn = std::min({sq[0], sq[1], sq[2]});
    if (mx == 0.0)
        return 0.0; // black: S = 0 and L = 0
    const double d = mx - mn > 0.0 ? mx - mn : 0.001;
    double h = sq[0] == mx ? (sq[1] - sq[2]) / d : (sq[1] == mx ? (sq[2] - sq[0]) / d + 2 : (sq[0] - sq[1]) / d + 4);
    h = h * 60.0 < 0.0 ? h * 60.0 + 360.0 : h * 60.0;
    const int sector = (h >= 330.0 || h < 30.0) ? 0 : (int)((h + 30.0) / 60.0);
    const double centre = sector == 0 ? (h >= 330.0 ? 360.0 : 0.0) : 60.0 * sector;
    const double w = std::max(0.0, 1.0 - std::fabs(centre - h) / 30.0);
    return (std::sqrt(w) * (d / mx) * (p.p[sector][0] * 2.0 - 1.0) + 1.0) * lum / (lum + 0.001);
}
} // namespace

TEST(HueShift, NeutralSlidersOnlyQuantiseThroughTheSquares)
{
    testsupport::EnsureEngineStarted();
    const auto params = SectorRecord(kNeutral);
    const struct
    {
        const char *why;
        uint16_t in[3];
        int out[3];
    } cases[] = {
        // 0.01 squared is read back at index trunc(6.5): sqrt(6 / 65535).
        {"dark red darkens slightly", {655, 0, 0}, {627, 0, 0}},
        {"full red stays", {65535, 0, 0}, {65535, 0, 0}},
        {"black stays", {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto &c : cases) {
        const ImageRGB16 out = Apply(MP_calcPixelHueShift, Pixel(c.in[0], c.in[1], c.in[2]), *params);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(out.pixels[k], c.out[k]) << c.why << ", channel " << k;
    }
}

TEST(HueShift, SectorWeightsAtCentreAndEdge)
{
    testsupport::EnsureEngineStarted();
    // Red turned by +180 degrees: a pure red (J = 1, W = 1) becomes cyan.
    const float redTurned[6] = {1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    const ImageRGB16 cyan = Apply(MP_calcPixelHueShift, Pixel(65535, 0, 0), *SectorRecord(redTurned));
    EXPECT_LE(cyan.pixels[0], 1);
    EXPECT_GE(cyan.pixels[1], 65534);
    EXPECT_GE(cyan.pixels[2], 65534);

    // Hue 30 exactly belongs to yellow, where J = 0: neither the red nor the
    // yellow angle moves it, in the plain or the blended worker.
    uint16_t r = 0, g = 0;
    ASSERT_TRUE(PixelGivingHue(30.0f, &r, &g));
    const float bothTurned[6] = {0.9f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f};
    for (float opacity : {100.0f, 99.99f}) {
        auto params = SectorRecord(bothTurned);
        params->p[kCombo][1] = opacity;
        const ImageRGB16 out = Apply(MP_calcPixelHueShift, Pixel(r, g, 0), *params);
        EXPECT_NEAR(out.pixels[0], r, 1) << "opacity " << opacity;
        EXPECT_NEAR(out.pixels[1], g, 1) << "opacity " << opacity;
        EXPECT_NEAR(out.pixels[2], 0, 1) << "opacity " << opacity;
    }
}

TEST(HueShift, PlainAndBlendedWorkersAgree)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(41, 23, 12);
    const float sliders[6] = {0.2f, 0.8f, 0.35f, 0.9f, 0.05f, 0.6f};
    auto params = SectorRecord(sliders);
    const ImageRGB16 plain = Apply(MP_calcPixelHueShift, src, *params);
    params->p[kCombo][1] = 99.999f;
    const ImageRGB16 blended = Apply(MP_calcPixelHueShift, src, *params);
    // The curved sectors read their tables at slightly different indices.
    int changed = 0;
    for (size_t i = 0; i < src.pixels.size(); ++i) {
        ASSERT_NEAR(plain.pixels[i], blended.pixels[i], 24) << "sample " << i;
        changed += std::abs(plain.pixels[i] - src.pixels[i]) > 256 ? 1 : 0;
    }
    EXPECT_GT(changed, (int)src.pixels.size() / 4) << "the sliders should turn most hues";
}

TEST(HueShift, Avx2AndBaselineWorkersWriteTheSameBytes)
{
    testsupport::EnsureEngineStarted();
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "no AVX2 on this processor";
    // Every 16-bit value per channel, then greys, black, primaries and the
    // sector edges at hue 30, in a row whose width leaves a tail of lanes.
    ImageRGB16 src = EveryValueImage();
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(61, 17, 7);
    src.pixels.insert(src.pixels.end(), noise.pixels.begin(), noise.pixels.end());
    uint16_t r30 = 0, g30 = 0;
    ASSERT_TRUE(PixelGivingHue(30.0f, &r30, &g30));
    const uint16_t special[][3] = {{0, 0, 0},         {1, 1, 1},         {40000, 40000, 40000}, {65535, 65535, 65535},
                                   {65535, 0, 0},     {0, 65535, 0},     {0, 0, 65535},         {65535, 65535, 0},
                                   {0, 65535, 65535}, {65535, 0, 65535}, {r30, g30, 0},         {1, 0, 0},
                                   {0, 0, 1},         {2, 1, 1}};
    for (const auto &px : special)
        src.pixels.insert(src.pixels.end(), px, px + 3);
    const size_t pixels = src.pixels.size() / 3;
    src.width = 71;
    src.height = (int)((pixels + 70) / 71);
    src.pixels.resize((size_t)src.width * src.height * 3, 12345);

    // Usual sliders, the extremes, and a damaged record's turns of many times
    // 360 degrees.
    const float sliderSets[][6] = {{0.2f, 0.8f, 0.35f, 0.9f, 0.05f, 0.6f},
                                   {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f},
                                   {7.3f, -4.1f, 0.5f, 12.0f, -0.9f, 3.3f}};
    for (const auto &sliders : sliderSets) {
        const auto params = SectorRecord(sliders);
        MP_SetAvx2Allowed(false);
        const ImageRGB16 baseline = Apply(MP_calcPixelHueShift, src, *params);
        MP_SetAvx2Allowed(true);
        const ImageRGB16 lanes = Apply(MP_calcPixelHueShift, src, *params);
        for (size_t i = 0; i < src.pixels.size(); ++i)
            ASSERT_EQ(lanes.pixels[i], baseline.pixels[i]) << "sample " << i << ", slider " << sliders[0];
    }
}

TEST(HueExpose, GreysAndSaturatedColours)
{
    testsupport::EnsureEngineStarted();
    const float redUp[6] = {1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    const float redDown[6] = {0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    const struct
    {
        const char *why;
        const float (&sliders)[6];
        uint16_t in[3];
        int out[3];
        int tolerance;
    } cases[] = {
        // S = 0.001 / 0.01^2 = 10, so F = 11 L / (L + 0.001), about 10.
        {"grey 0.01, red +100 %: about 0.1", redUp, {655, 655, 655}, {6556, 6556, 6556}, 3},
        // c F = (x^2 + 0.001) / (x + 0.001): close to white for the darkest grey.
        {"darkest grey, red +100 %: nearly white", redUp, {1, 1, 1}, {64550, 64550, 64550}, 8},
        {"dark grey, red -100 %: black", redDown, {40, 40, 40}, {0, 0, 0}, 0},
        {"black stays black", redUp, {0, 0, 0}, {0, 0, 0}, 0},
        // w = 1, S = 1: F = 2 L / (L + 0.001).
        {"saturated red, red +100 %: doubled", redUp, {20000, 0, 0}, {39566, 0, 0}, 2},
        {"neutral: scaled by L / (L + 0.001)", kNeutral, {40000, 30000, 20000}, {39917, 29938, 19958}, 2},
    };
    for (const auto &c : cases) {
        const ImageRGB16 out = Apply(MP_calcPixelHueExpose, Pixel(c.in[0], c.in[1], c.in[2]), *SectorRecord(c.sliders));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.pixels[k], c.out[k], c.tolerance) << c.why << ", channel " << k;
    }
}

TEST(HueExpose, MatchesTheReference)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(37, 19, 4);
    const float sliders[6] = {0.7f, 0.2f, 0.95f, 0.4f, 0.1f, 0.65f};
    for (float opacity : {100.0f, 99.999f}) {
        auto params = SectorRecord(sliders);
        params->p[kCombo][1] = opacity;
        const ImageRGB16 out = Apply(MP_calcPixelHueExpose, src, *params);
        for (size_t i = 0; i < src.pixels.size(); i += 3) {
            const double f = RefExposure(*params, &src.pixels[i]);
            for (int k = 0; k < 3; ++k) {
                const double expected = std::clamp(src.pixels[i + k] / 65535.0 * f, 0.0, 1.0) * 65535.0;
                ASSERT_NEAR(out.pixels[i + k], expected, 2.0)
                    << "pixel " << i / 3 << " channel " << k << " opacity " << opacity;
            }
        }
    }
}

} // namespace MP_calcPixelHueShift_test
