#include "engine/runtime/image/MP_GradationCurve.h"
#include "engine/runtime/image/MP_PolarWarp.h"

#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "engine/runtime/core/MP_Tables.h"
#include "tests/support/NothrowAllocations.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MP_PolarWarp_test
{
using namespace testsupport;

namespace
{
// A smooth picture: a one-table-step error in the angle moves the source
// point by a few thousandths of a pixel, a handful of 16-bit steps here.
ImageRGB16 smoothImage(int width, int height)
{
    ImageRGB16 img(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            img.at(x, y, 0) = (uint16_t)(1000 + 800 * x);
            img.at(x, y, 1) = (uint16_t)(1000 + 800 * y);
            img.at(x, y, 2) = (uint16_t)(500 * (x + y));
        }
    return img;
}

// Checks a warp without twist or zoom against the exact rotation by `turn`
// quarter turns (source = centre + 0.9995 * R(turn) * (x - centre)).
void expectRotation(const ImageRGB16 &src, const ImageRGB16 &out, float cx, float cy, int turn)
{
    int compared = 0, black = 0;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const float dx = (float)x - cx, dy = (float)y - cy;
            // Quarter turn +1: (dx, dy) -> (-dy, dx); -1: (dy, -dx).
            const float sx = cx + 0.9995f * (turn > 0 ? -dy : dy);
            const float sy = cy + 0.9995f * (turn > 0 ? dx : -dx);
            const bool inside = sx >= 0.01f && sx < src.width - 0.01f && sy >= 0.01f && sy < src.height - 0.01f;
            const bool outside = sx < -0.01f || sx >= src.width + 0.01f || sy < -0.01f || sy >= src.height + 0.01f;
            if (outside) {
                ASSERT_EQ(out.at(x, y, 0) + out.at(x, y, 1) + out.at(x, y, 2), 0) << x << ", " << y;
                ++black;
            } else if (inside) {
                float rgb[3];
                MP_tex2D16intBilinear(sx, sy, src.width, src.height, src.data(), rgb);
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(out.at(x, y, c), rgb[c] * 65535.0f, 24.0f) << x << ", " << y << " channel " << c;
                ++compared;
            }
        }
    EXPECT_GT(compared, src.width * src.height / 3);
    EXPECT_GT(black, 0);
}
} // namespace

TEST(PolarWarp, QuarterTurnWithoutTwistOrZoom)
{
    // 40 x 30 with the centre at (20, 15): the rotated picture's corners fall
    // outside and become black.
    const ImageRGB16 src = smoothImage(40, 30);
    ImageRGB16 out(40, 30, 3, 1);
    ASSERT_EQ(MP_MT_PolarWarp(40, 30, src.data(), out.data(), 0.75f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_SUCCESS);
    expectRotation(src, out, 20.0f, 15.0f, +1);
    // The sine table it leaves behind: a quarter turn reads 1.
    EXPECT_NEAR(MP_SharedLut[16384], 1.0f, 1e-6f);
}

TEST(PolarWarp, NegativeAnglesReadInsideTheTable)
{
    // Rotation 0.25 is -pi: every angle sum below the centre line is
    // negative, and its table index must wrap to the top of the table.
    const ImageRGB16 src = smoothImage(40, 30);
    ImageRGB16 out(40, 30, 3);
    ASSERT_EQ(MP_MT_PolarWarp(40, 30, src.data(), out.data(), 0.25f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_SUCCESS);
    expectRotation(src, out, 20.0f, 15.0f, -1);
}

TEST(PolarWarp, WrapFillsEverythingAndInPlaceMatches)
{
    // Zoomed out (scale -0.5 doubles the radius) with a twist: most source
    // points lie outside, and wrap-around must still give every pixel colour.
    const ImageRGB16 src = MakeFlatRGB16(33, 21, 30000, 40000, 50000);
    const ImageRGB16 noisy = MakeNoiseRGB16(33, 21, 8);
    ImageRGB16 out(33, 21, 3);
    ASSERT_EQ(MP_MT_PolarWarp(33, 21, src.data(), out.data(), 0.1f, 0.9f, -0.5f, 0.3f, 0.6f, 1), MP_SUCCESS);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 33; ++x)
            ASSERT_NEAR(out.at(x, y, 1), 40000, 1) << x << ", " << y;
    EXPECT_TRUE(InPlaceEqualsOutOfPlace(BytesOf(noisy.pixels), [](const void *s, void *d) {
        return MP_MT_PolarWarp(33, 21, static_cast<const uint16_t *>(s), static_cast<uint16_t *>(d), 0.1f, 0.9f,
                               -0.5f, 0.3f, 0.6f, 1);
    }));
    EXPECT_TRUE(SameAtThreadCounts([&] {
        ImageRGB16 img(33, 21, 3);
        MP_MT_PolarWarp(33, 21, noisy.data(), img.data(), 0.6f, 0.2f, 0.3f, 0.5f, 0.5f, 0);
        return BytesOf(img.pixels);
    }));
}

TEST(PolarWarp, FailuresLeaveTheDestinationAlone)
{
    const ImageRGB16 src = MakeNoiseRGB16(16, 16, 3);
    ImageRGB16 out(16, 16, 3, 99);
    {
        testalloc::FailNothrowArrays fail;
        EXPECT_EQ(MP_MT_PolarWarp(16, 16, src.data(), out.data(), 0.3f, 0.5f, 0, 0.5f, 0.5f, 0), MP_OUTOFMEMORY);
    }
    EXPECT_TRUE(ImagesNear(MakeFlatRGB16(16, 16, 99, 99, 99), out, 0));
    EXPECT_EQ(MP_MT_PolarWarp(16, 16, nullptr, out.data(), 0.3f, 0.5f, 0, 0.5f, 0.5f, 0), MP_ZEROPOINTER);
    // scale -1 divides the radius by 0: the result is meaningless but must
    // stay inside the image and the table.
    EXPECT_EQ(MP_MT_PolarWarp(16, 16, src.data(), out.data(), 0.3f, 0.5f, -1.0f, 0.5f, 0.5f, 1), MP_SUCCESS);
}

TEST(GradationCurve, ThroughTheControlPoints)
{
    std::vector<float> table(65536);
    {
        const float xs[] = {0.0f, 1.0f}, ys[] = {0.0f, 1.0f};
        MP_CalcGradationCurve(0.0f, 1.0f, 65535, table.data(), 2, xs, ys);
        for (int j = 0; j < 65536; j += 4097)
            ASSERT_NEAR(table[j], j / 65535.0f, 1e-3f) << j;
        EXPECT_NEAR(table[65535], 1.0f, 1e-3f);
    }
    {
        // Natural spline through (0, 0), (0.5, 1), (1, 0): b0 = 3, c0 = 0,
        // d0 = -4, so S(0.25) = 0.75 - 0.0625 = 0.6875; the last point's y at 1.
        const float xs[] = {0.0f, 0.5f, 1.0f}, ys[] = {0.0f, 1.0f, 0.0f};
        float five[5];
        MP_CalcGradationCurve(0.0f, 1.0f, 4, five, 3, xs, ys);
        const float expected[] = {0.0f, 0.6875f, 1.0f, 0.6875f, 0.0f};
        for (int j = 0; j < 5; ++j)
            EXPECT_NEAR(five[j], expected[j], 1e-6f) << j;
    }
    {
        // A dip between two zeros is cut at 0; no upper limit.
        const float xs[] = {0.0f, 0.3f, 0.6f, 1.0f}, ys[] = {0.5f, 0.0f, 0.0f, 2.0f};
        MP_CalcGradationCurve(0.0f, 1.0f, 65535, table.data(), 4, xs, ys);
        EXPECT_EQ(*std::min_element(table.begin(), table.end()), 0.0f);
        EXPECT_EQ(table[(int)(0.45f * 65535)], 0.0f);
        EXPECT_NEAR(table[65535], 2.0f, 1e-3f);
    }
    {
        // Below the first point the first segment goes on; repeated x values
        // stay finite.
        const float xs[] = {0.0f, 0.5f, 0.5f, 1.0f}, ys[] = {1.0f, 1.5f, 1.5f, 2.0f};
        float three[3];
        MP_CalcGradationCurve(-0.5f, 0.5f, 2, three, 4, xs, ys);
        for (float v : three)
            EXPECT_TRUE(std::isfinite(v));
        const float lx[] = {0.0f, 1.0f}, ly[] = {1.0f, 2.0f};
        MP_CalcGradationCurve(-0.5f, 0.5f, 2, three, 2, lx, ly);
        EXPECT_FLOAT_EQ(three[0], 0.5f);
        EXPECT_FLOAT_EQ(three[2], 1.5f);
    }
}

} // namespace MP_PolarWarp_test
