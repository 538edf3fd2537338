// The night sky stars: the star image (read back from the engine's scratch
// buffer) against a reference written from the formulas, wrapping at both
// edges and twinkling with the frame index; the sky weighting; the horizon at
// the top; the layer opacity.
#include "engine/kernels/light/LightKernels.h"

#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/engine/kernels/light/LightReference.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace MP_calcPixelStars_test
{
namespace
{
using lightreference::Lcg;
using testsupport::ImageRGB16;

// Tests overwrite single entries: p[0][0] is density, p[1][0] size, p[3][1] the horizon as a share
// of the height, p[4][2] to p[4][4] the sky colour and p[5][1] the opacity in percent.
std::unique_ptr<MP_Params> defaults()
{
    auto p = std::make_unique<MP_Params>();
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = 0.15f;
    p->p[1][0] = 0.35f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    p->p[4][2] = 0.2f;
    p->p[4][3] = 0.3f;
    p->p[4][4] = 0.5f;
    p->p[5][1] = 100.0f;
    return p;
}

constexpr size_t kGuard = 64;
constexpr uint16_t kGuardValue = 0x5A3C;

// Runs out of place into a destination with guard values on both sides; the
// guards must stay.
ImageRGB16 run(const MP_Params &record, const ImageRGB16 &source)
{
    auto params = std::make_unique<MP_Params>(record);
    std::vector<uint16_t> guarded(source.pixels.size() + 2 * kGuard, kGuardValue);
    EXPECT_EQ(MP_calcPixelStars(source.width, source.height, const_cast<uint16_t *>(source.data()),
                                guarded.data() + kGuard, 6, 6, params.get()),
              MP_SUCCESS);
    for (size_t i = 0; i < kGuard; ++i) {
        EXPECT_EQ(guarded[i], kGuardValue) << "written before the image";
        EXPECT_EQ(guarded[guarded.size() - 1 - i], kGuardValue) << "written after the image";
    }
    ImageRGB16 out(source.width, source.height, 3);
    std::copy(guarded.begin() + kGuard, guarded.end() - kGuard, out.pixels.begin());
    return out;
}


// Maps v into 0 .. size - 1. The second step is needed because % keeps the sign: wrap(-3, 40) goes
// from -3 to 37.
int wrap(int v, int size)
{
    return ((v % size) + size) % size;
}

// The star image's first `rows` rows from the formulas, at animation time `anim`.
std::vector<uint16_t> referenceStars(const MP_Params &p, int width, int height, int rows, float anim)
{
    std::vector<uint16_t> image((size_t)width * height * 3, 0);
    // Density counts by its square: 0.06 gives 0.0036 * 10000, about 36 stars, 1 gives 10000 and 0
    // none.
    const float density = p.p[0][0] * p.p[0][0];
    const float size = p.p[1][0] * p.previewscalingfactor;
    std::vector<float> phase, speed;
    // Phase and speed come from a generator of their own, drawn alternately. Seed and order decide
    // which star gets what, so both have to match the kernel's.
    Lcg first{0x56781234u};
    for (int j = 0; (float)j < density * 10000.0f; ++j) {
        phase.push_back(first.fraction() * 3.14159265f * 2.0f);
        speed.push_back(first.fraction());
    }
    Lcg second{0x12345678u};
    for (size_t j = 0; j < phase.size(); ++j) {
        // Seven draws per star: place (fx, fy), subpixel offset (sx, sy), one unused, then size
        // and colour.
        const float fx = second.fraction(), fy = second.fraction(), sx = second.fraction(), sy = second.fraction();
        // The value is dropped but the draw has to stay, or this star's size and colour and the
        // stars after it would shift by one.
        second.next();
        const int r6 = second.next(), r7 = second.next();
        // Ranges from 0.5 to 1. The time enters here alone, so between frames a star changes its
        // size but not its place or colour.
        const float twinkle = (std::sin(anim * speed[j] * 2.2f + phase[j]) + 1.0f) * 0.25f + 0.5f;
        // Less than 40 pixels times size, plus 0.001 so that the division by R further down is
        // defined for a draw of 0.
        const float R = (float)(r6 & 0x3fff) / 16384.0f * size * twinkle * 40.0f + 0.001f;
        // C runs from 0 to 2; D peaks at 1 in the middle, which is white. Below 1 the tint is
        // bluish, above it reddish: C = 0 gives F = (26214, 39321, 65535).
        const float C = (float)(r7 & 0x3fff) / 16383.0f * 2.0f;
        const float D = C < 1.0f ? C : 2.0f - C;
        const float E = 1.0f - D;
        const float fr = C < 1.0f ? 0.2f : 0.5f, fb = C < 1.0f ? 0.5f : 0.2f;
        const float F[3] = {std::min(65535.0f, (E * fr + D) * 131070.0f), std::min(65535.0f, (E * 0.3f + D) * 131070.0f),
                            std::min(65535.0f, (E * fb + D) * 131070.0f)};
        const int cx = (int)((float)width * fx), cy = (int)((float)height * fy);
        const int K = (int)(R + 1.0f);
        for (int dy = -K; dy < K; ++dy)
            for (int dx = -K; dx < K; ++dx) {
                const float d2 = (dx + sx) * (dx + sx) + (dy + sy) * (dy + sy);
                // Wraps over the full height first and drops rows below the sky after that, so a
                // star at the bottom edge can reach into the top rows.
                const int ty = wrap(cy + dy, height);
                if (d2 >= R * R || ty >= rows)
                    continue;
                const float t = 1.0f - std::sqrt(d2) / R;
                uint16_t *px = &image[((size_t)ty * width + wrap(cx + dx, width)) * 3];
                // Light falls with the cube of t, so halfway out it is an eighth. Overlapping
                // stars take the maximum, which cannot overflow and does not depend on the drawing
                // order.
                for (int c = 0; c < 3; ++c)
                    px[c] = (uint16_t)std::max<int>(px[c], (int)(t * t * t * F[c]));
            }
    }
    return image;
}

// The star image the kernel lays into the sky for this record.
std::vector<uint16_t> starImage(const MP_Params &record, int width, int height)
{
    std::vector<uint16_t> image((size_t)width * height * 3, 0);
    EXPECT_EQ(MP_calcStarImage(width, height, &record, image.data()), MP_SUCCESS);
    return image;
}

class Stars : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    // The frame index is engine state and would otherwise change the stars of later tests.
    void TearDown() override { MP_UI_SetFrameIndex(0); }
};
} // namespace

TEST_F(Stars, StarImageFollowsTheFormulasAndWrapsAtBothEdges)
{
    struct Case
    {
        const char *why;
        int width, height;
        float density, size, horizon;
        int frame;
    };
    const Case cases[] = {
        {"a few dozen stars, sky over the whole image", 40, 30, 0.06f, 0.2f, 1.0f, 0},
        {"the same stars at frame 25: other sizes, same places", 40, 30, 0.06f, 0.2f, 1.0f, 25},
        {"a fractional horizon: its partial row is cleared and drawn too", 40, 30, 0.06f, 0.2f, 0.55f, 0},
        {"10000 stars of up to 40 pixels on 8 x 6: every star wraps, many times", 8, 6, 1.0f, 1.0f, 1.0f, 0},
    };
    std::vector<std::vector<uint16_t>> images;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // Has to come before run, starImage and MP_GetAnimationTime, so that kernel and reference
        // see the same time.
        MP_UI_SetFrameIndex(c.frame);
        auto p = defaults();
        p->p[0][0] = c.density;
        p->p[1][0] = c.size;
        p->p[3][1] = c.horizon;
        const ImageRGB16 source = testsupport::MakeFlatRGB16(c.width, c.height, 3000, 4000, 9000);
        run(*p, source);
        // A partly covered row counts as sky: 0.55 * 30 = 16.5 gives 17 rows. Later rows are not
        // compared.
        const int rows = std::min(c.height, (int)std::ceil(c.horizon * (float)c.height));
        const std::vector<uint16_t> image = starImage(*p, c.width, c.height);
        const std::vector<uint16_t> expected = referenceStars(*p, c.width, c.height, rows, MP_GetAnimationTime());
        const size_t sky = (size_t)rows * c.width * 3;
        // Two black images would match as well, hence the count of lit values.
        int lit = 0;
        for (size_t i = 0; i < sky; ++i) {
            ASSERT_NEAR(image[i], expected[i], 1) << "value " << i;
            lit += image[i] > 0;
        }
        EXPECT_GT(lit, 0);
        images.emplace_back(image.begin(), image.begin() + sky);
    }
    EXPECT_NE(images[0], images[1]) << "the twinkle should follow the frame index";
}

TEST_F(Stars, SkyRowsAreWeightedByColourDarknessAndHeight)
{
    // Density 0: the star image is black, so sky rows become source * (1 - J).
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(32, 30, 11u);
    auto p = defaults();
    p->p[0][0] = 0.0f;
    p->p[3][1] = 0.6f;
    const ImageRGB16 out = run(*p, source);
    const float stop = 0.6f * 30.0f;
    // The exponent of 24 makes the colour match sharp: a similarity of 0.9 shrinks to about 0.08.
    const float exponent = 0.5f * 46.0f + 1.0f;
    float n[3] = {0.201f, 0.301f, 0.501f};
    const float nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (float &v : n)
        v /= nl;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            float s[3], q[3];
            // s is the plain colour and q the shifted one; the 0.001 keeps the length ql above 0
            // for a black pixel.
            for (int c = 0; c < 3; ++c)
                q[c] = (s[c] = source.at(x, y, c) / 65535.0f) + 0.001f;
            const float ql = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
            const float similarity =
                1.0f - (std::fabs(n[0] - q[0] / ql) + std::fabs(n[1] - q[1] / ql) + std::fabs(n[2] - q[2] / ql)) * 0.33333f;
            const float Y = 0.299f * s[0] + 0.587f * s[1] + 0.114f * s[2];
            // J multiplies three weights: height, 1 in the top row and 0.5 in row 9 of 18; colour
            // match, cut to 16-bit steps before the power; darkness, 1 - Y * Y. Row 9 with
            // similarity 0.9 and Y = 0.5 gives about 0.5 * 0.08 * 0.75 = 0.03.
            const float J = (float)y < stop ? (stop - (float)y) / stop *
                                                   std::pow((float)(int)(similarity * 65535.0f) / 65535.0f, exponent) *
                                                   (1.0f - Y * Y)
                                            : 0.0f;
            for (int c = 0; c < 3; ++c) {
                if ((float)y >= stop)
                    ASSERT_EQ(out.at(x, y, c), source.at(x, y, c)) << x << "," << y << " below the horizon";
                else
                    ASSERT_NEAR(out.at(x, y, c), s[c] * (1.0f - J) * 65535.0f, 1.0f) << x << "," << y;
            }
        }
}

TEST_F(Stars, HorizonAtTheTopLeavesTheSource)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(24, 16, 2u);
    auto p = defaults();
    // The record still asks for stars, so an exact match shows that a horizon of 0 suppresses
    // them.
    p->p[3][1] = 0.0f;
    EXPECT_TRUE(run(*p, source).pixels == source.pixels);
}

TEST_F(Stars, HalfOpacityMixesTheSkyWithTheSource)
{
    const ImageRGB16 source = testsupport::MakeGradientRGB16(40, 30, 6000, 4000);
    auto p = defaults();
    p->p[0][0] = 0.3f;
    const ImageRGB16 plain = run(*p, source);
    p->p[5][1] = 50.0f;
    const ImageRGB16 half = run(*p, source);
    // Both runs use the same frame index, so their stars coincide and the result is the plain
    // average; 1.5 covers the rounding of either run.
    for (size_t i = 0; i < half.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], (source.pixels[i] + plain.pixels[i]) / 2.0, 1.5) << "value " << i;
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] { return testsupport::BytesOf(run(*p, source).pixels); }));
}

} // namespace MP_calcPixelStars_test
