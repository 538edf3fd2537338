// The weighted black and white point against a slow reference: one histogram
// of all channel values, the walk to the points, the stretch between them;
// the shares clipped at both ends, flat images, a split into fewer rows than
// histogram bands, the half variant, the opacity mix and a refused mix image.
#include "tests/engine/kernels/analysis/AnalysisRecords.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace MP_calcPixelWeighedBW_test
{
using namespace analysistest;
using testsupport::ImageRGB16;

namespace
{
constexpr int kComboRow = 1;

struct SPoints
{
    float black;
    float white;
};

// The points as described: m = s^2 / 4 + 0.00005; black is the last level
// whose cumulative share is at most m, white the first whose share exceeds
// 1 - m / 4, both level / 65535 in single precision.
SPoints ReferencePoints(const ImageRGB16 &image, float spread)
{
    std::vector<uint64_t> counts(65536);
    for (uint16_t v : image.pixels)
        ++counts[v];
    const float m = spread * spread * 0.25f + 0.00005f;
    const float reciprocal = 1.0f / (float)image.pixels.size();
    SPoints points{0.0f, 1.0f};
    uint64_t running = 0;
    bool whiteFound = false;
    for (int x = 0; x < 65536; ++x) {
        running += counts[x];
        const float share = (float)running * reciprocal;
        if (share <= m)
            points.black = (float)x / 65535.0f;
        if (!whiteFound && share > 1.0f - m * 0.25f) {
            points.white = (float)x / 65535.0f;
            whiteFound = x < 65535;
        }
    }
    return points;
}

uint16_t Stretch(uint16_t v, SPoints p)
{
    return StretchValue(v, p.black, p.white);
}

std::unique_ptr<MP_Params> Spread(float s, float opacity = 100.0f)
{
    auto p = Record(kComboRow);
    p->p[0][0] = s;
    p->p[kComboRow][1] = opacity;
    return p;
}

double ShareOf(const ImageRGB16 &image, uint16_t value)
{
    size_t n = 0;
    for (uint16_t v : image.pixels)
        n += v == value;
    return (double)n / (double)image.pixels.size();
}
} // namespace

TEST(WeighedBW, PointsAndStretchFollowTheReference)
{
    testsupport::EnsureEngineStarted();
    const struct
    {
        const char *name;
        ImageRGB16 image;
        float spread;
    } cases[] = {
        {"every value, spread 0", EveryValueImage(), 0.0f},
        {"every value, spread 1", EveryValueImage(), 1.0f},
        {"noise, spread 0.4", testsupport::MakeNoiseRGB16(61, 37, 5), 0.4f},
        {"ramp, spread 0.7", testsupport::MakeRampRGB16(300, 7), 0.7f},
        // Fewer rows than histogram bands: empty bands must count nothing.
        {"5 rows", testsupport::MakeNoiseRGB16(40, 5, 9), 0.3f},
        {"1 row", testsupport::MakeNoiseRGB16(33, 1, 2), 0.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto params = Spread(c.spread);
        const ImageRGB16 out = RunOn(MP_calcPixelWeighedBW, c.image, *params);
        const SPoints expected = ReferencePoints(c.image, c.spread);
        EXPECT_EQ(params->lummin, expected.black);
        EXPECT_EQ(params->lummax, expected.white);
        for (size_t i = 0; i < out.pixels.size(); ++i)
            ASSERT_EQ(out.pixels[i], Stretch(c.image.pixels[i], expected)) << "index " << i;
    }
}

TEST(WeighedBW, SpreadSetsTheShareClippedAtEachEnd)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 image = EveryValueImage(); // each level holds 1/65536 of the values
    const struct
    {
        float spread;
        double black, white; // share of values that end at 0 and at 65535
        double tolerance;
    } cases[] = {
        // m = 0.00005: levels 0..2 (0.0046 %) go black, the top level alone white.
        {0.0f, 3.0 / 65536, 1.0 / 65536, 0.5 / 65536},
        // m = 0.25005: about a quarter black, m / 4, about 6.25 %, white.
        {1.0f, 0.25, 0.0625, 1e-4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("spread " + std::to_string(c.spread));
        const ImageRGB16 out = Apply(MP_calcPixelWeighedBW, image, *Spread(c.spread));
        EXPECT_NEAR(ShareOf(out, 0), c.black, c.tolerance);
        EXPECT_NEAR(ShareOf(out, 65535), c.white, c.tolerance);
    }
}

TEST(WeighedBW, FlatImages)
{
    testsupport::EnsureEngineStarted();
    // Any v > 0: black one level below, white at v, every value to full scale.
    auto params = Spread(0.0f);
    const ImageRGB16 grey = RunOn(MP_calcPixelWeighedBW, testsupport::MakeFlatRGB16(9, 6, 1000, 1000, 1000), *params);
    EXPECT_EQ(params->lummin, 999.0f / 65535.0f);
    EXPECT_EQ(params->lummax, 1000.0f / 65535.0f);
    for (uint16_t v : grey.pixels)
        ASSERT_GE(v, 65534);
    // Black: both points 0, the values pass unchanged.
    const ImageRGB16 black = testsupport::MakeFlatRGB16(9, 6, 0, 0, 0);
    params = Spread(1.0f);
    EXPECT_EQ(RunOn(MP_calcPixelWeighedBW, black, *params).pixels, black.pixels);
    EXPECT_EQ(params->lummin, 0.0f);
    EXPECT_EQ(params->lummax, 0.0f);
}

TEST(WeighedBW, FiveRowsAtEightThreadsMeasureAsOneBand)
{
    testsupport::EnsureEngineStarted();
    const int saved = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount(8);
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(23, 5, 17);
    auto params = Spread(0.5f);
    const ImageRGB16 out = RunOn(MP_calcPixelWeighedBW, image, *params);
    MP_UI_SetThreadCount(saved);
    const SPoints expected = ReferencePoints(image, 0.5f);
    EXPECT_EQ(params->lummin, expected.black);
    EXPECT_EQ(params->lummax, expected.white);
    for (size_t i = 0; i < out.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], Stretch(image.pixels[i], expected)) << "index " << i;
}

TEST(WeighedBW, HalfVariantAndOpacityMix)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(47, 19, 4);
    const SPoints points = ReferencePoints(image, 0.6f);

    auto half = Spread(0.6f);
    const ImageRGB16 halved = RunOn(MP_calcPixelHalfWeighedBW, image, *half);
    EXPECT_EQ(half->lummin, points.black);
    EXPECT_EQ(half->lummax, points.white);
    // Layer method 0 at 50 %: the fixed-point opacity mix of the two.
    const ImageRGB16 mixed = Apply(MP_calcPixelWeighedBW, image, *Spread(0.6f, 50.0f));
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint32_t v = image.pixels[i], stretched = Stretch(image.pixels[i], points);
        ASSERT_EQ(halved.pixels[i], (stretched + v) >> 1) << "index " << i;
        ASSERT_EQ(mixed.pixels[i], (8192 * stretched + 8192 * v) >> 14) << "index " << i;
    }
}

TEST(WeighedBW, RefusedBlendMemoryLeavesTheDestinationButReportsThePoints)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 image = testsupport::MakeNoiseRGB16(31, 13, 8);
    const SPoints points = ReferencePoints(image, 0.2f);
    Apply(MP_calcPixelWeighedBW, image, *Spread(0.2f, 50.0f)); // the geometry tables exist from here on
    // After the histogram store: the mix image refused, then the stretch table.
    for (int allowed : {1, 2}) {
        SCOPED_TRACE("allocations granted: " + std::to_string(allowed));
        auto params = Spread(0.2f, 50.0f);
        ImageRGB16 in = image;
        ImageRGB16 out(image.width, image.height, 3, 0xA5A5);
        int code;
        {
            const testalloc::FailNothrowArrays fail(allowed);
            code = MP_calcPixelWeighedBW(image.width, image.height, in.data(), out.data(), 6, 6, params.get());
        }
        EXPECT_EQ(code, MP_OUTOFMEMORY);
        EXPECT_EQ(out.pixels, ImageRGB16(image.width, image.height, 3, 0xA5A5).pixels);
        EXPECT_EQ(params->lummin, points.black);
        EXPECT_EQ(params->lummax, points.white);
    }
}

} // namespace MP_calcPixelWeighedBW_test
