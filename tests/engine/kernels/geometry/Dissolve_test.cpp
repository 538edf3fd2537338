// Dissolve against a slow reference of its random scheme (main generator,
// sixteen band streams, the per-pixel jitter), on images taller and shorter
// than its sixteen bands; its reproducibility at every thread count, the
// pattern choice, the neighbourhood of one hard pass, and the blend.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "tests/engine/kernels/geometry/GeometryTestSupport.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Dissolve_test
{
using namespace geometrytest;

namespace
{
class Dissolve : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture and calls this before each test body, so no test depends on
    // another having run first.
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

// Each control goes into the first slot of its own row. The remaining slots keep what Record(3)
// put there; the blend test later changes p[3][1] on top of this.
std::unique_ptr<MP_Params> DissolveRecord(float radius, float random, float smoothing)
{
    auto p = Record(3);
    p->p[0][0] = radius;
    p->p[1][0] = random;
    p->p[2][0] = smoothing;
    return p;
}

// The generator: state x 214013 + 2531011, 15-bit results from bit 16.
struct Lcg
{
    // Unsigned, so the multiplication wraps modulo 2^32 by definition; a signed state would
    // overflow.
    uint32_t state;
    int next()
    {
        state = state * 214013u + 2531011u;
        return (int)((state >> 16) & 0x7FFF);
    }
};

// Packs two 15-bit draws into one state, the first in the upper half: (1, 2) gives 65538. Bits 15
// and 31 are always zero.
uint32_t SeedOf(int high, int low)
{
    return ((uint32_t)(high & 0x7FFF) << 16) + (uint32_t)(low & 0x7FFF);
}

// The whole operator at time 0 without blending, written from its steps.
ImageRGB16 Reference(const ImageRGB16 &source, int passes, int skips, int weight)
{
    // Zero appears twice among the eight entries, so an axis stays put for two of eight draws and
    // a pixel for about one in sixteen.
    const int jitter[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    const int w = source.width, h = source.height;
    Lcg main{0x12345678u};
    ImageRGB16 current = source, next = source;
    for (int pass = 0; pass < passes; ++pass) {
        // Seeds are drawn afresh in each pass from the one main generator, two draws per band.
        // Empty bands must draw too, or all later bands would get different seeds.
        uint32_t seeds[16];
        for (uint32_t &seed : seeds) {
            const int r1 = main.next(), r2 = main.next();
            Lcg stream{SeedOf(r1, r2)};
            // A skip replaces the whole state with a seed packed from two draws, so it is not the
            // same as advancing the generator two steps.
            for (int k = 0; k < skips; ++k) {
                const int q1 = stream.next(), q2 = stream.next();
                stream.state = SeedOf(q1, q2);
            }
            seed = stream.state;
        }
        for (int band = 0; band < 16; ++band) {
            // Both bounds come from the same expression, so neighbouring bands meet without gap or
            // overlap. With 37 rows, band 0 covers rows 0 to 1 and band 3 rows 6 to 8; with 10
            // rows, band 0 ends at row 0 and is empty.
            const int first = (int)((float)band * (float)h * 0.0625f);
            const int end = std::min(h, (int)((float)(band + 1) * (float)h * 0.0625f));
            uint32_t s = seeds[band];
            for (int y = first; y < end; ++y)
                for (int x = 0; x < w; ++x) {
                    // Two steps per pixel, the first for x and the second for y. The state runs on
                    // through all rows of the band, so pixels within a band must be visited in
                    // this order, while bands are independent of each other.
                    const uint32_t s1 = s * 214013u + 2531011u, s2 = s1 * 214013u + 2531011u;
                    s = s2;
                    const int px = std::clamp(x + jitter[(s1 >> 16) & 7], 0, w - 1);
                    const int py = std::clamp(y + jitter[(s2 >> 16) & 7], 0, h - 1);
                    // The weight is the share of 256 kept from the unmoved pixel, rounded down:
                    // with weight 64, a neighbour of 1000 and an own value of 2000 give 1250.
                    // Weight 0 copies the neighbour exactly.
                    for (int c = 0; c < 3; ++c)
                        next.at(x, y, c) =
                            (uint16_t)((current.at(px, py, c) * (256 - weight) + current.at(x, y, c) * weight) >> 8);
                }
        }
        // The next pass reads this pass's result, and after the last swap the result is in
        // current.
        std::swap(current, next);
    }
    return current;
}
} // namespace

TEST_F(Dissolve, FollowsItsRandomSchemeOnTallAndShortImages)
{
    // 37 rows: sixteen bands of two or three rows. 10 rows: six bands have no
    // rows and are skipped, the others keep their own index and seed.
    struct Case
    {
        int width, height;
        float radius, random, smoothing;
        int passes, skips, weight;
    };
    // The last three columns are what the controls before them must lead to: random 0.13 means 13
    // skips, smoothing 1 means weight 64.
    const Case cases[] = {
        {23, 37, 0.0f, 0.5f, 0.0f, 1, 50, 0},        // one hard pass
        {23, 37, 0.05f, 0.13f, 1.0f, 3, 13, 64},     // three passes keeping a quarter
        {19, 10, 0.03f, 0.0f, 0.5f, 2, 0, 32},       // fewer rows than bands, no skips
        {300, 20, 0.0f, 0.5f, 0.0f, 1, 50, 0},       // rows longer than the jitter chunks
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", " << c.passes << " passes");
        const ImageRGB16 source = testsupport::MakeNoiseRGB16(c.width, c.height, 21);
        const ImageRGB16 out = Apply(MP_calcPixelDissolve, source, *DissolveRecord(c.radius, c.random, c.smoothing));
        EXPECT_TRUE(out.pixels == Reference(source, c.passes, c.skips, c.weight).pixels);
    }
}

TEST_F(Dissolve, OneHardPassTakesNeighboursWithinThreePixels)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(20, 14, 4);
    const ImageRGB16 out = Apply(MP_calcPixelDissolve, source, *DissolveRecord(0.0f, 0.5f, 0.0f));
    int moved = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 20; ++x) {
            bool found = false;
            for (int dy = -3; dy <= 3 && !found; ++dy)
                for (int dx = -3; dx <= 3 && !found; ++dx) {
                    const int px = x + dx, py = y + dy;
                    found = px >= 0 && px < 20 && py >= 0 && py < 14 && SamePixel(out, x, y, source, px, py);
                }
            EXPECT_TRUE(found) << x << "," << y;
            moved += SamePixel(out, x, y, source, x, y) ? 0 : 1;
        }
    // An operator returning the source unchanged would pass the neighbour search above, so more
    // than 140 of the 280 pixels must also differ.
    EXPECT_GT(moved, 20 * 14 / 2);
}

TEST_F(Dissolve, SameControlsGiveTheSamePatternAndZufallAnother)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(41, 33, 8);
    const auto p = DissolveRecord(0.1f, 0.4f, 0.25f);
    EXPECT_TRUE(testsupport::SameAtThreadCounts(
        [&] { return testsupport::BytesOf(Apply(MP_calcPixelDissolve, source, *p).pixels); }));
    const ImageRGB16 first = Apply(MP_calcPixelDissolve, source, *p);
    EXPECT_TRUE(Apply(MP_calcPixelDissolve, source, *p).pixels == first.pixels);
    EXPECT_FALSE(Apply(MP_calcPixelDissolve, source, *DissolveRecord(0.1f, 0.41f, 0.25f)).pixels == first.pixels);
    // Another animation frame starts from another seed.
    MP_UI_SetFrameIndex(3);
    const ImageRGB16 later = Apply(MP_calcPixelDissolve, source, *p);
    // The frame index outlives this test, and Reference holds only for time 0, so it is put back.
    MP_UI_SetFrameIndex(0);
    EXPECT_FALSE(later.pixels == first.pixels);
}

TEST_F(Dissolve, HalfOpacityMixesTheDissolvedPictureWithTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(24, 18, 9);
    auto p = DissolveRecord(0.05f, 0.5f, 0.0f);
    const ImageRGB16 full = Apply(MP_calcPixelDissolve, source, *p);
    p->p[3][1] = 50.0f;
    const ImageRGB16 half = Apply(MP_calcPixelDissolve, source, *p);
    // A tolerance of one allows for either rounding of an odd sum.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(half.at(x, y, c), (source.at(x, y, c) + full.at(x, y, c)) / 2.0, 1.0) << x << "," << y;
}

TEST_F(Dissolve, ReportsAfterTheFirstMiddleAndLastPassThenComplete)
{
    // Five passes: after passes 0, 2 and 4 ((i + 1) 0.9 / 5), then 1.
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(12, 40, 2);
    MP_SetProgressMapping(0, 0.0f, 1.0f);
    std::vector<float> values;
    {
        testsupport::ProgressRecorder sink;
        Apply(MP_calcPixelDissolve, source, *DissolveRecord(0.09f, 0.5f, 0.25f));
        values = sink.progressValues();
    }
    // Restored before the ASSERT below, which leaves the function when it fails.
    MP_SetProgressMapping(-1, 0.0f, 1.0f);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[0], 0.18f, 1e-6f);
    EXPECT_NEAR(values[1], 0.54f, 1e-6f);
    EXPECT_NEAR(values[2], 0.9f, 1e-6f);
    EXPECT_NEAR(values[3], 1.0f, 1e-6f);
}

} // namespace Dissolve_test
