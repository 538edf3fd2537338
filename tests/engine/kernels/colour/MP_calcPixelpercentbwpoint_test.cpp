// Percentile points: the kernel against a reference that finds the points by
// sorting the pixels' histogram levels (not by a running histogram), and the
// cases the formulas make known: the brightest occupied level just below
// white, pixels under the dark point black.
#include "tests/engine/kernels/colour/ColourRecords.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MP_calcPixelpercentbwpoint_test
{
using namespace colourtest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kCombo = 3;

std::unique_ptr<MP_Params> PercentRecord(float dark, float middle, float bright)
{
    auto p = Record(kCombo);
    p->p[0][0] = dark;
    p->p[1][0] = middle;
    p->p[2][0] = bright;
    return p;
}

// D, M and P: the level of the t-th darkest pixel (t = trunc(N * fraction)),
// level 0 for t = 0, each over 65536.
void ReferencePoints(const ImageRGB16 &src, const MP_Params &p, float points[3])
{
    const long wr = (long)(p.lumr * 16383.0f), wg = (long)(p.lumg * 16383.0f), wb = (long)(p.lumb * 16383.0f);
    std::vector<long> levels;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            levels.push_back((src.at(x, y, 0) * wr + src.at(x, y, 1) * wg + src.at(x, y, 2) * wb) >> 14);
    std::sort(levels.begin(), levels.end());
    const float n = (float)levels.size();
    const float fractions[3] = {0.33f * std::pow(p.p[0][0], 4.0f), (1.0f - p.p[1][0]) * 0.33f + 0.335f,
                                std::pow(p.p[2][0], 0.25f) * 0.33f + 0.67f};
    for (int k = 0; k < 3; ++k) {
        const long t = (long)(n * fractions[k]);
        points[k] = (t == 0 ? 0.0f : (float)levels[(size_t)t - 1]) / 65536.0f;
    }
}

float ReferenceFactor(float L, const float pt[3])
{
    const float D = pt[0], M = pt[1], P = pt[2];
    if (L >= M) {
        const float y = L >= P ? P - L : 1.0f - (L - M) / (P - M + 0.001f);
        return ((1.0f - y * y) * 0.5f + 0.5f) / (L + 0.001f);
    }
    if (L >= D) {
        const float y = (L - D) / (M - D + 0.001f);
        return y * y * 0.5f / (L + 0.001f);
    }
    return 0.0f;
}

ImageRGB16 Reference(const ImageRGB16 &src, const MP_Params &p)
{
    float points[3];
    ReferencePoints(src, p, points);
    const float o = p.p[kCombo][1] * 0.01f;
    ImageRGB16 out(src.width, src.height, 3);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            float c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = Unit(src.at(x, y, k));
            const float f = ReferenceFactor(c[1] * p.lumg + c[0] * p.lumr + c[2] * p.lumb, points);
            for (int k = 0; k < 3; ++k)
                out.at(x, y, k) = Store(c[k] * (1.0f - o) + std::min(1.0f, f * c[k]) * o);
        }
    return out;
}
} // namespace

TEST(PercentBwPoint, FollowsTheSortedReference)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(41, 27, 3);
    const ImageRGB16 gradient = testsupport::MakeGradientRGB16(41, 27, 30000, 20000);
    struct Case
    {
        const char *why;
        const ImageRGB16 *image;
        float dark, middle, bright, opacity;
    };
    const Case cases[] = {
        {"defaults: D = 0, M the median, P the brightest level", &noise, 0.0f, 0.5f, 1.0f, 100.0f},
        {"every point moved", &noise, 0.8f, 0.3f, 0.6f, 100.0f},
        {"a smooth picture", &gradient, 0.5f, 0.7f, 0.9f, 100.0f},
        {"blended worker", &gradient, 0.5f, 0.5f, 0.9f, 40.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        auto p = PercentRecord(c.dark, c.middle, c.bright);
        p->p[kCombo][1] = c.opacity;
        EXPECT_TRUE(testsupport::ImagesNear(Reference(*c.image, *p), Apply(MP_calcPixelpercentbwpoint, *c.image, *p), 1));
    }
}

TEST(PercentBwPoint, BrightestLevelJustBelowWhiteAndShadowsBlack)
{
    testsupport::EnsureEngineStarted();
    // Greys 0 .. 65535 in 99 steps: luminance = grey within the weights' sum.
    ImageRGB16 ramp(99, 1, 3);
    for (int x = 0; x < 99; ++x)
        for (int c = 0; c < 3; ++c)
            ramp.at(x, 0, c) = (uint16_t)(x * 65535 / 98);

    // Defaults: the brightest pixel lies at P and gets the luminance
    // P / (P + 0.001), one 16-bit step or so below white.
    const ImageRGB16 defaults = Apply(MP_calcPixelpercentbwpoint, ramp, *PercentRecord(0.0f, 0.5f, 1.0f));
    const float P = (float)((65535L * 16381) >> 14) / 65536.0f; // its level, the weights' trunc(l * 16383) summed
    EXPECT_NEAR(defaults.at(98, 0, 0), 65535.0f * P / (P + 0.001f), 3.0f);
    EXPECT_LT(defaults.at(98, 0, 0), 65535);

    // "Schatten" at 1: the dark point is the 33 % point; everything below it
    // is black, the pixels above it are not.
    const ImageRGB16 shadows = Apply(MP_calcPixelpercentbwpoint, ramp, *PercentRecord(1.0f, 0.5f, 1.0f));
    const int darkCount = (int)(99.0f * 0.33f); // pixels at or below D
    for (int x = 0; x < 99; ++x) {
        if (x < darkCount - 1) {
            EXPECT_EQ(shadows.at(x, 0, 0), 0) << x;
        } else if (x > darkCount) {
            EXPECT_GT(shadows.at(x, 0, 0), 0) << x;
        }
    }
}

} // namespace MP_calcPixelpercentbwpoint_test
