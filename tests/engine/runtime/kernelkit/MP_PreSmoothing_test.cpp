// Pre-smoothing: option decoding, per-pixel weights, the even-window blur
// against a direct reference, the edge guard, buffer reuse and allocation
// failures.
#include "engine/runtime/kernelkit/MP_PreSmoothing.h"

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace MP_PreSmoothing_test
{
namespace
{
using testsupport::ImageRGB16;

// Weights runs the whole smoothing call under a given mask; the mask is global and stays set until
// the next call or TearDown. The work buffers outlive a test too, so a test that counts
// allocations has to release them first.
class PreSmoothing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    void TearDown() override { MP_UI_SetLuminancePerPixel(0); }

    // Weights of `src` under option `mask`.
    ImageRGB16 Weights(int mask, const ImageRGB16 &src, float strength = 0.5f, int *code = nullptr)
    {
        MP_UI_SetLuminancePerPixel(mask);
        ImageRGB16 w(src.width, src.height, 3);
        const int result = MP_calcPreSmoothing(strength, src.data(), w.data(), src.width, src.height, 6, 6);
        // The weights are returned whatever the code says, so a test can inspect what a failed
        // call left behind.
        if (code)
            *code = result;
        return w;
    }
};

// The blur straight from its definition: window x - a + 1 .. x + a, clamped,
// normalised by (k (S >> 8)) >> 8 with k = 65536 / (2a); rows, then columns.
ImageRGB16 ReferenceBlur(const ImageRGB16 &src, int radius, int passes)
{
    const int w = src.width, h = src.height;
    // Radius per pass by integer division, 14 / 2 = 7, cut by the width even for the column pass:
    // radius 50 on an image 9 wide gives 8. It must not be 0, or the next line divides by zero.
    const int a = std::min(radius / passes, w - 1);
    // For a = 7, k is 4681. A flat 30000 sums to 420000, 420000 >> 8 = 1640, and (4681 * 1640) >>
    // 8 = 29987. The truncation darkens slightly, so the reference has to round in the same order
    // to match with tolerance 0.
    const unsigned k = 65536u / (2u * a);
    ImageRGB16 cur = src, tmp = src;
    for (int p = 0; p < passes; ++p) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    unsigned s = 0;
                    // Takes 2a samples, one more to the right than to the left. At x = 0 with a =
                    // 2 the indices -1, 0, 1, 2 clamp to 0, 0, 1, 2.
                    for (int i = x - a + 1; i <= x + a; ++i)
                        s += cur.at(std::clamp(i, 0, w - 1), y, c);
                    // Goes to a second image so that later pixels still read unblurred neighbours.
                    tmp.at(x, y, c) = (uint16_t)((k * (s >> 8)) >> 8);
                }
        // Starts after all rows are done, because a column window also reads rows below y.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    unsigned s = 0;
                    for (int i = y - a + 1; i <= y + a; ++i)
                        s += tmp.at(x, std::clamp(i, 0, h - 1), c);
                    cur.at(x, y, c) = (uint16_t)((k * (s >> 8)) >> 8);
                }
    }
    return cur;
}

// Checks how mask and strength become a plan. The radius is the shorter side times blur factor
// times strength, but at least the pass count: 800 * 0.05 * 0.5 = 20, and 2 at strength 0. Mask 0
// is the exception with radius 0.
TEST(PreSmoothingPlan, DecodesTheOptionMask)
{
    struct Case
    {
        int mask;
        float strength;
        int width, height;
        int passes, exponent, radius;
        float blur, guard, guardRadius;
        const char *why;
    };
    // In the fourth row 0x88e1 | 0x100 is 0x89e1: the exponent digit 9 holds the bits 8 and 1, and
    // the 8 wins, giving exponent 4 and not 1.
    const Case cases[] = {
        {0x2221, 0.5f, 1000, 800, 2, 2, 20, 0.05f, 0.0f, 0.0f, "the standard setting: two passes of 10"},
        {0x22221, 0.5f, 1000, 800, 2, 2, 20, 0.05f, 0.05f, 40.0f, "with edge guard"},
        {0x2221, 0.0f, 1000, 800, 2, 2, 2, 0.05f, 0.0f, 0.0f, "strength 0 still blurs by the pass count"},
        {0x88e1 | 0x100, 1.0f, 100, 300, 4, 4, 10, 0.1f, 0.0f, 0.0f, "highest bit of each group wins"},
        {0x1, 1.0f, 100, 100, 1, 0, 1, 0.0f, 0.0f, 0.0f, "nothing selected"},
        {0, 1.0f, 100, 100, 1, 0, 0, 0.0f, 0.0f, 0.0f, "off"},
    };
    for (const Case &c : cases) {
        const MP_PreSmoothingPlan plan = MP_planPreSmoothing(c.mask, c.strength, c.width, c.height);
        EXPECT_EQ(plan.passes, c.passes) << c.why;
        EXPECT_EQ(plan.exponent, c.exponent) << c.why;
        EXPECT_EQ(plan.radius, c.radius) << c.why;
        EXPECT_FLOAT_EQ(plan.blurFactor, c.blur) << c.why;
        EXPECT_FLOAT_EQ(plan.guardFactor, c.guard) << c.why;
        EXPECT_FLOAT_EQ(plan.guardRadius, c.guardRadius) << c.why;
    }
}

// The expected numbers agree with (v / 65535 + 0.001)^e for each channel, divided by the sum of
// the three, scaled by 32767 and truncated. Orange with e = 1: 1.001, 0.501 and 0.001 sum to
// 1.503, giving 21822, 10922 and 21.
TEST_F(PreSmoothing, WeightsFollowChromaticity)
{
    struct Case
    {
        int exponentBit;
        uint16_t r, g, b;
        uint16_t wr, wg, wb;
        const char *why;
    };
    const Case cases[] = {
        {0x100, 30000, 30000, 30000, 10922, 10922, 10922, "grey, e = 1"},
        {0x800, 30000, 30000, 30000, 10922, 10922, 10922, "grey, e = 4"},
        {0x400, 0, 0, 0, 10922, 10922, 10922, "black: equal through the 0.001 offset"},
        {0x200, 65535, 0, 0, 32766, 0, 0, "pure red, e = 2"},
        {0x100, 65535, 32768, 0, 21822, 10922, 21, "orange, e = 1"},
        {0x300, 65535, 0, 0, 32766, 0, 0, "e = 1 and 2 set: the later exponent overwrites"},
    };
    for (const Case &c : cases) {
        const ImageRGB16 src = testsupport::MakeFlatRGB16(3, 2, c.r, c.g, c.b);
        // These masks carry exponent bits alone, so no blur follows; at radius 1 its truncation
        // would turn a flat 10922 into 10880.
        const ImageRGB16 w = Weights(c.exponentBit, src);
        EXPECT_EQ(w.at(2, 1, 0), c.wr) << c.why;
        EXPECT_EQ(w.at(2, 1, 1), c.wg) << c.why;
        EXPECT_EQ(w.at(2, 1, 2), c.wb) << c.why;
    }
}

TEST_F(PreSmoothing, EvenWindowBlurMatchesItsDefinition)
{
    struct Case { int width, height, radius, passes; };
    // Radii per pass after division and cut: 7, 8, 2 and 1.
    const Case cases[] = {
        {41, 23, 14, 2}, // ordinary
        {9, 30, 50, 1},  // radius cut to width - 1, taller than wide
        {30, 3, 8, 4},   // window much taller than the image
        {2, 2, 1, 1},
    };
    for (const Case &c : cases) {
        const ImageRGB16 src = testsupport::MakeNoiseRGB16(c.width, c.height, 17);
        const ImageRGB16 expected = ReferenceBlur(src, c.radius, c.passes);
        ImageRGB16 out(c.width, c.height, 3), temp(c.width, c.height, 3);
        ASSERT_EQ(MP_MT_PreSmoothBlurRGB16(c.radius, c.passes, c.width, c.height, src.data(), out.data(),
                                           temp.data()),
                  MP_SUCCESS);
        EXPECT_TRUE(testsupport::ImagesNear(expected, out, 0)) << c.width << "x" << c.height << " r " << c.radius;
    }
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(57, 31, 2);
    ImageRGB16 temp(57, 31, 3);
    // Source and destination may be one buffer, while temp stays a separate one.
    EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(testsupport::BytesOf(src.pixels), [&](const void *s, void *d) {
        return MP_MT_PreSmoothBlurRGB16(9, 2, 57, 31, (const uint16_t *)s, (uint16_t *)d, temp.data());
    }));
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        ImageRGB16 out(57, 31, 3);
        MP_MT_PreSmoothBlurRGB16(13, 3, 57, 31, src.data(), out.data(), temp.data());
        return testsupport::BytesOf(out.pixels);
    }));
}

TEST_F(PreSmoothing, BlurWritesNothingWithoutRadiusOrMemory)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(20, 10, 8);
    const ImageRGB16 untouched = testsupport::MakeFlatRGB16(20, 10, 1, 2, 3);
    ImageRGB16 out = untouched, temp(20, 10, 3);

    // 1 / 2 = 0: the call reports success yet leaves out alone, so a caller cannot count on a copy
    // of the source.
    EXPECT_EQ(MP_MT_PreSmoothBlurRGB16(1, 2, 20, 10, src.data(), out.data(), temp.data()), MP_SUCCESS);
    EXPECT_EQ(out.pixels, untouched.pixels) << "radius per pass 0";
    {
        // Allocations fail until this object leaves its block.
        testalloc::FailNothrowArrays fail;
        EXPECT_EQ(MP_MT_PreSmoothBlurRGB16(6, 2, 20, 10, src.data(), out.data(), temp.data()), MP_OUTOFMEMORY);
    }
    EXPECT_EQ(out.pixels, untouched.pixels) << "accumulator missing";
    EXPECT_EQ(MP_MT_PreSmoothBlurRGB16(6, 2, 20, 10, src.data(), out.data(), nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(out.pixels, untouched.pixels);

    // One pixel wide: no window of two distinct samples exists; the pixel stays.
    const ImageRGB16 column = testsupport::MakeNoiseRGB16(1, 12, 3);
    ImageRGB16 columnOut(1, 12, 3), columnTemp(1, 12, 3);
    // Width - 1 = 0 leaves no radius, but here the source is expected in the output, unlike the
    // zero radius above.
    EXPECT_EQ(MP_MT_PreSmoothBlurRGB16(4, 1, 1, 12, column.data(), columnOut.data(), columnTemp.data()), MP_SUCCESS);
    EXPECT_EQ(columnOut.pixels, column.pixels);
}

TEST_F(PreSmoothing, UnguardedSmoothingBlursTheWeightImage)
{
    const ImageRGB16 src = testsupport::MakeNoiseRGB16(120, 80, 21);
    // Selects the same exponent 2 as 0x2221, so the blur is the one difference between the two
    // images.
    const ImageRGB16 raw = Weights(0x200, src);
    const ImageRGB16 smoothed = Weights(0x2221, src, 0.5f);
    // r = max(2, trunc(80 * 0.025)) = 2: two passes of radius 1.
    EXPECT_TRUE(testsupport::ImagesNear(ReferenceBlur(raw, 2, 2), smoothed, 0));
}

TEST_F(PreSmoothing, EdgeGuardKeepsOwnWeightsAtEdges)
{
    // Left half bright red, right half dark blue: weights and luminance jump
    // at the edge and are flat elsewhere.
    ImageRGB16 src = testsupport::MakeFlatRGB16(160, 120, 60000, 5000, 5000);
    for (int y = 0; y < 120; ++y)
        for (int x = 80; x < 160; ++x) {
            src.at(x, y, 0) = 2000;
            src.at(x, y, 1) = 2000;
            src.at(x, y, 2) = 20000;
        }
    // The red weight is about 32300 on the left and about 340 on the right, so blurring across the
    // border pulls column 79 far down.
    const ImageRGB16 own = Weights(0x200, src);
    // Radius 120 * 0.1 = 12 over four passes, 3 each, so the windows reach across the edge. The
    // guarded mask below differs by its guard bit alone.
    const ImageRGB16 unguarded = Weights(0x8281, src, 1.0f);
    const ImageRGB16 guarded = Weights(0x18281, src, 1.0f);
    const int edgeOwn = own.at(79, 60, 0);
    // The guard need not restore the own weight exactly; it must remove more than half of the
    // deviation the blur causes.
    EXPECT_LT(std::abs(guarded.at(79, 60, 0) - edgeOwn), std::abs(unguarded.at(79, 60, 0) - edgeOwn) / 2)
        << "own " << edgeOwn << ", guarded " << guarded.at(79, 60, 0) << ", unguarded " << unguarded.at(79, 60, 0);

    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return testsupport::BytesOf(Weights(0x28281, src).pixels); }));
}

TEST_F(PreSmoothing, WorkBuffersAreReusedForSmallerImagesAndRetriedAfterFailure)
{
    // Buffers kept from earlier tests would hide the first allocation.
    MP_releasePreSmoothing();
    const ImageRGB16 big = testsupport::MakeNoiseRGB16(64, 48, 1);
    const ImageRGB16 small = testsupport::MakeNoiseRGB16(32, 40, 2);

    testalloc::ResetNothrowArrayCount();
    Weights(0x2221, big);
    const int firstCall = testalloc::NothrowArrayAllocations();
    testalloc::ResetNothrowArrayCount();
    Weights(0x2221, small);
    // 32 x 40 fits into the buffers kept from 64 x 48, so four allocations fall away.
    EXPECT_EQ(testalloc::NothrowArrayAllocations(), firstCall - 4) << "only the blur's own accumulator";

    // Work buffers missing: the weights are written but stay unsmoothed.
    MP_releasePreSmoothing();
    int code = 0;
    ImageRGB16 weights;
    {
        testalloc::FailNothrowArrays fail(2);
        weights = Weights(0x22221, big, 0.5f, &code);
    }
    EXPECT_EQ(code, MP_OUTOFMEMORY);
    // Same exponent without a blur, which is what the failed call must leave behind.
    EXPECT_EQ(weights.pixels, Weights(0x200, big).pixels);
    // Same mask and image as the failed call, so a difference shows that smoothing ran this time.
    EXPECT_NE(Weights(0x22221, big, 0.5f, &code).pixels, weights.pixels) << "the next call allocates again";
    EXPECT_EQ(code, MP_SUCCESS);
}
} // namespace

} // namespace MP_PreSmoothing_test
