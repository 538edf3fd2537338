// Colour intensity, vibrance and smart vibrance: the three kernels against a
// reference of their shared core (lifted input, logarithmic power curve kept
// to the channel sum, mask over luminance, vibrance weights), and the cases
// the formulas fix: grey at p = 0, the lifted input under a zero mask and
// outside the geometry, black written as 65, pure colours and grey spared.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace MP_calcPixelColorIntensity_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
enum Kind
{
    kIntensity,
    kVibrance,
    kSmart
};
const Driver kDrivers[] = {MP_calcPixelColorIntensity, MP_calcPixelColorVibrance, MP_calcPixelSmartColorVibrance};
const char *const kNames[] = {"intensity", "vibrance", "smart vibrance"};

// Slider p, a mask of six points with the given heights, opacity.
std::unique_ptr<MP_Params> SaturationRecord(float p, const float (&mask)[6], float opacity = 100.0f)
{
    auto r = Record(2);
    r->p[0][0] = p;
    for (int i = 0; i < 6; ++i) {
        r->p[1][2 * i] = 0.2f * (float)i;
        r->p[1][2 * i + 1] = mask[i];
    }
    r->p[2][1] = opacity;
    return r;
}
constexpr float kFullMask[6] = {1, 1, 1, 1, 1, 1};
constexpr float kNoMask[6] = {0, 0, 0, 0, 0, 0};

// In single precision, as the kernels lift: the lifted value picks a table
// entry, and at the steep curves one entry more or less moves the result by
// several steps.
double Lifted(uint16_t v)
{
    return (float)v * (1.0f / 65535.0f) * 0.999f + 0.001f;
}

// The effect of one pixel in double precision; the mask from the engine's
// spline at the luminance.
void Reference(Kind kind, const MP_Params &p, const uint16_t *in, double *out)
{
    const double s = p.p[0][0];
    const double q = s < 0.5 ? 2.5 * s : 10.0 * s - 3.75;
    const double norm = 1.0 / std::pow(std::log(2.0), q);
    double c[3], t[3];
    for (int k = 0; k < 3; ++k) {
        c[k] = Lifted(in[k]);
        t[k] = std::pow(std::log(1.0 + (int)((float)c[k] * 65535.0f) / 65535.0), q) * norm;
    }
    const double L = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
    const float *m = p.p[1];
    const double K = std::clamp(MP_cubicSpline((float)(int)((float)L * 65535.0f) / 65535.0f, m[0], m[2], m[4], m[6],
                                               m[8], m[10], m[1], m[3], m[5], m[7], m[9], m[11], 1),
                                0.0f, 1.0f);
    const double ratio = (c[0] + c[1] + c[2]) / (t[0] + t[1] + t[2]);
    double w = 1.0;
    if (kind != kIntensity) {
        const double mx = std::max({c[0], c[1], c[2]}), mn = std::min({c[0], c[1], c[2]});
        const double d = mx - mn > 0.0 ? mx - mn : 0.001;
        const double S = d / mx;
        double h = c[0] == mx ? 60.0 * (c[1] - c[2]) / d
                              : (c[1] == mx ? 60.0 * ((c[2] - c[0]) / d + 2.0) : 60.0 * ((c[0] - c[1]) / d + 4.0));
        if (h < 0.0)
            h += 360.0;
        const double A = h >= 30.0 ? std::fabs(210.0 - h) / 180.0 : (h + 150.0) / 180.0;
        w = s >= 0.5 ? 1.0 - (std::sqrt(A) + S) * 0.5 : 1.0 - (0.6 * S * S + 0.4 * s);
        if (kind == kSmart)
            w *= s >= 0.5 ? 1.0 - S : S;
    }
    for (int k = 0; k < 3; ++k) {
        const double masked = (1.0 - K) * c[k] + K * std::min(1.0, t[k] * ratio);
        out[k] = (1.0 - w) * c[k] + w * masked;
    }
}

ImageRGB16 ReferenceImage(Kind kind, const ImageRGB16 &src, const MP_Params &p)
{
    const double o = p.p[2][1] * 0.01;
    ImageRGB16 out(src.width, src.height, 3);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            double e[3];
            Reference(kind, p, &src.at(x, y, 0), e);
            for (int k = 0; k < 3; ++k)
                out.at(x, y, k) = Store((float)(Lifted(src.at(x, y, k)) * (1.0 - o) + std::clamp(e[k], 0.0, 1.0) * o));
        }
    return out;
}
} // namespace

TEST(ColourSaturation, FollowsTheReference)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(37, 21, 9);
    const float ramp[6] = {0.0f, 0.4f, 0.8f, 1.0f, 0.6f, 0.3f};
    struct Case
    {
        const char *why;
        float p;
        const float (*mask)[6];
        float opacity;
    };
    const Case cases[] = {
        {"default strength, full mask", 0.5625f, &kFullMask, 100.0f},
        {"strongest, mask over luminance", 1.0f, &ramp, 100.0f},
        {"lowered saturation", 0.2f, &ramp, 100.0f},
        {"blended", 0.8f, &kFullMask, 55.0f},
    };
    for (int kind = kIntensity; kind <= kSmart; ++kind)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(kNames[kind]) + ": " + c.why);
            const auto p = SaturationRecord(c.p, *c.mask, c.opacity);
            EXPECT_TRUE(testsupport::ImagesNear(ReferenceImage((Kind)kind, noise, *p), Apply(kDrivers[kind], noise, *p), 1));
        }
}

TEST(ColourSaturation, KnownResults)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(17, 9, 2);
    for (int kind = kIntensity; kind <= kSmart; ++kind) {
        SCOPED_TRACE(kNames[kind]);
        // A zero mask leaves every pixel at its lifted input.
        const ImageRGB16 unmasked = Apply(kDrivers[kind], noise, *SaturationRecord(0.9f, kNoMask));
        for (size_t i = 0; i < noise.pixels.size(); ++i)
            ASSERT_NEAR(unmasked.pixels[i], Store((float)Lifted(noise.pixels[i])), 1) << i;
        // Black becomes 65, by the plain worker and where the geometry
        // opacity is 0.
        const ImageRGB16 black = testsupport::MakeFlatRGB16(20, 10, 0, 0, 0);
        const auto plain = SaturationRecord(0.9f, kFullMask);
        const ImageRGB16 plainOut = Apply(kDrivers[kind], black, *plain);
        EXPECT_TRUE(std::all_of(plainOut.pixels.begin(), plainOut.pixels.end(), [](uint16_t v) { return v == 65; }));
        auto outside = SaturationRecord(0.9f, kFullMask);
        const float set[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.3f, 0.45f};
        std::copy(set, set + 8, outside->p[3]);
        auto prepared = std::make_unique<MP_Params>(*outside);
        ASSERT_EQ(MP_prepareGeometrySets(20, 10, 3, prepared.get()), 0);
        const ImageRGB16 geometryOut = Apply(kDrivers[kind], black, *outside);
        int outsideCount = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                if (MP_calcGeometryMethodOpacity(x, y, 20, 10, 3, prepared.get()) <= 0.0f) {
                    ++outsideCount;
                    for (int k = 0; k < 3; ++k)
                        ASSERT_EQ(geometryOut.at(x, y, k), 65) << x << "," << y;
                }
        EXPECT_GT(outsideCount, 0);
    }

    // The intensity at p = 0 turns every pixel grey at its lifted mean.
    const ImageRGB16 grey = Apply(MP_calcPixelColorIntensity, noise, *SaturationRecord(0.0f, kFullMask));
    for (int y = 0; y < noise.height; ++y)
        for (int x = 0; x < noise.width; ++x) {
            const double mean = (Lifted(noise.at(x, y, 0)) + Lifted(noise.at(x, y, 1)) + Lifted(noise.at(x, y, 2))) / 3.0;
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(grey.at(x, y, k), mean * 65535.0, 2.0) << x << "," << y;
        }

    // Smart vibrance: a pure primary barely moves when raising, grey barely
    // when lowering.
    const ImageRGB16 primary = testsupport::MakeFlatRGB16(4, 2, 0, 65535, 0);
    const ImageRGB16 raised = Apply(MP_calcPixelSmartColorVibrance, primary, *SaturationRecord(1.0f, kFullMask));
    EXPECT_NEAR(raised.at(3, 1, 0), 65, 2);
    EXPECT_NEAR(raised.at(3, 1, 1), 65535, 2);
    const ImageRGB16 flatGrey = testsupport::MakeFlatRGB16(4, 2, 30000, 30000, 30000);
    const ImageRGB16 lowered = Apply(MP_calcPixelSmartColorVibrance, flatGrey, *SaturationRecord(0.0f, kFullMask));
    EXPECT_NEAR(lowered.at(3, 1, 0), Store((float)Lifted(30000)), 2);
}

// A mask curve overshooting above 1 between its points is limited to 1: a
// bright channel never wraps to a dark value.
TEST(ColourSaturation, OvershootingMaskNeverWrapsBrightChannels)
{
    testsupport::EnsureEngineStarted();
    const float overshoot[6] = {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f};
    ImageRGB16 bright(64, 1, 3);
    for (int x = 0; x < 64; ++x) {
        bright.at(x, 0, 0) = 65535;
        bright.at(x, 0, 1) = (uint16_t)(1000 * x);
        bright.at(x, 0, 2) = 65535 - (uint16_t)(900 * x);
    }
    for (int kind = kIntensity; kind <= kSmart; ++kind) {
        const ImageRGB16 out = Apply(kDrivers[kind], bright, *SaturationRecord(1.0f, overshoot));
        for (int x = 0; x < 64; ++x)
            EXPECT_GT(out.at(x, 0, 0), 30000) << kNames[kind] << " pixel " << x;
    }
}

} // namespace MP_calcPixelColorIntensity_test
