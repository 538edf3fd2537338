// The underwater look against a slow per-pixel reference of its absorption
// formula, the depth extremes, the layer opacity and the progress cadence.
#include "engine/kernels/artistic/ArtisticKernels.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_calcPixelUnderWater_test
{
namespace
{
using testsupport::ImageRGB16;

std::unique_ptr<MP_Params> record(float depth, float opacityPercent = 100.0f)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = depth;
    params->p[1][1] = opacityPercent;
    return params;
}

ImageRGB16 run(const MP_Params &base, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(base); // the driver rewrites its geometry row
    ImageRGB16 out(source.width, source.height, 3, 0);
    EXPECT_EQ(MP_calcPixelUnderWater(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(),
                                     6, 6, params.get()),
              MP_SUCCESS);
    return out;
}

// Channel c of row y, written from the formula: the light crossed
// g = y / H * 0.2 + depth of water; red is gone at g = 2/3, green at 11/12,
// blue at 7/6.
int reference(int value, int c, int y, int height, float depth)
{
    const float g = (float)y / (float)height * 0.2f + depth;
    float t = (g - 0.25f * (float)c) * 1.5f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const int factor = 16384 - (int)(t * 16384.0f);
    return (value * factor) >> 14;
}

class UnderWater : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};
} // namespace

TEST_F(UnderWater, EveryPixelFollowsTheAbsorptionFormula)
{
    struct Case
    {
        int width, height;
        float depth;
        const char *why;
    };
    const Case cases[] = {
        {37, 100, 0.0f, "no water above the top row"},
        {53, 211, 0.3f, "the default depth: red mostly gone, blue untouched at the top"},
        {16, 29, 0.6f, "a width of exactly one vector block"},
        {5, 7, 1.0f, "full depth, narrower than a vector block"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const ImageRGB16 source = testsupport::MakeNoiseRGB16(c.width, c.height, 11u);
        const ImageRGB16 out = run(*record(c.depth), source);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(out.at(x, y, ch), reference(source.at(x, y, ch), ch, y, c.height, c.depth))
                        << x << "," << y << " channel " << ch;
    }
}

TEST_F(UnderWater, DepthExtremes)
{
    // Depth 0: the top row keeps its colour; halfway down red has crossed
    // 0.1 of water, factor 16384 - trunc(0.15 * 16384) = 13927.
    const ImageRGB16 flat = testsupport::MakeFlatRGB16(3, 100, 40000, 40000, 40000);
    const ImageRGB16 shallow = run(*record(0.0f), flat);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(shallow.at(1, 0, c), 40000);
    EXPECT_EQ(shallow.at(1, 50, 0), 34001);
    EXPECT_EQ(shallow.at(1, 50, 2), 40000);

    // Depth 1: red and green are gone everywhere; blue keeps a quarter on
    // the top row and is gone from 83.4 % of the height down.
    const ImageRGB16 deep = run(*record(1.0f), testsupport::MakeFlatRGB16(2, 1000, 40000, 40000, 40000));
    for (int y = 0; y < 1000; ++y) {
        ASSERT_EQ(deep.at(0, y, 0), 0) << y;
        ASSERT_EQ(deep.at(0, y, 1), 0) << y;
    }
    EXPECT_EQ(deep.at(0, 0, 2), 10000);
    EXPECT_GT(deep.at(0, 833, 2), 0);
    EXPECT_EQ(deep.at(0, 834, 2), 0);
    EXPECT_EQ(deep.at(1, 999, 2), 0);
}

TEST_F(UnderWater, HalfOpacityMixesTheLookWithTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(29, 41, 5u);
    const ImageRGB16 plain = run(*record(0.4f), source);
    // The blended step in float: S and E times 1/65535, (1 - a) S + a E,
    // clamped, times 65535, truncated.
    const float toUnit = 0x1.0001p-16f;
    std::vector<uint16_t> expected(source.pixels.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const float v = 0.5f * ((float)source.pixels[i] * toUnit) + 0.5f * ((float)plain.pixels[i] * toUnit);
        expected[i] = (uint16_t)(int)((v < 1.0f ? v : 1.0f) * 65535.0f);
    }
    // Without geometry the worker mixes whole runs of a row; with a geometry
    // set it blends pixel by pixel. Both give the step's bytes where the set's
    // opacity is 1.
    auto params = record(0.4f, 50.0f);
    EXPECT_TRUE(run(*params, source).pixels == expected) << "opacity mix";
    // Hard edge and strength 2: the opacity is limited to 1 over most of it.
    const float covering[8] = {1.0f, 5.0f, 5.0f, 1.0f, 0.5f, 2.0f, 0.5f, 0.5f};
    std::copy(covering, covering + 8, params->p[MP_UNDERWATER_GEOMETRY_ROW]);
    auto prepared = std::make_unique<MP_Params>(*params);
    ASSERT_EQ(MP_prepareGeometrySets(source.width, source.height, MP_UNDERWATER_GEOMETRY_ROW, prepared.get()), 0);
    const ImageRGB16 perPixel = run(*params, source);
    int full = 0;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            if (MP_calcGeometryMethodOpacity(x, y, source.width, source.height, MP_UNDERWATER_GEOMETRY_ROW,
                                             prepared.get()) < 1.0f)
                continue;
            ++full;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(perPixel.at(x, y, c), expected[((size_t)y * source.width + x) * 3 + c]) << x << "," << y;
        }
    EXPECT_GT(full, source.width * source.height / 2);
}

TEST_F(UnderWater, ReportsProgressAfterEveryEighthPass)
{
    const int threads = MP_UI_GetThreadCount();
    MP_UI_SetThreadCount(1);
    MP_SetProgressMapping(0, 0.0f, 1.0f);
    MP_UI_ResetProgress();
    testsupport::ProgressRecorder sink;
    // 17 passes of 64 rows at one thread: reports after passes 0, 8 and 16.
    run(*record(0.3f), testsupport::MakeFlatRGB16(1, 17 * 64, 1, 2, 3));
    EXPECT_EQ(sink.progressValues(), (std::vector<float>{64.0f / 1088.0f, 576.0f / 1088.0f, 1.0f}));
    MP_SetProgressMapping(-1, 0.0f, 1.0f);
    MP_UI_SetThreadCount(threads);
}

} // namespace MP_calcPixelUnderWater_test
