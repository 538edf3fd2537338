// The ambient light: the biased half difference, the guarded blend, the
// growing blurs of the change and the life of the two buffers.
#include "engine/masks/MP_AmbientLight.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Simd.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MP_AmbientLight_test
{
namespace
{
using Pixels = std::vector<uint16_t>;

Pixels gradient(int width, int height)
{
    Pixels image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image[((size_t)y * width + x) * 3 + c] = (uint16_t)((x * 61 + y * 37 + c * 9000) % 65536);
    return image;
}

// The blend as written, in double precision.
int referenceBlend(int x, int difference, double k)
{
    const int d = difference - 32768;
    double t = 1.0;
    if ((x >= 32768 && d >= 0) || (x < 32768 && d <= 0)) {
        const double e = std::max(std::abs(x - 32768), std::abs(d)) / 32767.0;
        t = 1.0 - e * e;
    }
    return std::clamp((int)std::trunc(x + 2.0 * d * t * k), 0, 65535);
}

class AmbientLight : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override
    {
        MP_SetWorkMemoryGate(nullptr);
        MP_UI_FreeAutoAdaptBuffers();
    }
};
} // namespace

TEST_F(AmbientLight, DifferenceIsTheBiasedHalfChange)
{
    struct Case { uint16_t result, before, expected; };
    const Case cases[] = {
        {1000, 1000, 32768},  // no change
        {65535, 0, 65535},    // the largest rise
        {0, 65535, 0},        // the largest fall
        {1001, 1000, 32768},  // half of 1 rounds down
        {1000, 1001, 32767},  // half of -1 rounds towards minus infinity
    };
    for (const Case &c : cases) {
        const Pixels result(3, c.result);
        Pixels difference(3, c.before);
        MP_CalcAutoAdaptDifference(result.data(), difference.data(), 1, 1);
        EXPECT_EQ(difference[0], c.expected) << c.result << " - " << c.before;
    }
}

TEST_F(AmbientLight, BlendAddsTheChangeWithAClippingGuard)
{
    struct Case { const char *why; int x, difference; float k; };
    const Case cases[] = {
        {"no change keeps the value", 40000, 32768, 0.5f},
        {"a rise of a dark value is unguarded", 10000, 34768, 0.5f},
        {"a fall of a bright value is unguarded", 50000, 30768, 1.0f},
        {"a rise of a bright value is guarded", 50000, 40000, 1.0f},
        {"a fall of a dark value is guarded", 5000, 20000, 0.25f},
        {"65535 pushed further stays", 65535, 60000, 1.0f},
        {"0 pushed further stays", 0, 100, 1.0f},
        {"large weights clip", 30000, 65535, 3.0f},
    };
    for (const Case &c : cases) {
        Pixels value(3, (uint16_t)c.x);
        const Pixels difference(3, (uint16_t)c.difference);
        MP_CalcAutoAdaptBlend(value.data(), difference.data(), 1, 1, c.k);
        EXPECT_NEAR(value[0], referenceBlend(c.x, c.difference, c.k), 1) << c.why;
    }
    // No change leaves every value exactly as it was, whatever the weight.
    Pixels all(65536 * 3);
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = (uint16_t)(i / 3);
    const Pixels before = all;
    MP_CalcAutoAdaptBlend(all.data(), Pixels(all.size(), 32768).data(), 256, 256, 0.5f);
    EXPECT_EQ(all, before);
}

// The blend runs 4 or 8 values side by side and the rest one at a time:
// both must give the same bits for every value and change, near the middle
// and the ends where the guard and the clipping act.
TEST_F(AmbientLight, BlendLanesMatchTheOneValuePath)
{
    std::vector<int> levels = {0, 1, 2, 100, 16384, 32766, 32767, 32768, 32769, 49151, 65000, 65533, 65534, 65535};
    for (int v = 0; v < 65536; v += 1237)
        levels.push_back(v);
    Pixels values, changes;
    for (int x : levels)
        for (int d : levels) {
            values.push_back((uint16_t)x);
            changes.push_back((uint16_t)d);
        }
    while (values.size() % 3 != 0) {
        values.push_back(12345);
        changes.push_back(54321);
    }
    const int pixels = (int)values.size() / 3;
    for (const float k : {0.5f, 1.0f / 6.0f, 3.0f}) {
        Pixels expected = values;
        for (int i = 0; i < pixels; ++i) // one pixel: the values one at a time
            MP_CalcAutoAdaptBlend(expected.data() + 3 * i, changes.data() + 3 * i, 1, 1, k);
        for (const bool avx2 : {false, true}) {
            MP_SetAvx2Allowed(avx2);
            Pixels lanes = values;
            MP_CalcAutoAdaptBlend(lanes.data(), changes.data(), pixels, 1, k);
            EXPECT_EQ(lanes, expected) << "k " << k << (avx2 ? " with AVX2" : " without AVX2");
        }
        MP_SetAvx2Allowed(true);
    }
}

TEST_F(AmbientLight, UnchangedImageStaysBitIdentical)
{
    // Softness 0.25 on 1000 x 800 in 2 passes: kernels 100 and 200.
    const int width = 1000, height = 800;
    const Pixels source = gradient(width, height);
    MP_UpdateAutoAdaptBuffer(source.data(), width, height);
    ASSERT_NE(MP_GetAutoAdaptDifferenceBuffer(), nullptr);
    EXPECT_EQ(MP_GetAutoAdaptCapacity(), (int64_t)width * height * 6);
    Pixels result = source;
    MP_CalcAutoAdaptToImage(result.data(), MP_GetAutoAdaptDifferenceBuffer(), MP_GetAutoAdaptBlurBuffer(), width,
                            height, 1.0f, 2, 25);
    EXPECT_EQ(result, source);
    // Released at the end of the call.
    EXPECT_EQ(MP_GetAutoAdaptDifferenceBuffer(), nullptr);
    EXPECT_EQ(MP_GetAutoAdaptCapacity(), 0);
}

// The steps one after another over the whole image: the change, then per pass
// the blur of the change and the blend of it.
Pixels referenceAmbient(const Pixels &before, const Pixels &after, int width, int height, float intensity,
                        int passes, int softness100)
{
    Pixels expected = after, difference = before, temp(before.size());
    MP_CalcAutoAdaptDifference(expected.data(), difference.data(), width, height);
    const int step = softness100 * std::min(width, height);
    for (int i = 1; i <= passes; ++i) {
        MP_MT_BlurRGB16Temp(step * i / passes / 100, 1, width, height, difference.data(), difference.data(), 6, 6,
                            temp.data());
        MP_CalcAutoAdaptBlend(expected.data(), difference.data(), width, height, intensity / (float)passes);
    }
    return expected;
}

// The change and the blends are worked out inside the blur passes' rows: the
// same bytes as the steps one after another, whatever the kernels, the
// threads and the blur's work memory.
TEST_F(AmbientLight, PassesBlurTheChangeWithGrowingKernels)
{
    struct Case
    {
        const char *why;
        int width, height, passes, softness100;
        float intensity;
        bool blurMemory;
    };
    const Case cases[] = {
        // Step 50 x 800: kernels 200 and 400, each pass blending half the intensity.
        {"two passes", 1000, 800, 2, 50, 0.8f, true},
        {"six passes, as the contoured light", 1000, 800, 6, 30, 0.8f, true},
        // Step 5 x 60: kernels 0, 1, 2 and 3; the first pass blends the change unblurred.
        {"a kernel of 0 before the first blur", 90, 60, 4, 5, 1.0f, true},
        // Kernels 20 and 40: the window of 81 is cut to the row of 40.
        {"a kernel as wide as the image", 40, 300, 2, 100, 0.6f, true},
        {"no work memory for the blur: unblurred blends", 120, 50, 2, 50, 0.5f, false},
    };
    for (const Case &c : cases) {
        const Pixels before = gradient(c.width, c.height);
        Pixels after = before;
        for (int y = c.height * 3 / 8; y < c.height * 5 / 8; ++y)
            for (int x = c.width * 2 / 5; x < c.width * 3 / 5; ++x)
                for (int k = 0; k < 3; ++k)
                    after[((size_t)y * c.width + x) * 3 + k] /= 2; // a local correction
        if (!c.blurMemory)
            MP_SetWorkMemoryGate([] { return false; });
        const Pixels expected =
            referenceAmbient(before, after, c.width, c.height, c.intensity, c.passes, c.softness100);
        MP_SetWorkMemoryGate(nullptr);
        EXPECT_NE(expected, after) << c.why; // the change did spill
        EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
            MP_UpdateAutoAdaptBuffer(before.data(), c.width, c.height);
            if (!c.blurMemory)
                MP_SetWorkMemoryGate([] { return false; });
            Pixels result = after;
            MP_CalcAutoAdaptToImage(result.data(), MP_GetAutoAdaptDifferenceBuffer(), MP_GetAutoAdaptBlurBuffer(),
                                    c.width, c.height, c.intensity, c.passes, c.softness100);
            MP_SetWorkMemoryGate(nullptr);
            EXPECT_EQ(result, expected) << c.why << " at " << MP_UI_GetThreadCount() << " threads";
            return testsupport::BytesOf(result);
        })) << c.why;
    }
}

TEST_F(AmbientLight, AFailedAllocationLeavesTheImageAndTheNextCallWorks)
{
    const int width = 64, height = 48;
    const Pixels before = gradient(width, height);
    Pixels after = before;
    after[0] = 0;
    MP_SetWorkMemoryGate([] { return false; });
    MP_UpdateAutoAdaptBuffer(before.data(), width, height);
    MP_SetWorkMemoryGate(nullptr);
    EXPECT_EQ(MP_GetAutoAdaptDifferenceBuffer(), nullptr);
    EXPECT_EQ(MP_GetAutoAdaptBlurBuffer(), nullptr);
    EXPECT_EQ(MP_GetAutoAdaptCapacity(), 0);
    Pixels result = after;
    MP_CalcAutoAdaptToImage(result.data(), MP_GetAutoAdaptDifferenceBuffer(), MP_GetAutoAdaptBlurBuffer(), width,
                            height, 1.0f, 2, 50);
    EXPECT_EQ(result, after);

    // The capacity was not recorded, so the same size is taken anew.
    MP_UpdateAutoAdaptBuffer(before.data(), width, height);
    ASSERT_NE(MP_GetAutoAdaptDifferenceBuffer(), nullptr);
    EXPECT_EQ(Pixels(MP_GetAutoAdaptDifferenceBuffer(), MP_GetAutoAdaptDifferenceBuffer() + before.size()), before);
    MP_UI_FreeAutoAdaptBuffers();
    EXPECT_EQ(MP_GetAutoAdaptCapacity(), 0);
}

} // namespace MP_AmbientLight_test
