#include "engine/runtime/image/MP_BlendRGB16.h"
#include "engine/runtime/image/MP_Stacking.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace MP_Stacking_test
{
using namespace testsupport;

TEST(BlendRGB16, FixedPointOpacityRoundsTowardMinusInfinity)
{
    struct Case { uint16_t a, b; float opacity; uint16_t expected; const char *why; };
    const Case cases[] = {
        {0, 3, 0.5f, 1, "1.5 -> 1"},
        {3, 0, 0.5f, 1, "also 1.5 -> 1: the shift of -12288 is -2"},
        {100, 65535, 1.0f, 65535, "opacity 1 keeps the second"},
        {100, 65535, 0.0f, 100, "opacity 0 copies the first"},
        {0, 65535, 10.0f, 65535, "far beyond 1: limited, no 32-bit overflow"},
        {65535, 0, 10.0f, 0, "and the other way: limited at 0"},
        {1000, 2000, -0.5f, 500, "negative opacity extrapolates away from the second"},
    };
    for (const Case &c : cases) {
        const ImageRGB16 first = MakeFlatRGB16(3, 2, c.a, c.a, c.a);
        ImageRGB16 second = MakeFlatRGB16(3, 2, c.b, c.b, c.b);
        MP_MT_BlendRGB16(first.data(), second.data(), 3, 2, c.opacity);
        EXPECT_EQ(second.at(2, 1, 2), c.expected) << c.why;
    }
    const ImageRGB16 a = MakeNoiseRGB16(41, 29, 1), b = MakeNoiseRGB16(41, 29, 2);
    EXPECT_TRUE(SameAtThreadCounts([&] {
        ImageRGB16 out = b;
        MP_MT_BlendRGB16(a.data(), out.data(), 41, 29, 0.37f);
        return BytesOf(out.pixels);
    }));
}

TEST(Stacking, AddingTwiceDoublesEverySum)
{
    const ImageRGB16 img = MakeNoiseRGB16(19, 13, 3);
    std::vector<uint32_t> sums(img.pixels.size(), 0);
    EXPECT_EQ(MP_MT_AddToStack(19, 13, img.data(), sums.data()), 0);
    EXPECT_EQ(MP_MT_AddToStack(19, 13, img.data(), sums.data()), 0);
    for (size_t i = 0; i < sums.size(); ++i)
        ASSERT_EQ(sums[i], 2u * img.pixels[i]) << i;
}

TEST(Stacking, LongStacksOfWhiteStayWhiteAndTheLimitIsReported)
{
    // 32769 white frames passed a signed 32-bit sum; the mean must still be white.
    const std::vector<uint16_t> white(5 * 3 * 3, 65535);
    std::vector<uint32_t> sums(white.size(), 0);
    constexpr uint32_t kFrames = 32769;
    for (uint32_t frame = 0; frame < kFrames; ++frame)
        ASSERT_EQ(MP_MT_AddToStack(5, 3, white.data(), sums.data()), 0) << frame;
    for (const uint32_t sum : sums)
        ASSERT_EQ(sum / kFrames, 65535u);

    // Past the unsigned range a sum stops at the largest value and the call
    // says so; a sum that still fits is added as before.
    sums.assign(white.size(), UINT32_MAX - 65534);
    sums[0] = 0;
    EXPECT_EQ(MP_MT_AddToStack(5, 3, white.data(), sums.data()), MP_SUMOVERFLOW);
    EXPECT_EQ(sums[0], 65535u);
    EXPECT_EQ(sums[1], UINT32_MAX);
    EXPECT_EQ(MP_MT_AddToStack(5, 3, white.data(), sums.data()), MP_SUMOVERFLOW);
    EXPECT_EQ(sums[1], UINT32_MAX);
}

TEST(Stacking, AverageDividesEverySumAtAnyBandSplit)
{
    // Sample counts below one averaging row, across a row's end and over many
    // rows with a ragged end, so every band edge and the last short row are
    // met; the sums run up to the largest value, where a float shortcut for
    // the integer division would round up.
    for (const size_t samples : {size_t(3), size_t(3 * 1024 + 5), size_t(3 * 1024 * 9 + 7)}) {
        std::vector<uint32_t> sums(samples);
        for (size_t i = 0; i < samples; ++i)
            sums[i] = i % 7 == 0 ? UINT32_MAX - uint32_t(i % 3) : uint32_t(i * 2654435761u % 400000u);
        for (const int frames : {1, 3, 65537}) {
            std::vector<uint16_t> rgb16(samples, 1);
            std::vector<float> rgb32(samples, -1.0f);
            EXPECT_TRUE(SameAtThreadCounts([&] {
                MP_MT_AverageStack(sums.data(), samples, frames, rgb16.data(), rgb32.data());
                return BytesOf(rgb16);
            })) << samples << " samples, " << frames << " frames";
            const float scale = 1.0f / 65535.0f / float(frames);
            for (size_t i = 0; i < samples; ++i) {
                ASSERT_EQ(rgb16[i], uint16_t(sums[i] / uint32_t(frames))) << i;
                ASSERT_EQ(rgb32[i], float(sums[i]) * scale) << i;
            }
        }
    }
    // No frame added: both results are black, not a division by zero.
    const uint32_t sums[3] = {7, 7, 7};
    uint16_t rgb16[3] = {1, 1, 1};
    float rgb32[3] = {1, 1, 1};
    MP_MT_AverageStack(sums, 3, 0, rgb16, rgb32);
    EXPECT_EQ(rgb16[2], 0);
    EXPECT_EQ(rgb32[2], 0.0f);
}

TEST(CompareExposures, DetailMeasure)
{
    const int savedThreads = MP_UI_GetThreadCount();
    struct Step { int64_t pixels; int step; };
    for (const Step &s : {Step{999999, 1}, Step{1000000, 2}, Step{4000000, 3}, Step{9000000, 4},
                          Step{15999999, 4}, Step{16000000, 5}})
        EXPECT_EQ(MP_CompareExposuresStep(s.pixels), s.step) << s.pixels;

    // 2 x 2 has no column between the edges: nothing sampled, 0.
    const ImageRGB16 tiny = MakeNoiseRGB16(2, 2, 1);
    const std::vector<uint16_t> tinyWeights(4, 65535);
    EXPECT_EQ(MP_MT_CompareExposures(tiny.data(), tinyWeights.data(), 2, 2), 0.0);
    // A flat image has no detail.
    const ImageRGB16 flat = MakeFlatRGB16(30, 20, 5000, 5000, 5000);
    const std::vector<uint16_t> weights(30 * 20, 40000);
    EXPECT_EQ(MP_MT_CompareExposures(flat.data(), weights.data(), 30, 20), 0.0);

    // One row of three pixels, only the red of the right pixel lit (300):
    // at x = 1 the sums reaching one value further right see 300, the others
    // 0, so U = 3 * 300. One sample, which is its band's maximum: the result
    // is its weight.
    ImageRGB16 one(3, 1, 3, 0);
    one.at(2, 0, 0) = 300;
    const std::vector<uint16_t> w3 = {0, 1000, 0};
    for (int threads : {1, 8}) {
        MP_UI_SetThreadCount(threads);
        EXPECT_NEAR(MP_MT_CompareExposures(one.data(), w3.data(), 3, 1), 1000.0, 1e-3) << threads;
    }
    // Zero weights give 0 whatever the detail.
    const ImageRGB16 noise = MakeNoiseRGB16(30, 20, 6);
    const std::vector<uint16_t> zero(30 * 20, 0);
    EXPECT_EQ(MP_MT_CompareExposures(noise.data(), zero.data(), 30, 20), 0.0);
    EXPECT_GT(MP_MT_CompareExposures(noise.data(), weights.data(), 30, 20), 0.0);
    MP_UI_SetThreadCount(savedThreads);
}

} // namespace MP_Stacking_test
